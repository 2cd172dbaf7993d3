// The real binary driven by scripts as a tester drives it from outside: the roster's
// purchases and the read-outs answer in their stable form, expect-call checks an answer,
// consecutive taps each strike, scene paths name the n-th of several siblings and say why
// they found nothing, expect-active and expect-inactive, expect-text keeps the text as
// written, and --clock-start sets the game's clock before the scene wakes.
#include "app/BinaryRun.h"

#include "foundation/TimeSystem.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "app/UtcTime.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

using BinaryRun::Lines;

namespace {
const std::string c_Guard = "timeout -s KILL 120";
const std::string c_Start = "2026-03-01T09:30:00Z";

struct ScriptRun {
    int exitCode = -1;
    std::vector<std::string> out; // the lines of stdout
    std::string error;            // the first line of stderr, the script's path left off
};

// Runs `script` on a fresh game in memory, seeded 1, with the clock at c_Start unless
// `options` say otherwise.
ScriptRun RunScript(const std::string& script, const std::string& options = "--clock-start " + c_Start)
{
    BinaryRun::TempDir dir;
    const std::string path = (dir.path / "t.script").string();
    std::ofstream(path, std::ios::binary) << script;
    const BinaryRun::Result r = BinaryRun::Run("script '" + path + "' " + options, c_Guard);
    ScriptRun run;
    run.exitCode = r.exitCode;
    run.out = Lines(r.out);
    run.error = r.err.substr(0, r.err.find('\n'));
    if (run.error.rfind(path + ":", 0) == 0)
        run.error.erase(0, path.size());
    return run;
}

// A script and the first line it fails with (after "FILE"), or "" when it passes.
struct Case {
    std::string script;
    std::string error;
};

void ExpectEach(const std::vector<Case>& cases, const std::string& options = "--clock-start " + c_Start)
{
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        const ScriptRun run = RunScript(c.script, options);
        EXPECT_EQ(run.error, c.error);
        EXPECT_EQ(run.exitCode, c.error.empty() ? 0 : 1);
    }
}
} // namespace

// Each row is one line of one script; `printed` is what the line prints ("" for nothing).
// The prices and stats are those of the shipped content (balls.toml, roster.toml,
// playfield.toml, economy.toml) and the blocks those of seed 1.
TEST(ScriptReach, PurchasesAndReadOutsAnswerInTheirStableForm)
{
    struct Row {
        const char* line;
        const char* printed;
    };
    const Row rows[] = {
        {"call Clock", "Clock = 2026-03-01T09:30:00Z"},
        {"wait 1", ""}, // the first layout stands
        {"call BlockKind 0", "BlockKind 0 = Basic"},
        {"call BlockState 0", "BlockState 0 = standing"},
        {"call BlockLife 0", "BlockLife 0 = 6"},
        {"call BlockPosition 3", "BlockPosition 3 = 396 1347"},
        {"call BlockState PlayField/BlockManager/SquareBlock[0]", "BlockState PlayField/BlockManager/SquareBlock[0] = pooled"},
        {"call BlockLife PlayField/BlockManager/SquareBlock[5]", "BlockLife PlayField/BlockManager/SquareBlock[5] = 6"},
        {"call Gems", "Gems = 10"},
        {"call Coins", "Coins = 0"},
        {"call SpawnPrice 0", "SpawnPrice 0 = 25"},
        {"call SpeedPrice 0", "SpeedPrice 0 = 120"},
        {"call DamagePrice 0", "DamagePrice 0 = 75"},
        {"call UnlockPrice", "UnlockPrice = 250"},
        {"call UnlockPrice 4", "UnlockPrice 4 = 250"},
        {"call Stat TouchDamage", "Stat TouchDamage = 1"},
        {"call Stat TouchRadius", "Stat TouchRadius = 0.6"},
        {"call Stat CriticalStrikeChance", "Stat CriticalStrikeChance = 0.05"},
        {"call Stat BallMaxCount", "Stat BallMaxCount = 50"},
        {"call PurchaseBall 0", "PurchaseBall 0 = refused"}, // no coins yet
        {"call AddCoins 1000", ""},
        {"call Coins", "Coins = 1000"},
        {"call PurchaseBall 0", "PurchaseBall 0 = done"},
        {"call Coins", "Coins = 975"},
        {"call BallCount 0", "BallCount 0 = 1"},
        {"call UpgradeSpeed 0", "UpgradeSpeed 0 = done"},
        {"call SpeedPrice 0", "SpeedPrice 0 = 174"},
        {"call UpgradeDamage 0", "UpgradeDamage 0 = done"},
        {"call DamagePrice 0", "DamagePrice 0 = 108.75"},
        {"call UpgradeSpeed 5", "UpgradeSpeed 5 = refused"}, // still locked
        {"call UnlockBall 5", "UnlockBall 5 = done"},
        {"call BallCount", "BallCount = 2"},
        {"call DestroyBall 5", "DestroyBall 5 = done"},
        {"call DestroyBall 5", "DestroyBall 5 = refused"}, // none left
        {"call BallCount 5", "BallCount 5 = 0"},
        {"call Coins", "Coins = 530"},
    };
    std::string script;
    std::vector<std::string> printed;
    for (const Row& row : rows) {
        script += std::string(row.line) + "\n";
        if (*row.printed != '\0')
            printed.emplace_back(row.printed);
    }
    const ScriptRun run = RunScript(script);
    EXPECT_EQ(run.exitCode, 0) << run.error;
    EXPECT_EQ(run.out, printed);
}

