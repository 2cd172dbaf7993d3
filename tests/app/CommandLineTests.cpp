// End-to-end tests of the real binary: its command line, the simulator and its handling
// of bad data directories and damaged saves.
#include "app/BinaryRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;
using BinaryRun::Result;
using BinaryRun::TempDir;

namespace {
// These tests use the development binary by default; the one about the player's program calls
// RunPlayer itself.
Result RunBinary(const std::string& args, const std::string& env = {}) { return BinaryRun::Run(args, env); }
} // namespace

// Help and version answer on stdout with exit code 0. A usage error gives 2, puts the usage text
// on stderr and leaves stdout empty, so a caller that reads stdout never takes an error for a
// result.
TEST(CommandLine, HelpVersionAndUsageErrors)
{
    const Result help = RunBinary("--help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("simulate"), std::string::npos);

    const Result version = RunBinary("--version");
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_NE(version.out.find("shatterfield "), std::string::npos);

    // The test never creates x.script, so exit code 2 there has to come from the bad quality value
    // and not from reading the script. A bare simulate is wrong because it names no length.
    for (const char* wrong : {"--bogus", "simulate", "simulate --seconds -3", "simulate --seconds 1 --dt 9",
                              "simulate --seconds abc", "fly", "--quality ultra", "script x.script --quality 3"}) {
        SCOPED_TRACE(wrong);
        const Result r = RunBinary(wrong);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_NE(r.err.find("Usage:"), std::string::npos);
        EXPECT_TRUE(r.out.empty());
    }
}

TEST(Simulate, RunsHeadlessAndPrintsASummary)
{
    // With no --dt given, 30 game seconds make 1800 frames, which is 60 frames a second. The runs
    // of spaces in the expected texts are the summary's column padding and are compared too.
    const Result r = RunBinary("simulate --seconds 30 --seed 7");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("frames        1800"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("game seconds  30.000"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("ratio"), std::string::npos);
    EXPECT_NE(r.out.find("seed          7"), std::string::npos);
}

TEST(Simulate, KeepsItsGameInTheGivenDataDirectory)
{
    TempDir dir;
    const std::string args = "simulate --seconds 5 --data-dir '" + dir.path.string() + "'";
    ASSERT_EQ(RunBinary(args).exitCode, 0);
    EXPECT_TRUE(fs::exists(dir.path / "prefs.sqlite"));
    EXPECT_TRUE(fs::exists(dir.path / "shatterfield.log"));
}

TEST(Simulate, AnUnusableDataDirectoryIsAClearErrorAndDeletesNothing)
{
    TempDir dir;
    // A regular file stands where a parent folder is needed, so the data folder cannot be created
    // whatever rights the test runs with; a folder closed by its permissions would not stop root.
    const fs::path blocker = dir.path / "not-a-folder";
    std::ofstream(blocker) << "keep me";
    const fs::path wanted = blocker / "save";
    const Result r = RunBinary("simulate --seconds 1 --data-dir '" + wanted.string() + "'");
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.err.find(wanted.string()), std::string::npos) << r.err;
    // Reading the text back shows that the program did not replace or empty the file that was in
    // its way.
    std::ifstream in(blocker);
    std::string kept;
    std::getline(in, kept);
    EXPECT_EQ(kept, "keep me");
}

// A damaged store does not stop the game: the run still succeeds, the old file is kept under a new
// name that stderr tells the player, and a store stands again at the usual path.
TEST(Simulate, ADamagedSaveIsMovedAsideWithAMessage)
{
    TempDir dir;
    std::ofstream(dir.path / "prefs.sqlite") << "this is not a saved game, but it is somebody's file";
    const Result r = RunBinary("simulate --seconds 1 --data-dir '" + dir.path.string() + "'");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    int movedAside = 0;
    for (const auto& entry : fs::directory_iterator(dir.path)) {
        const std::string name = entry.path().filename().string();
        // The dot after prefs.sqlite keeps the new store out of the count, and also SQLite's own
        // side files, whose names go on with a hyphen.
        if (name.starts_with("prefs.sqlite.") && name.find("damaged") != std::string::npos) {
            ++movedAside;
            EXPECT_NE(r.err.find(name), std::string::npos) << r.err;
        }
    }
    EXPECT_EQ(movedAside, 1);
    EXPECT_TRUE(fs::exists(dir.path / "prefs.sqlite"));
}

TEST(Content, ProblemsAreListedAndTheSavedGameIsNotTouched)
{
    // The content is copied so that the test can spoil it without touching the source folder. The
    // data folder is separate and starts empty, so a store found in it later could only come from
    // the run.
    TempDir content;
    TempDir data;
    for (const auto& entry : fs::directory_iterator(fs::path(SHATTERFIELD_CONTENT_SOURCE)))
        fs::copy(entry.path(), content.path / entry.path().filename());
    // The two files are spoiled in different ways, and both must be reported by one run, so
    // loading may not stop at the first problem. In balls.toml the wrong value is on the second
    // line, hence the 2 expected below. The line in roster.toml depends on the length of the
    // shipped file, so only the file name and colon are checked.
    std::ofstream(content.path / "roster.toml", std::ios::app) << "\nsurprise = 1\n";
    std::ofstream(content.path / "balls.toml", std::ios::trunc) << "[[ball]]\nBallName = 3\n";
    const std::string env = "SHATTERFIELD_CONTENT_DIR='" + content.path.string() + "'";
    const Result r = RunBinary("simulate --seconds 1 --data-dir '" + data.path.string() + "'", env);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("roster.toml:"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("balls.toml:2:"), std::string::npos) << r.err;
    // No store may exist after the failed run: content problems have to end the program before it
    // creates a saved game.
    EXPECT_FALSE(fs::exists(data.path / "prefs.sqlite"));

    // Here the problem list is the command's result, so it is looked for on stdout, while the
    // simulator reports the same problems on stderr.
    const Result check = RunBinary("validate-content '" + content.path.string() + "'");
    EXPECT_EQ(check.exitCode, 1);
    EXPECT_NE(check.out.find("problems in content"), std::string::npos) << check.out;
    EXPECT_EQ(RunBinary("validate-content").exitCode, 0);
}

TEST(DeveloperOperations, ALockedKindIsRefusedUntilTheShortcutUnlocksEveryKind)
{
    TempDir dir;
    const fs::path script = dir.path / "kinds.script";
    std::ofstream(script) << "call SpawnBalls 2 1\n";
    // Each run gets its own data folder, a and then b, so nothing the first leaves behind can
    // affect the second. The script file itself is reused and overwritten in between.
    const Result locked = RunBinary("script '" + script.string() + "' --data-dir '" + (dir.path / "a").string() + "'");
    EXPECT_EQ(locked.exitCode, 1);
    EXPECT_NE((locked.out + locked.err).find("ball kind 1 is locked"), std::string::npos) << locked.out << locked.err;

    std::ofstream(script, std::ios::trunc) << "call DebugUnlockAllBalls\ncall SpawnBalls 2 1\nwait 1\n"
                                              "expect-pref BU1 1\n";
    const Result unlocked = RunBinary("script '" + script.string() + "' --data-dir '" + (dir.path / "b").string() + "'");
    EXPECT_EQ(unlocked.exitCode, 0) << unlocked.out << unlocked.err;
}

namespace {
// The first line on stderr that is not one of the game's information lines ("[info] ...",
// such as the sign-in's answer at start, which a played game echoes there).
std::string FirstLine(const std::string& text)
{
    std::size_t start = 0;
    // The check for a line break keeps the loop finite: with none left, find gives npos, and npos
    // + 1 wraps to 0, back to the start of the text. For "[info] a\nshatterfield: b\n" start moves
    // from 0 to 9, and "shatterfield: b" is returned.
    while (text.compare(start, 7, "[info] ") == 0 && text.find('\n', start) != std::string::npos)
        start = text.find('\n', start) + 1;
    // Without a closing line break the length becomes a huge number, which substr cuts down to the
    // rest of the text.
    return text.substr(start, text.find('\n', start) - start);
}
// A bad number that once made the binary run until killed must not hang the suite.
const std::string c_Guard = "timeout -s KILL 120";
// Lets SDL open a window and play sound on a machine without a display or a sound card. It goes in
// front of the command as shell variable assignments.
const char* c_Offscreen = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software";
} // namespace

TEST(CommandLine, EveryNumberIsCheckedAndABadOneIsNamedBriefly)
{
    const std::string longNumber(1000, '7');
    const std::string longWord(1000, 'x');
    // A long value is quoted back as its first 40 characters and three dots, so 1000 digits cannot
    // flood the message.
    const std::string shortNumber = "\"" + std::string(40, '7') + "...\"";
    struct Case {
        std::string args;
        std::string message; // the first line on stderr, after "shatterfield: "
    };
    // The values are picked for ways a number check can slip. A nan compares false with both
    // bounds, 1e400 overflows a double, and 18446744073709551616 is one more than 64 bits hold.
    // Some C parsers would wrap -1 to the largest seed or read 1e3 as 1. Zero is too short for
    // --seconds, while the range for --after begins at 0.
    const Case cases[] = {
        {"simulate --seconds nan", "--seconds: expected game seconds from 0.001 to 259200, found \"nan\""},
        {"simulate --seconds inf", "--seconds: expected game seconds from 0.001 to 259200, found \"inf\""},
        {"simulate --seconds 1e30", "--seconds: expected game seconds from 0.001 to 259200, found \"1e30\""},
        {"simulate --seconds 1e400", "--seconds: expected game seconds from 0.001 to 259200, found \"1e400\""},
        {"simulate --seconds 259201", "--seconds: expected game seconds from 0.001 to 259200, found \"259201\""},
        {"simulate --seconds 0", "--seconds: expected game seconds from 0.001 to 259200, found \"0\""},
        {"simulate --seconds " + longNumber, "--seconds: expected game seconds from 0.001 to 259200, found " + shortNumber},
        {"simulate --seconds 1 --dt nan", "--dt: expected a frame delta in seconds from 0.001 to 0.25, found \"nan\""},
        {"simulate --seconds 1 --dt 1/60", "--dt: expected a frame delta in seconds from 0.001 to 0.25, found \"1/60\""},
        {"simulate --seconds 1 --seed 18446744073709551616",
         "--seed: expected a whole number from 0 to 18446744073709551615, found \"18446744073709551616\""},
        {"simulate --seconds 1 --seed -1", "--seed: expected a whole number from 0 to 18446744073709551615, found \"-1\""},
        {"simulate --seconds 1 --seed 1e3", "--seed: expected a whole number from 0 to 18446744073709551615, found \"1e3\""},
        {"script x.script --seed -5", "--seed: expected a whole number from 0 to 18446744073709551615, found \"-5\""},
        {"--screenshot x.png --after nan", "--after: expected game seconds from 0 to 259200, found \"nan\""},
        {"--screenshot x.png --after 1e30", "--after: expected game seconds from 0 to 259200, found \"1e30\""},
        {"simulate --seconds 1 --ads random:x",
         "--ads: expected watch, complete, fail-load, skip, random or random:SEED, found \"random:x\""},
        {"script x.script --ads never",
         "--ads: expected watch, complete, fail-load, skip, random or random:SEED, found \"never\""},
        {"simulate --seconds 1 " + longWord,
         "The following argument was not expected: " + std::string(40, 'x') + "..."},
    };
    for (const Case& c : cases) {
        // The trace is cut because some cases carry a word of 1000 characters.
        SCOPED_TRACE(c.args.substr(0, 80));
        const Result r = RunBinary(c.args, c_Guard);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_EQ(FirstLine(r.err), "shatterfield: " + c.message);
        EXPECT_NE(r.err.find("Usage:"), std::string::npos);
        EXPECT_TRUE(r.out.empty()) << r.out.substr(0, 400);
    }
}

TEST(CommandLine, TheEdgesOfTheRangesAreAccepted)
{
    // The run makes 0.5 / 0.25 = 2 frames at the largest allowed delta, with the largest 64-bit
    // seed. The line breaks in the expected texts matter: without them, 20 frames would match as
    // well.
    const Result r = RunBinary("simulate --seconds 0.5 --dt 0.25 --seed 18446744073709551615 --idle");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("frames        2\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("seed          18446744073709551615\n"), std::string::npos) << r.out;
}

TEST(Simulate, ACsvFileThatRefusesItsRowsIsAnErrorBeforeTheRun)
{
    // On Linux /dev/full can be opened but fails each write with "No space left on device", so a
    // check of the opening alone would miss it. The empty stdout shows that no summary was
    // printed.
    const Result r = RunBinary("simulate --seconds 120 --csv /dev/full");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(FirstLine(r.err), "shatterfield: cannot write the table to /dev/full: No space left on device");
    EXPECT_TRUE(r.out.empty()) << r.out;
}

// The screenshot writers on a disk that refuses every byte: the window's, the headless
// script's and the window script's.
TEST(WindowScreenshot, AWriteThatFailsIsAnErrorAndNotASuccess)
{
    TempDir dir;
    const fs::path script = dir.path / "shot.script";
    // The screenshot command is on the script's second line, which is where the :2: in the
    // expected messages comes from.
    std::ofstream(script) << "frames 1\nscreenshot /dev/full\n";
    const std::string data = " --data-dir '" + (dir.path / "data").string() + "'";
    struct Case {
        std::string args;
        std::string message; // the first line on stderr
    };
    // The first case fails on a command line option and is reported under the program's name; the
    // two scripts are reported by file and line, with the same text whether or not a window is
    // open.
    const Case cases[] = {
        {"--screenshot /dev/full --after 0.1" + data, "shatterfield: cannot write /dev/full: No space left on device"},
        {"script '" + script.string() + "'" + data, script.string() + ":2: cannot write /dev/full: No space left on device"},
        {"script '" + script.string() + "' --window" + data,
         script.string() + ":2: cannot write /dev/full: No space left on device"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const Result r = RunBinary(c.args, c_Offscreen);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(FirstLine(r.err), c.message) << r.err;
    }
}

// The player's game shows the videos as they come; only scripts and the simulator (and a
// developer's game) choose the ad network's behaviour.
TEST(CommandLine, ThePlayersProgramChoosesNoAdBehaviourForPlay)
{
    // The value complete is one that --ads accepts elsewhere, so the refusal concerns the option
    // itself. Should the game start instead, the guard ends it after 120 seconds.
    const BinaryRun::Result r = BinaryRun::RunPlayer("--ads complete", c_Guard);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(FirstLine(r.err), "shatterfield: --ads is for development builds; scripts and the simulator take it too");
}
