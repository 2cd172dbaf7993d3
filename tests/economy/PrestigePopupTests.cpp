// The prestige popup and the hint of gold stored, in the shipped game: the popup opens from
// the status bar's gold cell, reads the bonus of the gold owned, the gold in storage and the
// fragment bar, and lets the player on to the confirmation only with gold stored; each gold
// that reaches the storage greets the player until the popup was once opened with gold in it.
#include "economy/PrestigeGame.h"

#include "interface/Popup.h"
#include "platform/ui/Markup.h"
#include "platform/ui/ProgressBar.h"
#include "tutorial/Tutorial.h"

#include <gtest/gtest.h>

#include <cstdint>

using namespace PrestigeTest;

TEST_F(PrestigeGame, ThreeGoldAtTenPercentReadAsThirtyPercentAndRaiseCoinGainsByThatShare)
{
    runtime.prefs().SetFloat("MS", 3.0f);
    Start();
    ASSERT_EQ(players().IncomeBonusPerPrestigeItem, 10) << "the shipped bonus per gold";
    Tap(c_GoldCell);
    Seconds(0.2);
    ASSERT_TRUE(Shown(c_Popup));
    const std::string bonus = Text(std::string(c_Popup) + "/PrestigeIncomeBonus");
    EXPECT_EQ(bonus, "Current Bonus: <color=green> +30% </color> ");
    EXPECT_EQ(Engine::Markup::PlainText(bonus), "Current Bonus:  +30%  ");
    EXPECT_FLOAT_EQ(resources().CalculateCoinGain(100.0f), 130.0f);
}

TEST_F(PrestigeGame, ThePopupLeadsOnOnlyWithGoldStoredAndOnlyThenMarksTheHintSeen)
{
    struct Case {
        float storage;
        bool interactable;
        std::string storageText;
    };
    const Case cases[] = {{0.0f, false, "<color=green> +0"}, {1.0f, true, "<color=green> +1"},
                          {12.9f, true, "<color=green> +12"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.storage);
        runtime.prefs().DeleteAll();
        runtime.prefs().SetFloat("MSS", c.storage);
        Start();
        Tap(c_GoldCell);
        Seconds(0.2);
        ASSERT_TRUE(Shown(c_Popup));
        EXPECT_EQ(Get<Engine::Button>(c_PrestigeButton).IsInteractable(), c.interactable);
        EXPECT_EQ(Text(std::string(c_Popup) + "/GoldStorage/GoldStorageValue"), c.storageText);
        if (c.interactable)
            EXPECT_EQ(Saved("PRSTG"), Engine::PrefStore::Value{std::int32_t{1}});
        else
            EXPECT_EQ(Saved("PRSTG"), std::nullopt) << "opened with an empty storage";

        // A press on the disabled button leads nowhere; on the enabled one, to the confirmation.
        Tap(c_PrestigeButton);
        Seconds(0.2);
        EXPECT_EQ(Shown("UI/Popups/PrestigeConfirmation"), c.interactable);
    }
}

TEST_F(PrestigeGame, EachStoredGoldShowsTheGainedPopupAndHintUntilThePopupIsOpenedWithGoldStored)
{
    Start();
    auto& tutorial = Get<Tutorial>("Tutorial");
    float stored = 0.0f;
    const auto storeOneGold = [&] {
        tutorial.HintRequests.clear();
        ResourceManager& r = resources();
        while (r.GoldStorageValue == stored)
            r.PrestigeProgress();
        stored = r.GoldStorageValue;
        Seconds(0.2);
    };
    // The first gold and the second: the popup and hint 8 each time.
    for (int gold = 1; gold <= 2; ++gold) {
        SCOPED_TRACE(gold);
        storeOneGold();
        EXPECT_EQ(stored, static_cast<float>(gold));
        EXPECT_TRUE(Shown(c_GainedPopup));
        EXPECT_EQ(Get<Popup>(c_GainedPopup).popupType, Popup::PopupType::Prestige_Gained);
        EXPECT_EQ(tutorial.HintRequests[PlayerManager::c_PrestigeHint], true);
        Tap(std::string(c_GainedPopup) + "/OkButton");
        Seconds(0.2);
        EXPECT_FALSE(Shown(c_GainedPopup));
    }
    // The player opens the prestige popup with gold stored: the hints are cleared and the
    // third gold comes quietly.
    Tap(c_GoldCell);
    Seconds(0.2);
    EXPECT_EQ(tutorial.HintRequests[PlayerManager::c_PrestigeHint], false) << "the popup hides every hint";
    ui().HideAllPopups();
    Seconds(0.2);
    storeOneGold();
    EXPECT_EQ(stored, 3.0f);
    EXPECT_FALSE(Shown(c_GainedPopup));
    EXPECT_EQ(tutorial.HintRequests.count(PlayerManager::c_PrestigeHint), 0u);
}

TEST_F(PrestigeGame, TheFragmentBarShowsTheFragmentsGatheredOfTheRunsRequirement)
{
    runtime.prefs().SetFloat("PLC", 4.0f);
    runtime.prefs().SetFloat("MS", 5.0f);
    Start();
    ASSERT_EQ(resources().FragmentsToPrestige, 20.0f) << "10 and 2 more for each of 5 gold";
    Tap(c_GoldCell);
    Seconds(0.2);
    auto& bar = Get<Engine::ProgressBar>(std::string(c_Popup) + "/PrestigeFragmentsSlider");
    EXPECT_FLOAT_EQ(bar.value(), 0.2f);
    // The fill reaches a fifth of the track.
    EXPECT_FLOAT_EQ(Engine::UIRect::Of(Object(std::string(c_Popup) + "/PrestigeFragmentsSlider/Fill")).anchorMax().x, 0.2f);
}
