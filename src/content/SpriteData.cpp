/*
 * Fills the shared sprite set from the generated art in the shared texture registry. Ball, NewBall
 * and BallDefaultGraphic all take the one ball picture, and TransparentImage gets a default-made
 * sprite instead of a picture.
 */
#include "content/SpriteData.h"

#include "platform/ui/ProceduralArt.h"
#include "platform/ui/TextureRegistry.h"

SpriteData SpriteData::FromGeneratedArt()
{
    const Engine::ProceduralArt::Sprites art = Engine::ProceduralArt::Ensure(Engine::TextureRegistry::Shared());
    SpriteData data;
    data.Coin = art.coin;
    data.Gem = art.gem;
    data.Star = art.star;
    data.Ball = art.ball;
    data.NewBall = art.ball;
    data.Block = art.block;
    data.CriticalStrike = art.criticalStrike;
    data.Info = art.info;
    data.Level = art.level;
    data.TransparentImage = Engine::Sprite{};
    data.BallDefaultGraphic = art.ball;
    data.Inventory = art.inventory;
    data.Tick = art.tick;
    return data;
}
