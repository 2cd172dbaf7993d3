// The autoplayer buys what the ball panels sell: two seeded runs of the shipped game, one
// whose purchases are presses of the panels' buttons and one where the autoplayer decides,
// given the same coins at the same moments, end each purchase with the same coins, the same
// saved levels and coins and the same balls in play.
#include "app/AutoPlayer.h"

#include "support/BallScreenSupport.h"

#include "platform/ui/Button.h"
#include "roster/BallUnlockUI.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <variant>
#include <vector>

using App::AutoPlayer;
using Purchase = AutoPlayer::Purchase;
using TestSupport::BallScreenGame;

namespace {

constexpr int c_Rounds = 40;

// What a purchase left behind.
struct Outcome {
    Purchase purchase = Purchase::Summon;
    int kind = 0;
    float coins = 0.0f;
    std::string saved; // the roster's levels and the coins as the store holds them
    int balls = 0;
    bool operator==(const Outcome&) const = default;
};

std::string Saved(Engine::Runtime& runtime, std::size_t kinds)
{
    std::string text;
    auto add = [&](const std::string& key) {
        const auto value = runtime.prefs().Get(key);
        text += key + "=";
        if (!value)
            text += "-";
        else if (const auto* i = std::get_if<std::int32_t>(&*value))
            text += std::to_string(*i);
        else if (const auto* f = std::get_if<float>(&*value))
            text += std::to_string(*f);
        text += " ";
    };
    for (std::size_t id = 0; id < kinds; ++id)
        for (const char* level : {"SPWN", "SPD", "DMG"})
            add("B" + std::to_string(id) + level);
    add("MB");
    add("BP");
    return text;
}

// The least coins for which the autoplayer buys something now, and what it buys.
std::optional<AutoPlayer::Offer> NextPurchase(BallScreenGame& game, float* coins)
{
    const std::vector<AutoPlayer::Offer> offers = AutoPlayer::Offers(game.roster());
    std::vector<float> prices;
    for (const AutoPlayer::Offer& offer : offers)
        prices.push_back(offer.price);
    std::sort(prices.begin(), prices.end());
    for (float price : prices)
        if (const std::optional<AutoPlayer::Offer> offer = AutoPlayer::Choose(offers, price)) {
            *coins = price;
            return offer;
        }
    return std::nullopt;
}

// The button a player presses for `offer`, on the open ball screen (an unlock opens the
// unlock popup first and takes the first choice, the one the autoplayer takes).
void Press(BallScreenGame& game, const AutoPlayer::Offer& offer)
{
    BallUpgradeUI& panel = game.panel(offer.kind);
    switch (offer.purchase) {
    case Purchase::Summon: panel.m_SpawnButton->NotifyClick(); break;
    case Purchase::Speed: panel.m_SpeedButton->NotifyClick(); break;
    case Purchase::Damage: panel.m_DamageButton->NotifyClick(); break;
    case Purchase::Unlock:
        game.ui().m_BallUnlockButton->NotifyClick();
        ASSERT_TRUE(game.ui().m_BallUnlockPopup->activeSelf());
        ASSERT_EQ(game.roster().m_BallUnlockUI.at(0)->BallData->BallID, offer.kind);
        game.Object("UI/Popups/BallUnlockPopup/Choices/BallUnlockUI/UnlockButton").GetComponent<Engine::Button>()->NotifyClick();
        break;
    case Purchase::CoinModule:
    case Purchase::GemModule:
    case Purchase::CardDraw:
    case Purchase::EquipSlot: ADD_FAILURE() << "the ball panels sell no modules and no cards"; break;
    }
}

// `c_Rounds` purchases, each with just the coins for the autoplayer's next one, made by
// the panels' buttons or by the autoplayer.
std::vector<Outcome> Play(bool byPanels)
{
    BallScreenGame game(11);
    game.Start();
    // Enough balls that the autoplayer does not tap: the coins are only the ones given.
    game.roster().DebugSpawnBalls(0, AutoPlayer::c_TapWhileBallsBelow);
    // The ball panels are compared: the autoplayer leaves the modules and the claims (whose
    // gems would buy cards) alone.
    AutoPlayer player({.modules = false, .prestige = false, .claims = false, .prestigeRule = {}});
    std::vector<Outcome> outcomes;
    for (int round = 0; round < c_Rounds; ++round) {
        if (byPanels)
            game.OpenBallScreen(); // an unlock closes it
        else
            game.Frames(12);
        float coins = 0.0f;
        const std::optional<AutoPlayer::Offer> offer = NextPurchase(game, &coins);
        if (!offer)
            break;
        game.SetCoins(coins);
        const AutoPlayer::Tally before = player.tally();
        if (byPanels)
            Press(game, *offer);
        else
            EXPECT_EQ(player.Decide(game.runtime.scene(), AutoPlayer::c_FirstDecision + round), 1);
        if (!byPanels) {
            const AutoPlayer::Tally& after = player.tally();
            EXPECT_EQ(after.total(), before.total() + 1);
        }
        outcomes.push_back({offer->purchase, offer->kind, game.resources().MoneyValue,
                            Saved(game.runtime, game.roster().BallData.size()), game.roster().BallCount()});
        game.Frames(3);
    }
    return outcomes;
}

} // namespace

TEST(PanelsAndAutoPlayer, APressAndTheAutoPlayersPurchaseDoTheSame)
{
    const std::vector<Outcome> pressed = Play(true);
    const std::vector<Outcome> decided = Play(false);
    ASSERT_EQ(pressed.size(), static_cast<std::size_t>(c_Rounds));
    ASSERT_EQ(decided.size(), pressed.size());
    std::set<Purchase> kinds;
    for (std::size_t i = 0; i < pressed.size(); ++i) {
        SCOPED_TRACE("purchase " + std::to_string(i));
        EXPECT_EQ(pressed[i].coins, decided[i].coins);
        EXPECT_EQ(pressed[i].saved, decided[i].saved);
        EXPECT_EQ(pressed[i].balls, decided[i].balls);
        EXPECT_EQ(pressed[i], decided[i]);
        kinds.insert(pressed[i].purchase);
    }
    EXPECT_EQ(kinds.size(), 4u) << "summons, both upgrades and an unlock were compared";
}
