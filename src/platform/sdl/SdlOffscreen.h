#pragma once
// Draws the scene into a picture without any window or video driver (a software renderer
// on a memory surface), for screenshots of headless script runs. Installs the interface
// font like the window does, so pictures look like the game.
#include "../ui/DrawList.h"
#include "SdlFont.h"
#include "SdlRenderer.h"

#include <memory>
#include <string>

struct SDL_Surface;
struct SDL_Renderer;

namespace Engine {

class Runtime;

class SdlOffscreen {
public:
    explicit SdlOffscreen(Runtime& runtime) : m_Runtime(runtime) {}
    ~SdlOffscreen();
    SdlOffscreen(const SdlOffscreen&) = delete;
    SdlOffscreen& operator=(const SdlOffscreen&) = delete;

    bool Open(int width, int height, std::string* error);
    // Draws the current frame and saves it.
    bool Screenshot(const std::string& path, std::string* error);
    Vector2 size() const { return {static_cast<float>(m_Width), static_cast<float>(m_Height)}; }

private:
    Runtime& m_Runtime;
    SDL_Surface* m_Surface = nullptr;
    SDL_Renderer* m_SdlRenderer = nullptr;
    std::unique_ptr<SdlRenderer> m_Renderer;
    SdlFont m_Font;
    DrawList m_DrawList;
    int m_Width = 0, m_Height = 0;
};

} // namespace Engine
