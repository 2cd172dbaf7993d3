// Gems are never spent without the card or the slot they bought, on disk. The real game
// opens the card screen of a saved game rich in gems and buys card after card, with a slot
// purchase after every few draws; it is killed with SIGKILL at random moments spread over
// those purchases, many times over. Every killed store must add up: the gems held are the
// gems at the start less one draw's price for every draw counted ("NPCP") and the price of
// every slot bought ("ESP"), and the card levels ("CL" + id) add up to the draws. A draw's
// or a slot's keys written in different frames would leave a store that does not.
//
// Beside it, in the game's own process: a draw's keys and a slot's reach the file together,
// at the end of the frame of the press, and not before (nothing flushes the store in the
// middle of a purchase).
//
// The game's stdout is a terminal here, so each line a script prints arrives at once: the
// test starts its kill clock at a line printed just before the first purchase.
#include "app/BinaryRun.h"
#include "app/KillHarness.h"
#include "app/ScenePaths.h"
#include "content/ContentLoader.h"
#include "interface/UIManager.h"
#include "platform/Runtime.h"
#include "support/GameSceneSupport.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using KillHarness::Describe;
using KillHarness::FloatAt;
using KillHarness::IntAt;
using KillHarness::KilledRun;

namespace {

constexpr float c_Gems = 10000.0f;
constexpr int c_Draws = 24;
constexpr int c_DrawsPerSlot = 6; // a slot purchase after every this many draws

const std::string c_Screen = "UI/Screens/ItemsScreen/Content/";
// Printed by the script: the kill clock starts at the first; the second ends the purchases.
const std::string c_StartLine = "MP = float 10000";
const std::string c_EndLine = "NPCP = ";

// A saved game with gems, the card screen's button unlocked and the tutorial finished.
const KillHarness::Rows& Saved()
{
    static const KillHarness::Rows rows = {{"MP", c_Gems}, {"SBL1", 1}, {"T", 100}};
    return rows;
}

// The player opens the card screen and buys cards; after every few draws the next equip
// slot, through its locked look and the slot purchase popup. Each purchase closes the panel
// it opened by opening the next one, a frame or two apart, so the kill moments fall between
// and inside the frames that write.
std::string Script()
{
    std::string script = "frames 1\npress UI/BottomBar/ScreenButton1\nwait 1\npref get MP\n";
    for (int draw = 1; draw <= c_Draws; ++draw) {
        script += "press " + c_Screen + "PurchaseButton\nframes 2\n";
        if (draw % c_DrawsPerSlot == 0) {
            const int slot = draw / c_DrawsPerSlot;
            script += "press " + c_Screen + "Slots/Slot" + std::to_string(slot) + "/Locked/UnlockButton\nframes 1\n"
                      "press UI/Popups/EquipSlotPopup/BuyButton\nframes 2\n";
        }
    }
    return script + "frames 10\npref get NPCP\n";
}

const CardsData& Cards()
{
    static const ContentLoadResult content = ContentLoader::Load(ContentLoader::DefaultDirectory());
    EXPECT_TRUE(content.Ok());
    return content.Content.Cards;
}

// Whether the store adds up (see the top); *why says how it does not. *draws and *slots
// say how far the purchases got.
bool AddsUp(const std::map<std::string, KillHarness::Value>& rows, int* draws, int* slots, std::string* why)
{
    const CardsData& cards = Cards();
    *draws = IntAt(rows, "NPCP").value_or(0);
    *slots = IntAt(rows, "ESP").value_or(0);
    int levels = 0;
    for (std::size_t id = 0; id < cards.Cards.size(); ++id)
        levels += IntAt(rows, "CL" + std::to_string(id)).value_or(0);
    double price = static_cast<double>(*draws) * static_cast<double>(cards.CardCost);
    for (int bought = 0; bought < *slots; ++bought)
        price += static_cast<double>(cards.EquipSlotCost) * bought + 50.0;
    const double gems = static_cast<double>(FloatAt(rows, "MP").value_or(-1.0f));
    std::string problems;
    if (levels != *draws)
        problems += "the card levels add up to " + std::to_string(levels) + " for " + std::to_string(*draws) + " draws; ";
    if (gems != static_cast<double>(c_Gems) - price)
        problems += "the gems read " + std::to_string(gems) + " where the purchases leave " +
                    std::to_string(static_cast<double>(c_Gems) - price) + "; ";
    *why = problems + "store:" + Describe(rows);
    return problems.empty();
}

} // namespace

