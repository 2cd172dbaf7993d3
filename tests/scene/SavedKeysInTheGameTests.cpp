// The table of saved keys against the shipped game: a fresh game starts from the table's
// defaults, everything the game saves while it plays is a key of the table under the
// table's type, and the table's run-reset column leaves the store that a prestige leaves,
// from which the reloaded scene starts a new run.
#include "economy/PlayerManager.h"
#include "economy/ResourceManager.h"
#include "economy/StatisticsManager.h"
#include "foundation/OptionKeys.h"
#include "foundation/SavedKeys.h"
#include "interface/DisplayOptions.h"
#include "platform/GameObject.h"
#include "platform/PrefStore.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "playfield/LevelManager.h"
#include "rewards/AchievementManager.h"
#include "rewards/PiggyBank.h"
#include "roster/BallManager.h"
#include "tutorial/Tutorial.h"

#include "support/GameSceneSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <variant>
#include <vector>

using namespace Engine;
using TestSupport::Find;
using Vantor::Gameplay::Balls::BallManager;

namespace {

// Runs n frames of a sixtieth of a second each, so 300 frames are five seconds of play.
void Frames(Runtime& runtime, int n)
{
    for (int i = 0; i < n; ++i)
        runtime.Frame(1.0 / 60.0);
}

// A stretch of play that reaches every saved value the game has so far: purchases of every
// kind, unlocks, currencies, prestige progress, completed levels, blocks broken by balls in
// flight, the clock kept at focus loss.
void Play(Runtime& runtime)
{
    // The money is stored before the start, so the game loads it as its balance and the purchases
    // below can be paid for.
    runtime.prefs().SetFloat("MB", 1e9f);
    // An ASSERT can only stand in a function that returns void, which is why Play hands nothing
    // back and its callers read the results from the runtime's store.
    ASSERT_TRUE(TestSupport::StartShippedGame(runtime));
    auto& roster = Find<BallManager>(runtime, "BallManager");
    auto& resources = Find<ResourceManager>(runtime, "ResourceManager");
    roster.RollNewBallUnlockOrder();
    roster.PurchaseBall(0);
    roster.UpgradeSpeed(0);
    roster.UpgradeDamage(0);
    roster.DebugUnlockAllBalls();
    // Two balls of each kind go into play, so that the frames further down have balls of the whole
    // roster in flight.
    for (int kind = 0; kind < static_cast<int>(roster.IsUnlocked.size()); ++kind)
        roster.DebugSpawnBalls(kind, 2);
    resources.AddMoney(1e6f, false);
    resources.AddGems(5.0f, false);
    // Gems are added and then spent, five in and three out, so both directions run and the balance
    // ends two higher.
    resources.SubstractGems(3.0f);
    resources.UpdateGoldStorage(2.0f);
    resources.AddGold(1.0f);
    Find<PlayerManager>(runtime, "PlayerManager").PrestigeHint(false);
    // Two level-ups take the game past level 1 and give it completed levels. The reset test needs
    // both: it expects the level to fall back to 1 while the count of completed levels stays.
    Find<LevelManager>(runtime, "LevelManager").LevelUP();
    Find<LevelManager>(runtime, "LevelManager").LevelUP();
    // The player's display options, chosen as the options card chooses them.
    auto& options = Find<DisplayOptions>(runtime, "UI/DisplayOptions");
    // Each option is changed once, because the tests expect every option of the table to have a
    // key in the store after this play.
    options.CycleNotation();
    options.CycleTextScale();
    options.ToggleReducedMotion();
    // Five seconds of flight let the balls break blocks by themselves; the reset test asserts that
    // the counter AA0 has risen above zero by then.
    Frames(runtime, 300);
    runtime.SetFocus(false);
    runtime.SetFocus(true);
}

// Maps what a stored value holds to the type the table declares. Whatever is neither an integer
// nor a float counts as a string, so a further kind of value in PrefStore would need its own
// branch here before the comparison with the table could be relied on.
SavedKey::e_Type TypeOf(const PrefStore::Value& value)
{
    if (std::holds_alternative<std::int32_t>(value))
        return SavedKey::e_Type::Int;
    if (std::holds_alternative<float>(value))
        return SavedKey::e_Type::Float;
    return SavedKey::e_Type::String;
}

} // namespace

