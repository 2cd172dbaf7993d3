// The saved game's loader in the shipped game: every key it reads comes up sane whatever a
// damaged, old or edited store holds under it (not a number, an infinity, an absurd count,
// a value of the wrong type) and leaves the other keys' values as they were; every row of
// the key table is either read by the loader or named as read elsewhere; and the edge
// cases of the loading sequence: the music and effect switches, kind 0 after a prestige
// deleted its key, and the coin module upgrade count of a new run.
#include "support/GameSceneSupport.h"

#include "economy/PlayerManager.h"
#include "economy/ResourceManager.h"
#include "economy/StatisticsManager.h"
#include "foundation/SavedKeys.h"
#include "interface/AudioManager.h"
#include "interface/GUIToggle.h"
#include "items/Card.h"
#include "items/CardManager.h"
#include "items/PerkManager.h"
#include "modules/ModuleManager.h"
#include "monetization/AdOfferManager.h"
#include "platform/PrefStore.h"
#include "platform/Runtime.h"
#include "platform/Time.h"
#include "platform/audio/AudioSource.h"
#include "playfield/LevelManager.h"
#include "rewards/AchievementManager.h"
#include "rewards/PiggyBank.h"
#include "roster/BallManager.h"
#include "save/PlayerData.h"
#include "tutorial/Tutorial.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <variant>
#include <vector>

using namespace Engine;
using TestSupport::Find;
using Vantor::Gameplay::Balls::BallManager;

