/*
 * Both routines pass a frequency to the host's tone; nosound passes zero.
 */
#include "platform/pc/Speaker.h"

#include "platform/pc/Machine.h"

namespace pc {

void sound(unsigned hertz) { machine().host().tone(hertz); }

void nosound() { machine().host().tone(0); }

} // namespace pc
