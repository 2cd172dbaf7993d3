#pragma once
// The player's window: SDL2 video, a portrait resizable window (HiDPI-aware), its renderer,
// the interface font and the sound device. It turns mouse and touch events into the
// engine's pointers and keys, focus changes into the game's focus hook, F11 into fullscreen
// (and Escape out of it) and closing the window into a quit; every frame it draws the
// scene's draw list. The window carries the game's icon.
// Open() (a window of a fixed size: scripts, screenshots) or OpenPlaced() (the player's:
// fitted to the screen, where the player left it) once, then Run() (real time) or
// Step()/Render() (scripted); closed on destruction.
#include "../ui/DrawList.h"
#include "../ui/InputState.h"
#include "SdlAudioDevice.h"
#include "SdlFont.h"
#include "SdlRenderer.h"
#include "WindowPlacement.h"

#include <memory>
#include <optional>
#include <string>

struct SDL_Window;
struct SDL_Renderer;

namespace Engine {

class Runtime;

class SdlWindow {
public:
    explicit SdlWindow(Runtime& runtime) : m_Runtime(runtime) {}
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Whether a window can be shown here: a display is set, or an SDL video driver (such
    // as offscreen) is asked for. Otherwise *why says what is missing.
    static bool DisplayAvailable(std::string* why);

    bool Open(const std::string& title, int width, int height, std::string* error);
    // The player's window: placed by WindowPlacement over the displays' usable bounds and
    // the size and position saved in the preference store, which it keeps up to date as
    // the player moves and resizes it (not while fullscreen or maximised).
    bool OpenPlaced(const std::string& title, std::string* error);
    // The keys of the saved window (ints, screen units of the client area).
    static constexpr const char* c_KeyX = "WindowX";
    static constexpr const char* c_KeyY = "WindowY";
    static constexpr const char* c_KeyWidth = "WindowWidth";
    static constexpr const char* c_KeyHeight = "WindowHeight";

    // Handles the pending window events; false once the player closed the window.
    bool PumpEvents();
    // One frame of the game of `delta` seconds, then draws it.
    void Step(double delta);
    void Render();
    // Plays in real time at the target frame rate until the window closes or the game quits.
    void Run();
    bool SavePng(const std::string& path, std::string* error);

    InputState& input() { return m_Input; }
    bool fullscreen() const;
    SDL_Window* sdlWindow() const { return m_Window; }
    Vector2 drawableSize() const;
    // Window points to drawable pixels (2 on a HiDPI screen).
    float pixelScale() const;

private:
    void SetIcon();
    // The engine's key for an SDL key code, or none for a key the game does not listen to.
    static std::optional<Key> KeyOf(int sdlKey);
    // What a pressed key does to the window (a repeat of a held key does nothing), and
    // the game hears it.
    void HandleKey(int sdlKey, bool repeat);
    // The player's window over the displays, for a frame of the given size.
    ScreenRect PlayerPlacement(WindowFrame frame) const;
    // Once the window is shown and the system tells its real frame: placed again for it.
    void FitToFrame();
    void ApplyPlacement(const ScreenRect& at);
    // Saves the window's size and position when the player changed them.
    void RememberPlacement();

    Runtime& m_Runtime;
    SDL_Window* m_Window = nullptr;
    SDL_Renderer* m_SdlRenderer = nullptr;
    std::unique_ptr<SdlRenderer> m_Renderer;
    SdlFont m_Font;
    SdlAudioDevice m_Audio;
    InputState m_Input;
    DrawList m_DrawList;
    bool m_Closed = false;
    bool m_VideoStarted = false;
    bool m_PlaceForPlayer = false;
    ScreenRect m_Placement; // as last placed or saved
};

} // namespace Engine
