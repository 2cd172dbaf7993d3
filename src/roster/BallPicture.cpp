#include "roster/BallPicture.h"

#include "content/BallData.h"
#include "content/SpriteData.h"
#include "platform/ui/Image.h"
#include "platform/ui/ProceduralArt.h"
#include "platform/ui/TextureRegistry.h"

using namespace Engine;

void BallPicture::Show(Image& image, const BallData& kind, const SpriteData& sprites)
{
    if (!kind.BallSprite.empty()) {
        TextureRegistry& registry = TextureRegistry::Shared();
        if (const TextureId own = registry.Find("art/" + kind.BallSprite); own != 0) {
            image.SetSprite(registry.MakeSprite(own));
            image.SetColor(Color::White());
            return;
        }
    }
    // The default picture carries the kind's mark, as the ball in play does, so kinds are told
    // apart by more than their colour.
    if (kind.BallMark.empty() || kind.BallMark == "plain")
        image.SetSprite(sprites.BallDefaultGraphic);
    else
        image.SetSprite(ProceduralArt::EnsureMarkedBall(TextureRegistry::Shared(), kind.BallMark));
    image.SetColor(kind.BallColor);
}

void BallPicture::Tint(Image& image, const BallData& kind) { image.SetColor(kind.BallColor); }

const char* BallPicture::DamageTypeName(const BallData& kind)
{
    return kind.damageType == BallData::DamageType::Elemental ? "Elemental" : "Physical";
}
