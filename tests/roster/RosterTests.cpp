// The ball roster in a whole scene: prices and their growth, the four purchases and the
// removal with the keys they save, refusals, the unlock order and its selection, and the
// saved balls coming back half a second after a reload of the same store.
#include "content/BallData.h"
#include "content/RosterData.h"
#include "content/TutorialStep.h"
#include "economy/PlayerManager.h"
#include "economy/ResourceManager.h"
#include "economy/StatisticsManager.h"
#include "foundation/ModifierManager.h"
#include "interface/UIManager.h"
#include "modules/ModuleManager.h"
#include "monetization/IAPStoreManager.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "platform/WallClock.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIRect.h"
#include "playfield/Ball.h"
#include "rewards/AchievementManager.h"
#include "roster/BallManager.h"
#include "scene/BallTemplates.h"
#include "tutorial/Tutorial.h"

#include "support/GameSceneSupport.h"
#include "support/SavedGameStandIn.h"

#include <gtest/gtest.h>

#include <functional>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <variant>

using namespace Engine;
using namespace Vantor::Gameplay::Balls;

namespace {

// Round base values that the expected prices below are worked out from: 100 for a summon, 50 for
// speed, 80 for damage. One level adds 0.5 speed or 1 damage.
BallData Kind(int id, BallData::DamageType type)
{
    BallData kind;
    kind.BallID = id;
    kind.BallName = "Kind " + std::to_string(id);
    kind.damageType = type;
    kind.Speed = 6.0f;
    kind.SpeedUpgradeValue = 0.5f;
    kind.Damage = 2.0f;
    kind.DamageUpgradeValue = 1.0f;
    kind.BallCost = 100.0f;
    kind.SpeedUpgradeCost = 50.0f;
    kind.DamageUpgradeCost = 80.0f;
    kind.CollisionMask = (1u << 3) | (1u << 7);
    return kind;
}

// A scene with the real managers wired by hand around three kinds. A test may change the tuning,
// the cap or the store first, then calls Load, which runs Build and reads them. The manager
// pointers are null until then and point into the newest scene afterwards.
struct RosterScene : ::testing::Test {
    Runtime runtime{TestSupport::HeadlessOptions(11)};
    // The roster gets the addresses of these elements, and tests compare against them, so the
    // vector must not grow or be replaced after Load.
    std::vector<BallData> kinds{Kind(0, BallData::DamageType::Physical), Kind(1, BallData::DamageType::Elemental),
                                Kind(2, BallData::DamageType::Physical)};
    RosterData tuning;
    // The ball cap across the kinds, handed to the roster by Build.
    float maxBalls = 5.0f;
    BallManager* roster = nullptr;
    ResourceManager* resources = nullptr;
    UIManager* ui = nullptr;
    Tutorial* tutorial = nullptr;
    AchievementManager* achievements = nullptr;


    RosterScene()
    {
        tuning.BallUpgradeCostModifier = 0.15f;
        // The entry used is the number of kinds already unlocked. Kind 0 is unlocked from the
        // start, so the first unlock costs entry 1 (500) and the next entry 2 (1000).
        tuning.BallPriceList = {0.0f, 500.0f, 1000.0f, 2000.0f};
        tuning.BallCostModifier = {1, 2, 3, 4};
        // Low enough that a saved level of 3 is already at the upgrade cap.
        tuning.MaxBallUpgradeLevel = 3.0f;
        tuning.BallUnlockSelection = 2;
        tuning.UnlockOrders = {{2, 1}, {1, 2}, {1}};
        // The builder captures this fixture, and GoogleTest makes a new fixture for each test, so
        // the scene is registered again in each constructor.
        SceneRegistry::Register("RosterTest", [this](Scene& s) { Build(s); });
    }

