/*
 * The default delay blocks the calling thread for the whole time.
 */
#include "platform/pc/Host.h"

#include <chrono>
#include <thread>

namespace pc {

void Host::sleep(int milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

} // namespace pc
