// The page's compressed stream read back by zlib's own reader, which checks every code, the
// block structure and the check value: the bytes must come back exactly.
#include "plot/HuffmanDeflate.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <random>
#include <string>
#include <vector>

using plot::HuffmanDeflate;

namespace {

// The stream's bytes inflated, or an error text.
std::string inflated(const std::string& stream, bool& ok)
{
    // A zero-initialised z_stream leaves the allocator fields null, so zlib uses its own
    // allocator. inflateInit reads a zlib-wrapped stream, so the bytes under test must carry the
    // zlib header and the Adler-32 check value, not raw deflate data.
    z_stream z{};
    ok = inflateInit(&z) == Z_OK;
    std::string out;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(stream.data()));
    z.avail_in = uInt(stream.size());
    int result = Z_OK;
    // The stream is inflated into a 32 KiB buffer, pass after pass, for as long as inflate returns
    // Z_OK. Each pass appends however many bytes it produced.
    while (ok && result == Z_OK) {
        char buffer[1 << 15];
        z.next_out = reinterpret_cast<Bytef*>(buffer);
        z.avail_out = sizeof buffer;
        result = inflate(&z, Z_NO_FLUSH);
        out.append(buffer, sizeof buffer - z.avail_out);
        // Z_BUF_ERROR with no input left means the stream stopped short of its end and no further
        // progress is possible. Breaking out here keeps the loop from spinning; the check below
        // then reports the failure.
        if (result == Z_BUF_ERROR && z.avail_in == 0) break;
    }
    // Success needs the stream's end mark and also no bytes left over after it.
    ok = ok && result == Z_STREAM_END && z.avail_in == 0;
    if (!ok) out = "inflate ended with " + std::to_string(result) + (z.msg ? std::string(": ") + z.msg : std::string());
    inflateEnd(&z);
    return out;
}

std::string compressed(const std::vector<std::string>& blocks)
{
    std::string out;
    HuffmanDeflate deflate(out);
    // Every block except the last goes through block(). finish() always runs, taking the last
    // block, or an empty one when the list is empty, so even "nothing at all" gives a complete
    // stream.
    for (size_t i = 0; i + 1 < blocks.size(); ++i) deflate.block(blocks[i].data(), blocks[i].size());
    const std::string last = blocks.empty() ? std::string() : blocks.back();
    deflate.finish(last.data(), last.size());
    return out;
}

// Lines of numbers and operators as a page's drawing has them.
std::string drawingText(size_t bytes, unsigned seed)
{
    std::mt19937 random(seed);
    static const char* const ops[] = {"m", "l", "S", "w", "cm /D3 Do Q"};
    std::string text;
    while (text.size() < bytes) {
        // Each line holds two numbers written as whole.fraction and then one of five operators.
        // The text uses only digits, '.', spaces, newlines and the operators' letters.
        text += std::to_string(random() % 800) + "." + std::to_string(random() % 1000) + " ";
        text += std::to_string(random() % 600) + "." + std::to_string(random() % 1000) + " ";
        text += ops[random() % 5];
        text += '\n';
    }
    // The text is cut to exactly the requested size, possibly in the middle of a line.
    text.resize(bytes);
    return text;
}

} // namespace

TEST(HuffmanDeflate, ZlibReadsBackEveryKindOfBlock)
{
    std::mt19937 random(7);
    std::string everyByte;
    for (int b = 0; b < 256; ++b) everyByte += char(b);
    std::string noise(70000, '\0');
    // 70000 random bytes in a single block: almost nothing to shrink.
    for (char& c : noise) c = char(random());
    // Frequencies growing as Fibonacci's numbers make Huffman's code deeper than the format's
    // fifteen bits: the lengths must be limited.
    std::string deep;
    // a and b step through the Fibonacci numbers. Step s appends a copies of 'A'+s, so the counts
    // are 1, 1, 2, 3, 5 and so on. The thirty symbols total F(32)-1 = 2178308 bytes.
    for (uint64_t a = 1, b = 1, s = 0; s < 30; ++s, b = a + b, a = b - a) deep.append(size_t(a), char('A' + s));
    std::shuffle(deep.begin(), deep.end(), random);
    std::string chunks = drawingText(1 << 20, 3);
    std::vector<std::string> manyBlocks;
    // The 1 MiB drawing is cut into sixteen blocks of 64 KiB.
    for (size_t at = 0; at < chunks.size(); at += 65536) manyBlocks.push_back(chunks.substr(at, 65536));

    const struct {
        const char* what;
        std::vector<std::string> blocks;
    } cases[] = {
        {"nothing at all", {}},
        {"one empty last block", {""}},
        {"one byte", {"x"}},
        {"one byte value many times", {std::string(5000, 'q')}},
        {"every byte value once", {everyByte}},
        {"empty blocks between others", {"12.5 m\n", "", "", "0 g\n"}},
        {"noise", {noise}},
        {"codes deeper than fifteen bits", {deep}},
        {"a drawing in 64 KiB blocks", manyBlocks},
        {"the same, one block", {chunks}},
    };
    for (const auto& [what, blocks] : cases) {
        std::string whole;
        // The expected bytes are the blocks joined end to end, since block boundaries must not
        // show after inflating.
        for (const std::string& b : blocks) whole += b;
        bool ok = false;
        const std::string back = inflated(compressed(blocks), ok);
        EXPECT_TRUE(ok) << what << ": " << back;
        EXPECT_EQ(back.size(), whole.size()) << what;
        // A plain comparison is used instead of EXPECT_EQ, so a mismatch does not print megabytes
        // of text; the size check above gives the short message.
        EXPECT_TRUE(back == whole) << what;
    }
}

TEST(HuffmanDeflate, DrawingTextShrinksAsByteCodesAlone)
{
    // Fifteen symbols of a page's text: about four bits a byte, as zlib's own Huffman-only coding
    // gives.
    const std::string text = drawingText(1 << 20, 5);
    std::vector<std::string> blocks;
    for (size_t at = 0; at < text.size(); at += 65536) blocks.push_back(text.substr(at, 65536));
    const size_t ours = compressed(blocks).size();

    z_stream z{};
    // zlib at level 1 with Z_HUFFMAN_ONLY looks for no string matches and codes each byte alone,
    // which is the same kind of coding being tested.
    ASSERT_EQ(deflateInit2(&z, Z_BEST_SPEED, Z_DEFLATED, 15, 8, Z_HUFFMAN_ONLY), Z_OK);
    // deflateBound sizes the output for the whole input, so a single Z_FINISH call must end the
    // stream.
    std::string theirs(deflateBound(&z, uLong(text.size())), '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    z.avail_in = uInt(text.size());
    z.next_out = reinterpret_cast<Bytef*>(theirs.data());
    z.avail_out = uInt(theirs.size());
    ASSERT_EQ(deflate(&z, Z_FINISH), Z_STREAM_END);
    const size_t zlibSize = z.total_out;
    deflateEnd(&z);
    // For 1 MiB, ours must stay under 629145 bytes, and within 2% of zlib's size.
    EXPECT_LT(ours, text.size() * 6 / 10);
    EXPECT_LT(double(ours), 1.02 * double(zlibSize));
}