// Starts as a new player and compares the fields of the managers with the defaults of the table,
// so a default changed in only one of the two places fails here.
TEST(SavedKeysInTheGame, AFreshGameStartsFromTheTablesDefaults)
{
    Runtime runtime(TestSupport::HeadlessOptions(3));
    ASSERT_TRUE(TestSupport::StartNewPlayerGame(runtime));

    auto& roster = Find<BallManager>(runtime, "BallManager");
    for (std::size_t kind = 0; kind < roster.BallData.size(); ++kind) {
        SCOPED_TRACE(kind);
        // The unlock state is compared with the rule rather than with a default: true for kind 0,
        // false for all others.
        EXPECT_EQ(roster.IsUnlocked[kind], kind == 0); // kind 0 is always unlocked
        EXPECT_EQ(roster.SpawnLevel[kind], SavedKeys::BallSpawnLevel.Default());
        EXPECT_EQ(roster.SpeedLevel[kind], SavedKeys::BallSpeedLevel.Default());
        EXPECT_EQ(roster.DamageLevel[kind], SavedKeys::BallDamageLevel.Default());
    }
    EXPECT_EQ(roster.BallUnlockOrder[0], SavedKeys::BallUnlockOrder.Default());
    EXPECT_EQ(roster.UnlockedBalls, SavedKeys::UnlockedBalls.Default());
    // The default is an index into the orders of the content, so the active order has to be that
    // very element and not merely an equal one.
    EXPECT_EQ(roster.ActiveBallUnlockOrderData,
              &roster.BallUnlockOrderDatas[static_cast<std::size_t>(SavedKeys::BallUnlockOrderIndex.Default())]);

    auto& resources = Find<ResourceManager>(runtime, "ResourceManager");
    EXPECT_EQ(resources.MoneyValue, SavedKeys::Money.Default());
    EXPECT_EQ(resources.GoldStorageValue, SavedKeys::GoldStorage.Default());
    EXPECT_EQ(resources.GoldValue, SavedKeys::Gold.Default());
    EXPECT_EQ(resources.GemValue, SavedKeys::Gems.Default());
    // The line above would still pass if the table and the game changed together; this one pins
    // the number itself.
    EXPECT_EQ(resources.GemValue, 10.0f); // what a new player starts with
    EXPECT_EQ(resources.TotalMoneyEarned, SavedKeys::TotalMoneyEarned.Default());
    EXPECT_EQ(resources.TotalMoneyEarnedThisRun, SavedKeys::TotalMoneyEarnedThisRun.Default());
    EXPECT_EQ(resources.TotalMoneySpentThisRun, SavedKeys::TotalMoneySpentThisRun.Default());
    EXPECT_EQ(resources.PrestigeFragments, SavedKeys::PrestigeFragments.Default());

    auto& levels = Find<LevelManager>(runtime, "LevelManager");
    EXPECT_EQ(levels.Level, SavedKeys::Level.Default());
    EXPECT_EQ(levels.TotalLevelsCompleted, SavedKeys::TotalLevelsCompleted.Default());
    EXPECT_EQ(Find<Tutorial>(runtime, "Tutorial").TutorialPhase, SavedKeys::TutorialPhase.Default());
    for (const float counter : Find<AchievementManager>(runtime, "AchievementManager").AchievementAttributes)
        EXPECT_EQ(counter, SavedKeys::AchievementAttribute.Default());
    auto& statistics = Find<StatisticsManager>(runtime, "StatisticsManager");
    EXPECT_EQ(statistics.LifetimeCoinsEarned, SavedKeys::LifetimeCoinsEarned.Default());
    EXPECT_EQ(statistics.LifetimeGemsEarned, SavedKeys::LifetimeGemsEarned.Default());
    EXPECT_EQ(statistics.LifetimeBlocksDestroyed, SavedKeys::LifetimeBlocksDestroyed.Default());
    EXPECT_EQ(Find<PiggyBank>(runtime, "PiggyBank").Balance, SavedKeys::PiggyBankBalance.Default());
}

