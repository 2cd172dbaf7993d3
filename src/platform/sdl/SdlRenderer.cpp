/*
 * Turns a draw list into SDL geometry calls and can read the result back into a PNG file. Draw
 * walks the commands in order and asks TextureFor for the texture of each one it draws, which
 * creates or refreshes the SDL copy of a registry texture just before it is used. The copies stay
 * in m_Textures from frame to frame, while m_Uploads tells how much of a copy is out of date.
 */
#include "SdlRenderer.h"

#include "../WholeFile.h"
#include "../ui/TextureRegistry.h"
#include "PngEncoder.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

namespace Engine {

SdlRenderer::~SdlRenderer()
{
    for (auto& [id, uploaded] : m_Textures)
        if (uploaded.texture != nullptr)
            SDL_DestroyTexture(uploaded.texture);
}

// A null result does not stop Draw: SDL_RenderGeometry then fills the triangles with their vertex
// colours alone.
SDL_Texture* SdlRenderer::TextureFor(TextureId id)
{
    if (id == 0)
        return nullptr;
    const TextureRegistry& registry = TextureRegistry::Shared();
    const TextureRegistry::Texture* source = registry.Get(id);
    if (source == nullptr || source->rgba.empty())
        return nullptr;
    Uploaded& uploaded = m_Textures[id];
    const TextureUploads::Need need = m_Uploads.Check(registry, id);
    if (need == TextureUploads::Need::Nothing && uploaded.texture != nullptr)
        return uploaded.texture;
    // SDL cannot resize a texture, so a changed size means a new one, filled whole below whatever
    // the need was.
    if (uploaded.texture != nullptr && (uploaded.width != source->width || uploaded.height != source->height)) {
        SDL_DestroyTexture(uploaded.texture);
        uploaded.texture = nullptr;
    }
    if (uploaded.texture == nullptr) {
        uploaded.texture = SDL_CreateTexture(m_Renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                             source->width, source->height);
        if (uploaded.texture == nullptr) {
            m_Uploads.Forget(id);
            return nullptr;
        }
        SDL_SetTextureBlendMode(uploaded.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(uploaded.texture, SDL_ScaleModeLinear);
        uploaded.width = source->width;
        uploaded.height = source->height;
        SDL_UpdateTexture(uploaded.texture, nullptr, source->rgba.data(), source->width * 4);
        return uploaded.texture;
    }
    if (need == TextureUploads::Need::Whole) {
        SDL_UpdateTexture(uploaded.texture, nullptr, source->rgba.data(), source->width * 4);
    } else if (need == TextureUploads::Need::Regions) {
        const int pitch = source->width * 4;
        for (const TextureRegistry::Region& r : m_Uploads.regions()) {
            const SDL_Rect rect{r.x, r.y, r.width, r.height};
            // Byte offset of the region's first pixel: in a page 256 wide, a region at x 10, y 2
            // starts at (2 * 256 + 10) * 4 = 2088. The pitch stays that of the whole page, since
            // the region's rows lie a page row apart.
            const std::size_t first = (static_cast<std::size_t>(r.y) * source->width + r.x) * 4;
            SDL_UpdateTexture(uploaded.texture, &rect, source->rgba.data() + first, pitch);
        }
    }
    return uploaded.texture;
}

void SdlRenderer::Draw(const DrawList& list)
{
    const Color c = list.clearColor;
    // Rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128. Clamping first makes 1.5 come out
    // as 255 instead of overflowing the byte.
    auto byte = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_BLEND);
    SDL_RenderSetClipRect(m_Renderer, nullptr);
    SDL_SetRenderDrawColor(m_Renderer, byte(c.r), byte(c.g), byte(c.b), byte(c.a));
    SDL_RenderClear(m_Renderer);

    m_DrawCalls = 0;
    // The vertices are handed over without a copy, which works only while the draw list's vertex
    // has exactly the layout of SDL_Vertex.
    const auto* vertices = reinterpret_cast<const SDL_Vertex*>(list.vertices().data());
    const int vertexCount = static_cast<int>(list.vertices().size());
    ClipRect current;
    for (const DrawCommand& command : list.commands()) {
        if (command.indexCount <= 0)
            continue;
        // The clip is state of the SDL renderer, so it is sent only when it differs from that of
        // the last command drawn; skipped empty commands do not touch it.
        if (!(command.clip == current)) {
            current = command.clip;
            if (current.enabled) {
                const SDL_Rect r{current.x, current.y, current.width, current.height};
                SDL_RenderSetClipRect(m_Renderer, &r);
            } else {
                SDL_RenderSetClipRect(m_Renderer, nullptr);
            }
        }
        SDL_RenderGeometry(m_Renderer, TextureFor(command.texture), vertices, vertexCount,
                           list.indices().data() + command.firstIndex, command.indexCount);
        ++m_DrawCalls;
    }
    SDL_RenderSetClipRect(m_Renderer, nullptr);
}

bool SdlRenderer::SavePng(const std::string& path, std::string* error)
{
    int width = 0, height = 0;
    if (SDL_GetRendererOutputSize(m_Renderer, &width, &height) != 0) {
        *error = std::string("cannot read the picture size: ") + SDL_GetError();
        return false;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        *error = std::string("cannot make a picture: ") + SDL_GetError();
        return false;
    }
    bool ok = SDL_RenderReadPixels(m_Renderer, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch) == 0;
    if (!ok)
        *error = std::string("cannot read the drawn picture: ") + SDL_GetError();
    std::vector<std::uint8_t> png;
    // A failed read skips the encoding, and the one free below serves both outcomes.
    ok = ok && PngEncoder::Encode(surface, &png, error);
    SDL_FreeSurface(surface);
    return ok && WholeFile::Write(path, png, error);
}

} // namespace Engine
