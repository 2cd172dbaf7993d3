#include "scene/CardArt.h"

#include "platform/ui/ProceduralArt.h"
#include "platform/ui/TextureRegistry.h"

using namespace Engine;

std::vector<Sprite> CardArt::Frames()
{
    std::vector<Sprite> frames;
    for (int rarity = 0; rarity < 4; ++rarity)
        frames.push_back(ProceduralArt::EnsureRarityFrame(TextureRegistry::Shared(), rarity));
    return frames;
}

Sprite CardArt::SkillMarker() { return ProceduralArt::Ensure(TextureRegistry::Shared()).criticalStrike; }

Sprite CardArt::Lock() { return ProceduralArt::EnsureScreenIcons(TextureRegistry::Shared()).lock; }

Sprite CardArt::Silhouette() { return ProceduralArt::EnsureScreenIcons(TextureRegistry::Shared()).cards; }
