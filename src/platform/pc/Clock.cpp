#include "platform/pc/Clock.h"

#include "platform/pc/Machine.h"

#include <chrono>
#include <thread>

namespace pc {

namespace {
const auto startTime = std::chrono::steady_clock::now();
}

void delay(unsigned ms)
{
    Machine& m = machine();
    m.host().present(m.video(), m.palette());
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

uint64_t milliseconds()
{
    return uint64_t(std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now() - startTime).count());
}

} // namespace pc