    // Builds the scene from the store (again, as a prestige does) and runs its first frame.
    void Load()
    {
        runtime.LoadScene("RosterTest");
        runtime.Frame(1.0 / 60.0);
    }
    // Frames of 20 ms (a long frame would be cut short by the engine).
    void Wait(double seconds)
    {
        // The small limit absorbs the rounding left by repeated subtraction, which could otherwise
        // add a stray tiny frame. Wait(0.12) runs six frames; Wait(1.0 / 60.0) runs a single one
        // of that length.
        for (; seconds > 1e-9; seconds -= 0.02)
            runtime.Frame(std::min(seconds, 0.02));
    }
    // Sets the live value directly, so nothing is counted as earned. Call it after Load, which
    // sets the resources pointer.
    void Coins(float value) { resources->MoneyValue = value; }

    // Empty both for a missing key and for a value of another type, so a comparison with a number
    // fails in either case.
    std::optional<int> SavedInt(const std::string& key)
    {
        const auto value = runtime.prefs().Get(key);
        if (!value || !std::holds_alternative<std::int32_t>(*value))
            return std::nullopt;
        return std::get<std::int32_t>(*value);
    }
    // Collects the texts on screen. The template that new ones are made from sits in the same
    // scene and is left out, as are inactive texts.
    std::vector<std::string> ShownTexts()
    {
        std::vector<std::string> shown;
        for (GameObject* o : runtime.scene().RootObjects())
            for (auto* t : o->GetComponentsInChildren<GUIFloatingText>())
                if (t->gameObject().activeSelf() && t != ui->m_FloatingText)
                    shown.push_back(t->m_FloatingText->text());
        return shown;
    }
    // Balls actually flying, which is fewer than the spawn level between a reload and the delayed
    // spawn.
    std::size_t InPlay(int id) { return roster->ListOfBalls[static_cast<std::size_t>(id)].size(); }

private:
    // Runs at each load, also at a requested reload, and points the fixture's members at the new
    // objects. Whatever a test changed on the old managers is gone unless it was saved.
    void Build(Scene& s)
    {
        GameObject& canvas = s.CreateObject("UI");
        canvas.AddComponent<Canvas>();
        UIRect::Of(canvas).SetSize({1080, 1920});
        Transform& texts = s.CreateObject("Texts", &canvas.transform()).transform();
        ui = &s.CreateObject("UIManager").AddComponent<UIManager>();
        ui->m_SpriteData = SpriteData::FromGeneratedArt();
        ui->m_NumberSizes = {1e3f, 1e6f, 1e9f, 1e12f, 3.4e38f};
        ui->m_NumberShortcuts = {"K", "M", "B", "T", ""};
        ui->FloatingTextPositionUI = &texts;
        ui->FloatingTextPositionGameplay = &texts;
        ui->m_FloatingText = GUIFloatingText::CreateTemplate(s, GUIFloatingText::BuildStandard, &texts);
        TestSupport::WireInterfaceStandIns(s, *ui); // the status bar

        auto& statistics = s.CreateObject("StatisticsManager").AddComponent<StatisticsManager>();
        auto& players = s.CreateObject("PlayerManager").AddComponent<PlayerManager>();
        tutorial = &s.CreateObject("Tutorial").AddComponent<Tutorial>();
        achievements = &s.CreateObject("AchievementManager").AddComponent<AchievementManager>();
        auto& modules = s.CreateObject("ModuleManager").AddComponent<ModuleManager>();
        auto& store = s.CreateObject("IAPStoreManager").AddComponent<Vantor::Core::Monetization::IAPStoreManager>();
        resources = &s.CreateObject("ResourceManager").AddComponent<ResourceManager>();
        players.m_ResourceManager = resources;
        players.m_UIManager = ui;
        players.m_Tutorial = tutorial;
        resources->m_StatisticsManager = &statistics;
        resources->m_PlayerManager = &players;
        resources->m_UIManager = ui;
        resources->m_Tutorial = tutorial;
        resources->m_AchievementManager = achievements;
        resources->m_ModuleManager = &modules;
        resources->m_IAPStoreManager = &store;
        resources->FragmentsRequirementBase = 10.0f;
        ui->m_ResourceManager = resources;

        Transform& spawn = s.CreateObject("Spawn").transform();
        roster = &s.CreateObject("BallManager").AddComponent<BallManager>();
        // The pointers and the templates are filled in the same order as the kinds, so an index
        // into either is also the BallID.
        std::vector<const BallData*> pointers;
        for (const BallData& kind : kinds) {
            pointers.push_back(&kind);
            roster->m_Ball.push_back(BallTemplates::For(kind));
        }
        roster->SetBallKinds(std::move(pointers));
        // Tuning, cap and collaborators are all in place before the first frame, and before the
        // saved game wakes and restores levels.
        roster->SetRosterValues(tuning);
        roster->BallSpawnPoint = &spawn;
        roster->m_UIManager = ui;
        roster->m_ResourceManager = resources;
        roster->m_Tutorial = tutorial;
        roster->m_AchievementManager = achievements;
        roster->SetMaxBallsBase(maxBalls);
        roster->SetCriticalStrikeDamageBase(2.0f);
        TestSupport::AddSavedGame(s); // last: the loader wakes after every manager
    }
};

} // namespace