TEST(CardKill, AGameKilledAroundCardDrawsAndSlotPurchasesNeverLosesGemsOrGainsACardFree)
{
    BinaryRun::TempDir dir;
    const fs::path scriptPath = dir.path / "cards.script";
    std::ofstream(scriptPath) << Script();

    // The uninterrupted run: every draw and slot went through, and when it ended.
    const fs::path referenceDir = dir.path / "reference";
    KillHarness::PrepareStore(referenceDir, Saved());
    const KilledRun whole = KillHarness::RunGame(scriptPath, referenceDir, std::nullopt, c_StartLine);
    ASSERT_TRUE(WIFEXITED(whole.status) && WEXITSTATUS(whole.status) == 0) << "the script failed, status " << whole.status;
    const double endAt = KillHarness::LineTime(whole, c_EndLine);
    {
        int draws = 0, slots = 0;
        std::string why;
        EXPECT_TRUE(AddsUp(KillHarness::ReadStore(referenceDir), &draws, &slots, &why)) << why;
        ASSERT_EQ(draws, c_Draws) << why;
        ASSERT_EQ(slots, c_Draws / c_DrawsPerSlot) << why;
    }

    // Kill moments drawn evenly over the purchases, four games at a time.
    int none = 0, some = 0, all = 0;
    const int ranToTheEnd = KillHarness::KillAtRandomMoments(
        dir.path, scriptPath, Saved(), c_StartLine, endAt, 40, 4, 20261224, [&](const KilledRun&, int index) {
            int draws = 0, slots = 0;
            std::string why;
            EXPECT_TRUE(AddsUp(KillHarness::ReadStore(dir.path / ("run" + std::to_string(index))), &draws, &slots, &why))
                << why;
            (draws == 0 ? none : draws == c_Draws ? all : some)++;
        });
    std::printf("card kills: %d stores with no draw yet, %d part way, %d with every draw; %d finished first "
                "(purchases over %.3f s)\n",
                none, some, all, ranToTheEnd, endAt);
    // The moments fall among the purchases, not all before or after them.
    EXPECT_GT(some, 0);
}

namespace {
// The keys a purchase writes, as the file holds them.
std::map<std::string, std::string> OnDisk(const fs::path& dataDir, const std::vector<std::string>& keys)
{
    const std::map<std::string, KillHarness::Value> rows = KillHarness::ReadStore(dataDir);
    std::map<std::string, std::string> found;
    for (const std::string& key : keys) {
        const auto it = rows.find(key);
        found[key] = it == rows.end() ? "-" : Describe({{key, it->second}});
    }
    return found;
}
} // namespace

TEST(CardKill, ADrawsAndASlotsKeysReachTheFileTogetherAtTheEndOfThePressesFrame)
{
    BinaryRun::TempDir dir;
    KillHarness::PrepareStore(dir.path, Saved());
    Engine::RuntimeOptions options = TestSupport::HeadlessOptions(1);
    options.dataDir = dir.path.string();
    Engine::Runtime runtime(options);
    std::string error;
    ASSERT_TRUE(runtime.Open(&error)) << error;
    ASSERT_TRUE(TestSupport::StartShippedGame(runtime));
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i)
            runtime.Frame(1.0 / 60.0);
    };
    TestSupport::Find<UIManager>(runtime, "UIManager").FocusToScreen(1);
    frames(60);

    std::vector<std::string> drawKeys = {"MP", "NPCP"};
    for (std::size_t id = 0; id < Cards().Cards.size(); ++id)
        drawKeys.push_back("CL" + std::to_string(id));
    struct Step {
        const char* what;
        std::vector<std::string> presses;
        std::vector<std::string> keys;
    };
    const std::vector<Step> steps = {
        {"a draw", {c_Screen + "PurchaseButton"}, drawKeys},
        {"a slot", {c_Screen + "Slots/Slot1/Locked/UnlockButton", "UI/Popups/EquipSlotPopup/BuyButton"}, {"MP", "ESP"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        const auto before = OnDisk(dir.path, step.keys);
        for (std::size_t i = 0; i < step.presses.size(); ++i) {
            ASSERT_TRUE(App::ScenePaths::Press(runtime.scene(), step.presses[i], &error)) << error;
            if (i + 1 < step.presses.size())
                frames(1); // the popup opens
        }
        EXPECT_EQ(OnDisk(dir.path, step.keys), before) << "nothing reaches the file before the frame ends";
        frames(1);
        const auto after = OnDisk(dir.path, step.keys);
        int changed = 0;
        for (const std::string& key : step.keys)
            changed += after.at(key) != before.at(key) ? 1 : 0;
        EXPECT_EQ(after.at("MP") != before.at("MP"), true) << "the payment";
        EXPECT_GE(changed, step.keys == drawKeys ? 3 : 2) << "the payment, the counter and what it bought";
        frames(30);
        EXPECT_EQ(OnDisk(dir.path, step.keys), after) << "nothing of the purchase comes a frame later";
    }
}
