#include "roster/BallPicture.h"

#include "content/BallData.h"
#include "content/SpriteData.h"
#include "platform/ui/Image.h"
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
    image.SetSprite(sprites.BallDefaultGraphic);
    image.SetColor(kind.BallColor);
}

void BallPicture::Tint(Image& image, const BallData& kind) { image.SetColor(kind.BallColor); }

const char* BallPicture::DamageTypeName(const BallData& kind)
{
    return kind.damageType == BallData::DamageType::Elemental ? "Elemental" : "Physical";
}
