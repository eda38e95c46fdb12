#pragma once
// The run time's sound routines over the PC speaker: a square wave until nosound.
namespace pc {

void sound(unsigned hertz);
void nosound();

} // namespace pc
