#pragma once
// Every key of the saved game, in one table: the player's progress lives in the preference
// store under these keys and nowhere else. Fixed keys are FixedKey constants, per-item keys
// ItemKey constants called with the item's id (SavedKeys::BallSpawnLevel(3) is "B3SPWN");
// each carries its type, what a missing key reads as and what the run reset of a prestige
// does with it. Static, no instances.
//
// The table holds the keys of features still to come as well, so that a new feature finds
// its keys here and the run reset can be driven by the table alone. Keys that only the run
// reset touches ("DB", "MSPNT", "PLCV") are here too. The engine's own keys (where the
// player's window was left) and those of the platform services are not the game's and are
// not listed; only the full restart deletes them.
//
// Every read and write of a saved key in the game goes through these constants.
#include "foundation/FixedKey.h"
#include "foundation/ItemKey.h"
#include "foundation/SavedKey.h"

#include <cstdint>
#include <span>
#include <string>

class SavedKeys {
private:
    static constexpr auto Kept = SavedKey::e_RunReset::Kept;
    static constexpr auto Deleted = SavedKey::e_RunReset::Deleted;
    static constexpr auto DeletedWithFlag = SavedKey::e_RunReset::DeletedWithFlag;
    static constexpr auto Now = SavedKey::e_Missing::CurrentTime;
    static constexpr auto Authored = SavedKey::e_Missing::Authored;
    static constexpr auto NeverRead = SavedKey::e_Missing::NeverRead;
    using Int = std::int32_t;

public:
    SavedKeys() = delete;

    // Tutorial: the index of the current objective; at or past the last one it is completed.
    static constexpr FixedKey<Int> TutorialPhase{"T", 0, Kept};

    // Ball roster.
    static constexpr FixedKey<Int> BallUnlockOrderIndex{"BUOD", 0, Kept}; // the run's unlock order; re-rolled by a prestige
    static constexpr ItemKey<Int> BallUnlocked{"BU", "", 0, Deleted};     // 1 once the kind is unlocked
    static constexpr ItemKey<Int> BallSpawnLevel{"B", "SPWN", 0, Deleted}; // balls of the kind in play
    static constexpr ItemKey<Int> BallSpeedLevel{"B", "SPD", 1, Deleted};
    static constexpr ItemKey<Int> BallDamageLevel{"B", "DMG", 1, Deleted};
    static constexpr ItemKey<Int> BallUnlockOrder{"B", "UO", 1, Kept}; // the kind's unlock ordinal
    static constexpr FixedKey<Int> UnlockedBalls{"BP", 1, Deleted};
    static constexpr FixedKey<Int> BallCount{"BC", 0, Kept, NeverRead};

    // Resources and prestige.
    static constexpr FixedKey<float> Money{"MB", 0, Deleted};
    static constexpr FixedKey<float> GoldStorage{"MSS", 0, Kept}; // emptied by a prestige before the reset
    static constexpr FixedKey<float> Gold{"MS", 0, Kept};
    static constexpr FixedKey<float> Gems{"MP", 10, Kept}; // a new player starts with 10
    static constexpr FixedKey<float> TotalMoneyEarned{"MT", 0, Kept};
    static constexpr FixedKey<float> TotalMoneyEarnedThisRun{"MTR", 0, Deleted};
    static constexpr FixedKey<float> TotalMoneySpentThisRun{"MTSTR", 0, Deleted};
    static constexpr FixedKey<float> PrestigeFragments{"PLC", 0, Kept};
    static constexpr FixedKey<float> PlayerLevel{"PL", 1, DeletedWithFlag};
    static constexpr FixedKey<Int> PrestigeHintSeen{"PRSTG", 0, Kept}; // 1 once the popup was opened with gold stored

    // Levels.
    static constexpr FixedKey<Int> Level{"Level", 1, Deleted};
    static constexpr FixedKey<Int> TotalLevelsCompleted{"LVLSTOTAL", 0, Kept};

