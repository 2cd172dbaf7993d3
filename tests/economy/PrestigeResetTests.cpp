// The prestige itself, in the shipped game, through the player's own presses (the gold cell,
// the popup's prestige button, the confirmation): what the store holds at the end of the
// confirm press, checked against every row of the saved-key table; the reset image's second
// in which nothing of the ending run is saved and nothing can be pressed; and the reload, a
// new scene whose managers start the next run from what the prestige left.
#include "economy/PrestigeGame.h"

#include "foundation/SavedKeys.h"
#include "modules/ModuleManager.h"
#include "monetization/AdOfferManager.h"
#include "platform/DevCommands.h"
#include "platform/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/UISystem.h"
#include "interface/DisplaySettings.h"
#include "playfield/LevelManager.h"
#include "rewards/AchievementManager.h"
#include "roster/BallManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace PrestigeTest;
using Vantor::Gameplay::Balls::BallManager;

namespace {

// The value put by hand under a key of `row` that the run has not written (keys of
// features still to come, as those features will write them).
void PutByHand(Engine::PrefStore& prefs, const SavedKey& row, std::size_t id)
{
    const std::string key = row.Name(id);
    if (prefs.HasKey(key))
        return;
    switch (row.Type) {
    case SavedKey::e_Type::Float: prefs.SetFloat(key, 3.0f); break;
    case SavedKey::e_Type::String: prefs.SetString(key, "kept"); break;
    default: prefs.SetInt(key, 2); break;
    }
}

} // namespace

class PrestigeReset : public PrestigeGame {
protected:
    // A rich run: every kind unlocked and in play, upgrades, coins earned and spent, levels
    // completed, gold owned and stored, prestige fragments, player levels; then a key under
    // every row of the table (the first and the last item of the per-item rows the reset
    // deletes, and the first item past the coin module slots).
    void PlayARichRun()
    {
        runtime.prefs().SetFloat("MB", 1e9f);
        runtime.prefs().SetFloat("MS", 2.0f);
        runtime.prefs().SetFloat("PLC", 3.0f);
        Start();
        auto& roster = Get<BallManager>("BallManager");
        roster.PurchaseBall(0);
        roster.UpgradeSpeed(0);
        roster.UpgradeDamage(0);
        roster.DebugUnlockAllBalls();
        for (int kind = 0; kind < static_cast<int>(roster.IsUnlocked.size()); ++kind)
            roster.DebugSpawnBalls(kind, 2);
        resources().AddMoney(1e6f, false);
        resources().SubstractMoney(5e5f);
        resources().UpdateGoldStorage(3.0f);
        Get<LevelManager>("LevelManager").LevelUP();
        Get<LevelManager>("LevelManager").LevelUP();
        players().PlayerLevelUp();
        players().PlayerLevelUp();
        Seconds(2.0);

        Engine::PrefStore& prefs = runtime.prefs();
        const std::size_t kinds = roster.BallData.size();
        const auto slots = static_cast<std::size_t>(ModuleManager::CoinModuleLevelSize());
        for (const SavedKey& row : SavedKeys::Table()) {
            PutByHand(prefs, row, 0);
            if (row.PerItem && row.DeletedByRunReset(true))
                PutByHand(prefs, row, (SavedKeys::CoinModuleLevel.row().Prefix == row.Prefix ? slots : kinds) - 1);
        }
        PutByHand(prefs, SavedKeys::CoinModuleLevel.row(), slots); // no slot of this game: never read, kept
        ASSERT_EQ(Get<Engine::TextLabel>("UI/StatusBar/Cells/Coins/MoneyValue").text().empty(), false);
    }

    // The presses of a prestige, the confirm press last.
    void Prestige()
    {
        Tap(c_GoldCell);
        Seconds(0.2);
        Tap(c_PrestigeButton);
        Seconds(0.2);
        Tap(c_ConfirmButton);
    }

    std::map<std::string, Engine::PrefStore::Value> Store()
    {
        std::map<std::string, Engine::PrefStore::Value> all;
        for (const std::string& key : runtime.prefs().Keys())
            all[key] = *runtime.prefs().Get(key);
        return all;
    }
};

