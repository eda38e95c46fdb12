#pragma once
// The host without a window: no live input, no picture, a silent speaker. Useful under an input
// script, whose screenshots are then the only view of the screen.
#include "platform/pc/Host.h"

namespace host {

class HeadlessHost final : public pc::Host {
public:
    void pollEvents(std::vector<pc::HostEvent>&) override {}
    void idle(int milliseconds) override;
    void present(const pc::VideoMemory&, const pc::Palette&) override {}
};

} // namespace host