TEST(ScriptReach, ExpectCallComparesTheAnswerAsWrittenOrAsTheSameNumber)
{
    ExpectEach({
        {"expect-call SpawnPrice 0 = 25", ""},
        {"expect-call SpawnPrice 0 = 25.0", ""},
        {"expect-call SpawnPrice 0 = 2.5e1", ""},
        {"expect-call Clock = " + c_Start + "\nexpect-call BallCount = 0", ""},
        {"wait 1\nexpect-call BlockState 0 = standing", ""},
        {"expect-call SpawnPrice 0 = 26", ":1: expected SpawnPrice 0 to be \"26\", found \"25\""},
        {"expect-call SpawnPrice 9 = 1", ":1: call SpawnPrice failed: KIND must be a ball kind from 0 to 8, found \"9\""},
        {"expect-call Stat GoldBlockYield = 1", ":1: call Stat failed: no stat of type GoldBlockYield is kept now"},
        {"expect-call Nobody = 1", ":1: call Nobody failed: no operation is registered under the name Nobody"},
        {"frames 1\nexpect-call SpawnPrice 0", ":2: usage: expect-call NAME ARGS... = VALUE"},
        {"expect-call SpawnPrice 0 =", ":1: usage: expect-call NAME ARGS... = VALUE"},
        {"call UpgradeSpeed", ":1: call UpgradeSpeed failed: usage: UpgradeSpeed KIND"},
        {"call BlockLife UI", ":1: call BlockLife failed: UI is not a block"},
        {"call AddCoins -5",
         ":1: call AddCoins failed: AMOUNT must be a number of coins from 0 to 3.402823466e+38, found \"-5\""},
    });
}

// A tap holds the touch for one frame and lifts it the next; the next tap strikes again,
// however soon it comes.
TEST(ScriptReach, ConsecutiveTapsEachStrike)
{
    const ScriptRun look = RunScript("wait 1\ncall BlockPosition 0\ncall BlockLife 0\ncall Stat TouchDamage\n");
    ASSERT_EQ(look.exitCode, 0) << look.error;
    ASSERT_EQ(look.out.size(), 3u);
    const std::string place = look.out[0].substr(look.out[0].find("= ") + 2);
    const float life = std::stof(look.out[1].substr(look.out[1].find("= ") + 2));
    const float damage = std::stof(look.out[2].substr(look.out[2].find("= ") + 2));
    ASSERT_GT(life, 3.0f * damage) << "the block must outlast three taps";

    const std::string tap = "tap " + place + "\n";
    struct Taps {
        std::string between; // the lines of the script after "wait 1"
        int strikes;
    };
    const Taps cases[] = {
        {tap, 1},
        {tap + tap, 2},
        {tap + tap + tap, 3},
        {tap + "frames 10\n" + tap, 2},
    };
    for (const Taps& c : cases) {
        SCOPED_TRACE(c.between);
        char left[32];
        std::snprintf(left, sizeof left, "%g", static_cast<double>(life - static_cast<float>(c.strikes) * damage));
        const ScriptRun run = RunScript("wait 1\n" + c.between + "expect-call BlockLife 0 = " + left + "\n");
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.error, "");
    }
}

