/*
 * Fetches the card screen's sprites from ProceduralArt through the shared texture registry, and
 * keeps no state of its own.
 */
#include "scene/CardArt.h"

#include "platform/ui/ProceduralArt.h"
#include "platform/ui/TextureRegistry.h"

using namespace Engine;

Sprite CardArt::Picture(const std::string& name)
{
    return ProceduralArt::EnsureCardPicture(TextureRegistry::Shared(), name);
}

std::vector<Sprite> CardArt::Frames()
{
    std::vector<Sprite> frames;
    // A frame's place in the list is its rarity number, 0 to 3, so this order must hold.
    for (int rarity = 0; rarity < 4; ++rarity)
        frames.push_back(ProceduralArt::EnsureRarityFrame(TextureRegistry::Shared(), rarity));
    return frames;
}

Sprite CardArt::SkillMarker() { return ProceduralArt::Ensure(TextureRegistry::Shared()).criticalStrike; }

Sprite CardArt::Lock() { return ProceduralArt::EnsureScreenIcons(TextureRegistry::Shared()).lock; }
