#pragma once
// The host without a window: no live input, no picture, a silent speaker. A machine starts on
// it; under an input script its screenshots are the only view of the screen.
#include "platform/pc/Host.h"

namespace pc {

class HeadlessHost final : public Host {
public:
    void pollEvents(std::vector<HostEvent>&) override {}
    void idle(int milliseconds) override;
    void present(const VideoMemory&, const Palette&) override {}
};

} // namespace pc
