/*
 * Reads and writes the machine's vector table; raiseInterrupt calls the installed routine, or does
 * nothing when the vector is null.
 */
#include "platform/pc/Vectors.h"

#include "platform/pc/Machine.h"

namespace pc {

InterruptRoutine getvect(int number) { return machine().vector(number); }

void setvect(int number, InterruptRoutine routine) { machine().setVector(number, routine); }

void raiseInterrupt(int number)
{
    if (InterruptRoutine routine = machine().vector(number)) routine();
}

} // namespace pc
