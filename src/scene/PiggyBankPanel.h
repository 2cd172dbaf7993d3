#pragma once
// The piggy bank's panel on the shop screen: the total with the gem icon, the value
// multiplier ("2.3x" over "Value"), the bar from the starting amount to the cap with both
// ends under it, the "Full" badge, the notice that swells in as gems are added, and the
// button that buys the bank's payout at the store's price (the store builder wires it). Static,
// no instances; the shop screen's builder calls it once and the piggy bank fills what it wires.
#include "platform/Vector.h"

struct GameSceneParts;
class PiggyBank;
namespace Engine {
class Transform;
}

class PiggyBankPanel {
public:
    PiggyBankPanel() = delete;
    // The panel under `content`, `top` canvas units below its top and `width` wide, wired
    // into `bank`.
    static void Build(const GameSceneParts& parts, PiggyBank& bank, Engine::Transform& content, float top, float width);
};
