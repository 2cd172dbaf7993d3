// The key table against a real stretch of play: the autoplayer plays the shipped game
// (seeded, on a clock that only the frames move) through purchases of every kind, claims,
// cards and a prestige with its reload, and at the end every key the store holds is a row
// of the saved-state table (SavedKeys) under that row's type, or a key of the display
// options (OptionKeys, the interface's own small table). The engine and the platform
// services write no key of their own in a headless game, so none is allowed here.
#include "app/AutoPlayer.h"
#include "economy/PlayerManager.h"
#include "foundation/OptionKeys.h"
#include "foundation/SavedKeys.h"
#include "platform/GameObject.h"
#include "platform/PrefStore.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "scene/GameScene.h"
#include "support/GameSceneSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

using App::AutoPlayer;

namespace {
SavedKey::e_Type TypeOf(const Engine::PrefStore::Value& value)
{
    if (std::holds_alternative<std::int32_t>(value))
        return SavedKey::e_Type::Int;
    if (std::holds_alternative<float>(value))
        return SavedKey::e_Type::Float;
    return SavedKey::e_Type::String;
}
} // namespace

TEST(SavedKeysAfterPlay, AnAutoplayedGameWithAPrestigeSavesOnlyKeysOfTheTablesUnderTheirTypes)
{
    Engine::Runtime runtime(TestSupport::HeadlessOptions(21));
    runtime.prefs().SetFloat("MB", 5e4f);
    runtime.prefs().SetFloat("MP", 3000.0f);
    runtime.prefs().SetFloat("MSS", 6.0f); // gold in storage: a prestige pays
    ASSERT_TRUE(TestSupport::StartShippedGame(runtime));
    AutoPlayer player({.prestigeRule = {.incomeGain = 0.5f, .paceWindow = 4.0, .slowShare = 0.1}});
    double now = AutoPlayer::c_FirstDecision;
    auto tick = [&] {
        player.Decide(runtime.scene(), now);
        for (int i = 0; i < 30; ++i)
            runtime.Frame(1.0 / 60.0);
        now += AutoPlayer::c_DecisionInterval;
    };
    while (player.tally().prestiges == 0 && now < 60.0)
        tick();
    ASSERT_EQ(player.tally().prestiges, 1) << "the stretch of play includes a prestige";
    for (int i = 0; i < 200; ++i)
        tick(); // the reload and a stretch of the next run
    EXPECT_FALSE(TestSupport::Find<PlayerManager>(runtime, "PlayerManager").IsProgressBeingReset);
    EXPECT_GT(player.tally().cardDraws, 0);
    runtime.Quit();

    const Engine::PrefStore& prefs = runtime.prefs();
    for (const std::string& key : prefs.Keys()) {
        SCOPED_TRACE(key);
        const SavedKey* row = SavedKeys::Find(key);
        if (row == nullptr)
            row = OptionKeys::Find(key);
        ASSERT_NE(row, nullptr) << "a key of neither table";
        EXPECT_EQ(TypeOf(*prefs.Get(key)), row->Type);
    }
    // What the play reached, beyond a plain run: without these the check proves little.
    for (const SavedKey* reached : {&SavedKeys::Gold.row(), &SavedKeys::CoinModuleLevel.row(), &SavedKeys::GemModuleLevel.row(),
                                    &SavedKeys::CardLevel.row(), &SavedKeys::CardEquipped.row(),
                                    &SavedKeys::CardsPurchased.row(), &SavedKeys::TimePlayed.row(),
                                    &SavedKeys::LastSaveTime.row()}) {
        bool found = false;
        for (const std::string& key : prefs.Keys())
            found = found || reached->Matches(key);
        EXPECT_TRUE(found) << reached->Name(0);
    }
}
