// The ball panels in the shipped game: what each upgrade panel shows and lets the player
// buy (prices, "Max", levels, values with their bonus, which buttons can be pressed and the
// badges they count), the unlock panel and its popup, the information popup opened from
// either kind of panel, the announcement of a new kind and the list's order.
#include "support/BallScreenSupport.h"

#include "content/BallData.h"
#include "foundation/ModifierManager.h"
#include "foundation/StatEffect.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/Image.h"
#include "roster/BallUnlockUI.h"
#include "roster/GUIBall.h"
#include "roster/Popup_BallInfo.h"
#include "roster/Popup_BallUnlocked.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using TestSupport::BallScreenGame;

namespace {

// Counts the badges the panels raise on the ball screen's button and passes every call on
// to the real interface manager.
class BadgeCounter final : public IUIManager {
public:
    // The counter borrows the real manager and does not own it, so the game that supplies it must
    // outlive the counter.
    explicit BadgeCounter(UIManager& ui) : m_UI(ui) {}
    // A running total that nothing here sets back, so a test compares it with an earlier reading
    // to see what one refresh added.
    int ballScreenBadges = 0;

    std::string FormatNumber(float value, bool displayDecimals, int numberOfDecimals) const override
    {
        return m_UI.FormatNumber(value, displayDecimals, numberOfDecimals);
    }
    NumberFormatter& formatter() override { return m_UI.formatter(); }
    void UpdateResources() override { m_UI.UpdateResources(); }
    void UpdateBallUI() override { m_UI.UpdateBallUI(); }
    void UpdateSpecificBallCount(int id) override { m_UI.UpdateSpecificBallCount(id); }
    void UpdateButtonNotifications(int id, bool clearCounters) override
    {
        // Only raises for button 0 count. A call with clearCounters set wipes a badge instead of
        // raising one, so it is left out, as are the other screens' buttons.
        if (id == 0 && !clearCounters)
            ++ballScreenBadges;
        // Forwarded whether or not it was counted, so the game's own badges stay as they would be
        // without the counter.
        m_UI.UpdateButtonNotifications(id, clearCounters);
    }
    void HideAllScreens() override { m_UI.HideAllScreens(); }
    bool IsScreenShowing(int id) const override { return m_UI.IsScreenShowing(id); }
    void HideAllPopups() override { m_UI.HideAllPopups(); }
    void DimEverything(bool isEnabled) override { m_UI.DimEverything(isEnabled); }
    void ShowPopup(int type) override { m_UI.ShowPopup(type); }
    void BlockAllInput(bool isBlocked) override { m_UI.BlockAllInput(isBlocked); }
    void ShowCardInfoPopup(const CardData& card, int lvl, bool discovered) override
    {
        m_UI.ShowCardInfoPopup(card, lvl, discovered);
    }
    Engine::Sprite SetCardRarityFrame(int rarity) const override { return m_UI.SetCardRarityFrame(rarity); }
    void ShowEquipSlotPurchase(int id) override { m_UI.ShowEquipSlotPurchase(id); }
    void UpdateCardEquipScreen() override { m_UI.UpdateCardEquipScreen(); }
    std::string FormatModifiers(float value) const override { return m_UI.FormatModifiers(value); }
    void SpawnFloatingText(const std::string& text, Engine::Transform* position, FloatingTextStyle::e_Style style) override
    {
        m_UI.SpawnFloatingText(text, position, style);
    }

private:
    UIManager& m_UI;
};

} // namespace

TEST(BallPanels, AKindWithNoBallInPlayCanBeSummonedButNotUpgraded)
{
    BallScreenGame game;
    game.Start();
    // Level 0 means that no ball of this kind is in play. The speed and damage checks below depend
    // on it: with a ball out, a million coins would enable both buttons.
    ASSERT_EQ(game.roster().SpawnLevel[0], 0);
    game.SetCoins(1e6f);
    BallUpgradeUI& panel = game.panel(0);
    // The expected text comes from the roster's own price and the game's formatter, so the test
    // survives a change of prices in the content.
    EXPECT_EQ(panel.m_BallCost->text(), game.ui().FormatNumber(game.roster().CalculateSpawnUpgradeCost(0), false, 2));
    EXPECT_TRUE(panel.m_SpawnButton->interactable());
    EXPECT_FALSE(panel.m_SpeedButton->interactable()) << "no ball of the kind flies yet";
    EXPECT_FALSE(panel.m_DamageButton->interactable());
    // Their prices still show.
    EXPECT_EQ(panel.m_BallSpeedCost->text(), game.ui().FormatNumber(game.roster().CalculateSpeedUpgradeCost(0), false, 2));
    EXPECT_EQ(panel.m_BallDamageCost->text(), game.ui().FormatNumber(game.roster().CalculateDamageUpgradeCost(0), false, 2));
    // The summon level is a bare count of balls and starts at 0, while the two upgrade levels
    // carry the LVL prefix and start at 1.
    EXPECT_EQ(panel.m_SpawnLevel->text(), "0");
    EXPECT_EQ(panel.m_SpeedLevel->text(), "LVL 1");
    EXPECT_EQ(panel.m_DamageLevel->text(), "LVL 1");

    // The ball count has not changed, so the coins alone must turn the button off. Setting them
    // also refreshes the panel; the test makes no call for that.
    game.SetCoins(0.0f);
    EXPECT_FALSE(panel.m_SpawnButton->interactable()) << "too few coins";
}

