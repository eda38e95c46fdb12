#include "platform/host/browser/BrowserHost.h"

#include "platform/host/Screenshot.h"
#include "platform/host/browser/BrowserKeys.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

namespace host {

namespace {

constexpr double framePeriodMs = 16;  // at most about 60 pictures a second
constexpr const char* canvas = "#canvas";

BrowserHost* self(void* user) { return static_cast<BrowserHost*>(user); }

// Gives control to the page until its next key or mouse event (wakeForEvent), or for at most
// `milliseconds`: an idle program is answered as soon as the user acts, and does not wake at short
// intervals to find nothing.
EM_ASYNC_JS(void, waitForEvent, (int milliseconds), {
    await new Promise(resolve => {
        const wake = () => {
            clearTimeout(timer);
            Module.carvixWake = null;
            resolve();
        };
        const timer = setTimeout(wake, milliseconds);
        Module.carvixWake = wake;
    });
});

void wakeForEvent()
{
    EM_ASM({ if (Module.carvixWake) Module.carvixWake(); });
}

EM_BOOL onKey(int type, const EmscriptenKeyboardEvent* e, void* user)
{
    const bool mapped = pcScanCodeOfKeyCode(e->code, e->ctrlKey) != 0;
    self(user)->keyEvent(type == EMSCRIPTEN_EVENT_KEYDOWN, e->code, e->ctrlKey);
    // A key the PC has belongs to the program (no scrolling, no browser shortcut); others (F11,
    // F12) stay the browser's.
    return mapped;
}

EM_BOOL onMouse(int type, const EmscriptenMouseEvent* e, void* user)
{
    BrowserHost* host = self(user);
    switch (type) {
    case EMSCRIPTEN_EVENT_MOUSEMOVE: host->mouseMove(e->clientX, e->clientY); return false;
    case EMSCRIPTEN_EVENT_MOUSEDOWN: host->mouseButton(true, e->button, e->clientX, e->clientY); return true;
    case EMSCRIPTEN_EVENT_MOUSEUP: host->mouseButton(false, e->button, e->clientX, e->clientY); return false;
    default: return false;
    }
}

} // namespace

std::unique_ptr<BrowserHost> BrowserHost::open(std::string& error)
{
    std::unique_ptr<BrowserHost> host(new BrowserHost());
    void* user = host.get();
    const char* window = EMSCRIPTEN_EVENT_TARGET_WINDOW;
    if (emscripten_set_keydown_callback(window, user, true, onKey) != EMSCRIPTEN_RESULT_SUCCESS
        || emscripten_set_keyup_callback(window, user, true, onKey) != EMSCRIPTEN_RESULT_SUCCESS
        || emscripten_set_mousedown_callback(canvas, user, true, onMouse) != EMSCRIPTEN_RESULT_SUCCESS
        // Moves and releases outside the canvas count too, as a window's captured mouse does.
        || emscripten_set_mousemove_callback(window, user, true, onMouse) != EMSCRIPTEN_RESULT_SUCCESS
        || emscripten_set_mouseup_callback(window, user, true, onMouse) != EMSCRIPTEN_RESULT_SUCCESS) {
        error = "the page has no canvas to show the screen on";
        return nullptr;
    }
    return host;
}

BrowserHost::~BrowserHost()
{
    emscripten_html5_remove_all_event_listeners();
}

void BrowserHost::keyEvent(bool down, const char* code, bool ctrl)
{
    if (const uint8_t scan = pcScanCodeOfKeyCode(code, ctrl)) {
        queue_.push_back(pc::HostEvent::key(down ? scan : uint8_t(scan | 0x80)));
        wakeForEvent();
    }
}

bool BrowserHost::screenPixel(double clientX, double clientY, int& x, int& y)
{
    if (!shownOnce_) return false;
    // The canvas's place on the page, in the same CSS pixels as the event.
    const double left = EM_ASM_DOUBLE({ return Module.canvas.getBoundingClientRect().left; });
    const double top = EM_ASM_DOUBLE({ return Module.canvas.getBoundingClientRect().top; });
    const double width = EM_ASM_DOUBLE({ return Module.canvas.getBoundingClientRect().width; });
    const double height = EM_ASM_DOUBLE({ return Module.canvas.getBoundingClientRect().height; });
    if (width <= 0 || height <= 0) return false;
    x = std::clamp(int(std::floor((clientX - left) * shownMode_.width / width)), 0, shownMode_.width - 1);
    y = std::clamp(int(std::floor((clientY - top) * shownMode_.height / height)), 0, shownMode_.height - 1);
    return true;
}

void BrowserHost::mouseMove(double clientX, double clientY)
{
    int x = 0, y = 0;
    if (screenPixel(clientX, clientY, x, y)) {
        queue_.push_back(pc::HostEvent::move(x, y));
        wakeForEvent();
    }
}

void BrowserHost::mouseButton(bool down, int button, double clientX, double clientY)
{
    const uint16_t bit = button == 0 ? 1 : button == 2 ? 2 : 0;
    if (!bit) return;
    int x = 0, y = 0;
    if (screenPixel(clientX, clientY, x, y)) queue_.push_back(pc::HostEvent::move(x, y));
    buttons_ = down ? uint16_t(buttons_ | bit) : uint16_t(buttons_ & ~bit);
    queue_.push_back(pc::HostEvent::mouseButtons(buttons_));
    wakeForEvent();
}

void BrowserHost::yieldIfDue()
{
    if (emscripten_get_now() - lastYield_ >= framePeriodMs) sleep(0);
}

void BrowserHost::pollEvents(std::vector<pc::HostEvent>& out)
{
    // A program that polls without ever idling (under a script, or busy with input) still lets
    // the page run every frame.
    yieldIfDue();
    out.insert(out.end(), queue_.begin(), queue_.end());
    queue_.clear();
}

void BrowserHost::idle(int milliseconds)
{
    if (queue_.empty()) waitForEvent(std::max(milliseconds, 0));
    lastYield_ = emscripten_get_now();
}

void BrowserHost::sleep(int milliseconds)
{
    emscripten_sleep(unsigned(std::max(milliseconds, 0)));
    lastYield_ = emscripten_get_now();
}

void BrowserHost::present(const pc::VideoMemory& memory, const pc::Palette& palette)
{
    if (!memory.mode().graphics()) return;
    const double now = emscripten_get_now();
    const bool newMode = !(memory.mode() == shownMode_);
    if (!newMode && now - lastPresent_ < framePeriodMs) return;
    lastPresent_ = now;
    std::vector<pc::Rgb> colours = displayColours(memory, palette);
    if (!newMode && memory.planes() == shownPlanes_ && colours == shownColours_) return;

    const int w = memory.width(), h = memory.height();
    if (newMode || !shownOnce_) emscripten_set_canvas_element_size(canvas, w, h);
    const std::vector<uint8_t> indices = memory.indices();
    rgba_.resize(indices.size());
    uint32_t lookup[16];
    for (std::size_t i = 0; i < 16; ++i) {
        const pc::Rgb& c = colours[i % colours.size()];
        lookup[i] = 0xFF000000u | (uint32_t(c.b) << 16) | (uint32_t(c.g) << 8) | c.r;  // RGBA in memory
    }
    for (std::size_t i = 0; i < indices.size(); ++i) rgba_[i] = lookup[indices[i] & 15];
    EM_ASM({ Module.carvixShow($0, $1, $2); }, rgba_.data(), w, h);
    shownPlanes_ = memory.planes();
    shownMode_ = memory.mode();
    shownColours_ = std::move(colours);
    shownOnce_ = true;
}

void BrowserHost::tone(unsigned hertz)
{
    EM_ASM({ if (Module.carvixTone) Module.carvixTone($0); }, hertz);
}

} // namespace host
