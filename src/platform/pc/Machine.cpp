#include "platform/pc/Machine.h"

#include "platform/pc/ExitRoutines.h"
#include "platform/pc/HeadlessHost.h"

namespace pc {

namespace {

// The default Ctrl-Break vector is DOS's: it notes the break, which DOS's next check turns into
// INT 23h; the default INT 23h ends the program.
void dosBreakExit() { exitProgram(1); }
void dosCtrlBreak() { raiseInterrupt(vector::ctrlC); }

void followPointer(int x, int y) { machine().host().warpPointer(x, y); }

// The program's one machine. It is never destroyed at exit: the exit routines and whatever runs
// after them may still draw on its video memory or use its host.
Machine* theMachine = nullptr;

} // namespace

Machine::Machine(Adapter adapter)
    : videoBios_(adapter, video_, palette_, biosData_),
      keyboard_(biosData_),
      host_(std::make_unique<HeadlessHost>())
{
    vectors_[vector::keyboard] = biosKeyboardInterrupt;
    vectors_[vector::ctrlBreak] = dosCtrlBreak;
    vectors_[vector::ctrlC] = dosBreakExit;
    mouse_.setPositionListener(followPointer);
}

Machine::~Machine() = default;

void Machine::setHost(std::unique_ptr<Host> host)
{
    host_ = host ? std::move(host) : std::make_unique<HeadlessHost>();
}

Machine& machine()
{
    if (!theMachine) theMachine = new Machine(adapterFromEnvironment());
    return *theMachine;
}

void installMachine(std::unique_ptr<Machine> machine)
{
    delete theMachine;
    theMachine = machine.release();
}

void resetPlatform(Adapter adapter)
{
    installMachine(std::make_unique<Machine>(adapter));
    setPollStartRoutine(nullptr);
    resetExitRoutines();
}

} // namespace pc

namespace pc {

uint8_t peekBiosData(uint16_t offset) { return machine().biosData().peek(offset); }
void pokeBiosData(uint16_t offset, uint8_t value) { machine().biosData().poke(offset, value); }

} // namespace pc
