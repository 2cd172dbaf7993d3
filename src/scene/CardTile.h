#pragma once
// Lays out one card of the card screen's collection: a tile (a Button, named Card<id>) with
// the locked look (the picture as a dark silhouette under a lock) and the owned look (the
// rarity frame, the picture, "LVL n" and the skill mark of a skill card), and the focus ring
// shown while the card is equipped. It wires the card view's parts and binds the tile's
// press to Card::ShowCardInfo. Static, no instances; called by CardsScreenBuilder per card.
#include "platform/Vector.h"

namespace Engine {
class Transform;
}
struct CardData;
struct GameSceneParts;
class Card;

class CardTile {
public:
    CardTile() = delete;

    // The tile of `card` in `collection`, its top left corner at `at` (from the top left of
    // the collection, y downwards), `size` big.
    static Card& Build(const GameSceneParts& parts, Engine::Transform& collection, const CardData& card,
                       Engine::Vector2 at, Engine::Vector2 size);
};
