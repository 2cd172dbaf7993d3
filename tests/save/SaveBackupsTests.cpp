/*
 * Plays headless games on a temporary data folder with a clock the tests move, then looks at the
 * backup files that appear: their number, names and contents, and which old ones are dropped.
 * GameOnDisk holds the folder, the clock, the runtime and the logged errors together, and its List
 * reads the folder back for one reason. Some tests reach the backups through scene loads and a
 * prestige, others call SaveBackups::Keep directly. A backup holds what the store has already
 * written, so a test that checks contents changes a value and then runs a frame or flushes before
 * the backup is made.
 */
#include "economy/PlayerManager.h"
#include "platform/GameObject.h"
#include "platform/PrefStore.h"
#include "platform/Scene.h"
#include "platform/Runtime.h"
#include "save/BackupFolder.h"
#include "save/SaveBackups.h"
#include "scene/GameScene.h"
#include "support/GameSceneSupport.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Engine::FakeWallClock;
using Engine::Runtime;
using Reason = SaveBackups::e_Reason;

struct TempDir {
    std::string path;
    TempDir()
    {
        // mkdtemp writes the unique name over the X's in place, so it needs a buffer it may
        // change, and the path is taken only afterwards.
        std::string pattern = (fs::temp_directory_path() / "sf-backups-XXXXXX").string();
        EXPECT_NE(mkdtemp(pattern.data()), nullptr);
        path = pattern;
    }
    ~TempDir() { fs::remove_all(path); }
};

// Builds a UTC time from calendar fields. No time zone is involved, so the days here change at
// midnight UTC on any machine.
FakeWallClock::TimePoint At(int year, int month, int day, int hour, int minute, int second)
{
    using namespace std::chrono;
    // The type is spelled out in full because the parameter named year hides it.
    const sys_days date = sys_days(std::chrono::year(year) / month / day);
    return FakeWallClock::TimePoint(duration_cast<microseconds>(date.time_since_epoch() + hours(hour) +
                                                                minutes(minute) + seconds(second)));
}

// A headless game on a data folder, on a clock the test moves, its error lines collected.
struct GameOnDisk {
    // Declared before the runtime and so destroyed after it: the game has closed its store by the
    // time the folder is deleted.
    TempDir dir;
    // Half a minute before midnight UTC, so a test can cross into the next day with a small step.
    std::shared_ptr<FakeWallClock> clock = std::make_shared<FakeWallClock>(At(2026, 12, 20, 23, 59, 30));
    std::unique_ptr<Runtime> runtime;
    std::vector<std::string> errors;

    GameOnDisk()
    {
        Engine::RuntimeOptions options = TestSupport::HeadlessOptions(1);
        options.dataDir = dir.path;
        options.clock = clock;
        runtime = std::make_unique<Runtime>(options);
        runtime->log().SetEchoErrors(false);
        // The line arrives as a view, so it is copied into a string to be kept. Lower levels are
        // ignored.
        runtime->log().AddSink([this](Engine::LogLevel level, std::string_view line) {
            if (level == Engine::LogLevel::Error)
                errors.emplace_back(line);
        });
        std::string error;
        EXPECT_TRUE(runtime->Open(&error)) << error;
    }
    // Keeps the order of the folder's own list, newest first; the tests rely on this when they use
    // front() and back().
    std::vector<BackupFolder::Backup> List(Reason reason) const
    {
        std::vector<BackupFolder::Backup> of;
        for (auto& backup : BackupFolder(dir.path).List())
            if (backup.reason == reason)
                of.push_back(backup);
        return of;
    }
};