// The floating-text pool: the template (FloatingText[0]) and its 30 clones, all inactive
// until a message floats; a refusal takes the first clone for 1.25 seconds. The managers
// start in the first frame, so the purchase and the press come after it.
TEST(ScriptReach, ScenePathsNameTheNthSiblingAndExpectActiveChecksWhatIsShown)
{
    const std::string texts = "UI/FloatingTextPositionUI/FloatingText";
    ExpectEach({
        {"expect-active UI/FloatingTextPositionUI\nexpect-inactive " + texts + "[1]\nexpect-inactive " + texts + "[30]", ""},
        {"frames 1\ncall PurchaseBall 0\nexpect-active " + texts + "[1]\nexpect-text " + texts +
             "[1]/Text Not enough Coins\nexpect-inactive " + texts + "[2]\nwait 1.5\nexpect-inactive " + texts + "[1]",
         ""},
        {"key F1\npress UI/Overlay[0]/DevPanel[0]/SpawnBallButton[0]\nexpect-text UI/Overlay/DevPanel/BallCountLabel[0] Balls: 10", ""},
        {"frames 1\nexpect-inactive UI/Overlay/DevPanel\nkey F1\nexpect-active UI/Overlay/DevPanel\nkey F1\n"
         "expect-inactive UI/Overlay/DevPanel\ncall SpawnBalls 3\nexpect-call BallCount = 3",
         ""},
        {"expect-active " + texts + "[2]", ":1: expected " + texts + "[2] to be active, found it inactive (switched off: itself)"},
        {"expect-active " + texts + "[0]/Text",
         ":1: expected " + texts + "[0]/Text to be active, found it inactive (switched off: its parent " + texts + ")"},
        {"expect-inactive UI", ":1: expected UI to be inactive, found it active"},
        {"expect-active " + texts + "[31]", ":1: nothing at the scene path " + texts +
                                                "[31] (31 named FloatingText under UI/FloatingTextPositionUI, counted from 0)"},
        {"expect-active UI/Nowhere/Text", ":1: nothing at the scene path UI/Nowhere/Text (nothing named Nowhere under UI)"},
        {"frames 1\nexpect-active UI/Text[x]",
         ":2: the index of a scene path part is a whole number from 0 to 1000000, found \"Text[x]\" in the scene path "
         "\"UI/Text[x]\""},
        {"expect-inactive UI//Text", ":1: a scene path part has no name in the scene path \"UI//Text\""},
    });
}

// The label reads "Balls: 0"; the text of expect-text is everything after the one space
// that follows the path.
TEST(ScriptReach, ExpectTextKeepsTheTextAsWritten)
{
    const std::string label = "expect-text UI/Overlay/DevPanel/BallCountLabel ";
    const std::string wanted = ":1: expected the text of UI/Overlay/DevPanel/BallCountLabel to be ";
    ExpectEach({
        {label + "Balls: 0", ""},
        {label + "Balls: 0\r\n", ""}, // a CRLF line end
        {label + "Balls:  0", wanted + "\"Balls:  0\", found \"Balls: 0\""},
        {label + "Balls: 0 ", wanted + "\"Balls: 0 \", found \"Balls: 0\""},
        {label + " Balls: 0", wanted + "\" Balls: 0\", found \"Balls: 0\""},
    });
}

