/*
 * Idles by sleeping the full wait, since no host event can end it early.
 */
#include "platform/pc/HeadlessHost.h"

#include <chrono>
#include <thread>

namespace pc {

void HeadlessHost::idle(int milliseconds) { sleep(milliseconds); }

} // namespace pc