// The scene's wake asks for the day's backup at every creation (a first start, the reload
// after a prestige or a restart): one a UTC day, the last seven days kept.
TEST(SaveBackups, TheGameKeepsOneDailyBackupAUtcDayAndTheEighthDropsTheOldest)
{
    GameOnDisk game;
    ASSERT_TRUE(TestSupport::StartShippedGame(*game.runtime));
    ASSERT_EQ(game.List(Reason::Daily).size(), 1u) << "the first start of the day";

    // The clock is moved before the load, because the wake during the load decides which day it
    // is.
    auto reloadAt = [&](FakeWallClock::TimePoint at) {
        game.clock->Set(at);
        ASSERT_TRUE(game.runtime->LoadScene(GameScene::Name));
        game.runtime->Frame(1.0 / 60.0);
    };
    reloadAt(At(2026, 12, 20, 23, 59, 50));
    EXPECT_EQ(game.List(Reason::Daily).size(), 1u) << "later the same UTC day";
    reloadAt(At(2026, 12, 21, 0, 0, 10));
    EXPECT_EQ(game.List(Reason::Daily).size(), 2u) << "past midnight UTC";

    for (int day = 22; day <= 28; ++day) {
        SCOPED_TRACE(day);
        // What the day's backup holds: the store as the last frame left it.
        game.runtime->prefs().SetFloat("MB", static_cast<float>(day));
        // This frame writes the new value to the store; without it the backup could still hold the
        // value of the day before.
        game.runtime->Frame(1.0 / 60.0);
        reloadAt(At(2026, 12, day, 9, 0, 0));
        // The second load of the day must neither add a backup nor replace the first: the name
        // checked below still says 09:00.
        reloadAt(At(2026, 12, day, 21, 0, 0));
        const auto dailies = game.List(Reason::Daily);
        // On the 22nd there are 22 - 19 = 3 backups (20th, 21st, 22nd). The 26th reaches seven,
        // and from then on the number stays there.
        ASSERT_EQ(dailies.size(), std::min<std::size_t>(static_cast<std::size_t>(day - 19), 7u));
        EXPECT_EQ(dailies.front().fileName, "202612" + std::to_string(day) + "-090000-daily.sqlite");
        std::string problem;
        const auto held = Engine::PrefStore::ReadWhole(dailies.front().path, &problem);
        ASSERT_NE(held, nullptr) << problem;
        EXPECT_EQ(held->GetFloat("MB"), static_cast<float>(day));
    }
    // Nine days played: the first two are gone, the 8th day's backup dropped the oldest.
    const auto dailies = game.List(Reason::Daily);
    // Seven kept up to the 28th leaves the 22nd as the oldest.
    EXPECT_EQ(dailies.back().fileName, "20261222-090000-daily.sqlite");
    EXPECT_TRUE(game.errors.empty()) << game.errors.front();
}

// The prestige keeps the run it ends, as the store held it before the prestige's frame.
TEST(SaveBackups, APrestigeKeepsTheRunItEndsAsABackup)
{
    GameOnDisk game;
    ASSERT_TRUE(TestSupport::StartShippedGame(*game.runtime));
    game.runtime->prefs().SetFloat("MTR", 777.0f); // the run's coins, which the reset deletes
    game.runtime->Frame(1.0 / 60.0);
    // From 23:59:30 to 00:00:30 on the 21st, which gives the backup a time of its own to check in
    // its name.
    game.clock->AdvanceSeconds(60.0);
    Engine::GameObject* manager = game.runtime->scene().Find("PlayerManager");
    ASSERT_NE(manager, nullptr);
    manager->GetComponent<PlayerManager>()->ResetProgress();
    // Three seconds of frames, for the reset and the reload that follows to run their course.
    for (int frame = 0; frame < 180; ++frame)
        game.runtime->Frame(1.0 / 60.0);

    const auto kept = game.List(Reason::BeforePrestige);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept.front().fileName, "20261221-000030-prestige.sqlite");
    std::string problem;
    const auto run = Engine::PrefStore::ReadWhole(kept.front().path, &problem);
    ASSERT_NE(run, nullptr) << problem;
    EXPECT_EQ(run->GetFloat("MTR"), 777.0f);
    // The default of -1 lets this pass whether the reset deleted the key or a new value was
    // written.
    EXPECT_NE(game.runtime->prefs().GetFloat("MTR", -1.0f), 777.0f) << "the run was reset";
    EXPECT_TRUE(game.errors.empty()) << game.errors.front();
}