TEST_F(PrestigeReset, TheConfirmPressLeavesExactlyWhatTheKeyTableKeepsAndWritesOnlyThePrestigesOwnKeys)
{
    PlayARichRun();
    Tap(c_GoldCell);
    Seconds(0.2);
    Tap(c_PrestigeButton);
    Seconds(0.2);
    // Nothing moves but the presses: what the store holds before the confirm press is what
    // the run left.
    Engine::Time::SetTimeScale(0.0f);
    const auto before = Store();
    const float gold = std::get<float>(before.at("MS"));
    const float prestiges = before.contains("AA7") ? std::get<float>(before.at("AA7")) : 0.0f;
    Tap(c_ConfirmButton);
    ASSERT_TRUE(players().IsProgressBeingReset);
    const auto after = Store();

    const std::size_t kinds = Get<BallManager>("BallManager").BallData.size();
    const auto slots = static_cast<std::size_t>(ModuleManager::CoinModuleLevelSize());
    // The prestige's report to its achievement reaches that ladder's first target (one
    // prestige), whose banner flag is saved as it shows.
    const std::set<std::string> written = {"MS", "MSS", "CT", "BUOD", "AA7", "AC7"};
    std::set<std::string> rowsSeen;
    for (const auto& [key, value] : before) {
        SCOPED_TRACE(key);
        const SavedKey* row = SavedKeys::Find(key);
        if (row == nullptr)
            continue; // a display option: no part of the run
        rowsSeen.insert(row->Name(0));
        bool deleted = row->DeletedByRunReset(true);
        if (deleted && row->PerItem) {
            const std::size_t count = row->Prefix == SavedKeys::CoinModuleLevel.row().Prefix ? slots : kinds;
            deleted = std::stoul(key.substr(row->Prefix.size(), key.size() - row->Prefix.size() - row->Suffix.size())) < count;
        }
        if (deleted) {
            EXPECT_EQ(after.count(key), 0u) << "deleted by the prestige";
        } else if (!written.contains(key)) {
            ASSERT_TRUE(after.contains(key)) << "kept";
            EXPECT_EQ(after.at(key), value) << "kept unchanged";
        }
    }
    EXPECT_EQ(rowsSeen.size(), SavedKeys::Table().size()) << "the run held a key of every row";
    for (const auto& [key, value] : after)
        EXPECT_TRUE(before.contains(key) || written.contains(key)) << key << " written by the prestige";

    EXPECT_EQ(after.at("MS"), Engine::PrefStore::Value{gold + 3.0f}) << "the stored gold moved into gold";
    EXPECT_EQ(after.at("MSS"), Engine::PrefStore::Value{0.0f});
    EXPECT_EQ(after.at("AA7"), Engine::PrefStore::Value{prestiges + 1.0f});
    const auto order = std::get<std::int32_t>(after.at("BUOD"));
    EXPECT_GE(order, 0);
    EXPECT_LT(order, static_cast<std::int32_t>(Get<BallManager>("BallManager").BallUnlockOrderDatas.size()));
    EXPECT_TRUE(after.contains("CT"));
    EXPECT_EQ(resources().MoneyValue, 0.0f) << "the coins in memory go with the run";
    EXPECT_EQ(Get<AdOfferManager>("AdOfferManager").OffersDismissed, 1) << "the ad offer on show is dismissed";
    Engine::Time::SetTimeScale(1.0f);
}

TEST_F(PrestigeReset, TheGameReloadsOneSecondAfterTheConfirmPressIntoANewRun)
{
    struct Case {
        bool reducedMotion;
    };
    for (const Case c : {Case{false}, Case{true}}) {
        SCOPED_TRACE(c.reducedMotion ? "reduced motion" : "full motion");
        runtime.prefs().DeleteAll();
        runtime.prefs().SetInt("OPTREDUCEDMOTION", c.reducedMotion ? 1 : 0);
        PlayARichRun();
        ASSERT_EQ(DisplaySettings::Current().ReducedMotion, c.reducedMotion);
        const float gold = resources().GoldValue;
        const float stored = resources().GoldStorageValue;
        const float fragments = resources().PrestigeFragments;
        const float requirement = resources().FragmentsToPrestige;
        ASSERT_EQ(players().PlayerLevel, 3.0f);
        ASSERT_EQ(SavedFloat("PL"), 3.0f);
        ASSERT_GT(fragments, 0.0f);

        Prestige();
        PlayerManager* ending = &players();
        Engine::GameObject& image = Object("UI/ResetImage");
        EXPECT_TRUE(image.activeSelf());
        // Its swell has just begun (at once complete with reduced motion).
        if (c.reducedMotion)
            EXPECT_EQ(image.transform().localScale().x, 5.0f);
        else
            EXPECT_LT(image.transform().localScale().x, 0.5f);
        Seconds(0.5);
        EXPECT_EQ(&players(), ending) << "the ending run plays on for a second";
        if (!c.reducedMotion) {
            EXPECT_GT(image.transform().localScale().x, 0.0f);
            EXPECT_LT(image.transform().localScale().x, 5.0f);
        }
        Seconds(0.45);
        EXPECT_EQ(&players(), ending);
        Seconds(0.1);

        // A new scene: every manager built again from the store, the next run at its start.
        ASSERT_FALSE(players().IsProgressBeingReset) << "the scene was not built again";
        EXPECT_FALSE(Object("UI/ResetImage").activeSelf());
        EXPECT_EQ(resources().MoneyValue, 0.0f);
        EXPECT_EQ(Get<LevelManager>("LevelManager").Level, 1);
        EXPECT_EQ(Get<BallManager>("BallManager").UnlockedBalls, 1);
        EXPECT_EQ(Get<BallManager>("BallManager").CalculateBallCount(), 0.0f);
        EXPECT_EQ(resources().GoldValue, gold + stored);
        EXPECT_EQ(resources().GoldStorageValue, 0.0f);
        // The player level starts again; the fragments gathered carry over onto a bar
        // longer by the fragments of each gold gained.
        EXPECT_EQ(Saved("PL"), std::nullopt);
        EXPECT_EQ(players().PlayerLevel, 1.0f);
        EXPECT_EQ(resources().PrestigeFragments, fragments);
        EXPECT_EQ(SavedFloat("PLC"), fragments);
        EXPECT_EQ(resources().FragmentsToPrestige, requirement + 2.0f * stored);
        ui().HideAllPopups();
        Seconds(0.2);
        Tap(c_GoldCell);
        Seconds(0.2);
        EXPECT_FLOAT_EQ(Get<Engine::ProgressBar>(std::string(c_Popup) + "/PrestigeFragmentsSlider").value(),
                        fragments / (requirement + 2.0f * stored));
    }
}