TEST(RosterGrowth, RepeatsTheStepInFloatsWithLevelsZeroAndOneAlike)
{
    struct Case {
        float level;
        float expected;
    };
    // Steps are counted from level 1: levels -1, 0 and 1 take none, level 2 takes one (100 × 1.15
    // = 115), level 3 takes two (115 × 1.15 = 132.25). A broken level rounds up, so 2.5 also takes
    // two.
    for (const Case& c : {Case{0, 100.0f}, Case{1, 100.0f}, Case{2, 115.0f}, Case{2.5f, 132.25f}, Case{3, 132.25f},
                          Case{-1, 100.0f}}) {
        SCOPED_TRACE(c.level);
        EXPECT_FLOAT_EQ(BallManager::CalculateExponentialGrowth(100.0f, 0.15f, c.level), c.expected);
    }
    // Repeated multiplication, not a power: the same float operations, step by step.
    float value = 7.3f;
    for (int i = 1; i < 40; ++i)
        value += 0.17f * value;
    // Compared exactly, since a power function could round differently in the last digits. Level
    // 40 means 39 steps, as in the loop above.
    EXPECT_EQ(BallManager::CalculateExponentialGrowth(7.3f, 0.17f, 40.0f), value);
}

TEST_F(RosterScene, SummonPricesGrowWithTheSpawnLevelTimesTheOrdinalMultiplier)
{
    tuning.BallCostModifier = {1, 2, 3, 4}; // kind 0 is ordinal 1: multiplier 2
    Load();
    // Base 100 × multiplier 2, with no growth at levels 0 and 1; then 115 × 2 = 230 and 132.25 × 2
    // = 264.5.
    const float expected[] = {200.0f, 200.0f, 230.0f, 264.5f};
    for (int level = 0; level < 4; ++level) {
        SCOPED_TRACE(level);
        roster->SpawnLevel[0] = level;
        EXPECT_FLOAT_EQ(roster->CalculateSpawnUpgradeCost(0), expected[level]);
    }
    roster->SpeedLevel[0] = 3;
    roster->DamageLevel[0] = 2;
    // Speed level 3 gives two growth steps on 50, and damage level 2 gives one step on 80, which
    // is 92. Both use the same ordinal multiplier as the summon.
    EXPECT_FLOAT_EQ(roster->CalculateSpeedUpgradeCost(0), 50.0f * 1.15f * 1.15f * 2.0f);
    EXPECT_FLOAT_EQ(roster->CalculateDamageUpgradeCost(0), 92.0f * 2.0f);
    // A locked kind prices at entry 0.
    roster->SpawnLevel[2] = 3;
    // Two growth steps on 100 give 132.25, times 1 from entry 0. An unlocked kind 2 would have
    // paid a higher multiplier.
    EXPECT_FLOAT_EQ(roster->CalculateSpawnUpgradeCost(2), 132.25f);
}