namespace {

void Frames(Runtime& runtime, int n)
{
    for (int i = 0; i < n; ++i)
        runtime.Frame(1.0 / 60.0);
}

// What the game shows of one key the loader reads, and the values the game can play with.
struct LoadedKey {
    const char* key;
    SavedKey::e_Type type;
    std::function<double(Runtime&)> loaded;
    double lowest;
    double highest; // NaN: the limit of the content, given by `limit`
    std::function<double(Runtime&)> limit = nullptr;
};

BallManager& Roster(Runtime& r) { return Find<BallManager>(r, "BallManager"); }
ResourceManager& Resources(Runtime& r) { return Find<ResourceManager>(r, "ResourceManager"); }
StatisticsManager& Statistics(Runtime& r) { return Find<StatisticsManager>(r, "StatisticsManager"); }
ModuleManager& Modules(Runtime& r) { return Find<ModuleManager>(r, "ModuleManager"); }
CardManager& Cards(Runtime& r) { return Find<CardManager>(r, "CardManager"); }
AchievementManager& Achievements(Runtime& r) { return Find<AchievementManager>(r, "AchievementManager"); }

constexpr double c_Most = std::numeric_limits<float>::max();
constexpr double c_ByContent = std::numeric_limits<double>::quiet_NaN();
constexpr auto Int = SavedKey::e_Type::Int;
constexpr auto Float = SavedKey::e_Type::Float;

// Every key the loader reads (per-item keys by their first items), with where it lands.
const std::vector<LoadedKey>& LoadedKeys()
{
    static const std::vector<LoadedKey> keys = {
        {"T", Int, [](Runtime& r) { return Find<Tutorial>(r, "Tutorial").TutorialPhase; }, 0, c_ByContent,
         [](Runtime& r) { return static_cast<double>(Find<Tutorial>(r, "Tutorial").TutorialObjectives.size()); }},
        {"BUOD", Int,
         [](Runtime& r) {
             BallManager& roster = Roster(r);
             return static_cast<double>(roster.ActiveBallUnlockOrderData - roster.BallUnlockOrderDatas.data());
         },
         0, c_ByContent, [](Runtime& r) { return static_cast<double>(Roster(r).BallUnlockOrderDatas.size()) - 1; }},
        {"B0SPWN", Int, [](Runtime& r) { return Roster(r).SpawnLevel[0]; }, 0, c_ByContent,
         [](Runtime& r) { return static_cast<double>(RosterData::c_MostBalls + Roster(r).BallData.size()); }},
        {"B1SPWN", Int, [](Runtime& r) { return Roster(r).SpawnLevel[1]; }, 0, c_ByContent,
         [](Runtime& r) { return static_cast<double>(RosterData::c_MostBalls + Roster(r).BallData.size()); }},
        {"B0SPD", Int, [](Runtime& r) { return Roster(r).SpeedLevel[0]; }, 1, c_ByContent,
         [](Runtime& r) { return std::ceil(Roster(r).MaxBallUpgradeLevel); }},
        {"B0DMG", Int, [](Runtime& r) { return Roster(r).DamageLevel[0]; }, 1, c_ByContent,
         [](Runtime& r) { return std::ceil(Roster(r).MaxBallUpgradeLevel); }},
        {"B1UO", Int, [](Runtime& r) { return Roster(r).BallUnlockOrder[1]; }, 0, c_ByContent, // 0 while locked
         [](Runtime& r) { return static_cast<double>(Roster(r).BallData.size()); }},
        {"BP", Int, [](Runtime& r) { return Roster(r).UnlockedBalls; }, 1, c_ByContent,
         [](Runtime& r) { return static_cast<double>(Roster(r).BallData.size()); }},
        {"MB", Float, [](Runtime& r) { return Resources(r).MoneyValue; }, -c_Most, c_Most}, // a debt is kept
        {"MSS", Float, [](Runtime& r) { return Resources(r).GoldStorageValue; }, 0, c_Most},
        {"MS", Float, [](Runtime& r) { return Resources(r).GoldValue; }, 0, c_Most},
        {"MP", Float, [](Runtime& r) { return Resources(r).GemValue; }, 0, c_Most},
        {"MT", Float, [](Runtime& r) { return Resources(r).TotalMoneyEarned; }, 0, c_Most},
        {"MTR", Float, [](Runtime& r) { return Resources(r).TotalMoneyEarnedThisRun; }, 0, c_Most},
        {"MTSTR", Float, [](Runtime& r) { return Resources(r).TotalMoneySpentThisRun; }, 0, c_Most},
        {"PLC", Float, [](Runtime& r) { return Resources(r).PrestigeFragments; }, 0, c_Most},
        {"PL", Float, [](Runtime& r) { return Find<PlayerManager>(r, "PlayerManager").PlayerLevel; }, 1, c_Most},
        {"Level", Int, [](Runtime& r) { return Find<LevelManager>(r, "LevelManager").Level; }, 1, INT_MAX},
        {"LVLSTOTAL", Int, [](Runtime& r) { return Find<LevelManager>(r, "LevelManager").TotalLevelsCompleted; }, 0,
         INT_MAX},
        {"PRK0", Int, [](Runtime& r) { return Find<PerkManager>(r, "PerkManager").PerkLevels[0]; }, 0, INT_MAX},
        {"CL0", Int, [](Runtime& r) { return Cards(r).CardLevel[0]; }, 0, c_ByContent,
         [](Runtime& r) { return static_cast<double>((*Cards(r).CardData)[0].EffectLevel.size()); }},
        {"ESP", Int, [](Runtime& r) { return Cards(r).EquipSlotsPurchased; }, 0, c_ByContent,
         [](Runtime& r) { return static_cast<double>(Cards(r).CardEquipSlots.size()) - 1; }},
        {"NPCP", Int, [](Runtime& r) { return Cards(r).CardsPurchased; }, 0, INT_MAX},
        {"CML0", Int, [](Runtime& r) { return Modules(r).CoinModuleLevel[0]; }, 0, c_ByContent,
         [](Runtime& r) { return static_cast<double>(Modules(r).ModuleOrderData->Tiers[0][0].MaxLVL); }},
        {"GML0", Int, [](Runtime& r) { return Modules(r).GemModuleLevel[0]; }, 0, c_ByContent,
         [](Runtime& r) {
             return static_cast<double>(Modules(r).ModulePremiumOrderData->ModulePremiumData[0].MaxLVL);
         }},
        {"CMUC", Int, [](Runtime& r) { return Modules(r).CoinModuleUpgradesCount; }, 0, INT_MAX},
        {"AA0", Float, [](Runtime& r) { return Achievements(r).AchievementAttributes[0]; }, 0, c_Most},
        {"AL0", Int, [](Runtime& r) { return Achievements(r).AchievementLevels[0]; }, 0, INT_MAX},
        {"AP", Int, [](Runtime& r) { return Achievements(r).AchievementPoints; }, 0, INT_MAX},
        {"TP", Float, [](Runtime& r) { return Statistics(r).TimePlayed; }, 0, c_Most},
        {"LFTM_CE", Float, [](Runtime& r) { return Statistics(r).LifetimeCoinsEarned; }, 0, c_Most},
        {"LFTM_GE", Float, [](Runtime& r) { return Statistics(r).LifetimeGemsEarned; }, 0, c_Most},
        {"LFTM_BD", Float, [](Runtime& r) { return Statistics(r).LifetimeBlocksDestroyed; }, 0, c_Most},
        {"PB", Float, [](Runtime& r) { return Find<PiggyBank>(r, "PiggyBank").Balance; }, 0, c_Most},
        {"GOCT", Int, [](Runtime& r) { return Find<AdOfferManager>(r, "AdOfferManager").GemAdsClaimedToday; }, 0,
         INT_MAX},
        // Flags: only 1 (or 0) means anything; every value loads as one of the two.
        {"BU0", Int, [](Runtime& r) { return Roster(r).IsUnlocked[0] ? 1.0 : 0.0; }, 1, 1},
        {"BU1", Int, [](Runtime& r) { return Roster(r).IsUnlocked[1] ? 1.0 : 0.0; }, 0, 1},
        {"CE0", Int, [](Runtime& r) { return Cards(r).Card[0]->IsEquipped ? 1.0 : 0.0; }, 0, 1},
        {"AC0", Int, [](Runtime& r) { return Achievements(r).AchievementCelebrationIsReady[0] ? 1.0 : 0.0; }, 0, 1},
        {"MSC", Int, [](Runtime& r) { return Find<AudioManager>(r, "AudioManager").IsMusicPlaying ? 1.0 : 0.0; }, 0, 1},
        {"SFX", Int, [](Runtime& r) { return Find<AudioManager>(r, "AudioManager").IsSFXPlaying ? 1.0 : 0.0; }, 0, 1},
    };
    return keys;
}

// An otherwise normal store: a player some way into the game.
void PutNormalGame(PrefStore& prefs)
{
    prefs.SetFloat("MB", 500.0f);
    prefs.SetFloat("MS", 7.0f);
    prefs.SetFloat("MP", 40.0f);
    prefs.SetInt("Level", 4);
    prefs.SetInt("LVLSTOTAL", 3);
    prefs.SetInt("BU1", 1);
    prefs.SetInt("B1UO", 2);
    prefs.SetInt("BP", 2);
    prefs.SetInt("B0SPWN", 2);
    prefs.SetInt("B0SPD", 3);
    prefs.SetInt("CL0", 1);
    prefs.SetInt("CML0", 2);
}

// The values of the normal game the others must keep whatever one key holds.
struct Kept {
    const char* key;
    std::function<double(Runtime&)> loaded;
    double value;
};
const Kept c_Kept[] = {
    {"MS", [](Runtime& r) { return Resources(r).GoldValue; }, 7.0},
    {"MP", [](Runtime& r) { return Resources(r).GemValue; }, 40.0},
    {"LVLSTOTAL", [](Runtime& r) { return Find<LevelManager>(r, "LevelManager").TotalLevelsCompleted; }, 3.0},
    {"CML0", [](Runtime& r) { return Modules(r).CoinModuleLevel[0]; }, 2.0},
    {"B0SPD", [](Runtime& r) { return Roster(r).SpeedLevel[0]; }, 3.0},
};

// One kind of damage, put under a key of either type.
struct BadValue {
    const char* name;
    std::function<void(PrefStore&, const std::string&, SavedKey::e_Type)> put;
};

void PutNumber(PrefStore& prefs, const std::string& key, SavedKey::e_Type type, double value)
{
    if (type == Int)
        prefs.SetInt(key, value < INT_MIN ? INT_MIN : value > INT_MAX ? INT_MAX : static_cast<std::int32_t>(value));
    else
        prefs.SetFloat(key, static_cast<float>(value));
}

const BadValue c_BadValues[] = {
    {"NotANumber",
     [](PrefStore& p, const std::string& k, SavedKey::e_Type t) {
         if (t == Int)
             p.SetInt(k, INT_MIN); // an int has no NaN: its lowest value instead
         else
             p.SetFloat(k, std::numeric_limits<float>::quiet_NaN());
     }},
    {"PlusInfinity",
     [](PrefStore& p, const std::string& k, SavedKey::e_Type t) {
         PutNumber(p, k, t, std::numeric_limits<double>::infinity());
     }},
    {"MinusInfinity",
     [](PrefStore& p, const std::string& k, SavedKey::e_Type t) {
         PutNumber(p, k, t, -std::numeric_limits<double>::infinity());
     }},
    {"AbsurdlyNegative", [](PrefStore& p, const std::string& k, SavedKey::e_Type t) { PutNumber(p, k, t, -1e30); }},
    {"MinusOne", [](PrefStore& p, const std::string& k, SavedKey::e_Type t) { PutNumber(p, k, t, -1); }},
    {"AbsurdlyLarge", [](PrefStore& p, const std::string& k, SavedKey::e_Type t) { PutNumber(p, k, t, 1e9); }},
    {"WrongType",
     [](PrefStore& p, const std::string& k, SavedKey::e_Type t) {
         if (t == Int)
             p.SetFloat(k, 2.5f);
         else
             p.SetInt(k, 5);
     }},
    {"AString", [](PrefStore& p, const std::string& k, SavedKey::e_Type) { p.SetString(k, "12abc"); }},
};

class BadSavedValue : public testing::TestWithParam<BadValue> {};

} // namespace