TEST(ScriptReach, ClockStartSetsTheClockBeforeTheSceneWakes)
{
    Engine::WallClock::TimePoint start;
    std::string problem;
    ASSERT_TRUE(App::UtcTime::Read(c_Start, &start, &problem)) << problem;
    // The day the store keeps for the daily reward is the day of the clock, not today's.
    const int day = TimeSystem::DayOfYear(start);
    ASSERT_NE(day, TimeSystem::DayOfYear(Engine::SystemWallClock{}.UtcNow())) << "pick another day for this test";

    struct Start {
        std::string option;
        std::string clock; // what `call Clock` answers first
    };
    const Start starts[] = {
        {c_Start, c_Start},
        {"2026-03-01T10:30:00+01:00", c_Start},
        {"2026-03-01T09:30:00.25Z", "2026-03-01T09:30:00.25Z"},
        {"2026-03-01T09:30Z", c_Start},
        {"2026-03-01", "2026-03-01T00:00:00Z"},
    };
    for (const Start& s : starts) {
        SCOPED_TRACE(s.option);
        const ScriptRun run = RunScript("expect-call Clock = " + s.clock + "\nexpect-pref DY " + std::to_string(day) + "\n",
                                  "--clock-start " + s.option);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.error, "");
    }
}

TEST(ScriptReach, AClockStartThatNamesNoMomentIsAWrongCommandLine)
{
    const std::string form = "expected a date and time such as 2026-03-01T09:30:00Z (UTC) or 2026-03-01T10:30:00+01:00";
    struct Bad {
        std::string word;
        std::string problem;
    };
    const Bad cases[] = {
        {"tomorrow", form},
        {"2026-02-29T00:00:00Z", "there is no such day in the calendar"},
        {"2026-03-01T24:00:00Z", "there is no such time of day (hours 00 to 23, minutes and seconds 00 to 59)"},
        {"2026-03-01T09:30:00", "the time needs its zone: Z for UTC, or an offset such as +01:00"},
        {"2026-03-01T09:30:00+1", form},
        {"2026-03-01T09:30:00.1234567Z", "the seconds may have at most 6 decimals (microseconds)"},
        {"1969-12-31T23:59:59Z", "the clock runs from 1970-01-01T00:00:00Z to 9999-12-31T23:59:59Z"},
    };
    BinaryRun::TempDir dir;
    const std::string script = (dir.path / "empty.script").string();
    std::ofstream(script) << "frames 1\n";
    for (const Bad& c : cases)
        for (const std::string& command : {"script '" + script + "'", std::string("simulate --seconds 1")}) {
            SCOPED_TRACE(command + " " + c.word);
            const BinaryRun::Result r = BinaryRun::Run(command + " --clock-start '" + c.word + "'", c_Guard);
            EXPECT_EQ(r.exitCode, 2);
            EXPECT_EQ(r.err.substr(0, r.err.find('\n')),
                      "shatterfield: --clock-start: " + c.problem + ", found \"" + c.word + "\"");
        }
}

// The simulator's clock starts where it is told: the saved day and the time saved at quit
// are those of the clock, one game second after the start.
TEST(ScriptReach, ClockStartAlsoStartsTheSimulatorsClock)
{
    BinaryRun::TempDir dir;
    const BinaryRun::Result r = BinaryRun::Run(
        "simulate --seconds 1 --idle --clock-start " + c_Start + " --data-dir '" + dir.path.string() + "'", c_Guard);
    ASSERT_EQ(r.exitCode, 0) << r.err;

    Engine::WallClock::TimePoint start;
    std::string problem;
    ASSERT_TRUE(App::UtcTime::Read(c_Start, &start, &problem)) << problem;
    Engine::Log log;
    std::string error;
    const auto store = Engine::PrefStore::OpenFile((dir.path / "prefs.sqlite").string(), log, &error);
    ASSERT_NE(store, nullptr) << error;
    EXPECT_EQ(store->GetInt("DY"), TimeSystem::DayOfYear(start));
    const std::optional<TimeSystem::Ticks> quit = TimeSystem::ParseStoredTime(store->GetString("CT"));
    ASSERT_TRUE(quit.has_value()) << store->GetString("CT");
    const double seconds = std::chrono::duration<double>(*quit - TimeSystem::TicksOf(start)).count();
    EXPECT_NEAR(seconds, 1.0, 0.05);
}

