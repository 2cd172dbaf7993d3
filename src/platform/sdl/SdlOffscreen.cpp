/*
 * Renders the game's draw list through SDL's software renderer into a surface in memory and writes
 * it out as a PNG. Open builds the surface, then the SDL renderer on it, then the SdlRenderer on
 * that, and lends the font to the runtime's devices. Screenshot needs an Open that succeeded, and
 * the destructor undoes the chain backwards.
 */
#include "SdlOffscreen.h"

#include "../Log.h"
#include "../Runtime.h"
#include "../Scene.h"
#include "../ui/UISystem.h"
#include "FontLocator.h"

#include <SDL.h>

namespace Engine {

SdlOffscreen::~SdlOffscreen()
{
    // The devices point into m_Font, a member that dies with this object.
    m_Runtime.devices().fontMetrics = nullptr;
    m_Runtime.devices().glyphs = nullptr;
    // Its destructor destroys textures that belong to the SDL renderer, so it must go first.
    m_Renderer.reset();
    if (m_SdlRenderer != nullptr)
        SDL_DestroyRenderer(m_SdlRenderer);
    if (m_Surface != nullptr)
        SDL_FreeSurface(m_Surface);
}

bool SdlOffscreen::Open(int width, int height, std::string* error)
{
    m_Surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (m_Surface == nullptr) {
        *error = std::string("cannot make a picture to draw in: ") + SDL_GetError();
        return false;
    }
    m_SdlRenderer = SDL_CreateSoftwareRenderer(m_Surface);
    if (m_SdlRenderer == nullptr) {
        *error = std::string("cannot draw in a picture: ") + SDL_GetError();
        return false;
    }
    m_Renderer = std::make_unique<SdlRenderer>(m_SdlRenderer);
    m_Width = width;
    m_Height = height;
    const std::string fontPath = FontLocator::FindInterfaceFont();
    std::string fontError;
    if (!fontPath.empty() && m_Font.Open(fontPath, &fontError))
    {
        m_Runtime.devices().fontMetrics = &m_Font;
        m_Runtime.devices().glyphs = &m_Font;
    } else
        m_Runtime.log().Error("no interface font found; text is drawn as boxes");
    return true;
}

bool SdlOffscreen::Screenshot(const std::string& path, std::string* error)
{
    UISystem::Of(m_Runtime.scene()).BuildDrawList(m_DrawList, size());
    m_Renderer->Draw(m_DrawList);
    return m_Renderer->SavePng(path, error);
}

} // namespace Engine
