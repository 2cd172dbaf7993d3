#pragma once
// The pictures of the card screen, from the generated card art: the frame of each rarity
// (square, drawn over a card's picture), the mark of a skill card, and the dark card shape
// and lock of a card not drawn yet. (A card's own picture is its view's, painted when first
// shown.) Static, no instances; asked by the
// card screen's builder.
#include "content/CardsData.h"
#include "platform/ui/Sprite.h"

#include <vector>

class CardArt {
public:
    CardArt() = delete;

    // The frames by rarity (Uncommon first), for the interface's rarity table.
    static std::vector<Engine::Sprite> Frames();
    // The small mark of a card that carries a skill.
    static Engine::Sprite SkillMarker();
    static Engine::Sprite Lock();
    static Engine::Sprite Silhouette();
};
