// The whole interface of the shipped scene keeps its words on their panels: the status bar
// at the widest amounts each cell shows, and every label the scene shows after its start.
#include "support/GameSceneSupport.h"
#include "support/LabelBoundsSupport.h"

#include "economy/ResourceManager.h"
#include "interface/DisplayOptions.h"
#include "interface/Popup.h"
#include "platform/Ease.h"
#include "platform/ui/TextLabel.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

namespace {
std::unique_ptr<Engine::Runtime> MakeRuntime() { return std::make_unique<Engine::Runtime>(TestSupport::HeadlessOptions(1)); }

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
    TestSupport::ForEachFont(MakeRuntime, [&](Engine::Runtime& runtime) {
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
    });
}

// Whatever the scene shows a few seconds into a new game, with balls flying and floating
// texts up: the developer panel of development builds included.
TEST(LabelBoundsScene, EveryLabelOfTheSceneStaysInsideAfterItsStart)
{
    TestSupport::ForEachFont(MakeRuntime, [&](Engine::Runtime& runtime) {
    ASSERT_TRUE(TestSupport::StartShippedGame(runtime));
    for (int i = 0; i < 120; ++i)
        runtime.Frame(1.0 / 60.0);
    TestSupport::ExpectAllLabelsInside(runtime.scene(), "UI");
    });
}

// Every popup open at once, at rest after its pop: each keeps its words on its own panel.
TEST(LabelBoundsScene, EveryPopupKeepsItsLabelsInside)
{
    TestSupport::ForEachFont(MakeRuntime, [&](Engine::Runtime& runtime) {
    ASSERT_TRUE(TestSupport::StartShippedGame(runtime));
    auto& ui = TestSupport::Find<UIManager>(runtime, "UIManager");
    for (int type = 0; type <= static_cast<int>(Popup::PopupType::Offline_Income); ++type)
        ui.ShowPopup(type);
    ui.ShowPrestigeConfirmation();
    ui.ShowSoftResetConfirmation();
    ui.ShowDailyRewardPopup();
    ui.ShowGemPurchasePopup(99999.0f);
    for (Engine::GameObject* frame : {ui.m_PrestigePopup, ui.m_CardInfoPopup, ui.m_EquipSlotPopup})
        if (frame != nullptr)
            ui.OpenPopupPanel(frame, Engine::Ease::InQuad);
    for (int i = 0; i < 60; ++i)
        runtime.Frame(1.0 / 60.0);
    TestSupport::ExpectAllLabelsInside(runtime.scene(), "UI/Popups");
    });
}

// Each screen open in turn, each page of its tabs, and the ball screen's popups over it, at
// the smallest and the largest text size a player can choose: every label on its panel.
TEST(LabelBoundsScene, EveryScreenAndEveryPopupKeepsItsLabelsInsideAtEachTextSize)
{
    TestSupport::ForEachFont(MakeRuntime, [&](Engine::Runtime& runtime) {
    ASSERT_TRUE(TestSupport::StartShippedGame(runtime));
    auto& ui = TestSupport::Find<UIManager>(runtime, "UIManager");
    auto& options = TestSupport::Find<DisplayOptions>(runtime, "UI/DisplayOptions");
    const auto settle = [&] {
        for (int i = 0; i < 60; ++i)
            runtime.Frame(1.0 / 60.0);
    };
    for (const int percent : {100, 150}) {
        SCOPED_TRACE(testing::Message() << "text size " << percent << " %");
        options.SetTextScalePercent(percent);
        for (int screen = 0; screen < UIManager::c_ScreenCount; ++screen) {
            SCOPED_TRACE(testing::Message() << "screen " << screen);
            ui.FocusToScreen(screen);
            settle();
            TestSupport::ExpectAllLabelsInside(runtime.scene(), "UI/Screens");
            TestSupport::ExpectAllLabelsInside(runtime.scene(), "UI/BottomBar");
        }
        for (const auto location : {UIManager::e_ScreenType::Upgrade, UIManager::e_ScreenType::Player}) {
            ui.FocusToScreen(location == UIManager::e_ScreenType::Upgrade ? 2 : 4);
            settle();
            ui.TabSwitcher(1, location);
            settle();
            SCOPED_TRACE(testing::Message() << "second tab of screen " << static_cast<int>(location));
            TestSupport::ExpectAllLabelsInside(runtime.scene(), "UI/Screens");
        }
        ui.FocusToScreen(0);
        settle();
        ui.ShowUnlockBallPopup();
        for (int type = 0; type <= static_cast<int>(Popup::PopupType::Offline_Income); ++type)
            ui.ShowPopup(type);
        ui.ShowPrestigeConfirmation();
        ui.ShowSoftResetConfirmation();
        ui.ShowDailyRewardPopup();
        ui.ShowGemPurchasePopup(99999.0f);
        settle();
        TestSupport::ExpectAllLabelsInside(runtime.scene(), "UI/Popups");
        ui.HideAllPopups();
        ui.HideAllScreens();
        settle();
    }
    });
}