TEST_F(RosterScene, PurchaseBallPaysSpawnsAndSavesItsKeys)
{
    // The store is empty here, yet kind 0 can be bought at once: it starts unlocked.
    Load();
    Coins(1000.0f);
    roster->PurchaseBall(0);
    EXPECT_FLOAT_EQ(resources->MoneyValue, 800.0f); // 100 × multiplier 2
    roster->PurchaseBall(0);                         // level 1 costs what level 0 did
    EXPECT_FLOAT_EQ(resources->MoneyValue, 600.0f);
    roster->PurchaseBall(0);
    // The third summon is the first to grow: 100 × 1.15 × 2 = 230, and 600 - 230 = 370.
    EXPECT_FLOAT_EQ(resources->MoneyValue, 370.0f);
    EXPECT_EQ(roster->SpawnLevel[0], 3);
    EXPECT_EQ(InPlay(0), 3u);
    EXPECT_EQ(SavedInt("B0SPWN"), 3);
    // This key holds the number of balls over the kinds together, next to the level that each kind
    // saves for itself.
    EXPECT_EQ(SavedInt("BC"), 3);
    EXPECT_FLOAT_EQ(roster->CalculateBallCount(), 3.0f);
    // One reported summon for each purchase.
    EXPECT_FLOAT_EQ(achievements->AchievementAttributes[4], 3.0f);
    // A purchase that goes through shows no text; the refusals below do.
    EXPECT_TRUE(ShownTexts().empty());
}

TEST_F(RosterScene, RefusalsChangeNothingAndSayWhy)
{
    // The state to start from, the purchase to try and the text it must show. The purchase takes
    // the manager as an argument because each case loads a new scene.
    struct Case {
        const char* name;
        float coins;
        int spawnLevel;
        int speedLevel;
        std::function<void(BallManager&)> buy;
        const char* text;
    };
    const auto summon = [](BallManager& m) { m.PurchaseBall(0); };
    const auto speed = [](BallManager& m) { m.UpgradeSpeed(0); };
    const auto damage = [](BallManager& m) { m.UpgradeDamage(0); };
    const auto unlock = [](BallManager& m) { m.UnlockBall(1); };
    // The short cases are one coin below the price: 100 × 2 = 200, 50 × 2 = 100, 80 × 2 = 160 and
    // list entry 500. The cap cases have plenty of coins, so only the cap (5 balls, upgrade level
    // 3) can refuse them.
    const Case cases[] = {
        {"summon short of coins", 199.0f, 0, 1, summon, BallManager::c_NotEnoughCoins},
        {"summon at the ball cap", 1e6f, 5, 1, summon, BallManager::c_MaxLevelReached},
        {"speed short of coins", 99.0f, 0, 1, speed, BallManager::c_NotEnoughCoins},
        {"speed at the upgrade cap", 1e6f, 0, 3, speed, BallManager::c_MaxLevelReached},
        {"damage short of coins", 159.0f, 0, 1, damage, BallManager::c_NotEnoughCoins},
        {"unlock short of coins", 499.0f, 0, 1, unlock, BallManager::c_NotEnoughCoins},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the store so no level carries over from the case before. The levels go in before
        // Load because they are read when the scene wakes.
        runtime.prefs().DeleteAll();
        runtime.prefs().SetInt("B0SPWN", c.spawnLevel);
        runtime.prefs().SetInt("B0SPD", c.speedLevel);
        Load();
        Coins(c.coins);
        c.buy(*roster);
        EXPECT_FLOAT_EQ(resources->MoneyValue, c.coins);
        EXPECT_EQ(roster->SpawnLevel[0], c.spawnLevel);
        EXPECT_EQ(roster->SpeedLevel[0], c.speedLevel);
        // An upgrade level starts at 1 when no key is saved, unlike the spawn level, which starts
        // at 0.
        EXPECT_EQ(roster->DamageLevel[0], 1);
        EXPECT_FALSE(roster->IsUnlocked[1]);
        // Exactly one text is expected; each case has a new scene, so an earlier refusal cannot be
        // counted here.
        EXPECT_EQ(ShownTexts(), std::vector<std::string>{c.text});
    }
}

