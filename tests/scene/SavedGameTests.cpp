// The scene "Game" of the shipped content on a save that a damaged disk, an editor or a
// full disk left behind: values past what the content allows load in range, numbers that
// are not numbers load as their defaults, and a store that cannot write says so on screen.
#include "economy/ResourceManager.h"
#include "interface/SaveNotice.h"
#include "interface/UIManager.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIRect.h"
#include "roster/BallManager.h"

#include "support/GameSceneSupport.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <climits>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

using namespace Engine;
using TestSupport::Find;
using Vantor::Gameplay::Balls::BallManager;

namespace {

// The error lines the runtime's log says, in order.
std::vector<std::string>& CollectErrors(Runtime& runtime)
{
    // The list is static because the sink below captures nothing and may be called for as long as
    // the runtime lives. All tests of the process share it, so each call empties it first and a
    // test sees only its own lines.
    static std::vector<std::string> errors;
    errors.clear();
    // These tests provoke errors on purpose, so they are not echoed; the sink still receives them.
    runtime.log().SetEchoErrors(false);
    // The line arrives as a view, so it is copied into a string of its own before it is kept.
    runtime.log().AddSink([](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error)
            errors.emplace_back(line);
    });
    return errors;
}

} // namespace

// Damaged values are put in the store before the game starts, because the managers take them over
// while the scene starts. Ten keys are written and nine are reported: BU1 holds a valid 1 and must
// not cause a line.
TEST(SavedGame, ValuesBeyondWhatTheContentAllowsLoadInRangeWithOneLineEach)
{
    Runtime runtime(TestSupport::HeadlessOptions(1));
    std::vector<std::string>& errors = CollectErrors(runtime);
    PrefStore& prefs = runtime.prefs();
    struct Saved {
        const char* key;
        int value;
    };
    const Saved saved[] = {
        {"B0SPWN", INT_MAX}, // would make balls until memory runs out
        {"B1SPWN", 5},       // no room left after kind 0
        {"B0SPD", INT_MAX},  {"B0DMG", -7}, {"BU1", 1}, {"B1UO", INT_MIN}, {"BP", 1000}, {"BUOD", 99},
    };
    for (const Saved& s : saved)
        prefs.SetInt(s.key, s.value);
    // NaN needs a case of its own: every comparison with it is false, so a plain check against a
    // lower and an upper bound would let it through.
    prefs.SetFloat("MB", std::numeric_limits<float>::quiet_NaN());
    prefs.SetFloat("MS", std::numeric_limits<float>::infinity());
    ASSERT_TRUE(TestSupport::StartShippedGame(runtime));

    auto& roster = Find<BallManager>(runtime, "BallManager");
    const int kinds = static_cast<int>(roster.BallData.size());
    const int top = static_cast<int>(roster.MaxBallUpgradeLevel);
    // Kind 0 asks for INT_MAX balls and is cut to the whole allowance, so the 5 saved for kind 1
    // comes down to 0.
    EXPECT_EQ(roster.SpawnLevel[0], RosterData::c_MostBalls + kinds);
    EXPECT_EQ(roster.SpawnLevel[1], 0);
    EXPECT_EQ(roster.SpeedLevel[0], top);
    EXPECT_EQ(roster.DamageLevel[0], 1);
    EXPECT_EQ(roster.BallUnlockOrder[1], 1);
    EXPECT_EQ(roster.UnlockedBalls, kinds);
    // The saved index 99 ends at the last order of the content; comparing addresses shows that it
    // is this very entry.
    EXPECT_EQ(roster.ActiveBallUnlockOrderData, &roster.BallUnlockOrderDatas.back());

    auto& resources = Find<ResourceManager>(runtime, "ResourceManager");
    EXPECT_EQ(resources.MoneyValue, 0.0f);
    EXPECT_EQ(resources.GoldValue, 0.0f);
    EXPECT_EQ(Find<UIManager>(runtime, "UIManager").MoneyValue->text(), "0");

    // One line for each value brought into range, naming its key.
    const char* named[] = {"B0SPWN", "B0SPD", "B0DMG", "B1SPWN", "B1UO", "BP", "BUOD", "MB", "MS"};
    // The total catches an error line about something else, which the count for each key below
    // would miss.
    EXPECT_EQ(errors.size(), std::size(named)) << testing::PrintToString(errors);
    for (const char* key : named) {
        // The word before the key and the space after it keep a short key from matching a longer
        // one: "value MS " is not found in a line about MSS.
        const std::string word = std::string("value ") + key + " ";
        int lines = 0;
        for (const std::string& line : errors)
            lines += line.find(word) != std::string::npos ? 1 : 0;
        EXPECT_EQ(lines, 1) << key << " in " << testing::PrintToString(errors);
    }
}

TEST(SavedGame, WhileSavingFailsTheScreenSaysSoAndWhyAndTheNoticeGoesOnceItWorks)
{
    // mkdtemp replaces the six X in place, so the pattern is a writable string and holds the real
    // path afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "sf-notice-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    // Declared before the runtime and so destroyed after it: the directory goes only when the
    // runtime is gone, also when an ASSERT leaves the test early.
    struct Cleanup {
        std::string path;
        ~Cleanup() { std::filesystem::remove_all(path); }
    } cleanup{pattern};
    RuntimeOptions options = TestSupport::HeadlessOptions(1);
    options.dataDir = pattern;
    Runtime runtime(options);
    CollectErrors(runtime);
    std::string error;
    ASSERT_TRUE(runtime.Open(&error)) << error;
    ASSERT_TRUE(TestSupport::StartShippedGame(runtime));
    auto& notice = Find<SaveNotice>(runtime, "UI/SaveNotice");
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i)
            runtime.Frame(1.0 / 60.0);
    };
    frames(5);
    EXPECT_FALSE(notice.shown());

    struct Case {
        int code;
        const char* text;
    };
    const Case cases[] = {
        {SQLITE_FULL, "Progress is not being saved: the disk is full"},
        {SQLITE_READONLY, "Progress is not being saved: the save file is read-only"},
        {SQLITE_IOERR_WRITE, "Progress is not being saved: the save file cannot be written (disk I/O error)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        runtime.prefs().FailWritesForTesting(c.code);
        // The value differs from case to case, so there is a real change to write each time.
        runtime.prefs().SetInt("a key the frame writes", c.code);
        frames(3);
        ASSERT_TRUE(notice.shown());
        // From the second case on the notice is already up, so only its text proves that the new
        // reason was taken over.
        EXPECT_EQ(notice.label()->text(), c.text);
        EXPECT_TRUE(notice.label()->gameObject().activeInHierarchy());
        // The whole reason is inside the panel, however long.
        const Rect room = UIRect::Of(notice.label()->gameObject()).rect();
        const TextLayoutResult& layout = notice.label()->layout();
        EXPECT_LE(layout.width, room.width);
        EXPECT_LE(layout.height, room.height);
    }

    // No key is set after the failure ends: the frames alone have to bring the store back to
    // saving and take the notice down.
    runtime.prefs().FailWritesForTesting(0);
    frames(3);
    EXPECT_FALSE(notice.shown());
    EXPECT_FALSE(runtime.prefs().SavingFails());
}
