/*
 * Gathers the rows of the key constants into one array and finds the row that a store key belongs
 * to. Find goes through Table from the top and lets each row's Matches decide, so it knows a
 * constant only if its row is listed here.
 */
#include "foundation/SavedKeys.h"

std::span<const SavedKey> SavedKeys::Table()
{
    // Static storage keeps the returned span, and the row pointers that Find gives out, valid for
    // the whole run. A new key constant must be added here by hand; the compiler does not notice
    // one that is left out.
    static constexpr SavedKey rows[] = {
        TutorialPhase.row(),
        BallUnlockOrderIndex.row(),
        BallUnlocked.row(),
        BallSpawnLevel.row(),
        BallSpeedLevel.row(),
        BallDamageLevel.row(),
        BallUnlockOrder.row(),
        UnlockedBalls.row(),
        BallCount.row(),
        Money.row(),
        GoldStorage.row(),
        Gold.row(),
        Gems.row(),
        TotalMoneyEarned.row(),
        TotalMoneyEarnedThisRun.row(),
        TotalMoneySpentThisRun.row(),
        PrestigeFragments.row(),
        PlayerLevel.row(),
        PrestigeHintSeen.row(),
        Level.row(),
        TotalLevelsCompleted.row(),
        PerkLevel.row(),
        PerkOffersOpened.row(),
        PerkOfferCard.row(),
        CardLevel.row(),
        CardEquipped.row(),
        EquipSlotsPurchased.row(),
        CardsPurchased.row(),
        CoinModuleLevel.row(),
        GemModuleLevel.row(),
        CoinModuleUpgradesCount.row(),
        AchievementAttribute.row(),
        AchievementLevel.row(),
        AchievementCelebrationReady.row(),
        AchievementPoints.row(),
        TimePlayed.row(),
        LifetimeCoinsEarned.row(),
        LifetimeGemsEarned.row(),
        LifetimeBlocksDestroyed.row(),
        MusicOn.row(),
        SoundEffectsOn.row(),
        FrameRate60.row(),
        GemAdsClaimedToday.row(),
        PiggyBankBalance.row(),
        BoosterSecondsLeft.row(),
        DailyRewardReady.row(),
        DailyRewardDay.row(),
        ScreenButtonUnlocked.row(),
        FirstPurchaseBonus.row(),
        GrantedPurchases.row(),
        LastSaveTime.row(),
        LastStartDay.row(),
        ResetOnlyDB.row(),
        ResetOnlyMSPNT.row(),
        ResetOnlyPLCV.row(),
    };
    return rows;
}

const SavedKey* SavedKeys::Find(std::string_view key)
{
    // The first matching row wins, so no two rows should accept the same key. For "B3SPD" the row
    // of BallSpawnLevel fails on its suffix and the next one, BallSpeedLevel, accepts it.
    for (const SavedKey& row : Table())
        if (row.Matches(key))
            return &row;
    return nullptr;
}
