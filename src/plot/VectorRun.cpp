/*
 * Writes the Gerber set through temporary files renamed into place and builds the PDF page,
 * printing progress lines to the console as the printed page does.
 */
#include "plot/VectorRun.h"

#include "platform/printer/PageFormat.h"
#include "plot/FabricationSet.h"
#include "plot/PdfOutput.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace plot {

using board::ItemList;

namespace {

// Replaces `name` by a complete file holding `text`: the text goes to a new file beside it, which
// is then renamed over the old one. Returns 0 or the system's error number.
int writeReplacing(const std::string& name, const std::string& text)
{
    std::string temporary = name + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) return errno;
    // umask can only be read by setting it, so it is set to 0 and restored at once; the mask then
    // gives the temporary, which mkstemp makes with owner-only rights, the permissions a normally
    // created file would get.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    int error = ::fchmod(fd, 0666 & ~mask) == 0 ? 0 : errno;
    for (size_t done = 0; error == 0 && done < text.size();) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // A write that returns 0 would loop forever, so it is reported as EIO.
        if (n <= 0) error = n < 0 ? errno : EIO;
        else done += static_cast<size_t>(n);
    }
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && ::rename(temporary.c_str(), name.c_str()) != 0) error = errno;
    // On any failure the temporary is removed and the old file stays untouched.
    if (error != 0) ::unlink(temporary.c_str());
    return error;
}

void progress(std::FILE* console, int layer) { std::fprintf(console, "    Processing Layer %d.\n\r", layer); }

} // namespace

bool writeGerberFiles(const ItemList& board, uint16_t layerMask, const VectorScale& scale,
                      const std::string& boardFile, const LayerRoles* roles, std::FILE* console)
{
    const std::vector<FabricationFile> files = makeFabricationSet(board, layerMask, scale, boardFile, roles, console);
    std::fprintf(console, "Done drawing.\n\r");
    std::fprintf(console, "Writing...\n\r");
    for (const FabricationFile& file : files) {
        if (int error = writeReplacing(file.name, file.text); error != 0) {
            std::fprintf(console, "Unable to write %s: %s.\n\r", file.name.c_str(), std::strerror(error));
            // Files written before the failure stay replaced; the rest are not attempted.
            return false;
        }
        std::fprintf(console, "    %s\n\r", file.name.c_str());
    }
    return true;
}

std::string pdfDocument(const ItemList& board, uint16_t layerMask, const VectorScale& scale, std::FILE* console)
{
    PdfPage page(printer::paperFromEnvironment());
    // Layers go from 7 down to 0, so a mask of 0x05 plots layer 2, then layer 0.
    for (int layer = 7; layer >= 0; --layer) {
        if (!(layerMask & (1u << layer))) continue;
        progress(console, layer);
        plotVectorLayer(board, layer, scale, page);
    }
    std::fprintf(console, "Done drawing.\n\r");
    return page.finish();
}

} // namespace plot