// The game comes up playable whatever the damaged keys hold: every manager's value in its
// range, its first frames without a fault, and the keys left whole (a few of each
// manager's) loading as they were. Each damage goes under every key at once but those.
TEST_P(BadSavedValue, LoadsAsASaneValueAndLeavesTheOtherKeys)
{
    const BadValue& bad = GetParam();
    auto whole = [](const std::string& key) {
        for (const Kept& kept : c_Kept)
            if (key == kept.key)
                return true;
        return false;
    };
    Runtime runtime(TestSupport::HeadlessOptions(11));
    runtime.log().SetEchoErrors(false);
    PutNormalGame(runtime.prefs());
    for (const LoadedKey& row : LoadedKeys())
        if (!whole(row.key))
            bad.put(runtime.prefs(), row.key, row.type);
    ASSERT_TRUE(TestSupport::StartShippedGame(runtime));
    for (const LoadedKey& row : LoadedKeys()) {
        SCOPED_TRACE(row.key);
        const double value = row.loaded(runtime);
        const double highest = std::isnan(row.highest) ? row.limit(runtime) : row.highest;
        EXPECT_TRUE(std::isfinite(value)) << value;
        EXPECT_GE(value, row.lowest);
        EXPECT_LE(value, highest);
    }
    for (const Kept& kept : c_Kept)
        EXPECT_EQ(kept.loaded(runtime), kept.value) << kept.key;
    // A few frames of play (the saved balls, as many as ten thousand, come only after half
    // a second).
    Frames(runtime, 20);
    EXPECT_TRUE(std::isfinite(Resources(runtime).MoneyValue));
    EXPECT_TRUE(std::isfinite(Resources(runtime).GemValue));
}