TEST(BallPanels, CoinsEarnedOpenTheSummonThatWasOutOfReach)
{
    BallScreenGame game;
    game.Start();
    BallUpgradeUI& panel = game.panel(0);
    // Guards the premise: if a new game could already afford the first ball, the check after the
    // earning would prove nothing.
    ASSERT_FALSE(panel.m_SpawnButton->interactable());
    // No explicit refresh: earning the coins refreshes the ball screen.
    game.resources().AddMoney(game.roster().CalculateSpawnUpgradeCost(0), false);
    EXPECT_TRUE(panel.m_SpawnButton->interactable());
    // The purchase has to refresh the panel too: the button goes off and the level goes from 0 to
    // 1 without a refresh call from the test.
    game.roster().PurchaseBall(0);
    EXPECT_FALSE(panel.m_SpawnButton->interactable()) << "the coins went on the ball";
    EXPECT_EQ(panel.m_SpawnLevel->text(), "1");
}

TEST(BallPanels, AtTheBallCapEverySummonReadsMaxAndIsDisabled)
{
    BallScreenGame game;
    game.Start();
    auto& roster = game.roster();
    // Unlocking comes before the cap is filled. It leaves each kind with a ball in play, which the
    // speed buttons checked in the loop need, and those balls take up room under the cap.
    roster.DebugUnlockAllBalls();
    const int cap = static_cast<int>(roster.maxBalls().CalculatedValue);
    // Fills only the room that is left: with a cap of 20 and 8 balls already out, 12 more are
    // spawned, all of kind 0.
    roster.DebugSpawnBalls(0, cap - roster.SavedBallCount());
    ASSERT_EQ(roster.SavedBallCount(), cap);
    // Plenty of coins, so a disabled summon can only come from the cap and not from its price.
    game.SetCoins(1e9f);
    for (std::size_t id = 0; id < roster.BallData.size(); ++id) {
        SCOPED_TRACE(roster.BallData[id]->BallName);
        BallUpgradeUI& panel = game.panel(static_cast<int>(id));
        EXPECT_EQ(panel.m_BallCost->text(), "Max");
        EXPECT_FALSE(panel.m_SpawnButton->interactable());
        EXPECT_TRUE(panel.m_SpeedButton->interactable()) << "upgrades go on at the cap";
    }
}

TEST(BallPanels, ASpeedAtTheTopLevelReadsMaxWhileTheDamageStaysOnSale)
{
    BallScreenGame game;
    const int top = static_cast<int>(TestSupport::ShippedContent().Roster.MaxBallUpgradeLevel);
    // Saved values are read at the start, so they are written before it. The one ball matters:
    // without it both upgrade buttons would be off for want of a ball, and the disabled speed
    // button would say nothing about the top level.
    game.runtime.prefs().SetInt("B0SPWN", 1);
    game.runtime.prefs().SetInt("B0SPD", top);
    game.Start();
    game.SetCoins(1e9f);
    BallUpgradeUI& panel = game.panel(0);
    EXPECT_EQ(panel.m_SpeedLevel->text(), "LVL " + std::to_string(top));
    EXPECT_EQ(panel.m_BallSpeedCost->text(), "Max");
    EXPECT_FALSE(panel.m_SpeedButton->interactable());
    // The top level is held per stat: speed at its limit must not close the damage, which is still
    // at its first level.
    EXPECT_NE(panel.m_BallDamageCost->text(), "Max");
    EXPECT_TRUE(panel.m_DamageButton->interactable());
}

