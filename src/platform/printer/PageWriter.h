#pragma once
// A printer's command language: turns a finished page into the bytes that the printer is sent.
#include "platform/printer/PageFormat.h"
#include "platform/printer/PageRaster.h"

#include <string>

namespace printer {

class PageWriter {
public:
    virtual ~PageWriter() = default;

    // The whole print job for one page, from the printer's reset to its final form feed or
    // end of document.
    virtual std::string writePage(const PageRaster& page, const PageFormat& format) const = 0;
};

} // namespace printer
