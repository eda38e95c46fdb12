#pragma once
// The browser page's canvas (element id "canvas"): shows the screen, turns the page's key and
// mouse events into PC events, sounds the speaker through the page, and gives control back to the
// page at every wait, so that the page stays alive while the program polls. A browser cannot move
// the user's pointer: when the program sets the pointer position, only the drawn pointer moves,
// and the emulated mouse goes on from there with the browser pointer's motion.
#include "platform/pc/Host.h"
#include "platform/pc/Palette.h"
#include "platform/pc/VideoMemory.h"

#include <memory>
#include <string>
#include <vector>

namespace host {

class BrowserHost final : public pc::Host {
public:
    static std::unique_ptr<BrowserHost> open(std::string& error);
    ~BrowserHost() override;

    void pollEvents(std::vector<pc::HostEvent>& out) override;
    void idle(int milliseconds) override;
    void sleep(int milliseconds) override;
    void present(const pc::VideoMemory& memory, const pc::Palette& palette) override;
    void tone(unsigned hertz) override;

    // From the page's event callbacks.
    void keyEvent(bool down, const char* code, bool ctrl);
    void mouseMove(double clientX, double clientY);
    void mouseButton(bool down, int button, double clientX, double clientY);

private:
    BrowserHost() = default;
    // The screen pixel under the browser pointer at page position (clientX, clientY); false
    // before the screen was first shown.
    bool screenPixel(double clientX, double clientY, int& x, int& y);
    // Gives control to the page when it has not had it for a frame.
    void yieldIfDue();

    std::vector<pc::HostEvent> queue_;
    uint16_t buttons_ = 0;
    double lastYield_ = 0;
    double lastPresent_ = 0;
    bool shownOnce_ = false;
    // What the canvas shows now.
    pc::VideoMemory::Planes shownPlanes_;
    pc::VideoMode shownMode_;
    std::vector<pc::Rgb> shownColours_;
    std::vector<uint32_t> rgba_;
};

} // namespace host
