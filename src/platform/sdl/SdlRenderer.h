#pragma once
// Draws a frame's draw list on an SDL renderer (a window's, or a software renderer on a
// surface for headless screenshots): uploads what changed of the registry's textures (a new
// texture whole, new glyphs of an atlas page as their rectangles; see TextureUploads), then
// one SDL_RenderGeometry call per command. Also reads the pixels back into a PNG. Lives as
// long as the SDL renderer it was given, which it does not own.
#include "../ui/DrawList.h"
#include "../ui/TextureUploads.h"

#include <cstdint>
#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace Engine {

class SdlRenderer {
public:
    explicit SdlRenderer(SDL_Renderer* renderer) : m_Renderer(renderer) {}
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void Draw(const DrawList& list);
    // Saves what was drawn last as a PNG; false with *error on failure.
    bool SavePng(const std::string& path, std::string* error);
    std::size_t DrawCallsLastFrame() const { return m_DrawCalls; }
    const TextureUploads& uploads() const { return m_Uploads; }

private:
    SDL_Texture* TextureFor(TextureId id);

    struct Uploaded {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
    };
    SDL_Renderer* m_Renderer;
    std::unordered_map<TextureId, Uploaded> m_Textures;
    TextureUploads m_Uploads;
    std::size_t m_DrawCalls = 0;
};

} // namespace Engine
