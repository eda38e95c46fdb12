#include "platform/host/sdl/SdlHost.h"

#include "platform/host/sdl/DisplayConnection.h"
#include "platform/host/Screenshot.h"
#include "platform/host/sdl/SdlKeys.h"
#include "platform/pc/Palette.h"
#include "platform/pc/VideoMemory.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>

namespace host {

namespace {
constexpr Uint32 framePeriodMs = 16;  // at most about 60 pictures a second
constexpr int sampleRate = 44100;
} // namespace

struct SdlHost::Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    int textureWidth = 0, textureHeight = 0;
    SDL_AudioDeviceID audio = 0;
    bool audioTried = false;  // the speaker opens the audio device at its first tone
    std::atomic<unsigned> toneHertz{0};
    double phase = 0;

    // What the window shows now, to present only when the screen changed.
    pc::VideoMemory::Planes shownPlanes;
    pc::VideoMode shownMode;
    pc::Palette shownPalette;
    int shownWidth = 0, shownHeight = 0;
    bool exposed = true;
    Uint32 lastPresent = 0;
    uint16_t buttons = 0;
    bool lossReported = false;

    // The pointer position the program set, until the window first shows and can take it.
    bool warpPending = false;
    int pendingX = 0, pendingY = 0;
    // The last warp: the window position the host pointer went to and the screen pixel it stands
    // for. A window pixel may cover several screen pixels or fall between two, so the motion the
    // warp causes maps back to the pixel the program set, not to what the window pixel covers.
    bool warped = false;
    int warpWindowX = 0, warpWindowY = 0, warpScreenX = 0, warpScreenY = 0;

    ~Impl()
    {
        // A lost display takes its windows with it; asking it to close them would fail.
        if (displayConnectionLost()) return;
        if (audio) SDL_CloseAudioDevice(audio);
        if (texture) SDL_DestroyTexture(texture);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_AUDIO);
    }

    // The 4:3 picture inside the window.
    SDL_Rect picture() const
    {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer, &w, &h);
        int pw = w, ph = w * 3 / 4;
        if (ph > h) {
            ph = h;
            pw = h * 4 / 3;
        }
        return SDL_Rect{(w - pw) / 2, (h - ph) / 2, std::max(pw, 1), std::max(ph, 1)};
    }

    // Window coordinates (as SDL reports the mouse) to renderer output pixels.
    void windowToOutput(int& x, int& y) const
    {
        int ww = 0, wh = 0, ow = 0, oh = 0;
        SDL_GetWindowSize(window, &ww, &wh);
        SDL_GetRendererOutputSize(renderer, &ow, &oh);
        if (ww > 0 && wh > 0) {
            x = x * ow / ww;
            y = y * oh / wh;
        }
    }

    bool toScreen(int wx, int wy, int& sx, int& sy) const
    {
        if (shownWidth == 0) return false;
        if (warped && wx == warpWindowX && wy == warpWindowY) {
            sx = warpScreenX;
            sy = warpScreenY;
            return true;
        }
        windowToOutput(wx, wy);
        const SDL_Rect p = picture();
        sx = std::clamp(int(std::floor(double(wx - p.x) * shownWidth / p.w)), 0, shownWidth - 1);
        sy = std::clamp(int(std::floor(double(wy - p.y) * shownHeight / p.h)), 0, shownHeight - 1);
        return true;
    }

    // Moves the host pointer to the middle of screen pixel (x, y).
    void warpTo(int x, int y)
    {
        const SDL_Rect p = picture();
        int ox = p.x + int((x + 0.5) * p.w / shownWidth);
        int oy = p.y + int((y + 0.5) * p.h / shownHeight);
        int ww = 0, wh = 0, ow = 0, oh = 0;
        SDL_GetWindowSize(window, &ww, &wh);
        SDL_GetRendererOutputSize(renderer, &ow, &oh);
        if (ow > 0 && oh > 0) {
            ox = ox * ww / ow;
            oy = oy * wh / oh;
        }
        warped = true;
        warpWindowX = ox;
        warpWindowY = oy;
        warpScreenX = x;
        warpScreenY = y;
        SDL_WarpMouseInWindow(window, ox, oy);
    }

    // Opens the audio device for the speaker. Done at the first tone rather than at start-up, so
    // that a program that never beeps neither pays for a running audio stream nor hears from a
    // host without sound.
    void openAudio()
    {
        audioTried = true;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
        SDL_AudioSpec want{}, have{};
        want.freq = sampleRate;
        want.format = AUDIO_S16SYS;
        want.channels = 1;
        want.samples = 512;
        want.callback = &Impl::audioCallback;
        want.userdata = this;
        audio = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
        if (audio) SDL_PauseAudioDevice(audio, 0);
    }

    static void audioCallback(void* user, Uint8* stream, int len)
    {
        auto* self = static_cast<Impl*>(user);
        auto* samples = reinterpret_cast<int16_t*>(stream);
        const int count = len / 2;
        const unsigned hz = self->toneHertz.load();
        for (int i = 0; i < count; ++i) {
            if (hz == 0) {
                samples[i] = 0;
                continue;
            }
            self->phase += double(hz) / sampleRate;
            if (self->phase >= 1.0) self->phase -= std::floor(self->phase);
            samples[i] = self->phase < 0.5 ? 3000 : -3000;
        }
    }
};

