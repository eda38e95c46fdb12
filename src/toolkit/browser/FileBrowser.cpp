/*
 * A modal file-browser dialog. Browser pushes a panel, draws its frame, icons and fixed hit areas,
 * then reads and lists its mask's directory as hit-area rows. run polls the pointer each pass: a
 * right press over a panel drags it, and a left press inside the dialog is dispatched by hit-area
 * id. The id constants follow the order in which open and drawList add the areas. browseFiles runs
 * one Browser, pops its image and copies the final mask and result into the caller's buffers.
 */
#include "toolkit/browser/FileBrowser.h"

#include "platform/graphics/Graphics.h"
#include "platform/graphics/SavedSettings.h"
#include "toolkit/Cursor.h"
#include "toolkit/CursorGuards.h"
#include "toolkit/Fonts.h"
#include "toolkit/Globals.h"
#include "toolkit/Icon.h"
#include "toolkit/Icons.h"
#include "toolkit/Input.h"
#include "toolkit/Text.h"
#include "toolkit/browser/DirEntry.h"
#include "toolkit/browser/MaskPath.h"
#include "toolkit/dialogs/Dialogs.h"
#include "toolkit/dialogs/Drawing.h"
#include "toolkit/Waits.h"
#include "toolkit/menus/MenuBar.h"
#include "toolkit/panels/Dragging.h"
#include "toolkit/panels/HitAreas.h"
#include "toolkit/panels/KeyBindings.h"
#include "toolkit/panels/PanelMemory.h"
#include "toolkit/panels/PanelStack.h"

#include <cstring>
#include <string>

namespace toolkit {

namespace {

constexpr int dialogWidth = 265, dialogHeight = 126;
constexpr int rowsPerPage = 7;
constexpr int titleRight = 262;  // the title bar's last column, relative to the dialog
constexpr int nameLength = 12;
constexpr int white = 15, black = 0;
constexpr char diamond = 28;

namespace id {
constexpr uint16_t accept = 1, cancel = 2, pageUp = 3, parent = 4, pageDown = 5, name = 6, title = 7,
                   firstRow = 8;
} // namespace id

// Draws into the dialog with the pointer out of the way and the drawing settings and font put back.
class DialogDrawing {
public:
    explicit DialogDrawing(Panel* dialog) : saved_(), font_(currentFont)
    {
        beginPanelDraw(dialog, dialog->rect());
    }
    // Also restores currentFont, since the drawing methods switch between the small and normal
    // fonts.
    ~DialogDrawing()
    {
        endPanelDraw();
        currentFont = font_;
    }
    DialogDrawing(const DialogDrawing&) = delete;
    DialogDrawing& operator=(const DialogDrawing&) = delete;

    static void clear(int x1, int y1, int x2, int y2)
    {
        gfx::setfillstyle(gfx::solidFill, white);
        gfx::bar(x1, y1, x2, y2);
    }

private:
    const gfx::SavedSettings saved_;  // made before the panel drawing begins, put back after it ends
    const uint8_t* font_;
};

class Browser {
public:
    Browser(int x, int y, const char* mask) : mask_(mask) { open(x, y); }

    // Runs the dialog; true when accepted with a name.
    bool run();
    const std::string& mask() const { return mask_; }
    // The result is the mask's drive and directory followed by the chosen name. An empty name
    // gives "", which browseFiles reports as no file.
    std::string result() const { return name_[0] ? splitMask(mask_).place() + name_ : std::string(); }

private:
    int x() const { return dialog_->x1; }
    int y() const { return dialog_->y1; }

    void open(int x, int y);
    void showDirectory();
    void readDirectory();
    void drawList();
    void drawMask();
    void clearName();
    void showName();
    void deselect();
    DirEntry* rowEntry(const HitArea* row) const;

    void pageBack();
    void pageForward();
    void goToParent();
    void editName();
    void editMask();
    void chooseRow(HitArea* row);