INSTANTIATE_TEST_SUITE_P(SavedGameLoader, BadSavedValue, testing::ValuesIn(c_BadValues),
                         [](const testing::TestParamInfo<BadValue>& value) { return std::string(value.param.name); });

// Every row of the key table is read by the loader (the table above) or by the part of
// the game it belongs to, or is never read back: a new row that nobody loads fails here.
TEST(SavedGameLoader, EveryRowOfTheKeyTableIsLoadedOrNamedAsReadElsewhere)
{
    const std::set<std::string> readElsewhere = {
        "BC",    // never read back
        "PRSTG", // the prestige hint, when the popup opens
        "PKOO", "PKO0", // the perk offers, at the perk manager's wake
        "FPS60", // the options, at their start
        "BD0",   // a booster, at its start
        "DRR",   // never read back
        "DRD",   // the daily reward, at its start
        "SBL0",  // a screen button, as it unlocks
        "FTP0",  // the store's first-purchase bonus
        "IAPTX", // the store's granted purchases, at its first report
        "CT",    // the clock
        "DY",    // the clock
        "DB",    "MSPNT", "PLCV", // only the run reset deletes them
    };
    std::set<std::string> loaded;
    for (const LoadedKey& row : LoadedKeys())
        loaded.insert(row.key);
    for (const SavedKey& row : SavedKeys::Table()) {
        const std::string first = row.Name(0);
        const std::string second = row.Name(1);
        SCOPED_TRACE(first);
        EXPECT_TRUE(loaded.contains(first) || loaded.contains(second) || readElsewhere.contains(first))
            << "a row of the key table that the loader does not read";
    }
}

