/*
 * Runs the game in a real window: it sets up video, window, renderer, font and sound, feeds SDL
 * events to the engine, and draws and paces the frames. Open lends m_Font, m_Audio and m_Input to
 * the runtime as its devices, and the destructor takes them back before those members die. In Run
 * each turn goes through PumpEvents, which fills m_Input, and then Step, which advances the game
 * and shows the result. Pointer positions and the screen size are handed on in drawable pixels,
 * not window points.
 */
#include "SdlWindow.h"

#include "../Log.h"
#include "../Runtime.h"
#include "../Scene.h"
#include "../ui/IconPainter.h"
#include "../ui/UISystem.h"
#include "FontLocator.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>

namespace Engine {

// A driver named in SDL_VIDEODRIVER settles it without looking at the displays. An empty variable
// counts as unset, and *why is written only when the result is false.
bool SdlWindow::DisplayAvailable(std::string* why)
{
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver != nullptr && *driver != '\0')
        return true;
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((x11 != nullptr && *x11 != '\0') || (wayland != nullptr && *wayland != '\0'))
        return true;
    *why = "no display to open a window on (DISPLAY and WAYLAND_DISPLAY are not set)";
    return false;
}

SdlWindow::~SdlWindow()
{
    m_Runtime.devices() = BackendDevices{};
    // Taken apart in the reverse order of Open: the textures need the SDL renderer, which needs
    // the window, which needs the video system. The checks let an Open that stopped halfway be
    // undone here too.
    m_Renderer.reset();
    if (m_SdlRenderer != nullptr)
        SDL_DestroyRenderer(m_SdlRenderer);
    if (m_Window != nullptr)
        SDL_DestroyWindow(m_Window);
    if (m_VideoStarted)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlWindow::Open(const std::string& title, int width, int height, std::string* error)
{
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0"); // touches arrive once, as touches
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        *error = std::string("cannot start the video system: ") + SDL_GetError();
        return false;
    }
    m_VideoStarted = true;
    ScreenRect at{static_cast<int>(SDL_WINDOWPOS_CENTERED), static_cast<int>(SDL_WINDOWPOS_CENTERED), width, height};
    // This asks SDL for the displays' bounds, which it can tell only once the video system has
    // started.
    if (m_PlaceForPlayer)
        at = PlayerPlacement(WindowPlacement::AssumedFrame);
    m_Window = SDL_CreateWindow(title.c_str(), at.x, at.y, at.w, at.h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (m_Window == nullptr) {
        *error = std::string("cannot open the window: ") + SDL_GetError();
        return false;
    }
    SetIcon();
    // The minimum never exceeds the window itself, or a window shrunk to fit a small display would
    // be forced larger again: at 400 high the limit is 400, not 480.
    SDL_SetWindowMinimumSize(m_Window, std::min(WindowPlacement::MinimumWidth, at.w),
                             std::min(WindowPlacement::MinimumHeight, at.h));
    if (m_PlaceForPlayer)
        FitToFrame();
    // Asked for the software renderer (headless runs, tests): do not even try the GPU ones.
    const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    const bool softwareOnly = driver != nullptr && SDL_strcasecmp(driver, "software") == 0;
    if (!softwareOnly)
        m_SdlRenderer = SDL_CreateRenderer(m_Window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (m_SdlRenderer == nullptr)
        m_SdlRenderer = SDL_CreateRenderer(m_Window, -1, SDL_RENDERER_SOFTWARE);
    if (m_SdlRenderer == nullptr) {
        *error = std::string("cannot draw in the window: ") + SDL_GetError();
        return false;
    }
    m_Renderer = std::make_unique<SdlRenderer>(m_SdlRenderer);

    const std::string fontPath = FontLocator::FindInterfaceFont();
    std::string fontError;
    if (!fontPath.empty() && m_Font.Open(fontPath, &fontError))
    {
        m_Runtime.devices().fontMetrics = &m_Font;
        m_Runtime.devices().glyphs = &m_Font;
    } else
        m_Runtime.log().Error("no interface font found (" + (fontPath.empty() ? std::string("fontconfig found none") : fontError) +
                              "); text is drawn as boxes");
    if (m_Audio.Open())
        m_Runtime.devices().audio = &m_Audio;
    else
        m_Runtime.log().Info(std::string("no sound device, playing silently: ") + SDL_GetError());

    m_Runtime.devices().input = &m_Input;
    const Vector2 size = drawableSize();
    m_Input.SetScreenSize(static_cast<int>(size.x), static_cast<int>(size.y));
    return true;
}

Vector2 SdlWindow::drawableSize() const
{
    int w = 0, h = 0;
    if (m_SdlRenderer != nullptr)
        SDL_GetRendererOutputSize(m_SdlRenderer, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

// For a window 540 points wide with 1080 pixels to draw in, this is 1080 / 540 = 2. A width of
// zero gives 1 rather than a division by zero.
float SdlWindow::pixelScale() const
{
    int w = 0, h = 0;
    SDL_GetWindowSize(m_Window, &w, &h);
    return w > 0 ? drawableSize().x / static_cast<float>(w) : 1.0f;
}

void SdlWindow::SetIcon()
{
    constexpr int c_Size = 64;
    // The surface below only borrows these pixels, so the vector must outlive it.
    std::vector<std::uint8_t> pixels = IconPainter::Paint(c_Size);
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), c_Size, c_Size, 32, c_Size * 4,
                                                           SDL_PIXELFORMAT_RGBA32);
    if (icon == nullptr)
        return;
    SDL_SetWindowIcon(m_Window, icon); // SDL keeps its own copy
    SDL_FreeSurface(icon);
}

bool SdlWindow::fullscreen() const
{
    // SDL_WINDOW_FULLSCREEN_DESKTOP includes the bit of SDL_WINDOW_FULLSCREEN, so the test is true
    // for either kind.
    return m_Window != nullptr && (SDL_GetWindowFlags(m_Window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

std::optional<Key> SdlWindow::KeyOf(int sdlKey)
{
    if (sdlKey == SDLK_ESCAPE)
        return Key::Escape;
    // Relies on F1 to F12 being consecutive in both enumerations: F5 is four past SDLK_F1 and so
    // becomes four past Key::F1.
    if (sdlKey >= SDLK_F1 && sdlKey <= SDLK_F12)
        return static_cast<Key>(static_cast<int>(Key::F1) + (sdlKey - SDLK_F1));
    return std::nullopt;
}

void SdlWindow::HandleKey(int sdlKey, bool repeat)
{
    const std::optional<Key> key = KeyOf(sdlKey);
    // Without the repeat check, holding F11 would flip fullscreen back and forth.
    if (!key || repeat)
        return;
    // F11 turns fullscreen on and off; Escape only leaves it. The game hears both too.
    if (*key == Key::F11)
        SDL_SetWindowFullscreen(m_Window, fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    else if (*key == Key::Escape && fullscreen())
        SDL_SetWindowFullscreen(m_Window, 0);
    m_Input.KeyDown(*key);
}

bool SdlWindow::PumpEvents()
{
    m_Input.BeginFrame();
    // Measured once for the whole batch of events; a resize within the batch shows up in the size
    // set after the loop.
    const float scale = pixelScale();
    const Vector2 size = drawableSize();
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        switch (event.type) {
        case SDL_QUIT:
            m_Closed = true;
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
                m_Runtime.SetFocus(true);
            else if (event.window.event == SDL_WINDOWEVENT_MOVED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                RememberPlacement();
            else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // Once the focus is gone, releases may go to another window, so what is held is
                // let go here, before the game hears of the loss.
                m_Input.ReleaseAll();
                m_Runtime.SetFocus(false);
            }
            break;
        case SDL_KEYDOWN:
            HandleKey(event.key.keysym.sym, event.key.repeat != 0);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT)
                m_Input.PointerDown(0, static_cast<float>(event.button.x) * scale, static_cast<float>(event.button.y) * scale);
            break;
        case SDL_MOUSEMOTION:
            if ((event.motion.state & SDL_BUTTON_LMASK) != 0)
                m_Input.PointerMove(0, static_cast<float>(event.motion.x) * scale, static_cast<float>(event.motion.y) * scale);
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                m_Input.PointerUp(0, static_cast<float>(event.button.x) * scale, static_cast<float>(event.button.y) * scale);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger ids are large numbers; keep them apart from the mouse's pointer 0.
            const int id = 1 + static_cast<int>(event.tfinger.fingerId & 0x3fffffff);
            // SDL gives finger positions as fractions of the window, so they are multiplied by the
            // pixel size instead of the scale.
            const float x = event.tfinger.x * size.x;
            const float y = event.tfinger.y * size.y;
            if (event.type == SDL_FINGERDOWN)
                m_Input.PointerDown(id, x, y);
            else if (event.type == SDL_FINGERMOTION)
                m_Input.PointerMove(id, x, y);
            else
                m_Input.PointerUp(id, x, y);
            break;
        }
        default:
            break;
        }
    }
    const Vector2 now = drawableSize();
    m_Input.SetScreenSize(static_cast<int>(now.x), static_cast<int>(now.y));
    return !m_Closed;
}

void SdlWindow::Render()
{
    // Redraws the scene as it stands: unlike Step, this runs no game frame and reports no frame
    // time.
    UISystem::Of(m_Runtime.scene()).BuildDrawList(m_DrawList, drawableSize());
    m_Renderer->Draw(m_DrawList);
    SDL_RenderPresent(m_SdlRenderer);
}

void SdlWindow::Step(double delta)
{
    // The frame's work, drawing included (not the wait for the screen), sets the visual quality.
    const Uint64 start = SDL_GetPerformanceCounter();
    m_Runtime.Frame(delta);
    UISystem::Of(m_Runtime.scene()).BuildDrawList(m_DrawList, drawableSize());
    m_Renderer->Draw(m_DrawList);
    m_Runtime.quality().ReportFrame(static_cast<double>(SDL_GetPerformanceCounter() - start) /
                                    static_cast<double>(SDL_GetPerformanceFrequency()));
    SDL_RenderPresent(m_SdlRenderer);
}

void SdlWindow::Run()
{
    Uint64 last = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    while (PumpEvents() && !m_Runtime.QuitRequested()) {
        const Uint64 now = SDL_GetPerformanceCounter();
        const double delta = static_cast<double>(now - last) / frequency;
        // Time runs from the start of one turn to the start of the next, so delta includes the
        // previous turn's wait.
        last = now;
        Step(delta);
        // Vsync paces most screens; the target frame rate caps the rest (and 30 fps mode).
        const int fps = m_Runtime.time().targetFrameRate > 0 ? m_Runtime.time().targetFrameRate : 60;
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
        // At 30 fps a frame has 33.3 ms; if 20 are spent, 13.3 remain and the delay is cut to 13
        // whole milliseconds. When vsync has already used up the time, the wait is near zero or
        // negative and there is no delay.
        const double wait = 1.0 / fps - spent;
        if (wait > 0.001)
            SDL_Delay(static_cast<Uint32>(wait * 1000.0));
    }
}

bool SdlWindow::SavePng(const std::string& path, std::string* error) { return m_Renderer->SavePng(path, error); }

} // namespace Engine