TEST_F(RosterScene, UpgradesPaySaveAndRecalculateTheirKind)
{
    // A run in progress: kind 1 is unlocked as the second kind, two kinds are unlocked in total,
    // and one ball of kind 1 is saved.
    runtime.prefs().SetInt("BU1", 1);
    runtime.prefs().SetInt("B1UO", 2);
    runtime.prefs().SetInt("BP", 2);
    runtime.prefs().SetInt("B1SPWN", 1);
    Load();
    // Lets the delayed spawn happen, so there is a flying ball on which the upgrades can be
    // checked.
    Wait(0.6);
    ASSERT_EQ(InPlay(1), 1u);
    Coins(1000.0f);
    roster->UpgradeSpeed(1); // ordinal 2: multiplier 3
    // 50 × 3 = 150, with no growth yet at level 1.
    EXPECT_FLOAT_EQ(resources->MoneyValue, 850.0f);
    EXPECT_EQ(SavedInt("B1SPD"), 2);
    EXPECT_FLOAT_EQ(roster->m_BallSpeed[1].CalculatedValue, 6.5f);
    // The ball already in play must take the new speed (6 + 0.5), not just balls spawned later.
    EXPECT_FLOAT_EQ(roster->ListOfBalls[1][0]->m_MovementSpeed, 6.5f);
    roster->UpgradeDamage(1); // elemental kind
    // 80 × 3 = 240 on top of the 150 already paid.
    EXPECT_FLOAT_EQ(resources->MoneyValue, 850.0f - 240.0f);
    EXPECT_EQ(SavedInt("B1DMG"), 2);
    EXPECT_FLOAT_EQ(roster->m_BallElementalDamage[1].CalculatedValue, 3.0f);
    EXPECT_FLOAT_EQ(roster->ListOfBalls[1][0]->m_Damage, 3.0f);
    // Speed and damage upgrades count towards the same achievement value.
    EXPECT_FLOAT_EQ(achievements->AchievementAttributes[8], 2.0f);
}

TEST_F(RosterScene, DamageBonusesReachTheirDamageTypes)
{
    Load();
    // The effects are added through static calls and not to an object of this scene, so the test
    // takes them out at its end; left in, they could reach later tests.
    StatEffect all{StatEffect::e_StatType::DamageAll, StatEffect::e_Cal::Add, 1.0f};
    StatEffect physical{StatEffect::e_StatType::DamagePhysical, StatEffect::e_Cal::Add, 10.0f};
    ModifierManager::AddEffect(all);
    roster->CalculateBallStats();
    EXPECT_FLOAT_EQ(roster->m_BallPhysicalDamage[0].CalculatedValue, 3.0f);
    // Kind 0 is physical, but its elemental value is worked out as well: 2 + 1 = 3.
    EXPECT_FLOAT_EQ(roster->m_BallElementalDamage[0].CalculatedValue, 3.0f);
    ModifierManager::AddEffect(physical);
    roster->CalculateBallStats();
    // 2 + 1 + 10 = 13. The sum starts from the untouched base of 2 each time, so calculating again
    // does not add the first bonus twice.
    EXPECT_FLOAT_EQ(roster->m_BallPhysicalDamage[0].CalculatedValue, 13.0f);
    EXPECT_FLOAT_EQ(roster->m_BallPhysicalDamage[0].BaseValue, 2.0f);
    // The physical bonus must leave the elemental value at 3, and the damage bonuses must leave
    // the speed alone.
    EXPECT_FLOAT_EQ(roster->m_BallElementalDamage[0].CalculatedValue, 3.0f);
    EXPECT_FLOAT_EQ(roster->m_BallSpeed[0].CalculatedValue, 6.0f);
    ModifierManager::RemoveEffect(all);
    ModifierManager::RemoveEffect(physical);
}