// Walks over the keys the store really holds instead of a fixed list, so a new value saved without
// a row in either table fails as soon as Play reaches it.
TEST(SavedKeysInTheGame, EverythingThePlayingGameSavesIsAKeyOfTheTableUnderItsType)
{
    Runtime runtime(TestSupport::HeadlessOptions(5));
    Play(runtime);
    // The game quits before the keys are read, so anything it saves on the way out is checked as
    // well.
    runtime.Quit();

    const PrefStore& prefs = runtime.prefs();
    for (const std::string& key : prefs.Keys()) {
        SCOPED_TRACE(key);
        // A key of the saved state or of the display options, never of both.
        const SavedKey* saved = SavedKeys::Find(key);
        const SavedKey* option = OptionKeys::Find(key);
        EXPECT_FALSE(saved != nullptr && option != nullptr) << "a key in both tables";
        const SavedKey* row = saved != nullptr ? saved : option;
        // The next line reads the row, so a key without one has to end the test here. Reading the
        // value needs no such check, as the key comes from the store's own list.
        ASSERT_NE(row, nullptr) << "a saved key missing from the tables";
        EXPECT_EQ(TypeOf(*prefs.Get(key)), row->Type);
    }
    // What the play reached: without these the check above would prove little.
    const char* written[] = {"BUOD", "BU0", "BU1",   "B0SPWN", "B0SPD", "B0DMG", "B1UO",    "BP",      "BC",
                             "MB",   "MSS", "MS",    "MP",     "MT",    "MTR",   "MTSTR",   "PLC",     "PRSTG",
                             "Level", "LVLSTOTAL", "AA0", "AA1", "AA2", "AA4",   "AA5",     "AA6",     "AA8",
                             "AA12", "TP",  "LFTM_CE", "LFTM_GE", "LFTM_BD", "PB", "CT",    "DY",
                             "OPTNOTATION", "OPTTEXTSCALE", "OPTREDUCEDMOTION"};
    // Fails when Play no longer reaches one of these values. A new saved value should be added
    // both to Play and to this list.
    for (const char* key : written)
        EXPECT_TRUE(prefs.HasKey(key)) << key;
}

