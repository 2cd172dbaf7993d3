// The whole interface of the shipped scene keeps its words on their panels: the status bar
// at the widest amounts each cell shows, and every label the scene shows after its start.
#include "support/GameSceneSupport.h"
#include "support/LabelBoundsSupport.h"

#include "economy/ResourceManager.h"
#include "platform/ui/TextLabel.h"

#include <string>

#include <gtest/gtest.h>

namespace {
struct Amounts {
    float coins, gold, gems;
    int level;
};
} // namespace

TEST(LabelBoundsScene, TheStatusBarKeepsItsWidestAmountsInsideItsCells)
{
    // The widest of each suffix band, the gold and gems a long game reaches, the level
    // counter of a long game.
    const Amounts rows[] = {
        {0.0f, 0.0f, 0.0f, 1},
        {999.99f, 999.0f, 9999.0f, 99},
        {999990.0f, 999.0f, 99999.0f, 999},
        {999.99e9f, 999.0f, 99999.0f, 999},
        {888.88e15f, 888.0f, 88888.0f, 888},
        {338.88e36f, 999.0f, 99999.0f, 999},
    };
    Engine::Runtime runtime(TestSupport::HeadlessOptions(1));
    ASSERT_TRUE(TestSupport::StartShippedGame(runtime));
    auto& resources = TestSupport::Find<ResourceManager>(runtime, "ResourceManager");
    auto& ui = TestSupport::Find<UIManager>(runtime, "UIManager");
    for (const Amounts& row : rows) {
        SCOPED_TRACE(testing::Message() << "coins " << row.coins << ", gold " << row.gold << ", gems " << row.gems
                                        << ", level " << row.level);
        resources.MoneyValue = row.coins;
        resources.GoldValue = row.gold;
        resources.GemValue = row.gems;
        ui.UpdateResources();
        ui.LevelValue->SetText(std::to_string(row.level)); // as the level manager writes it
        runtime.Frame(1.0 / 60.0);
        TestSupport::ExpectAllLabelsInside(runtime.scene(), "UI/StatusBar");
    }
}

// Whatever the scene shows a few seconds into a new game, with balls flying and floating
// texts up: the developer panel of development builds included.
TEST(LabelBoundsScene, EveryLabelOfTheSceneStaysInsideAfterItsStart)
{
    Engine::Runtime runtime(TestSupport::HeadlessOptions(1));
    ASSERT_TRUE(TestSupport::StartShippedGame(runtime));
    for (int i = 0; i < 120; ++i)
        runtime.Frame(1.0 / 60.0);
    TestSupport::ExpectAllLabelsInside(runtime.scene(), "UI");
}
