// graphresult and grapherrormsg: the last error and the library's texts for the error codes.
#include "platform/graphics/GraphState.h"

#include <string>

namespace gfx {
namespace detail {

// The driver file named in "Device driver file not found (...)" and "Invalid device driver file
// (...)"; set by initgraph when it fails.
std::string& lastDriverFile()
{
    static std::string name;
    return name;
}

} // namespace detail

int graphresult()
{
    const int code = detail::state().lastError;
    detail::state().lastError = grOk;
    return code;
}

const char* grapherrormsg(int errorcode)
{
    static std::string withFile;
    switch (errorcode) {
    case grOk: return "No error";
    case grNoInitGraph: return "Graphics not initialized (use initgraph)";
    case grNotDetected: return "Graphics hardware not detected";
    case grFileNotFound:
        withFile = "Device driver file not found (" + detail::lastDriverFile() + ")";
        return withFile.c_str();
    case grInvalidDriver:
        withFile = "Invalid device driver file (" + detail::lastDriverFile() + ")";
        return withFile.c_str();
    case grNoLoadMem: return "Not enough memory to load driver";
    case grNoScanMem: return "Out of memory in scan fill";
    case grNoFloodMem: return "Out of memory in flood fill";
    case grFontNotFound: return "Font file not found ()";
    case grNoFontMem: return "Not enough memory to load font";
    case grInvalidMode: return "Invalid graphics mode for selected driver";
    case grError: return "Graphics error";
    case grIOerror: return "Graphics I/O error";
    case grInvalidFont: return "Invalid font file ()";
    case grInvalidFontNum: return "Invalid font number";
    case grInvalidDeviceNum: return "Invalid device number";
    case grInvalidVersion: return "Invalid file version number";
    default: return "Graphics error";
    }
}

} // namespace gfx
