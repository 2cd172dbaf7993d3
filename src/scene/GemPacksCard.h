#pragma once
// The "Gems" card of the shop screen: one tile per gem pack side by side, each with its pile
// of gems, the amount it pays, the "+N" ribbon of its first-purchase bonus and its price on
// the buy button. Static, no instances; the store builder calls it once and wires the
// entries it returns into the store manager.
#include <vector>

struct GameSceneParts;
class ShopItem;
namespace Engine {
class Transform;
}

class GemPacksCard {
public:
    GemPacksCard() = delete;
    static constexpr float Height = 470.0f;
    // The card under `content`, `top` canvas units below its top and `width` wide, with
    // `packs` tiles; the entries in pack order.
    static std::vector<ShopItem*> Build(const GameSceneParts& parts, Engine::Transform& content, float top, float width,
                                        int packs);
};
