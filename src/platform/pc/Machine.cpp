#include "platform/pc/Machine.h"

#include <chrono>
#include <cstdlib>
#include <thread>

namespace pc {

namespace {

// A host with nothing attached: no input, no picture, no sound.
class DetachedHost final : public Host {
public:
    void pollEvents(std::vector<HostEvent>&) override {}
    void idle(int milliseconds) override { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }
    void present(const VideoMemory&, const Palette&) override {}
};

// The default Ctrl-Break vector is DOS's: it notes the break, which DOS's next check turns into
// INT 23h; the default INT 23h ends the program.
void dosBreakExit() { std::exit(1); }
void dosCtrlBreak() { raiseInterrupt(vector::ctrlC); }

void followPointer(int x, int y) { machine().host().warpPointer(x, y); }

// The program's one machine.
std::unique_ptr<Machine> theMachine;

} // namespace

Machine::Machine(Adapter adapter)
    : videoBios_(adapter, video_, palette_, biosData_),
      keyboard_(biosData_),
      host_(std::make_unique<DetachedHost>())
{
    vectors_[vector::keyboard] = biosKeyboardInterrupt;
    vectors_[vector::ctrlBreak] = dosCtrlBreak;
    vectors_[vector::ctrlC] = dosBreakExit;
    mouse_.setPositionListener(followPointer);
}

Machine::~Machine() = default;

void Machine::setHost(std::unique_ptr<Host> host)
{
    host_ = host ? std::move(host) : std::make_unique<DetachedHost>();
}

Machine& machine()
{
    if (!theMachine) theMachine = std::make_unique<Machine>(adapterFromEnvironment());
    return *theMachine;
}

void installMachine(std::unique_ptr<Machine> machine) { theMachine = std::move(machine); }

} // namespace pc

namespace pc {

uint8_t peekBiosData(uint16_t offset) { return machine().biosData().peek(offset); }
void pokeBiosData(uint16_t offset, uint8_t value) { machine().biosData().poke(offset, value); }

} // namespace pc
