#include "platform/printer/PackBits.h"

namespace printer {

void appendPackBits(std::string& out, const uint8_t* data, size_t size)
{
    size_t i = 0;
    while (i < size) {
        // Length of the run starting at i, at most 128.
        size_t run = 1;
        while (i + run < size && run < 128 && data[i + run] == data[i]) ++run;
        if (run >= 3) {
            out.push_back(static_cast<char>(257 - run));
            out.push_back(static_cast<char>(data[i]));
            i += run;
            continue;
        }
        // Literals up to the next run of three or more, at most 128 bytes.
        size_t start = i;
        size_t count = 0;
        while (i < size && count < 128) {
            if (i + 2 < size && data[i] == data[i + 1] && data[i] == data[i + 2]) break;
            ++i;
            ++count;
        }
        out.push_back(static_cast<char>(count - 1));
        out.append(reinterpret_cast<const char*>(data + start), count);
    }
}

} // namespace printer
