#pragma once
// What a backend must send again of the registry's textures before it draws from them: for
// each texture it holds, the revision it last sent. A texture it does not hold yet, or one
// replaced as a whole since, goes up whole; one that only had rectangles replaced since (new
// glyphs on an atlas page) sends just those rectangles. Counts what it asked for, so that
// benchmarks and tests can tell whole copies from rectangle updates.
//
// Lifecycle: one per backend renderer, as long as the textures it made.
#include "Sprite.h"
#include "TextureRegistry.h"

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace Engine {

class TextureUploads {
public:
    enum class Need { Nothing, Whole, Regions };
    struct Counts {
        std::size_t whole = 0;      // textures sent whole
        std::size_t wholeAgain = 0; // of those, ones the backend held already (a whole copy)
        std::size_t regions = 0;    // rectangles sent
    };
    // More rectangles than this since the last upload go up as their bounding box.
    static constexpr std::size_t MostRegions = 32;

    // What of texture `id` must go up now; the backend is taken to send it at once. With
    // Regions, regions() holds the rectangles (pixels of the texture, x, y from the top left).
    Need Check(const TextureRegistry& registry, TextureId id);
    const std::vector<TextureRegistry::Region>& regions() const { return m_Regions; }
    // The backend could not send it: the next Check sends it whole.
    void Forget(TextureId id) { m_Held.erase(id); }

    const Counts& counts() const { return m_Counts; }

private:
    std::unordered_map<TextureId, std::uint32_t> m_Held; // id -> revision sent
    std::vector<TextureRegistry::Region> m_Regions;
    Counts m_Counts;
};

} // namespace Engine
