#include "plot/VectorRun.h"

#include "platform/printer/PageFormat.h"
#include "plot/GerberOutput.h"
#include "plot/PdfOutput.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string boardStem(const std::string& boardFile)
{
    const std::string stem = std::filesystem::path(boardFile).stem().string();
    return stem.empty() ? "board" : stem;
}

// Replaces `name` by a complete file holding `text`: the text goes to a new file beside it, which
// is then renamed over the old one. Returns 0 or the system's error number.
int writeReplacing(const std::string& name, const std::string& text)
{
    std::string temporary = name + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) return errno;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    int error = ::fchmod(fd, 0666 & ~mask) == 0 ? 0 : errno;
    for (size_t done = 0; error == 0 && done < text.size();) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) error = n < 0 ? errno : EIO;
        else done += static_cast<size_t>(n);
    }
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && ::rename(temporary.c_str(), name.c_str()) != 0) error = errno;
    if (error != 0) ::unlink(temporary.c_str());
    return error;
}

void progress(std::FILE* console, int layer) { std::fprintf(console, "    Processing Layer %d.\n\r", layer); }

} // namespace

std::vector<std::string> gerberFileNames(const std::string& boardFile, uint16_t layerMask)
{
    const std::string stem = boardStem(boardFile);
    std::vector<std::string> names;
    for (int layer = 7; layer >= 0; --layer)
        if (layerMask & (1u << layer)) names.push_back(stem + "-L" + std::to_string(layer) + ".gbr");
    names.push_back(stem + ".drl");
    return names;
}

bool writeGerberFiles(const ItemList& board, uint16_t layerMask, const VectorScale& scale,
                      const std::string& boardFile, std::FILE* console)
{
    const std::vector<std::string> names = gerberFileNames(boardFile, layerMask);
    std::vector<std::pair<std::string, std::string>> files;
    std::vector<std::pair<double, InchPoint>> holes;
    for (int layer = 7; layer >= 0; --layer) {
        if (!(layerMask & (1u << layer))) continue;
        progress(console, layer);
        GerberLayer gerber;
        plotVectorLayer(board, layer, scale, gerber);
        holes.insert(holes.end(), gerber.holes().begin(), gerber.holes().end());
        files.emplace_back(names[files.size()], gerber.text(layer, boardFile));
    }
    files.emplace_back(names.back(), excellonDrill(holes, boardFile));
    std::fprintf(console, "Done drawing.\n\r");
    std::fprintf(console, "Writing...\n\r");
    for (const auto& [name, text] : files) {
        if (int error = writeReplacing(name, text); error != 0) {
            std::fprintf(console, "Unable to write %s: %s.\n\r", name.c_str(), std::strerror(error));
            return false;
        }
        std::fprintf(console, "    %s\n\r", name.c_str());
    }
    return true;
}

std::string pdfDocument(const ItemList& board, uint16_t layerMask, const VectorScale& scale, std::FILE* console)
{
    PdfPage page(printer::paperFromEnvironment());
    for (int layer = 7; layer >= 0; --layer) {
        if (!(layerMask & (1u << layer))) continue;
        progress(console, layer);
        plotVectorLayer(board, layer, scale, page);
    }
    std::fprintf(console, "Done drawing.\n\r");
    return page.finish();
}
