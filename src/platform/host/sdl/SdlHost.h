#pragma once
// The SDL2 window: shows the screen in a 4:3 picture scaled to the window, turns host keys and
// the mouse into PC events, hides the host cursor over the window, follows pointer moves of the
// program, sounds the speaker as a square wave, and treats closing the window as Ctrl-Break.
#include "platform/pc/Host.h"

#include <memory>
#include <string>

namespace host {

class SdlHost final : public pc::Host {
public:
    // Opens the window at `scale` times 640 x 480; null (with `error` set) when SDL cannot.
    static std::unique_ptr<SdlHost> open(int scale, std::string& error);
    ~SdlHost() override;

    void pollEvents(std::vector<pc::HostEvent>& out) override;
    void idle(int milliseconds) override;
    void present(const pc::VideoMemory& memory, const pc::Palette& palette) override;
    void pumpEvents() override;
    void warpPointer(int x, int y) override;
    void tone(unsigned hertz) override;

    struct Impl;

private:
    explicit SdlHost(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

} // namespace host
