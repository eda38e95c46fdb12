/*
 * Maps adapter names to the Adapter enum and back through one table, and picks the adapter from
 * the CARVIX_ADAPTER environment variable.
 */
#include "platform/pc/Adapter.h"

#include <cstdlib>
#include <string>

namespace pc {

namespace {
struct Named {
    Adapter adapter;
    const char* name;
};
constexpr Named names[] = {
    {Adapter::vga, "vga"},   {Adapter::ega, "ega"},           {Adapter::mcga, "mcga"},
    {Adapter::cga, "cga"},   {Adapter::herc, "herc"},         {Adapter::hercplus, "hercplus"},
    {Adapter::incolor, "incolor"}, {Adapter::mda, "mda"},     {Adapter::none, "none"},
};
} // namespace

std::optional<Adapter> parseAdapter(std::string_view name)
{
    // The name is lower-cased first, so "VGA" and "Vga" both match; tolower gets an unsigned char
    // value so that bytes above 127 are not passed as negatives.
    std::string lower(name);
    for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
    for (const auto& n : names)
        if (lower == n.name) return n.adapter;
    return std::nullopt;
}

const char* adapterName(Adapter adapter)
{
    for (const auto& n : names)
        if (n.adapter == adapter) return n.name;
    return "none";
}

Adapter adapterFromEnvironment()
{
    const char* value = std::getenv("CARVIX_ADAPTER");
    if (!value) return Adapter::vga;
    return parseAdapter(value).value_or(Adapter::vga);
}

} // namespace pc
