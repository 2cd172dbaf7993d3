#pragma once
// Weighted random choices: draws distinct indexes from an array of non-negative weights, the
// chance of each index being its weight over the total. A stateless scene object; the block
// supply, the drones, the perk offers and the ad offers each hold a reference to one. Its
// random numbers come from the engine's seeded generator unless a source is given.
#include "platform/Component.h"

#include <functional>
#include <vector>

class RollTable : public Engine::Component {
public:
    // Returns a number in [0, totalWeight], both ends included.
    using RandomSource = std::function<float(float totalWeight)>;

    explicit RollTable(RandomSource randomSource = {});

    // `numberOfRolls` distinct indexes into `rollTable`, in the order drawn; at most as many
    // as the table has entries.
    std::vector<int> RandomRoll(const std::vector<float>& rollTable, int numberOfRolls);

private:
    // A draw lands on an index already taken this many times in a row only when the weights
    // left are a sliver of the total; the draw then settles without chance (see RollItem).
    static constexpr int c_MaxRedraws = 1000;

    // One draw that avoids the indexes in `rolledItems`; `roll` is the number of the draw.
    int RollItem(const std::vector<float>& rollTable, float totalWeight, const std::vector<int>& rolledItems, int roll);

    RandomSource m_RandomSource;
};
