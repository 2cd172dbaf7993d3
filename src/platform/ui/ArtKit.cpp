/*
 * Registers a generated picture under a key on demand, and hands back the existing texture on
 * later calls.
 */
#include "ArtKit.h"

#include "TextureRegistry.h"

namespace Engine::ArtKit {

TextureId EnsurePainted(TextureRegistry& registry, const std::string& key, int size,
                        const std::function<RgbaImage(int)>& paint, int width)
{
    TextureId id = registry.Find(key);
    const TextureRegistry::Texture* existing = registry.Peek(id);
    // Only the height is compared, so a key must keep one width for each height.
    if (existing == nullptr || existing->external || existing->height != size)
        id = registry.AddPainted(key, width > 0 ? width : size, size, [paint, size] { return paint(size).ToRgba8(); });
    return id;
}

} // namespace Engine::ArtKit