// Plays, deletes by the table's rule alone, then reloads the scene on what is left. This checks
// the column twice: by the keys that remain, and by the state the managers build from them.
TEST(SavedKeysInTheGame, TheRunResetColumnLeavesWhatAPrestigeKeepsAndTheNextRunStartsFromIt)
{
    struct Case {
        bool isPrestigeReset;
        std::vector<const char*> kept;
        std::vector<const char*> gone;
    };
    // Keys of features still to come are put in the store by hand, as those features will.
    const std::vector<const char*> alwaysKept = {"MS",   "MSS", "MP",  "PLC", "LVLSTOTAL", "MT",   "GML0",
                                                 "CL0",  "CE0", "PRK0", "AA0", "AA2",      "AA4",  "B1UO",
                                                 "BUOD", "PRSTG", "PB", "CT",  "DY",        "LFTM_CE", "BC"};
    const std::vector<const char*> alwaysGone = {"MB",     "Level",  "BP",    "MTR", "MTSTR", "MSPNT", "PLCV",
                                                 "B0SPWN", "B0SPD",  "B0DMG", "BU0", "BU1",   "B1SPWN"};
    // These five keys depend on the flag: a prestige deletes them, a reset without the flag keeps
    // them.
    const std::vector<const char*> withTheFlag = {"PL", "CMUC", "CML0", "CML7", "DB"};
    Case cases[] = {{true, alwaysKept, alwaysGone}, {false, alwaysKept, alwaysGone}};
    // The five are added to opposite lists, so each case accounts for all 39 keys: 21 kept and 18
    // gone with the flag, 26 kept and 13 gone without it.
    cases[0].gone.insert(cases[0].gone.end(), withTheFlag.begin(), withTheFlag.end());
    cases[1].kept.insert(cases[1].kept.end(), withTheFlag.begin(), withTheFlag.end());

    for (const Case& c : cases) {
        SCOPED_TRACE(c.isPrestigeReset ? "a prestige's reset" : "a reset without its flag");
        // Each case has a runtime of its own, so the deletions of the first cannot reach the
        // second.
        Runtime runtime(TestSupport::HeadlessOptions(6));
        Play(runtime);
        PrefStore& prefs = runtime.prefs();
        // Keys set by hand must be in the store before the deletion: one that was never there
        // would pass as gone without proving anything. Floats and integers are set apart, as the
        // store keeps the type with the value.
        for (const char* key : {"PL", "PLCV"})
            prefs.SetFloat(key, 3.0f);
        for (const char* key : {"CMUC", "CML0", "CML7", "GML0", "CL0", "CE0", "PRK0", "DB", "MSPNT"})
            prefs.SetInt(key, 2);
        // Read before the deletion, to be compared with what the managers load after the reload.
        // The same stored value comes back, so the comparisons can be exact.
        const float gems = prefs.GetFloat("MP");
        const float gold = prefs.GetFloat("MS");
        const int levelsCompleted = prefs.GetInt("LVLSTOTAL");
        const float blocksBroken = prefs.GetFloat("AA0");
        // Zero is also what an emptied store would give, so with a zero here the comparison after
        // the reload could not tell kept from lost.
        ASSERT_GT(levelsCompleted, 0);
        ASSERT_GT(blocksBroken, 0.0f);

        // The display options are no part of the run: no reset deletes them.
        for (const std::string& key : prefs.Keys())
            if (const SavedKey* row = SavedKeys::Find(key); row != nullptr && row->DeletedByRunReset(c.isPrestigeReset))
                prefs.DeleteKey(key);
        // An option's prefix is its whole key, with no index behind it, so it can be looked up as
        // it stands.
        for (const SavedKey& option : OptionKeys::Table())
            EXPECT_TRUE(prefs.HasKey(option.Prefix)) << option.Prefix << " kept";
        for (const char* key : c.kept)
            EXPECT_TRUE(prefs.HasKey(key)) << key << " kept";
        for (const char* key : c.gone)
            EXPECT_FALSE(prefs.HasKey(key)) << key << " gone";

        // The load is only requested here and takes place in the frames that follow. The managers
        // are looked up after those frames, since the ones from before belong to the old scene.
        runtime.RequestSceneLoad(GameScene::Name);
        Frames(runtime, 2);
        auto& roster = Find<BallManager>(runtime, "BallManager");
        for (std::size_t kind = 0; kind < roster.BallData.size(); ++kind) {
            SCOPED_TRACE(kind);
            // Play had unlocked the whole roster, so finding only kind 0 unlocked shows that the
            // unlocks went with the run.
            EXPECT_EQ(roster.IsUnlocked[kind], kind == 0);
            EXPECT_EQ(roster.SpawnLevel[kind], 0);
            EXPECT_EQ(roster.SpeedLevel[kind], 1);
            EXPECT_EQ(roster.DamageLevel[kind], 1);
        }
        EXPECT_EQ(roster.UnlockedBalls, 1);
        auto& resources = Find<ResourceManager>(runtime, "ResourceManager");
        EXPECT_EQ(resources.MoneyValue, 0.0f);
        EXPECT_EQ(resources.TotalMoneyEarnedThisRun, 0.0f);
        EXPECT_EQ(resources.GemValue, gems);
        EXPECT_EQ(resources.GoldValue, gold);
        auto& levels = Find<LevelManager>(runtime, "LevelManager");
        // The level starts over while the count of completed levels below goes on: the two are
        // separate keys, and only the first belongs to the run.
        EXPECT_EQ(levels.Level, 1);
        EXPECT_EQ(levels.TotalLevelsCompleted, levelsCompleted);
        // Attribute 0 is stored under AA0, the key read before the reset.
        EXPECT_EQ(Find<AchievementManager>(runtime, "AchievementManager").AchievementAttributes[0], blocksBroken);
    }
}
