// SdlWindow: where the player's window opens, and remembering where the player leaves it.
#include "SdlWindow.h"

#include "../PrefStore.h"
#include "../Runtime.h"

#include <SDL.h>

#include <algorithm>
#include <optional>
#include <variant>
#include <vector>

namespace Engine {

namespace {
// A value stored with another type counts as missing, since std::get would throw on it.
std::optional<int> SavedInt(const PrefStore& prefs, const char* key)
{
    const std::optional<PrefStore::Value> value = prefs.Get(key);
    if (!value || !std::holds_alternative<std::int32_t>(*value))
        return std::nullopt;
    return std::get<std::int32_t>(*value);
}
} // namespace

bool SdlWindow::OpenPlaced(const std::string& title, std::string* error)
{
    // Set before Open, which then replaces the size passed here with the rectangle from
    // PlayerPlacement.
    m_PlaceForPlayer = true;
    return Open(title, WindowPlacement::DefaultWidth, WindowPlacement::DefaultHeight, error);
}

ScreenRect SdlWindow::PlayerPlacement(WindowFrame frame) const
{
    std::vector<ScreenRect> usable;
    const int displays = SDL_GetNumVideoDisplays();
    for (int i = 0; i < displays; ++i) {
        SDL_Rect bounds;
        // A display that cannot be asked or has no area is left out; if none remain, Place copes
        // with an empty list.
        if (SDL_GetDisplayUsableBounds(i, &bounds) == 0 && bounds.w > 0 && bounds.h > 0)
            usable.push_back({bounds.x, bounds.y, bounds.w, bounds.h});
    }
    const PrefStore& prefs = m_Runtime.prefs();
    std::optional<ScreenRect> saved;
    const auto x = SavedInt(prefs, c_KeyX), y = SavedInt(prefs, c_KeyY);
    const auto w = SavedInt(prefs, c_KeyWidth), h = SavedInt(prefs, c_KeyHeight);
    // All four values or none: a window saved only in part is treated as a first start.
    if (x && y && w && h)
        saved = ScreenRect{*x, *y, *w, *h};
    return WindowPlacement::Place(usable, saved, frame);
}

void SdlWindow::ApplyPlacement(const ScreenRect& at)
{
    // The minimum goes first, since SDL would otherwise hold the new size to the old minimum when
    // the window has to shrink below it.
    SDL_SetWindowMinimumSize(m_Window, std::min(WindowPlacement::MinimumWidth, at.w),
                             std::min(WindowPlacement::MinimumHeight, at.h));
    SDL_SetWindowSize(m_Window, at.w, at.h);
    SDL_SetWindowPosition(m_Window, at.x, at.y);
}

void SdlWindow::FitToFrame()
{
    // A frame of nothing at all is taken as not known yet (a window manager that has not
    // framed the window): the assumed title bar stays.
    WindowFrame frame;
    // The new place is worked out from the saved window, not from the one now on screen, so a
    // window already shrunk for the assumed frame is not shrunk a second time from there.
    if (SDL_GetWindowBordersSize(m_Window, &frame.top, &frame.left, &frame.bottom, &frame.right) == 0 &&
        frame != WindowFrame{} && frame != WindowPlacement::AssumedFrame)
        ApplyPlacement(PlayerPlacement(frame));
    // The baseline for RememberPlacement is what the system really gave, which may differ from
    // what was asked for.
    SDL_GetWindowPosition(m_Window, &m_Placement.x, &m_Placement.y);
    SDL_GetWindowSize(m_Window, &m_Placement.w, &m_Placement.h);
}

void SdlWindow::RememberPlacement()
{
    if (!m_PlaceForPlayer || m_Window == nullptr)
        return;
    const Uint32 notPlaced = SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MAXIMIZED |
                             SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN;
    // In these states the bounds are not an ordinary window's; m_Placement and the saved values
    // keep the last ordinary ones.
    if ((SDL_GetWindowFlags(m_Window) & notPlaced) != 0)
        return;
    ScreenRect now;
    SDL_GetWindowPosition(m_Window, &now.x, &now.y);
    SDL_GetWindowSize(m_Window, &now.w, &now.h);
    if (now == m_Placement)
        return;
    m_Placement = now;
    PrefStore& prefs = m_Runtime.prefs();
    prefs.SetInt(c_KeyX, now.x);
    prefs.SetInt(c_KeyY, now.y);
    prefs.SetInt(c_KeyWidth, now.w);
    prefs.SetInt(c_KeyHeight, now.h);
}

} // namespace Engine