    Panel* dialog_ = nullptr;
    HitArea* titleArea_ = nullptr;
    std::string mask_;
    // Holds a typed name of up to nameLength characters, or an entry's name and extension joined,
    // which fit in at most 12.
    char name_[20] = {};
    // The row shown inverted, or null. deselect inverts it again to undo the highlight.
    HitArea* selected_ = nullptr;
    // True while the list shows drives instead of a directory. goToParent sets it at the root, and
    // choosing a directory or editing the mask clears it.
    bool driveList_ = false;
    DirList list_;
    // The entry in the top row. Paging moves it by seven entries, and reading a directory resets
    // it to the first entry.
    DirEntry* firstShown_ = nullptr;
};

void Browser::open(int left, int top)
{
    // The pointer stays hidden while the dialog is drawn, so it is not painted over.
    const HiddenPointer hidden;
    pushImage({left, top, left + dialogWidth, top + dialogHeight});
    // dialog_ takes the panel at the top of panelStack right after pushImage.
    dialog_ = panelStack;
    {
        DialogDrawing drawing(dialog_);
        drawFrame({left, top, left + dialogWidth, top + dialogHeight}, white);
        gfx::setcolor(black);
        gfx::line(left, top + 12, left + dialogWidth - 2, top + 12);
        drawIcon(left + 206, top + 92, okIcon, black);
        // Hit-area rectangles are relative to the dialog, unlike the drawing coordinates. This
        // first one is the OK button, id::accept.
        addHitArea(dialog_, {206, 92, 241, 104}, true, nullptr, false);
        drawIcon(left + 206, top + 72, cancelIcon, black);
        addHitArea(dialog_, {206, 72, 241, 84}, true, nullptr, false);
        drawFrame({left + 162, top + 43, left + 187, top + 68}, white);
        drawIcon(left + 165, top + 45, scrollUpIcon, black);
        addHitArea(dialog_, {162, 43, 185, 66}, true, nullptr, false);
        drawFrame({left + 162, top + 71, left + 187, top + 79}, white);
        // The small button between the two scroll arrows is the parent button, id::parent.
        addHitArea(dialog_, {162, 71, 185, 77}, true, nullptr, false);
        drawFrame({left + 162, top + 82, left + 187, top + 107}, white);
        drawIcon(left + 165, top + 85, scrollDownIcon, black);
        addHitArea(dialog_, {162, 82, 185, 105}, true, nullptr, false);
        drawFrame({left + 162, top + 20, left + 247, top + 33}, white);
        addHitArea(dialog_, {162, 20, 244, 30}, true, nullptr, false);
        // titleArea_ is kept so that drawList can pass it to removeHitAreas when it replaces the
        // row areas.
        titleArea_ = addHitArea(dialog_, {1, 1, titleRight, 12}, true, nullptr, false);
    }
    // Puts the pointer on the OK button.
    setPointerPosition(left + 216, top + 102);
    showDirectory();
}

void Browser::drawMask()
{
    currentFont = smallFont();
    gfx::setcolor(black);
    const char* text = mask_.c_str();
    // A mask that is too wide for the title and longer than 15 characters loses its first 15
    // characters.
    if (x() + 5 + textWidth(text) >= dialog_->x2 - 5 && mask_.size() > 15) text += 15;
    // Whatever is left of a long mask is cut at the title bar's right end, so that no glyph lands
    // on the frame or outside the dialog.
    std::string shown;
    for (int right = x() + 5; *text; ++text) {
        right += charWidth(*text & 0x7f);
        if (right - 1 > x() + titleRight) break;
        shown += *text;
    }
    drawText(x() + 5, y() + 3, shown.c_str());
}

void Browser::showDirectory()
{
    {
        DialogDrawing drawing(dialog_);
        DialogDrawing::clear(x() + 1, y() + 1, x() + titleRight, y() + 11);
        DialogDrawing::clear(x() + 163, y() + 21, x() + 244, y() + 30);
        drawMask();
    }
    // Reading happens after the drawing scope has closed. drawList opens its own scope.
    readDirectory();
    firstShown_ = list_.first();
    drawList();
}

void Browser::readDirectory()
{
    list_.clear();
    // A mask with a drive letter lists a directory. A mask without one, as goToParent leaves it at
    // the root, lists the drives.
    if (mask_.size() >= 2 && mask_[1] == ':') {
        const MaskParts parts = splitMask(mask_);
        auto listable = [](const std::string& name) { return name != "." && name != ".."; };
        // The first search keeps only sub-directories, without "." and "..", so these come before
        // the files that the mask's own search finds.
        browserDos::search(parts.place() + "*.*", attribute::directory, [&](const std::string& name, uint8_t a) {
            if ((a & attribute::directory) && listable(name)) list_.add(name, a);
        });
        browserDos::search(mask_, 0, [&](const std::string& name, uint8_t a) {
            if (listable(name)) list_.add(name, a);
        });
    } else {
        // Lists the drives from A up to the current drive as "A:", "B:" and so on. Each is marked
        // as a directory, so choosing one walks into it.
        for (char drive = 'A'; drive <= browserDos::currentDrive(); ++drive)
            list_.add(std::string(1, drive) + ":", attribute::directory);
    }
}

void Browser::drawList()
{
    DialogDrawing drawing(dialog_);
    currentFont = normalFont();
    // Rows are lineHeight() - 3 pixels apart. The cleared box covers seven of them plus a small
    // margin.
    const int pitch = lineHeight() - 3;
    DialogDrawing::clear(x() + 11, y() + 23, x() + 141, y() + 22 + rowsPerPage * pitch + 3);
    removeHitAreas(dialog_, titleArea_);
    selected_ = nullptr;
    gfx::setcolor(black);
    const DirEntry* entry = firstShown_;
    for (int i = 0; i < rowsPerPage && entry; ++i, entry = entry->next) {
        const int rowY = y() + 24 + i * pitch;
        // Directories get the diamond glyph in front of their name.
        if (entry->isDirectory()) rasterOps.drawGlyph(diamond, x() + 18, rowY, black);
        drawText(x() + 32, rowY, entry->name);
        drawText(x() + 99, rowY, entry->ext);
        addHitArea(dialog_, {10, 24 + i * pitch, 142, 35 + i * pitch}, true, nullptr, false);
    }
}

void Browser::clearName()
{
    name_[0] = '\0';
    DialogDrawing drawing(dialog_);
    DialogDrawing::clear(x() + 163, y() + 21, x() + 244, y() + 30);
}

void Browser::showName()
{
    DialogDrawing drawing(dialog_);
    DialogDrawing::clear(x() + 163, y() + 21, x() + 244, y() + 30);
    currentFont = smallFont();
    gfx::setcolor(black);
    drawText(x() + 165, y() + 22, name_);
}

void Browser::deselect()
{
    if (selected_) invertArea(dialog_, selected_);
    selected_ = nullptr;
}

DirEntry* Browser::rowEntry(const HitArea* row) const
{
    DirEntry* entry = firstShown_;
    // Counts one entry from firstShown_ for each id above id::firstRow, so row id 10 gives the
    // third entry shown. A row past the end of the list gives null.
    for (int i = id::firstRow; entry && i < row->id; ++i) entry = entry->next;
    return entry;
}

void Browser::pageBack()
{
    // The name and the selection are cleared even when the page cannot move.
    clearName();
    deselect();
    DirEntry* entry = firstShown_;
    for (int i = 0; i < rowsPerPage; ++i) {
        // Moves only by a full page. From the entry at index 7, seven steps reach index 0; at
        // index 0 the first step fails and nothing changes.
        if (!entry || !entry->prev) return;
        entry = entry->prev;
    }
    firstShown_ = entry;
    drawList();
}

void Browser::pageForward()
{
    DirEntry* entry = firstShown_;
    for (int i = 0; i < rowsPerPage && entry; ++i) entry = entry->next;
    // Moves only when an entry follows the seven shown. Unlike pageBack, it keeps the typed name.
    if (!entry) return;
    firstShown_ = entry;
    drawList();
}

void Browser::goToParent()
{
    // In the drive list the mask is kept and the list is simply read again.
    if (!driveList_) {
        const MaskParts parts = splitMask(mask_);
        const std::string parent = parentDirectory(parts.directory);
        // At the root, parentDirectory returns the directory unchanged. Only the pattern is then
        // kept, and readDirectory takes that as the drive list.
        if (parent != parts.directory) {
            mask_ = parts.drive + parent + parts.pattern();
        } else {
            mask_ = parts.pattern();
            driveList_ = true;
        }
    }
    name_[0] = '\0';
    showDirectory();
}

void Browser::editName()
{
    // Waits for the press that chose the field to be released before editing starts.
    waitForNoButton();
    const uint8_t* font = currentFont;
    currentFont = smallFont();
    editText(dialog_, 165, 22, nameLength, name_);
    currentFont = font;
}

void Browser::editMask()
{
    waitForNoButton();
    const uint8_t* font = currentFont;
    currentFont = smallFont();
    const bool fits = x() + 5 + textWidth(mask_.c_str()) < dialog_->x2 - 5;
    // A mask too wide for the title bar cannot be edited.
    if (!fits) {
        currentFont = font;
        return;
    }
    // The buffer is zero-filled, so the text stays terminated even when strncpy copies a full
    // maskLength characters.
    char text[maskLength + 1] = {};
    std::strncpy(text, mask_.c_str(), maskLength);
    editText(dialog_, 5, 3, int(maskLength), text);
    currentFont = font;
    driveList_ = false;
    // The typed text is completed with the current drive and its directory where these are
    // missing.
    mask_ = normaliseMask(text, browserDos::currentDrive(), browserDos::currentDirectory);
    deselect();
    name_[0] = '\0';
    showDirectory();
}

void Browser::chooseRow(HitArea* row)
{
    // Clicking the row that is already selected does nothing.
    if (row == selected_) return;
    DirEntry* entry = rowEntry(row);
    if (!entry) return;
    deselect();
    invertArea(dialog_, row);
    selected_ = row;
    if (entry->isDirectory()) {
        waitForNoButton();
        const MaskParts parts = splitMask(mask_);
        // Example: with the mask "C:\SRC\*.C" and the directory entry "LIB", next is
        // "C:\SRC\LIB\*.C".
        const std::string next = parts.place() + entry->name + entry->ext + "\\" + parts.pattern();
        deselect();
        if (next.size() > maskLength) return;  // too deep for the mask buffer: stay here
        driveList_ = false;
        mask_ = next;
        name_[0] = '\0';
        showDirectory();
    } else {
        // Choosing a file only fills in the name. The dialog stays open until OK is pressed.
        std::snprintf(name_, sizeof name_, "%s%s", entry->name, entry->ext);
        showName();
    }
}

bool Browser::run()
{
    const ShownPointer shown;
    for (;;) {
        int16_t px, py;
        const uint16_t buttons = readPointer(px, py);
        // A break seen on any pass closes the dialog as not accepted.
        if (breakPending()) return false;
        Panel* under = panelAt(px, py);
        if (buttons == mouseButton::right && under) {
            dragPanel(px, py);
            continue;
        }
        // Anything other than a left press over the dialog itself is ignored.
        if (buttons != mouseButton::left || under != dialog_) continue;

        HitArea* area = hitAreaAt(dialog_, px, py);
        // The pointer stays hidden for the rest of this pass, while areas are inverted or redrawn.
        const HiddenPointer hidden;
        if (!area) {
            deselect();
            if (name_[0]) clearName();
        } else if (area->id <= id::pageDown) {
            if (trackPress(dialog_, area)) {
                switch (area->id) {
                // OK with no name also closes the dialog, but it reports no file.
                case id::accept: return name_[0] != '\0';
                case id::cancel: return false;
                case id::pageUp: pageBack(); break;
                case id::pageDown: pageForward(); break;
                case id::parent: goToParent(); break;
                }
            }
        } else if (area->id == id::name) {
            editName();
        } else if (area->id == id::title) {
            editMask();
        } else {
            // Ids from id::firstRow upward are list rows.
            chooseRow(area);
        }
    }
}

} // namespace

uint8_t browseFiles(int x, int y, char* mask, char* result)
{
    std::string outcome;
    bool accepted = false;
    std::string finalMask;
    {
        Browser browser(x, y, mask);
        accepted = browser.run();
        outcome = accepted ? browser.result() : std::string();
        finalMask = browser.mask();
        const HiddenPointer hidden;
        popImage();
    }
    // Both copies are cut to the buffer sizes declared in the header.
    std::snprintf(mask, browserMaskSize, "%s", finalMask.c_str());
    std::snprintf(result, browserResultSize, "%s", outcome.c_str());
    // Returns 1 only when OK was pressed and the result is non-empty.
    return accepted && !outcome.empty() ? 1 : 0;
}

} // namespace toolkit
