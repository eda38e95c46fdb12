/*
 * Keeps emulated time. delay adds to a counter and sleeps on the host. The millisecond, poll and
 * time-of-day clocks read either the host's steady clock or, under a script, the poll count plus
 * that counter.
 */
#include "platform/pc/Clock.h"

#include "platform/pc/Machine.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace pc {

void delay(unsigned ms)
{
    Machine& m = machine();
    // The screen is presented before the sleep, so what was drawn stays visible during the wait.
    m.host().present(m.video(), m.palette());
    m.clock().delayed += ms;
    m.host().sleep(int(ms));
}

uint64_t milliseconds()
{
    Machine& m = machine();
    if (m.host().scripted()) return m.pump().polls() + m.clock().delayed;
    return uint64_t(std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now() - m.clock().started).count());
}

uint64_t pollClock()
{
    Machine& m = machine();
    if (m.host().scripted()) return m.pump().polls();
    return milliseconds();
}

double timeOfDay()
{
    Machine& m = machine();
    const double start = m.host().scripted() ? 0.0 : m.clock().startOfDay;
    const double now = std::fmod(start + double(milliseconds()) / 1000.0, secondsPerDay);
    // Truncated to hundredths: 3725.678 seconds reads as 3725.67.
    return std::floor(now * 100.0) / 100.0;
}

MachineClock::MachineClock() : started(std::chrono::steady_clock::now())
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    startOfDay = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec;
}

} // namespace pc
