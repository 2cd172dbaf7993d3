#include "foundation/RollTable.h"

#include "platform/Random.h"

#include <algorithm>

namespace {
bool Holds(const std::vector<int>& items, int index)
{
    return std::find(items.begin(), items.end(), index) != items.end();
}
} // namespace

RollTable::RollTable(RandomSource randomSource) : m_RandomSource(std::move(randomSource))
{
    if (!m_RandomSource)
        m_RandomSource = [](float totalWeight) { return Engine::Random::Range(0.0f, totalWeight); };
}

std::vector<int> RollTable::RandomRoll(const std::vector<float>& rollTable, int numberOfRolls)
{
    float totalWeight = 0.0f;
    for (float weight : rollTable)
        totalWeight += weight;
    const int draws = std::min(numberOfRolls, static_cast<int>(rollTable.size()));
    std::vector<int> rolled;
    for (int roll = 0; roll < draws; ++roll)
        rolled.push_back(RollItem(rollTable, totalWeight, rolled, roll));
    return rolled;
}

int RollTable::RollItem(const std::vector<float>& rollTable, float totalWeight, const std::vector<int>& rolledItems, int /*roll*/)
{
    for (int redraw = 0; redraw < c_MaxRedraws; ++redraw) {
        float r = m_RandomSource(totalWeight);
        // Rounding can leave r above the remaining weights: the draw then falls on 0.
        int drawn = 0;
        for (std::size_t i = 0; i < rollTable.size(); ++i) {
            // r equal to the running weight of i draws i, so ties go to the lower index.
            if (r <= rollTable[i]) {
                drawn = static_cast<int>(i);
                break;
            }
            r -= rollTable[i];
        }
        if (!Holds(rolledItems, drawn))
            return drawn;
    }
    // Chance keeps finding taken indexes: the first free one with weight, else the first free.
    int firstFree = -1;
    for (std::size_t i = 0; i < rollTable.size(); ++i) {
        if (Holds(rolledItems, static_cast<int>(i)))
            continue;
        if (rollTable[i] > 0.0f)
            return static_cast<int>(i);
        if (firstFree < 0)
            firstFree = static_cast<int>(i);
    }
    return firstFree;
}
