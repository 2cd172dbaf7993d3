// The piggy bank over the real economy: a saved balance comes back, breaking the bank pays
// the starting amount and the balance as gems and empties it.
#include "economy/EconomyScene.h"
#include "rewards/PiggyBank.h"
#include "save/PlayerData.h"

#include <gtest/gtest.h>

using EconomyTest::EconomyScene;

TEST(PiggyBank, ASavedBalanceComesBackAndBreakingThePigPaysEverything)
{
    EconomyScene scene({{"PB", 12.0f}});
    auto& piggy = scene.runtime.scene().CreateObject("PiggyBank").AddComponent<PiggyBank>();
    piggy.m_ResourceManager = scene.resources;
    piggy.m_UIManager = scene.ui;
    piggy.StartGems = 60.0f;
    piggy.MaxGems = 300.0f;
    // The bank joins a running scene: a loader of its own reads its balance before it starts.
    scene.runtime.scene().BeginConstruction();
    scene.runtime.scene().CreateObject("PiggyBankData").AddComponent<PlayerData>().m_PiggyBank = &piggy;
    scene.runtime.scene().EndConstruction();
    scene.runtime.Frame(1.0 / 60.0);
    EXPECT_FLOAT_EQ(piggy.Balance, 12.0f);
    EXPECT_FLOAT_EQ(piggy.Total(), 72.0f);

    const float gems = scene.resources->GemValue;
    piggy.BreakBank();
    EXPECT_FLOAT_EQ(scene.resources->GemValue, gems + 72.0f);
    EXPECT_FLOAT_EQ(piggy.Balance, 0.0f);
    EXPECT_EQ(scene.Saved("PB"), 0.0f);
    piggy.AddGems(3);
    EXPECT_EQ(scene.Saved("PB"), 3.0f);
    EXPECT_EQ(piggy.LastNotice(), "+3<sprite=0>");
}
