// The store through the real scene: gem packs and the piggy bank bought through their buy
// buttons, the confirmation dialog and the store of this machine in each of its ways of
// answering. A pack pays twice its gems on its first purchase only; the piggy bank pays its
// total and empties; a cancelled or failed purchase changes nothing; the store's prices are
// taken unless they are the test price "$0.01"; a purchase the store reports twice is paid
// once.
#include "monetization/StoreGame.h"

#include "monetization/ShopItem.h"

#include <gtest/gtest.h>

#include <string>

using namespace StoreTest;
using Mode = Engine::Purchasing::PurchaseSettings::Mode;

TEST(Store, GemPackZeroPaysTwiceItsGemsOnTheFirstPurchaseThenItsGemsAndHidesItsBonusLabel)
{
    StoreGame game;
    game.Start();
    const float gems = game.Gems();
    const int pack = game.content.Store.GemPacks.at(0);
    game.OpenShop();
    EXPECT_EQ(game.Text(game.Pack(0, "Amount")), std::to_string(pack));
    EXPECT_EQ(game.Text(game.Pack(0, "FirstPurchase/Bonus")), "+" + std::to_string(pack));
    EXPECT_EQ(game.Text(game.Pack(0, "BuyButton/Text")), game.content.Store.GemStoreItems.at(0).Price);
    EXPECT_TRUE(game.Shown(game.Pack(0, "FirstPurchase")));

    game.BuyPack(0);
    EXPECT_EQ(game.Text(std::string(c_Dialog) + "/Panel/Product"), game.content.Store.GemStoreItems.at(0).Title);
    EXPECT_EQ(game.Text(std::string(c_Dialog) + "/Panel/Price"), game.content.Store.GemStoreItems.at(0).Price);
    game.Answer(true);
    EXPECT_FLOAT_EQ(game.Gems(), gems + 2.0f * static_cast<float>(pack));
    EXPECT_FLOAT_EQ(game.runtime.prefs().GetFloat("MP"), gems + 2.0f * static_cast<float>(pack));
    EXPECT_EQ(game.SavedInt("FTP0"), 0);
    EXPECT_FALSE(game.Shown(game.Pack(0, "FirstPurchase")));
    // The other packs keep their bonus.
    EXPECT_TRUE(game.Shown(game.Pack(1, "FirstPurchase")));
    EXPECT_EQ(game.SavedInt("FTP1"), -1);

    game.BuyPack(0);
    game.Answer(true);
    EXPECT_FLOAT_EQ(game.Gems(), gems + 3.0f * static_cast<float>(pack));
    EXPECT_TRUE(game.Service().pending().empty());

    // The bonus stays spent across a restart.
    game.StartAgainAt(game.clock->UtcNow());
    game.OpenShop();
    EXPECT_FALSE(game.Shown(game.Pack(0, "FirstPurchase")));
    EXPECT_TRUE(game.Shown(game.Pack(1, "FirstPurchase")));
}

TEST(Store, BreakingThePiggyBankPaysItsStartingGemsAndBalanceAndEmptiesIt)
{
    StoreGame game;
    game.runtime.prefs().SetFloat("PB", 150.0f);
    game.Start();
    const float gems = game.Gems();
    const float start = game.Bank().StartGems;
    EXPECT_EQ(game.Text(std::string(ShopTest::c_Bank) + "BreakButton/Text"), game.content.Store.PiggyBank.Price);
    game.BreakBank();
    EXPECT_EQ(game.Text(std::string(c_Dialog) + "/Panel/Product"), game.content.Store.PiggyBank.Title);
    game.Answer(true);
    EXPECT_FLOAT_EQ(game.Gems(), gems + start + 150.0f);
    EXPECT_FLOAT_EQ(game.Bank().Balance, 0.0f);
    EXPECT_FLOAT_EQ(game.runtime.prefs().GetFloat("PB", -1.0f), 0.0f);
    // The piggy bank is the last entry: its position names its flag.
    const std::size_t last = game.content.Store.GemStoreItems.size();
    EXPECT_EQ(game.SavedInt("FTP" + std::to_string(last)), 0);
}

