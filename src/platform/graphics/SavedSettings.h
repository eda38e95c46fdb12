#pragma once
// The drawing settings of the graphics library (colour, write mode, line and fill styles and the
// fill pattern, viewport, text justification, current position) kept as they are now and put
// back at the end of the scope, so that a routine may change them freely for its own drawing:
//
//     {
//         const gfx::SavedSettings saved;
//         gfx::setviewport(...); gfx::setcolor(...); ...
//     }
#include <memory>

namespace gfx {

class SavedSettings {
public:
    SavedSettings();
    ~SavedSettings();
    SavedSettings(const SavedSettings&) = delete;
    SavedSettings& operator=(const SavedSettings&) = delete;

    struct Values;

private:
    std::unique_ptr<Values> values_;
};

} // namespace gfx
