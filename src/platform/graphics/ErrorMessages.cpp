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
    detail::state().lastError = graphicsOk;
    return code;
}

const char* grapherrormsg(int errorcode)
{
    static std::string withFile;
    switch (errorcode) {
    case graphicsOk: return "No error";
    case errorNotInitialised: return "Graphics not initialized (use initgraph)";
    case errorNotDetected: return "Graphics hardware not detected";
    case errorDriverFileNotFound:
        withFile = "Device driver file not found (" + detail::lastDriverFile() + ")";
        return withFile.c_str();
    case errorInvalidDriver:
        withFile = "Invalid device driver file (" + detail::lastDriverFile() + ")";
        return withFile.c_str();
    case errorNoLoadMemory: return "Not enough memory to load driver";
    case errorNoScanMemory: return "Out of memory in scan fill";
    case errorNoFloodMemory: return "Out of memory in flood fill";
    case errorFontNotFound: return "Font file not found ()";
    case errorNoFontMemory: return "Not enough memory to load font";
    case errorInvalidMode: return "Invalid graphics mode for selected driver";
    case errorGeneral: return "Graphics error";
    case errorIo: return "Graphics I/O error";
    case errorInvalidFont: return "Invalid font file ()";
    case errorInvalidFontNumber: return "Invalid font number";
    case errorInvalidDeviceNumber: return "Invalid device number";
    case errorInvalidVersion: return "Invalid file version number";
    default: return "Graphics error";
    }
}

} // namespace gfx