// Nothing is charged, so nothing is granted and nothing is taken: the gems, the bonus flag,
// the bank and the store's record of pending purchases stay as they were.
TEST(Store, ACancelledOrFailedPurchaseGrantsNothingAndLosesNothing)
{
    struct Case {
        const char* name;
        Mode mode;
        bool dialogCancel; // the player cancels in the dialog
        const char* line;
    };
    const Case cases[] = {
        {"cancelled in the dialog", Mode::Ask, true, "OnPurchaseFailed: 'gems_small', UserCancelled"},
        {"cancelled by the store", Mode::Cancel, false, "OnPurchaseFailed: 'gems_small', UserCancelled"},
        {"declined by the store", Mode::Fail, false, "OnPurchaseFailed: 'gems_small', PaymentDeclined"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoreGame game(c.mode);
        game.runtime.prefs().SetFloat("PB", 40.0f);
        game.Start();
        const float gems = game.Gems();
        game.BuyPack(0);
        if (c.dialogCancel)
            game.Answer(false);
        EXPECT_FALSE(game.Shown(c_Dialog));
        EXPECT_TRUE(game.Said(c.line));
        EXPECT_FLOAT_EQ(game.Gems(), gems);
        EXPECT_EQ(game.SavedInt("FTP0"), -1);
        EXPECT_TRUE(game.Shown(game.Pack(0, "FirstPurchase")));
        EXPECT_FLOAT_EQ(game.Bank().Balance, 40.0f);
        EXPECT_TRUE(game.Service().pending().empty());
        EXPECT_FALSE(game.runtime.prefs().HasKey("IAPTX"));
        // The store is free for the next purchase, which goes through.
        if (c.mode == Mode::Ask) {
            game.BuyPack(0);
            game.Answer(true);
            EXPECT_FLOAT_EQ(game.Gems(), gems + 2.0f * static_cast<float>(game.content.Store.GemPacks.at(0)));
        }
    }
}

// A store may report one purchase twice. Granting by the report alone paid the pack twice
// (and spent the bonus on the first, so 200 + 100 for one purchase of pack 0); the
// transaction's id, saved with the grant, makes the second report an answered no-op.
TEST(Store, APurchaseTheStoreReportsTwiceIsPaidOnce)
{
    StoreGame game(Mode::Twice);
    game.Start();
    const float gems = game.Gems();
    const int pack = game.content.Store.GemPacks.at(0);
    game.BuyPack(0);
    game.Frames(3);
    EXPECT_FLOAT_EQ(game.Gems(), gems + 2.0f * static_cast<float>(pack));
    EXPECT_EQ(game.runtime.prefs().GetString("IAPTX"), "local-1");
    EXPECT_TRUE(game.Service().pending().empty());
    // The next purchase is a new transaction and pays.
    game.BuyPack(0);
    game.Frames(3);
    EXPECT_FLOAT_EQ(game.Gems(), gems + 3.0f * static_cast<float>(pack));
    EXPECT_EQ(game.runtime.prefs().GetString("IAPTX"), "local-1 local-2");
}

TEST(Store, AReportOfAnUnregisteredProductPaysNothingAndIsAnsweredComplete)
{
    StoreGame game(Mode::Approve);
    game.Start();
    const float gems = game.Gems();
    Engine::Purchasing::Product stranger;
    stranger.definition.id = "gems_of_another_game";
    const auto answer = game.Store().ProcessPurchase({stranger, "elsewhere-1"});
    EXPECT_EQ(answer, Engine::Purchasing::PurchaseProcessingResult::Complete);
    EXPECT_TRUE(game.Said("ProcessPurchase: FAIL. Unrecognized product: 'gems_of_another_game'"));
    EXPECT_FLOAT_EQ(game.Gems(), gems);
    for (std::size_t k = 0; k <= game.content.Store.GemStoreItems.size(); ++k)
        EXPECT_EQ(game.SavedInt("FTP" + std::to_string(k)), -1) << k;
}

// The store's price replaces the authored one once the store is ready, except the test
// price "$0.01" a store reports for products not yet priced; the entries show it from their
// next refresh (here a purchase).
TEST(Store, TheStoresPriceIsTakenUnlessItIsTheTestPrice)
{
    struct Case {
        const char* reported;
        bool taken;
    };
    for (const Case c : {Case{"$0.01", false}, Case{"$1.49", true}}) {
        SCOPED_TRACE(c.reported);
        StoreGame game(Mode::Approve, c.reported);
        game.Start();
        const std::string authored = game.content.Store.GemStoreItems.at(1).Price;
        const std::string wanted = c.taken ? c.reported : authored;
        EXPECT_EQ(game.Store().ShopItemData.GemStoreItems.at(1).LocalizedPrice, wanted);
        EXPECT_EQ(game.Store().ShopItemData.PiggyBank.LocalizedPrice,
                  c.taken ? c.reported : game.content.Store.PiggyBank.Price);
        game.BuyPack(0);
        EXPECT_EQ(game.Text(game.Pack(1, "BuyButton/Text")), wanted);
    }
}

// Before the store is ready a buy button starts nothing; a store that never opens says why
// once and leaves every purchase at that line.
TEST(Store, ABuyBeforeTheStoreIsReadyLogsThatItIsNotInitializedAndStartsNothing)
{
    {
        StoreGame game(Mode::Approve);
        game.runtime.prefs().SetInt("T", 100);
        GameScene::Register(game.content);
        ASSERT_TRUE(game.runtime.LoadScene(GameScene::Name));
        game.Store().BuyProductID(game.content.Store.GemStoreItems.at(0).ProductID);
        EXPECT_TRUE(game.Said("BuyProductID FAIL. Not initialized."));
        const float gems = game.Gems();
        game.Frames(5);
        EXPECT_FLOAT_EQ(game.Gems(), gems);
        EXPECT_TRUE(game.Service().pending().empty());
    }
    {
        StoreGame game(Mode::InitializeFails);
        game.Start();
        EXPECT_TRUE(game.Said("OnInitializeFailed InitializationFailureReason:PurchasingUnavailable"));
        const float gems = game.Gems();
        game.BuyPack(0);
        EXPECT_TRUE(game.Said("BuyProductID FAIL. Not initialized."));
        EXPECT_FALSE(game.Shown(c_Dialog));
        EXPECT_FLOAT_EQ(game.Gems(), gems);
    }
}
