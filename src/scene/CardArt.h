#pragma once
// The pictures of the card screen, from the generated card art: each card's picture by its
// record's picture name, the frame of each rarity (square, drawn over the picture), the mark
// of a skill card and the lock of a card not drawn yet. Static, no instances; asked by the
// card screen's builder.
#include "content/CardsData.h"
#include "platform/ui/Sprite.h"

#include <string>
#include <vector>

class CardArt {
public:
    CardArt() = delete;

    static Engine::Sprite Picture(const std::string& name);
    // The frames by rarity (Uncommon first), for the interface's rarity table.
    static std::vector<Engine::Sprite> Frames();
    // The small mark of a card that carries a skill.
    static Engine::Sprite SkillMarker();
    static Engine::Sprite Lock();
};