namespace {

// SDL's video drivers that show nothing a user could see (and take no input from one).
bool realVideoDriver(const char* name)
{
    if (!name) return false;
    for (const char* hidden : {"offscreen", "dummy", "evdev"})
        if (SDL_strcasecmp(name, hidden) == 0) return false;
    return true;
}

// Starts SDL's video on a driver that shows a real display: the one SDL picks itself, or else
// each real driver in turn. False (with `error` set) when there is none.
bool startRealVideo(std::string& error)
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        if (realVideoDriver(SDL_GetCurrentVideoDriver())) return true;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    error = SDL_GetError();
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const char* name = SDL_GetVideoDriver(i);
        if (!realVideoDriver(name)) continue;
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, name, SDL_HINT_OVERRIDE);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
    }
    if (error.empty()) error = "no display can be opened";
    return false;
}

} // namespace

std::unique_ptr<SdlHost> SdlHost::open(int scale, std::string& error)
{
    // SIGINT and SIGTERM belong to the event pump, not to SDL.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (!startRealVideo(error)) return nullptr;
    auto impl = std::make_unique<Impl>();
    impl->window = SDL_CreateWindow("Carvix", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                    640 * scale, 480 * scale, SDL_WINDOW_RESIZABLE);
    if (!impl->window) {
        error = SDL_GetError();
        return nullptr;
    }
    impl->renderer = SDL_CreateRenderer(impl->window, -1, 0);
    if (!impl->renderer) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_ShowCursor(SDL_DISABLE);
    watchDisplayConnection(impl->window);
    return std::unique_ptr<SdlHost>(new SdlHost(std::move(impl)));
}

SdlHost::SdlHost(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

SdlHost::~SdlHost() = default;

void SdlHost::pollEvents(std::vector<pc::HostEvent>& out)
{
    if (displayConnectionLost()) {
        // Nothing more comes from the display: as with a closed window, a break, once.
        if (!impl_->lossReported) out.push_back(pc::HostEvent::breakRequest());
        impl_->lossReported = true;
        return;
    }
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT: out.push_back(pc::HostEvent::breakRequest()); break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) out.push_back(pc::HostEvent::breakRequest());
            else impl_->exposed = true;
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const bool ctrl = SDL_GetModState() & KMOD_CTRL;
            if (const uint8_t code = pcScanCode(e.key.keysym.scancode, ctrl))
                out.push_back(pc::HostEvent::key(e.type == SDL_KEYUP ? uint8_t(code | 0x80) : code));
            break;
        }
        case SDL_MOUSEMOTION: {
            int x = 0, y = 0;
            if (impl_->toScreen(e.motion.x, e.motion.y, x, y)) out.push_back(pc::HostEvent::move(x, y));
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const uint16_t bit = e.button.button == SDL_BUTTON_LEFT ? 1 : e.button.button == SDL_BUTTON_RIGHT ? 2 : 0;
            if (!bit) break;
            int x = 0, y = 0;
            if (impl_->toScreen(e.button.x, e.button.y, x, y)) out.push_back(pc::HostEvent::move(x, y));
            impl_->buttons = e.type == SDL_MOUSEBUTTONDOWN ? uint16_t(impl_->buttons | bit)
                                                           : uint16_t(impl_->buttons & ~bit);
            out.push_back(pc::HostEvent::mouseButtons(impl_->buttons));
            break;
        }
        default: break;
        }
    }
}