    // Perks, cards and equip slots.
    static constexpr ItemKey<Int> PerkLevel{"PRK", "", 0, Kept};
    static constexpr FixedKey<Int> PerkOffersOpened{"PKOO", 0, Kept}; // offers opened over all runs
    // The perk on card 0, 1 or 2 of the offer shown and not yet picked; -1 (or missing): none.
    static constexpr ItemKey<Int> PerkOfferCard{"PKO", "", -1, Kept};
    static constexpr ItemKey<Int> CardLevel{"CL", "", 0, Kept}; // 0: not owned
    static constexpr ItemKey<Int> CardEquipped{"CE", "", 0, Kept};
    static constexpr FixedKey<Int> EquipSlotsPurchased{"ESP", 0, Kept};
    static constexpr FixedKey<Int> CardsPurchased{"NPCP", 0, Kept};

    // Modules. The run reset deletes the coin modules' levels of every id below the size of
    // the module manager's level list; a missing upgrade count reads as its authored start.
    static constexpr ItemKey<Int> CoinModuleLevel{"CML", "", 0, DeletedWithFlag};
    static constexpr ItemKey<Int> GemModuleLevel{"GML", "", 0, Kept};
    static constexpr FixedKey<Int> CoinModuleUpgradesCount{"CMUC", 0, DeletedWithFlag, Authored};

    // Achievements.
    static constexpr ItemKey<float> AchievementAttribute{"AA", "", 0, Kept}; // the counter
    static constexpr ItemKey<Int> AchievementLevel{"AL", "", 0, Kept};       // claims so far
    static constexpr ItemKey<Int> AchievementCelebrationReady{"AC", "", 1, Kept};
    static constexpr FixedKey<Int> AchievementPoints{"AP", 0, Kept};

    // Play statistics.
    static constexpr FixedKey<float> TimePlayed{"TP", 0, Kept}; // seconds, saved at quit
    static constexpr FixedKey<float> LifetimeCoinsEarned{"LFTM_CE", 0, Kept};
    static constexpr FixedKey<float> LifetimeGemsEarned{"LFTM_GE", 0, Kept};
    static constexpr FixedKey<float> LifetimeBlocksDestroyed{"LFTM_BD", 0, Kept};

    // Options: 1 on, 0 off; 60 or 30 frames per second.
    static constexpr FixedKey<Int> MusicOn{"MSC", 1, Kept};
    static constexpr FixedKey<Int> SoundEffectsOn{"SFX", 1, Kept};
    static constexpr FixedKey<Int> FrameRate60{"FPS60", 1, Kept};

    // Rewards, offers and store.
    static constexpr FixedKey<Int> GemAdsClaimedToday{"GOCT", 0, Kept};
    static constexpr FixedKey<float> PiggyBankBalance{"PB", 0, Kept};
    static constexpr ItemKey<float> BoosterSecondsLeft{"BD", "", 0, Kept}; // at its last activation
    static constexpr FixedKey<Int> DailyRewardReady{"DRR", 0, Kept, NeverRead};
    // The UTC day (days since 1970-01-01) on which the daily reward last became ready: a
    // clock set back to an earlier day makes nothing ready again.
    static constexpr FixedKey<Int> DailyRewardDay{"DRD", 0, Kept};
    static constexpr ItemKey<Int> ScreenButtonUnlocked{"SBL", "", 0, Kept};
    static constexpr ItemKey<Int> FirstPurchaseBonus{"FTP", "", 1, Kept}; // by store product index
    // The transaction ids of the last store purchases granted, oldest first, one word each
    // apart (at most StoreGrantsKept): a purchase reported again is answered without a grant.
    static constexpr FixedKey<std::string> GrantedPurchases{"IAPTX", 0, Kept};
    static constexpr std::size_t StoreGrantsKept = 48;

    // Clock: the last save time (a missing one reads as now) and the UTC day of the year on
    // which the game last started.
    static constexpr FixedKey<std::string> LastSaveTime{"CT", 0, Kept, Now};
    static constexpr FixedKey<Int> LastStartDay{"DY", 0, Kept};

    // Deleted by the run reset and by nothing else.
    static constexpr FixedKey<void> ResetOnlyDB{"DB", 0, DeletedWithFlag, NeverRead};
    static constexpr FixedKey<void> ResetOnlyMSPNT{"MSPNT", 0, Deleted, NeverRead};
    static constexpr FixedKey<void> ResetOnlyPLCV{"PLCV", 0, Deleted, NeverRead};

    // Every row above, in this order.
    static std::span<const SavedKey> Table();
    // The row that a key of the store belongs to; null for a key that is not the game's.
    static const SavedKey* Find(std::string_view key);
};