TEST(BallPanels, AValueShowsItsBonusInGreenAfterTheBase)
{
    BallScreenGame game;
    game.Start();
    BallUpgradeUI& panel = game.panel(0);
    struct Case {
        float base, calculated;
        const char* shown;
    };
    // The bonus is the calculated value less the base, shown only when it is above zero: 2 to 2.5
    // gives +0.5 and 6.5 to 7.25 gives +0.75, while an equal or lower value leaves the base alone.
    // A reduction is therefore not shown.
    for (const Case& c : {Case{2.0f, 2.5f, "2<color=green>(+0.5)</color>"}, Case{2.0f, 2.0f, "2"},
                          Case{2.0f, 1.5f, "2"}, Case{6.5f, 7.25f, "6.5<color=green>(+0.75)</color>"}})
        EXPECT_EQ(panel.ValueWithBonus(c.base, c.calculated), c.shown) << c.base << " -> " << c.calculated;

    // A speed bonus reaches the panel's speed; no damage bonus, so the damage reads alone.
    static StatEffect faster{StatEffect::e_StatType::SpeedAll, StatEffect::e_Cal::Add, 0.5f};
    // Effects are registered through static calls rather than on this game, so the same effect is
    // taken off at the end and does not stay behind for the tests that follow.
    ModifierManager::AddEffect(faster);
    // The new effect reaches the balls through this recalculation, and the panel's texts are read
    // straight after it.
    game.roster().CalculateBallStats();
    const float speed = TestSupport::ShippedContent().Balls[0].Speed;
    const std::string base = game.ui().formatter().FormatBallUpgrades(speed);
    EXPECT_EQ(panel.m_SpeedValue->text(), base + "<color=green>(+0.5)</color>");
    EXPECT_EQ(panel.m_DamageValue->text(), game.ui().formatter().FormatBallUpgrades(TestSupport::ShippedContent().Balls[0].Damage));
    ModifierManager::RemoveEffect(faster);
}

TEST(BallPanels, EveryPurchasableButtonCountsABadgeOnEachRefresh)
{
    BallScreenGame game;
    game.Start();
    game.SetCoins(1e6f);
    game.roster().PurchaseBall(0); // one ball: all three of its buttons can be bought
    BadgeCounter counter(game.ui());
    // The panels are redirected only after the purchase, so the refreshes it caused are not in the
    // count, which starts from 0.
    for (BallUpgradeUI* panel : game.ui().BallUpgradeUIArray)
        panel->m_UIManager = &counter;

    // Setting the coins sets off one refresh, the first that the counter sees: summon, speed and
    // damage of kind 0 give 3. The kinds still locked add nothing.
    game.SetCoins(1e6f);
    EXPECT_EQ(counter.ballScreenBadges, 3);
    // Nothing is remembered between refreshes: the same three buttons are counted again, 3 + 3 =
    // 6.
    game.ui().UpdateBallUI();
    EXPECT_EQ(counter.ballScreenBadges, 6) << "each refresh counts again";
    const int before = counter.ballScreenBadges;
    game.SetCoins(0.0f);
    EXPECT_EQ(counter.ballScreenBadges, before) << "nothing affordable counts nothing";
}

TEST(BallPanels, InfoFromAChoiceOffersTheUnlockAndFromAnUpgradePanelTheRemoval)
{
    BallScreenGame game;
    game.Start();
    game.SetCoins(1e6f);
    auto& roster = game.roster();
    auto* info = game.Object("UI/Popups/BallInfoPopup").GetComponent<Popup_BallInfo>();
    ASSERT_NE(info, nullptr);
    BallUnlockUI& choice = *roster.m_BallUnlockUI.at(0);

    choice.ShowBallInfo();
    EXPECT_TRUE(info->gameObject().activeSelf());
    EXPECT_TRUE(info->m_UnlockButtonObject->activeSelf());
    EXPECT_FALSE(info->m_DestroyButtonObject->activeSelf()) << "a locked kind has nothing to remove";
    EXPECT_EQ(info->m_BallName->text(), choice.BallData->BallName);
    EXPECT_FALSE(choice.m_Focus->activeSelf()) << "the highlight goes once the info was seen";

    // The upgrade panel of a kind with no ball: neither button; with balls: the removal.
    game.panel(0).ShowBallInfo();
    EXPECT_FALSE(info->m_UnlockButtonObject->activeSelf());
    EXPECT_FALSE(info->m_DestroyButtonObject->activeSelf());
    // Two balls, so that one removal leaves one and the popup's count can be seen to change. The
    // coins set at the top pay for both.
    roster.PurchaseBall(0);
    roster.PurchaseBall(0);
    game.panel(0).ShowBallInfo();
    EXPECT_FALSE(info->m_UnlockButtonObject->activeSelf()) << "never both";
    EXPECT_TRUE(info->m_DestroyButtonObject->activeSelf());
    EXPECT_EQ(game.ui().m_NumberOfBalls->text(), "Count: 2x");
    EXPECT_EQ(info->m_BallDamageType->text(), "Physical");

    // Each press removes one more ball; the count follows.
    info->m_DestroyButton->onClick.Invoke();
    // One press takes the count from 2 to 1, and the text follows while the popup stays open; it
    // is not opened again.
    EXPECT_EQ(roster.SpawnLevel[0], 1);
    EXPECT_EQ(game.ui().m_NumberOfBalls->text(), "Count: 1x");
}

