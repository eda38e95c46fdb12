/*
 * Idling just sleeps the calling thread for the given milliseconds.
 */
#include "platform/host/HeadlessHost.h"

#include <chrono>
#include <thread>

namespace host {

void HeadlessHost::idle(int milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

} // namespace host