void SdlHost::idle(int milliseconds)
{
    if (displayConnectionLost()) SDL_Delay(Uint32(milliseconds));
    else SDL_WaitEventTimeout(nullptr, milliseconds);
}

void SdlHost::pumpEvents()
{
    if (!displayConnectionLost()) SDL_PumpEvents();
}

void SdlHost::present(const pc::VideoMemory& memory, const pc::Palette& palette)
{
    Impl& s = *impl_;
    if (displayConnectionLost()) return;
    const Uint32 now = SDL_GetTicks();
    if (!s.exposed && now - s.lastPresent < framePeriodMs) return;
    if (!memory.mode().graphics()) return;
    s.lastPresent = now;
    // An idle program comes here twenty to sixty times a second with the same screen: the palette
    // and the planes are compared as they are, and nothing is built until they differ.
    if (!s.exposed && memory.mode() == s.shownMode && palette == s.shownPalette && memory.planes() == s.shownPlanes)
        return;
    std::vector<pc::Rgb> colours = displayColours(memory, palette);
    s.exposed = false;
    const std::vector<uint8_t> indices = memory.indices();

    const int w = memory.width(), h = memory.height();
    if (w != s.shownWidth || h != s.shownHeight) s.warped = false;
    if (!s.texture || s.textureWidth != w || s.textureHeight != h) {
        if (s.texture) SDL_DestroyTexture(s.texture);
        s.texture = SDL_CreateTexture(s.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
        s.textureWidth = w;
        s.textureHeight = h;
        if (!s.texture) return;
    }
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(s.texture, nullptr, &pixels, &pitch) != 0) return;
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<uint8_t*>(pixels) + std::ptrdiff_t(y) * pitch);
        for (int x = 0; x < w; ++x) {
            const pc::Rgb& c = colours[indices[std::size_t(y) * w + x] % colours.size()];
            row[x] = 0xFF000000u | (Uint32(c.r) << 16) | (Uint32(c.g) << 8) | c.b;
        }
    }
    SDL_UnlockTexture(s.texture);
    SDL_SetRenderDrawColor(s.renderer, 0, 0, 0, 255);
    SDL_RenderClear(s.renderer);
    const SDL_Rect dest = s.picture();
    SDL_RenderCopy(s.renderer, s.texture, nullptr, &dest);
    SDL_RenderPresent(s.renderer);
    s.shownPlanes = memory.planes();
    s.shownMode = memory.mode();
    s.shownPalette = palette;
    s.shownWidth = w;
    s.shownHeight = h;
    if (s.warpPending) {
        s.warpPending = false;
        s.warpTo(s.pendingX, s.pendingY);
    }
}

void SdlHost::warpPointer(int x, int y)
{
    Impl& s = *impl_;
    if (displayConnectionLost()) return;
    if (s.shownWidth == 0) {
        // Not shown yet: the host pointer goes there when the window first shows.
        s.warpPending = true;
        s.pendingX = x;
        s.pendingY = y;
        return;
    }
    // A window the user is not working in leaves the host pointer alone.
    if (!(SDL_GetWindowFlags(s.window) & (SDL_WINDOW_MOUSE_FOCUS | SDL_WINDOW_INPUT_FOCUS))) return;
    s.warpTo(x, y);
}

void SdlHost::tone(unsigned hertz)
{
    if (hertz != 0 && !impl_->audioTried) impl_->openAudio();
    impl_->toneHertz.store(hertz);
}

} // namespace host
