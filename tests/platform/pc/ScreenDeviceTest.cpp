#include "MachineFixture.h"

#include "platform/pc/ScreenDevice.h"
#include "platform/pc/VideoMemory.h"

#include <cstdint>
#include <vector>

namespace pc {
namespace {

using test::MachineTest;

// The screen before a write: every pixel a colour of its own from a fixed scramble, so that a
// write that touches a wrong bit, byte, plane or bank shows.
void scramble(VideoMemory& memory)
{
    uint32_t s = 12345;
    for (int y = 0; y < memory.height(); ++y)
        for (int x = 0; x < memory.width(); ++x) {
            s = s * 1103515245u + 12345u;
            memory.setPixel(x, y, int(s >> 16) & 15);
        }
}

// The same dots written one at a time into `expected` (the memory as it was before the run), and
// every plane byte of the two compared (so a write into a wrong byte, plane or bank shows).
void expectDots(VideoMemory& expected, const VideoMemory& after, int x1, int x2, int y1, int y2, int colour,
                gfx::WriteMode mode)
{
    const int mask = expected.mode().twoColour() ? 1 : 15;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            expected.setPixel(x, y, mode == gfx::WriteMode::exclusiveOr ? expected.pixel(x, y) ^ (colour & mask) : colour);
    ASSERT_TRUE(after.planes() == expected.planes())
        << "x " << x1 << ".." << x2 << ", y " << y1 << ".." << y2 << ", colour " << colour
        << (mode == gfx::WriteMode::exclusiveOr ? ", xor" : ", copy");
}

struct AdapterMode {
    VideoMode mode;
    const char* name;
};

const AdapterMode screens[] = {
    {modes::vga640x480, "VGA"},
    {modes::ega640x350, "EGA"},
    {modes::cga640x200, "CGA"},
    {modes::herc720x348, "Hercules"},
};

// Spans that start at every bit of a byte and run every length up to three bytes and a bit, in
// both write modes, on every adapter's screen layout (on rows of each bank): the pixels are
// those of writing the dots one at a time. Dots and columns are checked the same way.
TEST_F(MachineTest, ScreenDeviceSpansColumnsAndDotsSetTheDotsTheyCover)
{
    for (const AdapterMode& screen : screens) {
        SCOPED_TRACE(screen.name);
        VideoMemory memory;
        memory.setMode(screen.mode);
        ScreenDevice device(memory);
        VideoMemory before;  // the memory before each write, the same buffers every time
        const int w = screen.mode.width, h = screen.mode.height;
        scramble(memory);
        for (gfx::WriteMode mode : {gfx::WriteMode::copy, gfx::WriteMode::exclusiveOr}) {
            int colour = 0;
            for (int y : {0, 1, 2, 3, h - 1}) {
                for (int start = 0; start < 8; ++start)
                    for (int length = 1; length <= 26; ++length) {
                        const int x1 = 16 + start, x2 = x1 + length - 1;
                        colour = (colour + 7) % 16;
                        before = memory;
                        device.fillSpan(x1, x2, y, colour, mode);
                        expectDots(before, memory, x1, x2, y, y, colour, mode);
                    }
                // A span over the whole row, and one clipped at both edges.
                before = memory;
                device.fillSpan(-5, w + 5, y, 9, mode);
                expectDots(before, memory, 0, w - 1, y, y, 9, mode);
            }
            for (int x : {0, 5, 7, 8, w - 1}) {
                colour = (colour + 5) % 16;
                before = memory;
                device.setPixel(x, 3, colour, mode);
                expectDots(before, memory, x, x, 3, 3, colour, mode);
                before = memory;
                device.fillColumn(x, 1, h + 3, colour, mode);  // every bank, clipped at the bottom
                expectDots(before, memory, x, x, 1, h - 1, colour, mode);
            }
        }
    }
}

} // namespace
} // namespace pc
