#include "scene/CardArt.h"

#include "platform/ui/ProceduralArt.h"
#include "platform/ui/TextureRegistry.h"

using namespace Engine;

Sprite CardArt::Picture(const std::string& /*name*/)
{
    return ProceduralArt::EnsureScreenIcons(TextureRegistry::Shared()).cards;
}

std::vector<Sprite> CardArt::Frames()
{
    const Sprite panel = ProceduralArt::Ensure(TextureRegistry::Shared()).panel;
    return std::vector<Sprite>(4, panel);
}

Sprite CardArt::SkillMarker() { return ProceduralArt::Ensure(TextureRegistry::Shared()).criticalStrike; }

Sprite CardArt::Lock() { return ProceduralArt::EnsureScreenIcons(TextureRegistry::Shared()).lock; }
