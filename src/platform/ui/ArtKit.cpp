#include "ArtKit.h"

#include "TextureRegistry.h"

namespace Engine::ArtKit {

TextureId EnsurePainted(TextureRegistry& registry, const std::string& key, int size,
                        const std::function<RgbaImage(int)>& paint)
{
    TextureId id = registry.Find(key);
    const TextureRegistry::Texture* existing = registry.Get(id);
    if (existing == nullptr || existing->external || existing->height != size) {
        const RgbaImage image = paint(size);
        id = registry.Add(key, image.width(), image.height(), image.ToRgba8());
    }
    return id;
}

} // namespace Engine::ArtKit