TEST(BallPanels, TheUnlockPanelGoesOnceEveryKindIsUnlocked)
{
    BallScreenGame game;
    game.Start();
    EXPECT_TRUE(game.ui().BallUnlockObject->activeSelf());
    EXPECT_EQ(game.ui().m_BallPurchasePrice->text(),
              game.ui().FormatNumber(game.roster().CalculateUnlockCost(), false, 2));
    game.roster().DebugUnlockAllBalls();
    EXPECT_FALSE(game.ui().BallUnlockObject->activeSelf());
    // The text reads as balls in play over the cap. Both sides are asked for after the unlocking,
    // because that changes the number of balls.
    EXPECT_EQ(game.ui().m_BallCountText->text(),
              std::to_string(game.roster().SavedBallCount()) + " / " +
                  game.ui().formatter().General(game.roster().maxBalls().CalculatedValue));
}

TEST(BallPanels, TheUnlockPopupOpensOnlyWithTheCoinsAndRoomForTheNewBall)
{
    struct Case {
        const char* name;
        float coinsOverPrice; // coins = price + this
        bool capFull;
        bool opens;
        std::vector<std::string> texts;
    };
    // The second case fails both conditions and expects only the coin message, which fixes the
    // order: coins are checked before room. The first case fixes the edge: at a price of 500, 500
    // coins open the popup and 499 do not.
    const Case cases[] = {
        {"exactly the price, room", 0.0f, false, true, {}},
        {"too few coins, no room", -1.0f, true, false, {"Not enough Coins"}},
        {"too few coins, room", -1.0f, false, false, {"Not enough Coins"}},
        {"the coins, no room", 0.0f, true, false, {"Upgrade Max Orb Capacity"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh game for each case, so that no message, ball or open popup carries over into the
        // next.
        BallScreenGame game;
        game.Start();
        auto& roster = game.roster();
        // The whole cap is spawned with nothing subtracted, since a new game has no balls in play
        // yet.
        if (c.capFull)
            roster.DebugSpawnBalls(0, static_cast<int>(roster.maxBalls().CalculatedValue));
        game.SetCoins(roster.CalculateUnlockCost() + c.coinsOverPrice);
        game.ui().ShowUnlockBallPopup();
        // Gives the opening animation time to end; the scale check below expects the popup at its
        // full size.
        game.Frames(10);
        EXPECT_EQ(game.ui().m_BallUnlockPopup->activeSelf(), c.opens);
        if (c.opens) {
            EXPECT_FLOAT_EQ(game.ui().m_BallUnlockPopup->transform().localScale().x, 1.0f);
        }
        // The whole list is compared, so a second message, or any message beside an opened popup,
        // fails the case as well.
        EXPECT_EQ(game.FloatingTexts(), c.texts);
    }
}

TEST(BallPanels, AChoiceUnlocksItsKindAndAnnouncesIt)
{
    BallScreenGame game;
    game.Start();
    auto& roster = game.roster();
    game.SetCoins(roster.CalculateUnlockCost());
    BallUnlockUI& choice = *roster.m_BallUnlockUI.at(0);
    // The kind is kept apart from the slot because the unlock gives the slot another kind to
    // offer; read afterwards, choice.BallData would no longer be the one unlocked.
    const ::BallData* kind = choice.BallData;
    ASSERT_FALSE(roster.IsUnlocked[static_cast<std::size_t>(kind->BallID)]);

    choice.UnlockBall();
    game.Frames(12); // the popups' closing before the announcement is over by now
    EXPECT_TRUE(roster.IsUnlocked[static_cast<std::size_t>(kind->BallID)]);
    EXPECT_TRUE(game.panel(kind->BallID).gameObject().activeSelf()) << "its upgrade panel is shown";
    auto* announcement = game.Object("UI/Popups/BallUnlockedPopup").GetComponent<Popup_BallUnlocked>();
    ASSERT_NE(announcement, nullptr);
    EXPECT_TRUE(announcement->gameObject().activeSelf());
    EXPECT_EQ(announcement->m_GUIBall->m_BallName->text(), kind->BallName);
    EXPECT_NE(choice.BallData, kind) << "the slot offers the next locked kind";
}

TEST(BallPanels, TheListShowsTheUnlockedKindsInTheOrderTheyWereUnlocked)
{
    BallScreenGame game;
    game.Start();
    game.OpenBallScreen();
    auto& roster = game.roster();
    // Two kinds, the later id first.
    for (int id : {4, 1}) {
        // The price is asked for again before each unlock, and the coins are set anew because the
        // unlock before has spent them.
        game.SetCoins(roster.CalculateUnlockCost());
        roster.UnlockBall(id);
    }
    game.OpenBallScreen();
    // Height on the screen stands for place in the list: y grows upwards, so a larger value is
    // nearer the top.
    auto top = [&game](int id) { return game.panel(id).transform().position().y; };
    // Only the starting kind 0 and the two just unlocked may be visible. The check includes the
    // parents, so it needs the ball screen open.
    for (std::size_t id = 0; id < roster.BallData.size(); ++id)
        EXPECT_EQ(game.panel(static_cast<int>(id)).gameObject().activeInHierarchy(), id == 0 || id == 1 || id == 4) << id;
    // Kind 4 must stand above kind 1 because it was unlocked first; a list sorted by id would have
    // them the other way round.
    EXPECT_GT(top(0), top(4));
    EXPECT_GT(top(4), top(1));
    EXPECT_GT(top(1), game.ui().BallUnlockObject->transform().position().y) << "the unlock panel comes last";
}

TEST(BallPanels, HoldingABuyButtonKeepsBuyingAndAPressBuysOnce)
{
    BallScreenGame game;
    game.Start();
    game.OpenBallScreen();
    game.SetCoins(1e6f);
    auto& roster = game.roster();
    Engine::Button& summon = *game.panel(0).m_SpawnButton;

    // A press: down, up and the click in one go.
    summon.NotifyPointerDown();
    summon.NotifyPointerUp();
    summon.NotifyClick();
    // Three events but one purchase: if the pointer going down and the click each bought a ball,
    // the level would be 2.
    EXPECT_EQ(roster.SpawnLevel[0], 1);

    // A hold of a game second buys at once and then again and again; lifting the finger
    // buys nothing more.
    summon.NotifyPointerDown();
    game.Frames(60);
    // Takes off the ball bought by the single press, so a level of 6 here means that the hold
    // bought 5.
    const int held = roster.SpawnLevel[0] - 1;
    // A lower bound rather than an exact number, so the test does not depend on the precise pace
    // of the repeats.
    EXPECT_GE(held, 4);
    summon.NotifyPointerUp();
    // The click that follows a hold must not count as a press of its own, or one more ball would
    // be bought on release.
    summon.NotifyClick();
    // Half a second more, in which a repeat still running after the release would show up as extra
    // balls.
    game.Frames(30);
    EXPECT_EQ(roster.SpawnLevel[0] - 1, held);
}

// The choice panels show each kind with the mark it wears in play, so kinds offered side by
// side differ by more than their colour.
TEST(BallPanels, ChoicesShowEachKindWithItsMark)
{
    BallScreenGame game;
    game.Start();
    // One texture for each choice on show; hidden slots and slots without a kind are skipped in
    // the loop.
    std::vector<Engine::TextureId> pictures;
    for (const BallUnlockUI* choice : game.roster().m_BallUnlockUI) {
        if (!choice->gameObject().activeSelf() || choice->BallData == nullptr)
            continue;
        SCOPED_TRACE(choice->BallData->BallName);
        EXPECT_NE(choice->BallData->BallMark, "plain") << "the offered kinds carry marks in the shipped content";
        pictures.push_back(choice->m_BallImage->sprite().texture);
    }
    // With fewer than two pictures the comparison below would pass without comparing anything.
    ASSERT_GE(pictures.size(), 2u);
    // The search below finds only equal neighbours, so equal ids must first be brought together:
    // 7, 3, 7 becomes 3, 7, 7.
    std::sort(pictures.begin(), pictures.end());
    EXPECT_EQ(std::adjacent_find(pictures.begin(), pictures.end()), pictures.end()) << "two choices share a picture";
}