// What a script asserts about the interface, on the real game: whether a button could be
// pressed, which screen is open (none, until a screen button is pressed), whether a label
// keeps inside its panel; a hold keeps a finger on a button through its seconds and clicks
// once as it lifts (the developer panel's summon clicks on release).
TEST(ScriptReach, ScriptsAssertWhatTheInterfaceShows)
{
    const std::string spawn = "UI/Overlay/DevPanel/SpawnBallButton"; // shown by F1
    const std::string coins = "UI/StatusBar/Cells/Coins/MoneyValue";
    ExpectEach({
        {"key F1\nexpect-interactable " + spawn, ""},
        {"key F1\nexpect-not-interactable " + spawn,
         ":2: expected the button at " + spawn + " not to be interactable, found it interactable"},
        {"expect-interactable UI/StatusBar", ":1: UI/StatusBar is not a button"},
        {"expect-interactable UI/Nowhere", ":1: nothing at the scene path UI/Nowhere (nothing named Nowhere under UI)"},
        {"expect-no-screen", ""},
        {"frames 1\nexpect-screen 0", ":2: expected the screen 0 open, found no screen open"},
        {"frames 1\ncall AddCoins 888880000000000000\nwait 0.5\nexpect-text " + coins + " 888.88aa\nexpect-label-inside " +
             coins,
         ""},
        {"expect-label-inside UI/StatusBar", ":1: UI/StatusBar has no text label"},
        {"key F1\nhold " + spawn + " 0.5\nexpect-call BallCount = 10\nexpect-text UI/Overlay/DevPanel/BallCountLabel Balls: 10",
         ""},
        {"frames 1\nhold UI/StatusBar 1", ":2: UI/StatusBar is not a button"},
    });
}

// The popups by their operations and their own buttons: a typed popup by name or value, a
// plain panel by its name, each closing 0.1 s after HideAllPopups or its own button.
TEST(ScriptReach, PopupsOpenAndCloseThroughTheirOperationsAndButtons)
{
    const std::string typed = "UI/Popups/TutorialCompletedPopup";
    const std::string confirmation = "UI/Popups/PrestigeConfirmation";
    ExpectEach({
        {"frames 1\ncall ShowPopup Tutorial_Completed\nexpect-active " + typed + "\nexpect-text " + typed +
             "/Title Tutorial complete\npress " + typed + "/OkButton\nwait 0.2\nexpect-inactive " + typed,
         ""},
        {"frames 1\ncall ShowPopup 8\nexpect-active UI/Popups/UpgradesUnlockedPopup\ncall HideAllPopups\nwait 0.2\n"
         "expect-inactive UI/Popups/UpgradesUnlockedPopup",
         ""},
        {"frames 1\ncall ShowPanel PrestigeConfirmation\nexpect-active " + confirmation + "\nexpect-text " + confirmation +
             "/GoldGainValue  You will gain <color=green> +0</color >\npress " + confirmation +
             "/CancelButton\nwait 0.2\nexpect-inactive " + confirmation,
         ""},
        {"frames 1\ncall ShowGemPurchasePopup 250\nexpect-text UI/Popups/GemPurchasePopup/GemAmount 250\npress "
         "UI/Popups/GemPurchasePopup/CollectButton\nwait 0.2\nexpect-inactive UI/Popups/GemPurchasePopup\n"
         "expect-call Gems = 10",
         ""},
        {"call ShowPopup Nothing", ":1: call ShowPopup failed: TYPE must be a popup type (Basic, Booster_Info, "
                                   "Prestige_Gained, Tutorial_Completed, Achievements_Unlocked, PiggyBank, "
                                   "BallUnlockedPopup, SoftResetPopup, Upgrades_Unlocked, Offline_Income) or its value "
                                   "from 0 to 9, found \"Nothing\""},
        {"call ShowPanel Nowhere", ":1: call ShowPanel failed: NAME must be a popup panel (PrestigePopup, "
                                   "PrestigeConfirmation, SoftResetPopup, DailyRewardPopup, CardInfoPopup, "
                                   "EquipSlotPopup), found \"Nowhere\""},
    });
}
