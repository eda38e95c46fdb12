#include "platform/host/HeadlessHost.h"

#include <chrono>
#include <thread>

namespace host {

void HeadlessHost::idle() { std::this_thread::sleep_for(std::chrono::milliseconds(1)); }

} // namespace host