// The reset has deleted the run's keys a second before the reload: a level cleared, coins
// earned or a player level gained in that second must not write them again, and no press
// reaches the interface or the field.
TEST_F(PrestigeReset, InTheResetImagesSecondNothingOfTheEndingRunIsSavedAndNothingCanBePressed)
{
    PlayARichRun();
    Prestige();
    Seconds(0.2);
    Get<LevelManager>("LevelManager").LevelUP();
    resources().AddMoney(5000.0f, true);
    players().PlayerLevelUp();
    for (const char* key : {"Level", "MB", "MTR", "PL"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(Saved(key), std::nullopt);
    }

    Engine::UISystem* interface = Engine::UISystem::Find(runtime.scene());
    ASSERT_NE(interface, nullptr);
    for (const char* path : {c_GoldCell, "UI/BottomBar/ScreenButton0", "PlayField"}) {
        SCOPED_TRACE(path);
        const Engine::Vector2 at = std::string(path) == "PlayField" ? Engine::Vector2{c_Window.x / 2, c_Window.y / 2}
                                                                     : WindowPoint(path);
        const Engine::GameObject* hit = interface->Raycast(at);
        ASSERT_NE(hit, nullptr);
        EXPECT_EQ(hit->name(), "InputBlocker");
    }
    Tap(c_GoldCell);
    Tap("UI/BottomBar/ScreenButton0");
    Seconds(0.1);
    EXPECT_FALSE(Shown(c_Popup));
    EXPECT_FALSE(ui().m_ActiveScreen[0]) << "the ball screen stays shut";

    Seconds(0.8);
    ASSERT_FALSE(players().IsProgressBeingReset);
    EXPECT_EQ(Get<LevelManager>("LevelManager").Level, 1);
    EXPECT_EQ(resources().MoneyValue, 0.0f);
    EXPECT_EQ(players().PlayerLevel, 1.0f);
    EXPECT_FALSE(Object("UI/InputBlocker").activeSelf()) << "the new run takes presses again";
}

TEST_F(PrestigeReset, ScriptsStoreGoldThroughTheDeveloperOperation)
{
    Start();
    struct Case {
        std::vector<std::string> args;
        bool ok;
        float storage; // afterwards
    };
    const Case cases[] = {{{"3"}, true, 3.0f},  {{"1"}, true, 4.0f},       {{"0"}, false, 4.0f},
                          {{"x"}, false, 4.0f}, {{"1001"}, false, 4.0f},   {{}, false, 4.0f},
                          {{"2", "2"}, false, 4.0f}, {{"2.5"}, false, 4.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.empty() ? std::string("no argument") : c.args[0]);
        const Engine::DevCommandResult result = Engine::DevCommands::Call("DebugAddGoldStorage", c.args);
        EXPECT_EQ(result.ok, c.ok) << result.text;
        EXPECT_EQ(resources().GoldStorageValue, c.storage);
        EXPECT_EQ(SavedFloat("MSS"), c.storage);
    }
}