TEST_F(RosterScene, UnlockPaysTheListPriceGivesAFreeBallPastTheCapAndSavesTheOrdinal)
{
    runtime.prefs().SetInt("B0SPWN", 5); // at the cap of 5
    Load();
    Coins(600.0f);
    // 600 coins cover the list price of 500. A full field does not block the unlock, though it
    // would refuse a summon.
    EXPECT_TRUE(roster->CanIUnlockBall());
    EXPECT_FLOAT_EQ(roster->CalculateSpawnUpgradeCost(1), 100.0f); // locked: entry 0
    roster->UnlockBall(1);
    EXPECT_FLOAT_EQ(resources->MoneyValue, 100.0f); // price list entry 1
    EXPECT_TRUE(roster->IsUnlocked[1]);
    EXPECT_EQ(roster->UnlockedBalls, 2);
    // Kind 1 becomes the second kind unlocked, and this ordinal picks its multiplier from now on.
    EXPECT_EQ(roster->BallUnlockOrder[1], 2);
    EXPECT_EQ(SavedInt("BU1"), 1);
    EXPECT_EQ(SavedInt("BP"), 2);
    EXPECT_EQ(SavedInt("B1UO"), 2);
    EXPECT_EQ(SavedInt("B1SPWN"), 1);
    // Five saved balls and the free one: the count goes past the cap of 5.
    EXPECT_EQ(SavedInt("BC"), 6);
    EXPECT_EQ(InPlay(1), 1u);
    // The free ball puts the spawn level at 1, which adds no growth, so the price is 100 ×
    // multiplier 3.
    EXPECT_FLOAT_EQ(roster->CalculateSpawnUpgradeCost(1), 300.0f); // level 1 at ordinal 2
    EXPECT_FLOAT_EQ(achievements->AchievementAttributes[5], 1.0f);
    EXPECT_FALSE(roster->CanIUnlockBall()); // next price 1000
    // Unlocking again changes nothing.
    Coins(5000.0f);
    // 5000 coins would cover the next price of 1000, so it is the earlier unlock and not the money
    // that stops this.
    roster->UnlockBall(1);
    EXPECT_FLOAT_EQ(resources->MoneyValue, 5000.0f);
    EXPECT_EQ(roster->UnlockedBalls, 2);
}

TEST_F(RosterScene, DestroyBallRemovesTheLastBallWithoutRefundAndLowersThePrice)
{
    runtime.prefs().SetInt("B0SPWN", 2);
    Load();
    Wait(0.6);
    ASSERT_EQ(InPlay(0), 2u);
    // Kept to show which of the two goes: the older ball stays and the last in the list is
    // removed.
    Ball* first = roster->ListOfBalls[0][0];
    Coins(50.0f);
    roster->DestroyBall(0);
    EXPECT_EQ(InPlay(0), 1u);
    EXPECT_EQ(roster->ListOfBalls[0][0], first);
    EXPECT_EQ(SavedInt("B0SPWN"), 1);
    roster->DestroyBall(0);
    EXPECT_EQ(SavedInt("B0SPWN"), 0);
    EXPECT_EQ(SavedInt("BC"), 0);
    // Back at level 0, a summon costs the starting price of 100 × 2 again.
    EXPECT_FLOAT_EQ(roster->CalculateSpawnUpgradeCost(0), 200.0f);
    roster->DestroyBall(0); // none left: nothing happens
    EXPECT_EQ(roster->SpawnLevel[0], 0);
    // Still the 50 coins set above: neither removal paid anything back, and the third call did not
    // either.
    EXPECT_FLOAT_EQ(resources->MoneyValue, 50.0f);
    // Gives the engine a few frames to finish the removal before the scene is searched.
    Wait(0.1);
    EXPECT_EQ(runtime.scene().Find("Ball"), nullptr) << "destroyed balls leave the scene";
}

