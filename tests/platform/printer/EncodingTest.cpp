// The byte codings used inside print jobs, checked against known answers and decoded by the
// test's own readers.
#include "EscpDecoder.h"
#include "PclDecoder.h"

#include "platform/printer/Ascii85.h"
#include "platform/printer/EscpBitImageWriter.h"
#include "platform/printer/PackBits.h"
#include "platform/printer/PclRasterWriter.h"

#include <gtest/gtest.h>

#include <random>

namespace printer::test {
namespace {

// Wraps appendAscii85 with its default line length for the known-answer cases.
std::string ascii85(const std::string& bytes)
{
    std::string out;
    appendAscii85(out, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    return out;
}

TEST(Ascii85, KnownAnswers)
{
    struct Case {
        std::string in;
        const char* out;
    };
    // A whole group of four zero bytes becomes z, a short last group of k bytes becomes k + 1
    // characters, and every output ends with ~> and a newline.
    const Case cases[] = {
        {"", "~>\n"},
        {"Man ", "9jqo^~>\n"},
        {std::string(4, '\0'), "z~>\n"},
        {"M", "9`~>\n"},
        {"Ma", "9jn~>\n"},
        {"Man", "9jqo~>\n"},
        {"\xff\xff\xff\xff", "s8W-!~>\n"},
        {std::string(4, '\0') + "\x01", "z!<~>\n"},
        // A short last group of zeros is not written as z.
        {std::string(3, '\0'), "!!!!~>\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(ascii85(c.in), c.out);
}

TEST(Ascii85, LinesStayShortAndEndMarkIsWhole)
{
    std::string data(1000, '\x5A');
    std::string out;
    // A line length of 11 is passed, so every line must hold at most 11 characters before its
    // newline.
    appendAscii85(out, reinterpret_cast<const uint8_t*>(data.data()), data.size(), 11);
    size_t start = 0;
    for (size_t i = 0; i < out.size(); ++i)
        if (out[i] == '\n') {
            EXPECT_LE(i - start, 11u);
            start = i + 1;
        }
    EXPECT_EQ(out.substr(out.size() - 3), "~>\n");
}

// PackBits decoded by the control-byte rules of the PCL and PostScript references.
std::vector<uint8_t> unpack(const std::string& coded)
{
    std::vector<uint8_t> out;
    for (size_t i = 0; i < coded.size();) {
        const int c = static_cast<uint8_t>(coded[i++]);
        // A control byte below 128 copies the next c + 1 bytes, and one above 128 repeats the next
        // byte 257 - c times (0xFE gives 3). 128 consumes nothing more and adds nothing.
        if (c < 128) {
            for (int k = 0; k <= c; ++k) out.push_back(static_cast<uint8_t>(coded.at(i++)));
        } else if (c > 128) {
            const uint8_t b = static_cast<uint8_t>(coded.at(i++));
            out.insert(out.end(), size_t(257 - c), b);
        }
    }
    return out;
}

TEST(PackBits, RoundTripsAndCompressesRuns)
{
    std::mt19937 random(7);
    // Runs of 128 and 129 bytes sit at and just past the longest run a single control byte can
    // repeat.
    std::vector<std::vector<uint8_t>> inputs = {
        {},
        {0x42},
        {1, 1},
        {1, 1, 1},
        std::vector<uint8_t>(128, 0xFF),
        std::vector<uint8_t>(129, 0xFF),
        std::vector<uint8_t>(1000, 0x00),
    };
    std::vector<uint8_t> noisy(700);
    for (auto& b : noisy) b = static_cast<uint8_t>(random() % 3 == 0 ? 0 : random());
    inputs.push_back(noisy);
    std::vector<uint8_t> literals(300);
    for (size_t i = 0; i < literals.size(); ++i) literals[i] = static_cast<uint8_t>(i);
    inputs.push_back(literals);
    for (const auto& in : inputs) {
        std::string coded;
        appendPackBits(coded, in.data(), in.size());
        EXPECT_EQ(unpack(coded), in) << "input of " << in.size() << " bytes";
        // Literals cost at most one control byte per 128 input bytes, so 300 bytes may code to at
        // most 303.
        EXPECT_LE(coded.size(), in.size() + (in.size() + 127) / 128);
    }
    std::string coded;
    std::vector<uint8_t> zeros(1000, 0);
    appendPackBits(coded, zeros.data(), zeros.size());
    // 1000 zeros take eight runs of up to 128, at two bytes each, so 16 bytes.
    EXPECT_LE(coded.size(), 16u);
}

TEST(EscpBitImage, SolidRowAtHighDensityIsSplitIntoEvenAndOddColumns)
{
    // A page column of solid ink across the carriage: every carriage column has the same pin.
    PageRaster page(24, 16);
    for (int y = 0; y < 16; ++y) page.setDot(0, y, true);
    const PageFormat format{216, 240, 111, 67};
    const std::string job = EscpBitImageWriter({1, 3, 216, 3, true}).writePage(page, format);
    const PrintedDots dots = decodeEscp(job, EpsonHead::ninePin);
    EXPECT_EQ(dots.error, "");
    // Density 3 cannot fire a pin in two neighbouring columns. The decoder counts any dot it would
    // drop, so zero here means the writer kept such dots apart.
    EXPECT_EQ(dots.droppedAdjacentDots, 0);
    EXPECT_EQ(dots.dots.size(), 16u);
    // Twice ESC * 3 for the first pass of the only band.
    EXPECT_NE(job.find(std::string("\x1B*\x03", 3)), std::string::npos);
}

TEST(PclRaster, BlankRowsAreSkippedNotSent)
{
    PageRaster page(64, 100);
    // Only row 90 has ink, so the decoder must see exactly that one row sent, reached by the
    // vertical move ESC *b90Y.
    page.fillSpan(3, 60, 90, true);
    const std::string job = PclRasterWriter(Paper::letter, 50).writePage(page, PageFormat{300, 300, 213, 333});
    const PclPage pcl = decodePcl(job);
    EXPECT_EQ(pcl.error, "");
    ASSERT_EQ(pcl.rows.size(), 1u);
    EXPECT_EQ(pcl.rows.begin()->first, 90);
    EXPECT_NE(job.find("\x1B*b90Y"), std::string::npos);
    // 2 is the PCL page-size code that the test expects for Paper::letter.
    EXPECT_EQ(pcl.paperSize, 2);
}

} // namespace
} // namespace printer::test
