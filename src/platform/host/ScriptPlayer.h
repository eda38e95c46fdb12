#pragma once
// Plays an input script in place of live input: one step takes effect in an input poll, then
// `hold` polls pass before the next. The screen is still shown by the display host underneath,
// whose only input that counts is a request to break (the window closed). When the script is
// used up, the player requests Ctrl-Break once.
#include "platform/host/Script.h"
#include "platform/pc/Host.h"

#include <memory>

namespace host {

class ScriptPlayer final : public pc::Host {
public:
    ScriptPlayer(Script script, int hold, std::unique_ptr<pc::Host> display);

    void pollEvents(std::vector<pc::HostEvent>& out) override;
    bool scripted() const override { return true; }
    void idle(int) override {}
    void sleep(int milliseconds) override { display_->sleep(milliseconds); }
    void present(const pc::VideoMemory& memory, const pc::Palette& palette) override;
    void pumpEvents() override { display_->pumpEvents(); }
    void warpPointer(int x, int y) override { display_->warpPointer(x, y); }
    void tone(unsigned hertz) override { display_->tone(hertz); }

    bool finished() const { return next_ >= script_.steps.size(); }

private:
    Script script_;
    int hold_;
    std::unique_ptr<pc::Host> display_;
    std::size_t next_ = 0;
    long pending_ = 0;          // polls still to pass before the next step
    bool breakSent_ = false;
    unsigned long pollsAfterEnd_ = 0;
};

} // namespace host