TEST_F(RosterScene, SavedBallsComeBackHalfASecondAfterAReloadWithoutSaving)
{
    Load();
    Coins(1e6f);
    roster->PurchaseBall(0);
    roster->PurchaseBall(0);
    // Unlocking brings a free ball, so kind 2 has spawn level 1 without a summon being bought.
    roster->UnlockBall(2);
    roster->UpgradeSpeed(2);
    const float summoned = achievements->AchievementAttributes[4]; // saved, it comes back
    runtime.RequestSceneLoad("RosterTest");
    Wait(1.0 / 60.0);
    Wait(1.0 / 60.0);
    // Deleted once the scene is loaded, so if the delayed spawn saved anything, the key would be
    // back and the check at the end would see it.
    runtime.prefs().DeleteKey("BC");
    EXPECT_EQ(InPlay(0), 0u);
    EXPECT_EQ(roster->SpawnLevel[0], 2);
    EXPECT_EQ(roster->SpawnLevel[2], 1);
    EXPECT_EQ(roster->SpeedLevel[2], 2);
    EXPECT_TRUE(roster->IsUnlocked[2]);
    EXPECT_EQ(roster->BallUnlockOrder[2], 2);
    EXPECT_EQ(roster->UnlockedBalls, 2);
    // The count comes from the restored levels (2 + 1), although no ball is flying yet.
    EXPECT_FLOAT_EQ(roster->CalculateBallCount(), 3.0f);
    // Together with the frames already run this stays under half a second; the 0.12 s that follow
    // go past it.
    Wait(0.4);
    EXPECT_EQ(InPlay(0) + InPlay(2), 0u);
    Wait(0.12);
    EXPECT_EQ(InPlay(0), 2u);
    EXPECT_EQ(InPlay(2), 1u);
    // A ball that comes back has its upgraded speed from the start: 6 + 0.5 at level 2.
    EXPECT_FLOAT_EQ(roster->ListOfBalls[2][0]->m_MovementSpeed, 6.5f);
    EXPECT_FALSE(SavedInt("BC").has_value()) << "the delayed spawn saves nothing";
    EXPECT_FLOAT_EQ(achievements->AchievementAttributes[4], summoned) << "nor reports a summon";
}

TEST_F(RosterScene, ABallBoughtBeforeTheSavedOnesComeBackIsNotMadeTwice)
{
    Load();
    Coins(1e6f);
    roster->PurchaseBall(0);
    roster->PurchaseBall(0);
    runtime.RequestSceneLoad("RosterTest");
    Wait(1.0 / 60.0);
    Wait(1.0 / 60.0);
    Coins(1e6f);
    roster->PurchaseBall(0); // in the moment before the two saved balls fly again
    EXPECT_EQ(roster->SpawnLevel[0], 3);
    // The bought ball appears at once while the two saved ones are still due, so level and balls
    // in play differ for a moment.
    EXPECT_EQ(InPlay(0), 1u);
    Wait(0.6);
    // The delayed spawn fills the gap up to the level: 3 - 1 = 2 balls. Spawning the whole level
    // would leave 4 in play.
    EXPECT_EQ(InPlay(0), 3u) << "the save says three balls";
    EXPECT_EQ(roster->BallCount(), 3);
}

