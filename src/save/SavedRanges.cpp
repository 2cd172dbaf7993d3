/*
 * Keeps one table of lowest and highest values per saved key and answers two kinds of question
 * from it. Sane moves a loaded number into its range and logs the change, while Refusal only says
 * what is wrong and changes nothing. Both find their range through For, and both let a number pass
 * when the key has no range.
 */
#include "save/SavedRanges.h"

#include "foundation/SavedKeys.h"
#include "platform/Log.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cstdio>

namespace {
using Bound = SavedRanges::e_Bound;
// Both limits are exact as doubles, so a value that sits right on one is neither moved nor
// refused.
constexpr double c_MostInt = INT_MAX;
constexpr double c_MostFloat = FLT_MAX;

// Nine significant digits tell any two 32-bit floats apart. A larger int is shown rounded:
// 2147483647 reads 2.14748365e+09.
std::string Shown(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", value);
    return text;
}
} // namespace

std::span<const SavedRanges::Range> SavedRanges::Table()
{
    // Built on the first call and kept for the rest of the program, so the span and the pointers
    // from For stay valid. A row that names a Bound leaves its Highest at 0 as a filler that is
    // not used as a limit; a row without one gets None by default.
    static const Range rows[] = {
        {&SavedKeys::TutorialPhase.row(), 0, 0, Bound::TutorialObjectives},
        {&SavedKeys::BallUnlockOrderIndex.row(), 0, 0, Bound::BallUnlockOrders},
        {&SavedKeys::BallSpawnLevel.row(), 0, 0, Bound::BallsLeft},
        {&SavedKeys::BallSpeedLevel.row(), 1, 0, Bound::BallLevels},
        {&SavedKeys::BallDamageLevel.row(), 1, 0, Bound::BallLevels},
        {&SavedKeys::BallUnlockOrder.row(), 1, 0, Bound::BallKinds}, // read for unlocked kinds only
        {&SavedKeys::UnlockedBalls.row(), 1, 0, Bound::BallKinds},
        // Coins may stand below nothing (a purchase is taken whole); the other currencies and
        // the totals never do.
        {&SavedKeys::Money.row(), -c_MostFloat, c_MostFloat},
        {&SavedKeys::GoldStorage.row(), 0, c_MostFloat},
        {&SavedKeys::Gold.row(), 0, c_MostFloat},
        {&SavedKeys::Gems.row(), 0, c_MostFloat},
        {&SavedKeys::TotalMoneyEarned.row(), 0, c_MostFloat},
        {&SavedKeys::TotalMoneyEarnedThisRun.row(), 0, c_MostFloat},
        {&SavedKeys::TotalMoneySpentThisRun.row(), 0, c_MostFloat},
        {&SavedKeys::PrestigeFragments.row(), 0, c_MostFloat},
        {&SavedKeys::PlayerLevel.row(), 1, c_MostFloat},
        {&SavedKeys::Level.row(), 1, c_MostInt},
        {&SavedKeys::TotalLevelsCompleted.row(), 0, c_MostInt},
        {&SavedKeys::PerkLevel.row(), 0, c_MostInt},
        {&SavedKeys::CardLevel.row(), 0, 0, Bound::CardLevels},
        {&SavedKeys::EquipSlotsPurchased.row(), 0, 0, Bound::EquipSlots},
        {&SavedKeys::CardsPurchased.row(), 0, c_MostInt},
        {&SavedKeys::CoinModuleLevel.row(), 0, 0, Bound::ModuleLevels},
        {&SavedKeys::GemModuleLevel.row(), 0, 0, Bound::ModuleLevels},
        {&SavedKeys::CoinModuleUpgradesCount.row(), 0, c_MostInt},
        {&SavedKeys::AchievementAttribute.row(), 0, c_MostFloat},
        {&SavedKeys::AchievementLevel.row(), 0, c_MostInt},
        {&SavedKeys::AchievementPoints.row(), 0, c_MostInt},
        {&SavedKeys::TimePlayed.row(), 0, c_MostFloat},
        {&SavedKeys::LifetimeCoinsEarned.row(), 0, c_MostFloat},
        {&SavedKeys::LifetimeGemsEarned.row(), 0, c_MostFloat},
        {&SavedKeys::LifetimeBlocksDestroyed.row(), 0, c_MostFloat},
        {&SavedKeys::GemAdsClaimedToday.row(), 0, c_MostInt},
        {&SavedKeys::PiggyBankBalance.row(), 0, c_MostFloat},
    };
    return rows;
}

// Matches by prefix and suffix and not by address, so a copy of a key row finds its range too. The
// first match wins, so a second row for the same key would have no effect.
const SavedRanges::Range* SavedRanges::For(const SavedKey& row)
{
    for (const Range& range : Table())
        if (range.Row->Prefix == row.Prefix && range.Row->Suffix == row.Suffix)
            return &range;
    return nullptr;
}

double SavedRanges::Sane(const SavedKey& row, const std::string& key, double value, double bound)
{
    const Range* range = For(row);
    if (range == nullptr)
        return value;
    // `bound` counts only for rows that name a content limit. The max keeps the top from falling
    // below the bottom, for which std::clamp is undefined: a ball speed level with bound 0 gets
    // the range 1 to 1, so a saved 5 loads as 1.
    const double highest = std::max(range->Lowest, range->Upper == e_Bound::None ? range->Highest : bound);
    const double kept = std::clamp(value, range->Lowest, highest);
    if (kept != value)
        Engine::Debug::LogError("The saved value " + key + " = " + Shown(value) + " is outside what this game allows (" +
                                Shown(range->Lowest) + " to " + Shown(highest) + "); it loads as " + Shown(kept) + ".");
    return kept;
}

std::string SavedRanges::Refusal(const SavedKey& row, double value)
{
    const Range* range = For(row);
    if (range == nullptr)
        return {};
    if (value < range->Lowest)
        return "out of the range the game accepts: below " + Shown(range->Lowest);
    // A content limit is not known here, so a card level of 99 passes while one of -1 is refused
    // above.
    if (range->Upper == Bound::None && value > range->Highest)
        return "out of the range the game accepts: above " + Shown(range->Highest);
    return {};
}
