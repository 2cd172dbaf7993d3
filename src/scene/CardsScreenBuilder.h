#pragma once
// The card screen (screen 1): the draw button with its price, the row of equip slots, the
// collection of cards with their locked, owned and equipped looks; the card information
// panel's and the slot purchase popup's contents; the card manager behind them. Static, no
// instances; called once by the scene builder, after the skill bar.
struct GameSceneParts;
class CardManager;

class CardsScreenBuilder {
public:
    CardsScreenBuilder() = delete;
    static CardManager& Build(const GameSceneParts& parts);
};