TEST_F(RosterScene, TheUnlockChoicesFollowTheRunsOrderAndKeepTheirKindWhenNoneIsLeft)
{
    Load();
    ASSERT_NE(roster->ActiveBallUnlockOrderData, nullptr);
    // The order {2, 1} filled into the two slots that BallUnlockSelection allows. The comparison
    // is by address, so these must be the fixture's own kinds.
    EXPECT_EQ(roster->BallUnlockChoices, (std::vector<const BallData*>{&kinds[2], &kinds[1]}));
    Coins(1e6f);
    roster->UnlockBall(2);
    // One locked kind left for two slots: the second keeps its kind.
    EXPECT_EQ(roster->BallUnlockChoices, (std::vector<const BallData*>{&kinds[1], &kinds[1]}));
    roster->UnlockBall(1);
    // With nothing left to offer, the slots still show kind 1, now unlocked. A filled slot
    // therefore does not mean the kind is still locked.
    EXPECT_EQ(roster->BallUnlockChoices, (std::vector<const BallData*>{&kinds[1], &kinds[1]}));
    // Indexed by kind, the value being when it was unlocked: kind 0 first, kind 2 second, kind 1
    // third.
    EXPECT_EQ(roster->BallUnlockOrder, (std::vector<int>{1, 3, 2}));
}

TEST_F(RosterScene, TheSavedOrderIsRestoredAndEveryOrderCanBeRolled)
{
    // The saved value is an index into the orders; 2 is the last one, {1}.
    runtime.prefs().SetInt("BUOD", 2);
    Load();
    EXPECT_EQ(roster->ActiveBallUnlockOrderData, &roster->BallUnlockOrderDatas[2]);
    // Only the first slot is checked, as this order names a single kind.
    EXPECT_EQ(roster->BallUnlockChoices[0], &kinds[1]);
    std::map<int, int> drawn;
    for (int i = 0; i < 300; ++i) {
        roster->RollNewBallUnlockOrder();
        const auto saved = SavedInt("BUOD");
        ASSERT_TRUE(saved.has_value());
        // Each roll must save the index of the order it made active, or a reload would bring back
        // a different one.
        EXPECT_EQ(roster->ActiveBallUnlockOrderData, &roster->BallUnlockOrderDatas[static_cast<std::size_t>(*saved)]);
        ++drawn[*saved];
    }
    // With 300 rolls over three orders, one that can be drawn is practically sure to turn up. A
    // range that ended one too early would never give index 2.
    EXPECT_EQ(drawn.size(), 3u) << "the last order is drawn too";
}

TEST_F(RosterScene, TutorialHearsTheSummonsAndTheFirstUnlock)
{
    TutorialStep summon;
    // The two names cross over: buying a ball advances the SummonBall objective, and unlocking a
    // kind advances PurchaseBall.
    summon.Objective = TutorialStep::e_Objective::SummonBall;
    TutorialStep unlock;
    unlock.Objective = TutorialStep::e_Objective::PurchaseBall;
    Load();
    Coins(1e6f);
    // A tutorial still running (the scene's has no objectives, so it started completed).
    tutorial->TutorialIsCompleted = false;
    tutorial->TutorialObjectives = {&summon};
    roster->PurchaseBall(0);
    roster->PurchaseBall(0);
    EXPECT_FLOAT_EQ(tutorial->LastReportedProgress, 2.0f);
    tutorial->TutorialObjectives = {&unlock};
    // Cleared so the 1 expected below comes from the unlock and not from the two summons.
    tutorial->LastReportedProgress = 0.0f;
    roster->UnlockBall(1);
    EXPECT_FLOAT_EQ(tutorial->LastReportedProgress, 1.0f);
}

TEST_F(RosterScene, DebugUnlockTakesEveryKindOfTheOrderAndEmptiesTheCoins)
{
    Load();
    // Far below the list prices of 500 and 1000, so the debug unlock cannot depend on what the
    // player can afford.
    Coins(10.0f);
    roster->DebugUnlockAllBalls();
    EXPECT_EQ(roster->IsUnlocked, (std::vector<bool>{true, true, true}));
    // The ordinals follow the active order {2, 1}: kind 2 becomes the second and kind 1 the third.
    EXPECT_EQ(roster->BallUnlockOrder, (std::vector<int>{1, 3, 2}));
    EXPECT_FLOAT_EQ(resources->MoneyValue, 0.0f);
}