TEST(SaveBackups, EachReasonKeepsItsOwnGenerations)
{
    // The word is the part of the file name that stands for the reason, and kept is how many
    // backups of that reason remain.
    struct Case {
        Reason reason;
        const char* word;
        std::size_t kept;
    };
    const Case cases[] = {
        {Reason::BeforePrestige, "prestige", 5},
        {Reason::BeforeRestart, "restart", 3},
        {Reason::BeforeRestore, "restore", 3},
        {Reason::BeforeImport, "import", 3},
    };
    GameOnDisk game;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        // Each case gets an hour of its own from its place in the table, 8 to 11, so the names of
        // different cases never share a time.
        game.clock->Set(At(2026, 12, 24, 8 + static_cast<int>(&c - cases), 0, 0));
        // Makes two more than are kept, so the two oldest must go.
        for (std::size_t made = 1; made <= c.kept + 2; ++made) {
            game.runtime->prefs().SetInt("made", static_cast<int>(made));
            // Keep is called without a frame in between, so the value has to be written out here
            // for the backup to hold it.
            game.runtime->prefs().Flush();
            EXPECT_TRUE(SaveBackups::Keep(c.reason));
            if (made % 2 == 0)
                game.clock->AdvanceSeconds(1.0); // two a second: the second one is numbered
        }
        const auto kept = game.List(c.reason);
        ASSERT_EQ(kept.size(), c.kept);
        // Newest first. Two were made each second: the second of them is numbered.
        const std::size_t last = c.kept + 2;
        const std::string word = std::string(c.word) + ".sqlite";
        const long hourOfCase = 8 + (&c - cases);
        // The added "000" is the minutes and the tens of seconds; the last digit follows below.
        // The first case gives 20261224-08000.
        const std::string hour =
            "20261224-" + std::string(hourOfCase < 10 ? "0" : "") + std::to_string(hourOfCase) + "000";
        // Prestige makes 7, so the newest falls in second (7 - 1) / 2 = 3 and is alone there,
        // without a number. Number 6 falls in second 2 as the second of its pair, so its name
        // carries a 2.
        EXPECT_EQ(kept.front().fileName, hour + std::to_string((last - 1) / 2) + "-" + word);
        EXPECT_EQ(kept[1].fileName, hour + std::to_string((last - 2) / 2) + "-2-" + word);
        std::string problem;
        const auto newest = Engine::PrefStore::ReadWhole(kept.front().path, &problem);
        ASSERT_NE(newest, nullptr) << problem;
        EXPECT_EQ(newest->GetInt("made"), static_cast<int>(c.kept + 2));
    }
    EXPECT_TRUE(game.List(Reason::Daily).empty()) << "the other reasons leave the daily ones alone";
    EXPECT_TRUE(game.errors.empty()) << game.errors.front();
}

// This runtime is given no data folder, so there is nowhere to put a backup and Keep answers
// false.
TEST(SaveBackups, AGameInMemoryKeepsNone)
{
    Runtime runtime(TestSupport::HeadlessOptions(1));
    ASSERT_TRUE(TestSupport::StartShippedGame(runtime));
    for (const Reason reason : {Reason::Daily, Reason::BeforePrestige, Reason::BeforeRestart})
        EXPECT_FALSE(SaveBackups::Keep(reason));
}

// A folder where no backup can go: one line in the log, and the game plays and saves on.
TEST(SaveBackups, ABackupThatCannotBeMadeIsReportedOnceAndTheGameGoesOn)
{
    GameOnDisk game;
    // Placed before the start, since the first scene load already asks for a daily backup. A plain
    // file with the folder's name keeps the folder from being created.
    std::ofstream(fs::path(game.dir.path) / BackupFolder::FolderName) << "a file where the folder should be";
    ASSERT_TRUE(TestSupport::StartShippedGame(*game.runtime));
    for (int day = 21; day <= 23; ++day) {
        game.clock->Set(At(2026, 12, day, 10, 0, 0));
        ASSERT_TRUE(game.runtime->LoadScene(GameScene::Name));
        game.runtime->Frame(1.0 / 60.0);
        // Asks for another reason as well, so several attempts fail on each of the three days.
        EXPECT_FALSE(SaveBackups::Keep(Reason::BeforePrestige));
    }
    // One line for all the failed attempts, and it names the daily backup because that was the
    // first to fail.
    ASSERT_EQ(game.errors.size(), 1u);
    EXPECT_NE(game.errors.front().find("Could not keep a backup of the saved game (daily)"), std::string::npos)
        << game.errors.front();
    EXPECT_NE(game.errors.front().find("the game goes on without it"), std::string::npos);
    game.runtime->prefs().SetInt("still saving", 1);
    game.runtime->Frame(1.0 / 60.0);
    EXPECT_FALSE(game.runtime->prefs().SavingFails());
    // Nothing is left waiting after the frame, so the change reached the store although the
    // backups fail.
    EXPECT_EQ(game.runtime->prefs().PendingChanges(), 0u);
}

} // namespace
