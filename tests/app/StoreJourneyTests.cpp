// The paid side of the game as a player meets it in the player's game: the ad offer on show
// at the start watched to its end through the video overlay (its coins a second later), the
// shop's gem pack bought through the store's confirmation dialog (first purchase: twice its gems), the gem popup collected,
// then the piggy bank broken through the same dialog for its starting gems and balance, with
// the saved keys checked after each purchase and after a restart.
#include "BinaryRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;
using BinaryRun::Result;
using BinaryRun::TempDir;

TEST(StoreJourney, APlayerWatchesAnOffersVideoBuysAGemPackAndBreaksThePiggyBankThroughTheDialog)
{
    TempDir dir;
    const fs::path data = dir.path / "data";
    // Past the tutorial with 10 gems (a new player's) and 30 gems in the bank; the starting
    // amount of the shipped bank (60) comes on top, the first purchase of pack 0 pays 200.
    const Result seeded = BinaryRun::SeedFinishedTutorial(data, "pref set SBL3 int 1\npref set PB float 30\n");
    ASSERT_EQ(seeded.exitCode, 0) << seeded.out << seeded.err;

    const std::string packs = "UI/Screens/ShopScreen/Content/GemPacks/GemPack0/";
    const std::string bank = "UI/Screens/ShopScreen/Content/PiggyBank/";
    const fs::path script = dir.path / "store.script";
    std::ofstream(script) << "frames 2\n"
                             // The offer rolled at the start: coins, the floor of a run that
                             // spent nothing; the ad loads within the first second.
                             "wait 1\n"
                             "press UI/FieldControls/AdOfferBox\n"
                             "wait 0.5\n"
                             "expect-active UI/Popups/AdOfferPopup/Coins\n"
                             "expect-text UI/Popups/AdOfferPopup/Coins/Amount 500\n"
                             "press UI/Popups/AdOfferPopup/WatchButton\n"
                             "wait 1\n"
                             "expect-active AdNetwork/AdVideo\n"
                             "expect-inactive UI/Popups/AdOfferPopup\n"
                             "expect-no-pref MB\n"
                             "wait 6\n"
                             "expect-inactive AdNetwork/AdVideo\n"
                             "wait 1.2\n"
                             "expect-pref MB 500\n"
                             "press UI/BottomBar/ScreenButton3\n"
                             "wait 0.5\n"
                             "expect-text " << packs << "Amount 100\n"
                             "expect-text " << packs << "FirstPurchase/Bonus +100\n"
                             "expect-text " << packs << "BuyButton/Text $0.99\n"
                             "press " << packs << "BuyButton\n"
                             "frames 2\n"
                             "expect-active UI/PurchaseDialog\n"
                             "expect-text UI/PurchaseDialog/Panel/Product Handful of gems\n"
                             "expect-text UI/PurchaseDialog/Panel/Price $0.99\n"
                             "press UI/PurchaseDialog/Panel/BuyButton\n"
                             "frames 3\n"
                             "expect-inactive UI/PurchaseDialog\n"
                             "expect-pref MP 210\n"
                             "expect-pref FTP0 0\n"
                             "expect-inactive " << packs << "FirstPurchase\n"
                             "expect-active UI/Popups/GemPurchasePopup\n"
                             "expect-text UI/Popups/GemPurchasePopup/GemAmount 200\n"
                             "press UI/Popups/GemPurchasePopup/CollectButton\n"
                             "wait 1\n"
                             "expect-text " << bank << "BreakButton/Text $2.99\n"
                             "press " << bank << "BreakButton\n"
                             "frames 2\n"
                             "expect-text UI/PurchaseDialog/Panel/Product Piggy bank\n"
                             "press UI/PurchaseDialog/Panel/BuyButton\n"
                             "frames 3\n"
                             "expect-pref MP 300\n"
                             "expect-pref PB 0\n"
                             "expect-pref FTP3 0\n";
    const Result bought = BinaryRun::RunPlayer("script '" + script.string() + "' --seed 1 --data-dir '" + data.string() + "'");
    ASSERT_EQ(bought.exitCode, 0) << bought.out << bought.err;

    // The next start: nothing is paid again, the bonus of pack 0 stays spent.
    const fs::path again = dir.path / "again.script";
    std::ofstream(again) << "frames 2\n"
                            "press UI/BottomBar/ScreenButton3\n"
                            "wait 0.5\n"
                            "expect-inactive " << packs << "FirstPurchase\n"
                            "expect-active UI/Screens/ShopScreen/Content/GemPacks/GemPack1/FirstPurchase\n"
                            "expect-pref MP 300\n";
    const Result restarted = BinaryRun::RunPlayer("script '" + again.string() + "' --seed 1 --data-dir '" + data.string() + "'");
    EXPECT_EQ(restarted.exitCode, 0) << restarted.out << restarted.err;
}
