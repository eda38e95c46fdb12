#pragma once
// The display hardware the emulated PC is fitted with, chosen by CARVIX_ADAPTER.
#include <optional>
#include <string_view>

namespace pc {

enum class Adapter { vga, ega, mcga, cga, herc, hercplus, incolor, mda, none };

// "vga", "ega", ... as CARVIX_ADAPTER spells them; nothing for an unknown name.
std::optional<Adapter> parseAdapter(std::string_view name);
const char* adapterName(Adapter adapter);

// CARVIX_ADAPTER, or vga when it is unset or not one of the names.
Adapter adapterFromEnvironment();

} // namespace pc
