// The mana pool in the running scene: full at start with its display, and refilling by its
// rate in scaled time after its capacity rises.
#include "platform/ui/ProgressBar.h"
#include "platform/ui/TextLabel.h"

#include "support/SkillSceneSupport.h"

#include <gtest/gtest.h>

using namespace Engine;
using TestSupport::SkillScene;

// A full pool of 50 at 2.5 a second whose capacity rises to 100 refills in 20 s, the bar
// moving from 0.5 to 1, the labels reading "100" and "2.5/s"; the last step overshoots the
// capacity by less than one frame's refill.
TEST(Mana, RefillsToARaisedCapacityByItsRate)
{
    const GameContent content = TestSupport::SkillContent({30, 25, 20, 15, 10}, 50.0f, 2.5f);
    SkillScene game(content);
    ManaManager& mana = game.mana();
    EXPECT_FLOAT_EQ(mana.CurrentMana, 50.0f);
    EXPECT_FLOAT_EQ(mana.m_Slider->value(), 1.0f);
    EXPECT_EQ(mana.m_ManaPoolText->text(), "50");
    EXPECT_EQ(mana.m_ManaRechargeRateText->text(), "2.5/s");

    StatEffect raise{StatEffect::e_StatType::ManaCapacity, StatEffect::e_Cal::Add, 50.0f};
    ModifierManager::AddEffect(raise);
    game.runtime.Frame(SkillScene::c_Frame);
    EXPECT_NEAR(mana.m_Slider->value(), 0.5f, 0.01f);
    EXPECT_EQ(mana.m_ManaPoolText->text(), "100");

    const double refill = game.Until([&] { return mana.CurrentMana >= 100.0f; }, 30.0);
    EXPECT_NEAR(refill, 20.0, 2 * SkillScene::c_Frame);
    EXPECT_LT(mana.CurrentMana, 100.0f + 2.5f * static_cast<float>(SkillScene::c_Frame) + 1e-3f);
    EXPECT_GE(mana.m_Slider->value(), 1.0f);
    EXPECT_EQ(mana.m_ManaRechargeRateText->text(), "2.5/s");
    game.Run(1.0);
    EXPECT_LT(mana.CurrentMana, 100.0f + 2.5f * static_cast<float>(SkillScene::c_Frame) + 1e-3f);
    ModifierManager::RemoveEffect(raise);
}

// The refill follows the time scale: five times as fast at scale 5.
TEST(Mana, RefillsInScaledTime)
{
    const GameContent content = TestSupport::SkillContent({30, 25, 20, 15, 10}, 50.0f, 2.5f);
    SkillScene game(content);
    StatEffect raise{StatEffect::e_StatType::ManaCapacity, StatEffect::e_Cal::Add, 50.0f};
    ModifierManager::AddEffect(raise);
    Time::SetTimeScale(5.0f);
    const double refill = game.Until([&] { return game.mana().CurrentMana >= 100.0f; }, 30.0);
    EXPECT_NEAR(refill, 4.0, 2 * SkillScene::c_Frame);
    ModifierManager::RemoveEffect(raise);
}
