#include "platform/pc/HeadlessHost.h"

#include <chrono>
#include <thread>

namespace pc {

void HeadlessHost::idle(int milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

} // namespace pc