// An empty store, as on a new install: every key the loader reads loads as its row's
// default: 10 gems, level 1, player level 1, kind 0 unlocked with no ball in play, speed
// and damage 1, the first unlock order, every module at 0, music and sound on, 60 frames.
TEST(SavedGameLoader, AnEmptyStoreLoadsEveryRowsDefault)
{
    Runtime runtime(TestSupport::HeadlessOptions(12));
    ASSERT_TRUE(TestSupport::StartNewPlayerGame(runtime));
    for (const LoadedKey& row : LoadedKeys()) {
        SCOPED_TRACE(row.key);
        const SavedKey* saved = SavedKeys::Find(row.key);
        ASSERT_NE(saved, nullptr);
        double expected = saved->Default;
        if (std::string(row.key) == "BU0")
            expected = 1; // kind 0 is always unlocked
        else if (std::string(row.key) == "B1UO")
            expected = 0; // a locked kind has no ordinal
        else if (saved->Missing == SavedKey::e_Missing::Authored)
            expected = Modules(runtime).AuthoredCoinModuleUpgradesCount;
        // The time played has run for the first frame since.
        EXPECT_NEAR(row.loaded(runtime), expected, std::string(row.key) == "TP" ? 1.0 / 60.0 + 1e-6 : 0.0);
    }
    EXPECT_EQ(Resources(runtime).GemValue, 10.0f);
    EXPECT_TRUE(Roster(runtime).ListOfBalls[0].empty()) << "no ball in play";
    EXPECT_EQ(Time::targetFrameRate(), 60);
}

// A stored switch turns its setting off only at 0; any other value leaves it on.
TEST(SavedGameLoader, OnlyASavedZeroTurnsTheMusicOrTheEffectsOff)
{
    struct Case {
        const char* key;
        std::int32_t saved;
        bool on;
    };
    const Case cases[] = {{"MSC", 0, false}, {"MSC", 1, true}, {"MSC", 2, true}, {"MSC", -1, true},
                          {"SFX", 0, false}, {"SFX", 2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + std::to_string(c.saved));
        Runtime runtime(TestSupport::HeadlessOptions(4));
        ASSERT_TRUE(runtime.Open(nullptr));
        runtime.prefs().SetInt(c.key, c.saved);
        ASSERT_TRUE(TestSupport::StartShippedGame(runtime));
        AudioManager& audio = Find<AudioManager>(runtime, "AudioManager");
        const bool music = std::string(c.key) == "MSC";
        EXPECT_EQ(music ? audio.IsMusicPlaying : audio.IsSFXPlaying, c.on);
        EXPECT_EQ((music ? audio.ToggleMusic : audio.ToggleSFX)->State, c.on);
        if (music) {
            EXPECT_EQ(audio.MusicAudioSource->isPlaying(), c.on);
        }
        EXPECT_EQ(runtime.prefs().GetInt(c.key), c.saved) << "loading writes no switch";
    }
}

// A prestige deletes kind 0's "BU0" with the rest of the roster; the loader writes it again
// before it reads it, so kind 0 is unlocked in every run. The run's coin module upgrade
// count, deleted too, reads as the module manager's authored count.
TEST(SavedGameLoader, AfterAPrestigeKindZeroIsUnlockedAndTheUpgradeCountIsTheAuthoredOne)
{
    constexpr int c_Authored = 3;
    Runtime runtime(TestSupport::HeadlessOptions(8));
    runtime.prefs().SetInt("BU1", 1);
    runtime.prefs().SetInt("BP", 2);
    runtime.prefs().SetInt("CMUC", 9);
    TestSupport::SeedFinishedTutorial(runtime);
    GameScene::Register(TestSupport::ShippedContent(), [](Scene& scene) {
        scene.Find("ModuleManager")->GetComponent<ModuleManager>()->AuthoredCoinModuleUpgradesCount = c_Authored;
    });
    ASSERT_TRUE(runtime.LoadScene(GameScene::Name));
    Frames(runtime, 1);
    EXPECT_EQ(Modules(runtime).CoinModuleUpgradesCount, 9) << "a saved count is read as it is";
    EXPECT_TRUE(Roster(runtime).IsUnlocked[1]);

    Find<PlayerData>(runtime, "PlayerData").ResetSpecificPreferences(true);
    runtime.prefs().Flush();
    ASSERT_FALSE(runtime.prefs().HasKey("BU0"));
    ASSERT_FALSE(runtime.prefs().HasKey("CMUC"));
    runtime.RequestSceneLoad(GameScene::Name);
    Frames(runtime, 2);

    BallManager& roster = Roster(runtime);
    EXPECT_TRUE(roster.IsUnlocked[0]);
    EXPECT_FALSE(roster.IsUnlocked[1]);
    EXPECT_EQ(roster.UnlockedBalls, 1);
    EXPECT_EQ(runtime.prefs().GetInt("BU0"), 1) << "the loader writes kind 0's key";
    EXPECT_EQ(Modules(runtime).CoinModuleUpgradesCount, c_Authored);
    EXPECT_FALSE(runtime.prefs().HasKey("CMUC")) << "the authored count is not saved by loading";
}
