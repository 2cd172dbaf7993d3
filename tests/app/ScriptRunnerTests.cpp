/*
 * Checks script execution at three depths: the parser alone, the runner against a fake host, and
 * the real binary on script files. In the runner tests a FakeHost is built first, a ScriptRunner
 * is given that host and an output stream, and RunText returns success or fills an error string.
 * The host counts frames and records taps, holds and screenshots, so a test can compare what the
 * script asked for with what happened and when. Expected frame numbers rest on the host's fixed
 * step of 0.02 seconds. The binary tests look only at the exit code and the error output.
 */
#include "app/ScriptRunner.h"

#include "app/BinaryRun.h"
#include "app/ScriptParser.h"

#include "platform/DevCommands.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "platform/WallClock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

using namespace Engine;

namespace {
// A host that records what the script asked of it.
class FakeHost : public App::ScriptHost {
public:
    // m_Clock is declared before m_Runtime and so is initialised first, whatever the order written
    // here. Options(m_Clock) needs that: with the members swapped it would copy a pointer that
    // does not exist yet.
    FakeHost() : m_Clock(std::make_shared<FakeWallClock>()), m_Runtime(Options(m_Clock))
    {
        // An empty scene is enough for the runtime to run frames, so these tests need no game
        // content. The name is registered again for every host a test builds.
        SceneRegistry::Register("ScriptTest", [](Scene&) {});
        m_Runtime.LoadScene("ScriptTest");
    }
    Runtime& runtime() override { return m_Runtime; }
    FakeWallClock& clock() override { return *m_Clock; }
    // Must equal the step passed to m_Runtime.Frame below. The tests turn seconds into frames with
    // it: 0.5 s / 0.02 s is 25 frames.
    double frameDelta() const override { return 0.02; }
    void Frame() override
    {
        ++frames;
        // Read before the runtime runs the frame, so the entry tells whether this very frame is to
        // be drawn. One entry per call keeps seen[i] in step with frame i, which the drawing test
        // indexes by.
        seen.push_back(m_Runtime.framesDrawn());
        m_Runtime.Frame(0.02);
    }
    bool Tap(float x, float y, std::string*) override
    {
        taps.push_back({x, y});
        return true;
    }
    bool Press(const std::string& path, std::string* error) override
    {
        // Knows one button, which is not in the buttons map that Hold and ReadInteractable use.
        // The changed label lets a script see that its press had an effect.
        if (path != "UI/Button") {
            *error = "no button at " + path;
            return false;
        }
        labels["UI/Label"] = "pressed";
        return true;
    }
    bool ReadText(const std::string& path, std::string* text, std::string* error) override
    {
        auto it = labels.find(path);
        if (it == labels.end()) {
            *error = "no label at " + path;
            return false;
        }
        *text = it->second;
        return true;
    }
    bool ReadActive(const std::string& path, bool* active, std::string* why, std::string* error) override
    {
        // UI/Label is the one object known here and it is active, so expect-inactive on it must
        // fail on the comparison, while another path must fail on the lookup.
        if (path != "UI/Label") {
            *error = "nothing at " + path;
            return false;
        }
        *active = true;
        *why = "";
        return true;
    }
    bool Screenshot(const std::string& file, std::string*) override
    {
        shots.push_back(file);
        return true;
    }
    bool ReadInteractable(const std::string& path, bool* interactable, std::string* why, std::string* error) override
    {
        // The mapped text serves as both answer and reason: an empty reason means the button can
        // be pressed. For an unknown path the outputs are left untouched and only the error is
        // set.
        const auto it = buttons.find(path);
        if (it == buttons.end()) {
            *error = "no button at " + path;
            return false;
        }
        *why = it->second;
        *interactable = why->empty();
        return true;
    }
    bool Hold(const std::string& path, std::string* error) override
    {
        bool interactable = false;
        std::string why;
        // Going through ReadInteractable gives an unknown path the same error here as in
        // expect-interactable. A refused hold leaves no entry in held.
        if (!ReadInteractable(path, &interactable, &why, error))
            return false;
        if (!interactable) {
            *error = "the button at " + path + " is not interactable (" + why + ")";
            return false;
        }
        // No frame runs here. The frames of the hold are run by the caller between Hold and
        // Release, and -1 marks a finger that is still down.
        held.push_back({path, frames, -1});
        return true;
    }
    void Release() override
    {
        // Needs an earlier Hold that succeeded, since back() on an empty vector is undefined. The
        // count is taken before the closing frame, so releasedAt - downAt is the length of the
        // hold without that frame.
        held.back().releasedAt = frames;
        Frame();
    }
    // Having no screen open is an answer, not a failure: it returns true with the id -1. The name
    // is then still OtherScreen, so a caller has to go by the id.
    bool ReadScreen(int* id, std::string* name, std::string*) override
    {
        *id = screen;
        *name = screen == 0 ? "BallScreen" : "OtherScreen";
        return true;
    }
    bool ReadLabelInside(const std::string& path, bool* inside, std::string* overflow, std::string* error) override
    {
        // Both UI/Label and UI/Wide exist, and only UI/Wide overflows. This separates a label that
        // is missing (error, false) from one that is found but runs out of its rect (true, with
        // the overflow text set).
        if (labels.count(path) == 0) {
            *error = "no label at " + path;
            return false;
        }
        *overflow = path == "UI/Wide" ? "UI/Wide: the text \"Coins: 0\" runs past its rect by 3.0 on the right" : "";
        *inside = overflow->empty();
        return true;
    }

    int frames = 0;
    std::vector<bool> seen; // per frame: whether it was to be drawn
    std::vector<std::pair<float, float>> taps;
    std::vector<std::string> shots;
    std::map<std::string, std::string> labels{{"UI/Label", "Coins: 0"}, {"UI/Wide", "Coins: 0"}};
    // Buttons by path, with why each cannot be pressed ("" when it can).
    std::map<std::string, std::string> buttons{{"UI/Buy", ""}, {"UI/Locked", "its own interactable flag is off"}};
    // One finger press, with its times given as values of the host's frame counter.
    struct Held {
        std::string path;
        int downAt = 0;     // frames run before the finger went down
        int releasedAt = 0; // and before it was lifted
    };
    std::vector<Held> held;
    int screen = -1;

private:
    // Static because it runs while m_Runtime is still being built. The pointer comes in as a copy
    // and that copy is moved on, so the host and the runtime share one clock and the host's own
    // pointer stays set.
    static RuntimeOptions Options(std::shared_ptr<FakeWallClock> clock)
    {
        RuntimeOptions o;
        o.clock = std::move(clock);
        o.echoInfo = false;
        return o;
    }
    // Keep this above m_Runtime: the constructor hands it to the runtime's options, and members
    // are initialised in the order of declaration.
    std::shared_ptr<FakeWallClock> m_Clock;
    Runtime m_Runtime;
};
} // namespace

TEST(ScriptRunner, RunsEveryCommandAgainstTheHost)
{
    FakeHost host;
    std::ostringstream out;
    DevCommands::Register("double", "doubles a number", [](const std::vector<std::string>& args) {
        return DevCommandResult::Ok(std::to_string(std::stoi(args.at(0)) * 2));
    });
    App::ScriptRunner runner(host, out);
    // Taken before the run, so the difference holds only what the script did. The exact 3600 s
    // expected below also means that the 28 frames themselves do not move this clock.
    const auto before = host.clock().UtcNow();
    std::string error;
    // The expect lines inside the script are checks too: a mismatch makes RunText return false and
    // fills error, which the message below prints. The pref value Ada Lovelace shows that a string
    // value runs to the end of the line, spaces included.
    const bool ok = runner.RunText("demo.script", R"(# a comment, then a blank line

seed 5
wait 0.5
frames 3
tap 540 960
expect-text UI/Label Coins: 0
press UI/Button
expect-text UI/Label pressed
pref set Gems int 12
pref set Name string Ada Lovelace
pref set Speed float 1.5
expect-pref Gems 12
expect-pref Name Ada Lovelace
expect-pref Speed 1.5
expect-no-pref Missing
pref get Gems
call double 21
clock +3600
screenshot shot.png
)",
                                   &error);
    EXPECT_TRUE(ok) << error;
    // wait 0.5 gives 25 frames and frames 3 gives 3 more. This host's tap, press and screenshot
    // run none.
    EXPECT_EQ(host.frames, 28);
    ASSERT_EQ(host.taps.size(), 1u);
    EXPECT_EQ(host.taps[0], (std::pair<float, float>{540.0f, 960.0f}));
    EXPECT_EQ(host.shots, (std::vector<std::string>{"shot.png"}));
    EXPECT_EQ(host.clock().UtcNow() - before, std::chrono::seconds(3600));
    EXPECT_NE(out.str().find("Gems = int 12"), std::string::npos);
    EXPECT_NE(out.str().find("42"), std::string::npos);
}

TEST(ScriptRunner, OnlyTheFramesJustBeforeAScreenshotAreDrawn)
{
    // Frames of 0.02 s: the last second before each screenshot (50 frames) is drawn, so that
    // the trails look as a player sees them; everything else runs without drawing.
    FakeHost host;
    std::ostringstream out;
    App::ScriptRunner runner(host, out);
    std::string error;
    ASSERT_TRUE(runner.RunText("shots.script", "wait 3\nscreenshot a.png\nframes 20\ntap 1 1\nscreenshot b.png\nwait 2\n",
                               &error))
        << error;
    // Stops the test on a wrong count, because the ranges below index seen up to entry 270 and a
    // shorter vector would be read past its end.
    ASSERT_EQ(host.frames, 150 + 20 + 100); // this host's taps take no frames
    // Counts the drawn frames in the half-open range from..to, numbered from 0.
    auto drawn = [&](int from, int to) {
        return static_cast<int>(std::count(host.seen.begin() + from, host.seen.begin() + to, true));
    };
    // Follows the runner's constant rather than a fixed 50. With one second it is 50, so of the
    // first 150 frames, 0 to 99 are skipped and 100 to 149 drawn. The checks below hold only while
    // the window covers at least the 20 frames between the two screenshots and at most the first
    // 150.
    const int perSecond = static_cast<int>(App::ScriptRunner::DrawnBeforeScreenshot / 0.02);
    EXPECT_EQ(drawn(0, 150 - perSecond), 0);
    EXPECT_EQ(drawn(150 - perSecond, 150), perSecond);
    EXPECT_EQ(drawn(150, 170), 20) << "the second screenshot is less than a second after the first";
    EXPECT_EQ(drawn(170, 270), 0) << "nothing is drawn after the last screenshot";
}

TEST(ScriptRunner, AFailedLineNamesTheFileTheLineAndWhatWasFound)
{
    struct Case {
        const char* script;
        const char* error;
    };
    const Case cases[] = {
        {"pref set Gems int 3\nexpect-pref Gems 4", "t.script:2: expected pref Gems to be 4, found int 3"},
        {"expect-pref Missing 1", "t.script:1: expected pref Missing to be 1, found no value"},
        {"pref set Gems int 3\nexpect-no-pref Gems", "t.script:2: expected no pref Gems, found int 3"},
        {"expect-no-pref", "t.script:1: usage: expect-no-pref KEY"},
        {"pref set Gems float 3\nexpect-pref Gems x", "t.script:2: expected pref Gems to be x, found float 3"},
        {"\n\nexpect-text UI/Label Coins: 9",
         "t.script:3: expected the text of UI/Label to be \"Coins: 9\", found \"Coins: 0\""},
        {"press UI/Nothing", "t.script:1: no button at UI/Nothing"},
        {"fly away", "t.script:1: unknown command \"fly\""},
        {"wait soon", "t.script:1: wait takes game seconds from 0 to 259200, found \"soon\""},
        {"frames 2 3", "t.script:1: usage: frames N"},
        {"pref set Gems int 99999999999",
         "t.script:1: pref set Gems int takes a whole number from -2147483648 to 2147483647, found \"99999999999\""},
        {"pref set Gems bool 1", "t.script:1: pref set takes the type int, float or string, not bool"},
        {"clock 60", "t.script:1: clock takes a signed number of seconds from -3153600000 to 3153600000, such as +3600, "
                     "found \"60\""},
        {"call nobody", "t.script:1: call nobody failed: no operation is registered under the name nobody"},
        {"key f1", "t.script:1: key takes the name of a key: Escape or F1 to F12, found \"f1\""},
        {"key F1 F2", "t.script:1: usage: key NAME"},
        {"key F13", "t.script:1: key takes the name of a key: Escape or F1 to F12, found \"F13\""},
        {"key F1", "t.script:1: this game has no keyboard to press F1 on"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        // A new host for each case, so that a pref set by one script cannot satisfy or upset an
        // expectation in the next.
        FakeHost host;
        std::ostringstream out;
        App::ScriptRunner runner(host, out);
        std::string error;
        EXPECT_FALSE(runner.RunText("t.script", c.script, &error));
        EXPECT_EQ(error, c.error);
    }
}

// What is shown and what an operation answers, against the host: the host finds the object,
// the runner compares; an answer matches as written or as the same number.
TEST(ScriptRunner, ExpectActiveAndExpectCallCheckWhatTheHostAndTheOperationSay)
{
    // An empty second string means that the script must pass. std::to_string writes six decimals,
    // so half 5 answers 2.500000: it equals the expected 2.5 as a number but not as text, and a
    // failure quotes it in full.
    const std::pair<const char*, const char*> cases[] = {
        {"expect-active UI/Label\nexpect-call half 5 = 2.5\nexpect-call half 4 = 2", ""},
        {"expect-inactive UI/Label", "t.script:1: expected UI/Label to be inactive, found it active"},
        {"expect-active UI/None", "t.script:1: nothing at UI/None"},
        {"expect-call half 5 = 2.4", "t.script:1: expected half 5 to be \"2.4\", found \"2.500000\""},
        {"expect-call half = 1 = 2", "t.script:1: expected half to be \"1 = 2\", found \"\""}, // after the first "="
        {"expect-call = 1", "t.script:1: usage: expect-call NAME ARGS... = VALUE"},
    };
    for (const auto& [script, wanted] : cases) {
        SCOPED_TRACE(script);
        FakeHost host; // its runtime keeps the operations registered below
        // Without arguments it answers with empty text instead of reading args[0]. The case with
        // two equals signs relies on this: it calls half with nothing and expects the text after
        // the first one.
        DevCommands::Register("half", "halves a number", [](const std::vector<std::string>& args) {
            return DevCommandResult::Ok(args.empty() ? "" : std::to_string(std::stod(args[0]) / 2.0));
        });
        std::ostringstream out;
        App::ScriptRunner runner(host, out);
        std::string error;
        EXPECT_EQ(runner.RunText("t.script", script, &error), *wanted == '\0');
        EXPECT_EQ(error, wanted);
    }
}

// What is shown of the interface, against the host: the host answers, the runner compares
// and says what it found, as the other expectations do.
TEST(ScriptRunner, InterfaceExpectationsCheckWhatTheHostShows)
{
    struct Case {
        int screen; // the host's open screen, -1 for none
        const char* script;
        const char* error;
    };
    // Three kinds of failure: a malformed line (usage or range), an object the host cannot find,
    // and a state that differs from the expected one. Screen 6 is refused by its range, whatever
    // the host has open.
    const Case cases[] = {
        {-1, "expect-interactable UI/Buy\nexpect-not-interactable UI/Locked", ""},
        {-1, "expect-interactable UI/Locked",
         "t.script:1: expected the button at UI/Locked to be interactable, found it not interactable (its own "
         "interactable flag is off)"},
        {-1, "expect-not-interactable UI/Buy",
         "t.script:1: expected the button at UI/Buy not to be interactable, found it interactable"},
        {-1, "expect-interactable UI/None", "t.script:1: no button at UI/None"},
        {-1, "expect-no-screen", ""},
        {0, "expect-screen 0", ""},
        {2, "expect-screen 2", ""},
        {-1, "expect-screen 0", "t.script:1: expected the screen 0 open, found no screen open"},
        {2, "expect-screen 0", "t.script:1: expected the screen 0 open, found the screen 2 (OtherScreen) open"},
        {0, "expect-no-screen", "t.script:1: expected no screen open, found the screen 0 (BallScreen) open"},
        {-1, "expect-screen 6", "t.script:1: expect-screen takes a screen id from 0 to 5, found \"6\""},
        {-1, "expect-screen", "t.script:1: usage: expect-screen ID"},
        {-1, "expect-no-screen 1", "t.script:1: usage: expect-no-screen"},
        {-1, "expect-label-inside UI/Label", ""},
        {-1, "expect-label-inside UI/Wide",
         "t.script:1: expected the label at UI/Wide to stay inside its rect and its panel, found UI/Wide: the text "
         "\"Coins: 0\" runs past its rect by 3.0 on the right"},
        {-1, "expect-label-inside UI/None", "t.script:1: no label at UI/None"},
        {-1, "hold UI/Buy 0.5", ""},
        {-1, "hold UI/Locked 0.5",
         "t.script:1: the button at UI/Locked is not interactable (its own interactable flag is off)"},
        {-1, "hold UI/Buy", "t.script:1: usage: hold PATH SECONDS"},
        {-1, "hold UI/Buy -1", "t.script:1: hold takes game seconds from 0 to 259200, found \"-1\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        FakeHost host;
        // Set before the run, as ReadScreen answers with the value it finds when the step asks.
        host.screen = c.screen;
        std::ostringstream out;
        App::ScriptRunner runner(host, out);
        std::string error;
        EXPECT_EQ(runner.RunText("t.script", c.script, &error), *c.error == '\0');
        EXPECT_EQ(error, c.error);
    }
}

// A hold keeps the finger on the button through the frames of its seconds (frames of
// 0.02 s here), then lifts it and runs one frame, as a press does.
TEST(ScriptRunner, AHoldKeepsTheButtonDownThroughItsFrames)
{
    FakeHost host;
    std::ostringstream out;
    App::ScriptRunner runner(host, out);
    std::string error;
    // Traced by the frame counter: 3 frames, finger down at 3, lifted 25 frames later at 28, and
    // the closing frame makes 29. The hold of 0 seconds goes down and up at 29, and its closing
    // frame makes 30. Two more end the script at 32.
    ASSERT_TRUE(runner.RunText("t.script", "frames 3\nhold UI/Buy 0.5\nhold UI/Buy 0\nframes 2\n", &error)) << error;
    ASSERT_EQ(host.held.size(), 2u);
    EXPECT_EQ(host.held[0].path, "UI/Buy");
    EXPECT_EQ(host.held[0].downAt, 3);
    EXPECT_EQ(host.held[0].releasedAt, 3 + 25);
    EXPECT_EQ(host.held[1].downAt, 3 + 26);
    EXPECT_EQ(host.held[1].releasedAt, 3 + 26);
    EXPECT_EQ(host.frames, 3 + 26 + 1 + 2);
}

// The parser alone, as the fuzzer drives it: steps with their lines, no game needed.
TEST(ScriptParser, ReadsTheStepsAndTheirLinesWithoutAGame)
{
    std::vector<App::ScriptStep> steps;
    std::string error;
    ASSERT_TRUE(App::ScriptParser::Parse("p.script", "# setup\n\nwait 0.5\r\nclock -60\npref set K float 2.5\n", &steps,
                                         &error))
        << error;
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0].command, App::ScriptStep::Command::Wait);
    EXPECT_EQ(steps[0].line, 3);
    // Exact comparison is fine here, since 0.5, -60 and 2.5 all have exact binary forms.
    EXPECT_EQ(steps[0].seconds, 0.5);
    EXPECT_EQ(steps[1].command, App::ScriptStep::Command::Clock);
    EXPECT_EQ(steps[1].seconds, -60.0);
    EXPECT_EQ(steps[2].line, 5);
    // The f suffix matters: the pref was declared as float, and the stored value has to be of that
    // type as well as equal.
    EXPECT_EQ(steps[2].value, Engine::PrefStore::Value(2.5f));
}

// A script is read whole before it runs: a bad last line stops it before its first frame.
TEST(ScriptRunner, ABadLineStopsTheScriptBeforeAnythingRuns)
{
    FakeHost host;
    std::ostringstream out;
    App::ScriptRunner runner(host, out);
    std::string error;
    EXPECT_FALSE(runner.RunText("t.script", "frames 3\npref set Gems int 4\nframes lots\n", &error));
    EXPECT_EQ(error, "t.script:3: frames takes a whole number from 0 to 15552000, found \"lots\"");
    // The two lines before the bad one are valid. No frame run and no pref stored shows that
    // neither was carried out.
    EXPECT_EQ(host.frames, 0);
    EXPECT_FALSE(host.runtime().prefs().Get("Gems").has_value());
}

namespace {
// A bad number that once made the binary run until killed must not hang the suite.
const std::string c_Guard = "timeout -s KILL 120";

// The path is put in single quotes, so it may hold spaces but must not hold a single quote.
BinaryRun::Result RunScriptFile(const std::string& path) { return BinaryRun::Run("script '" + path + "'", c_Guard); }

// Without a newline find returns npos, and substr then gives the whole text.
std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }
} // namespace

// The real binary on scripts with a bad number or word: the first bad line is named with
// what was expected and a short quote of what was found, and the exit code is 1.
TEST(ScriptBinary, ABadNumberOrWordStopsTheScriptWithItsLineAndAShortMessage)
{
    const std::string megabyte(1 << 20, '9');
    // A long word is quoted by its first 40 characters, with the dots inside the closing quote.
    const std::string quoted40 = "\"" + std::string(40, '9') + "...\"";
    struct Case {
        std::string script;
        std::string message; // after "FILE:"
    };
    // Several values sit just past a limit: 15552001 is one more than the frames allowed,
    // 18446744073709551616 is 2^64 and 2147483648 is 2^31. 1e39 is an ordinary double but too
    // large for a float. nan needs its own cases because it compares false with both ends of a
    // range.
    const Case cases[] = {
        {"wait 1e18", "1: wait takes game seconds from 0 to 259200, found \"1e18\""},
        {"frames 1\nwait nan", "2: wait takes game seconds from 0 to 259200, found \"nan\""},
        {"wait -1", "1: wait takes game seconds from 0 to 259200, found \"-1\""},
        {"wait " + megabyte, "1: wait takes game seconds from 0 to 259200, found " + quoted40},
        {"frames 99999999999999", "1: frames takes a whole number from 0 to 15552000, found \"99999999999999\""},
        {"frames 15552001", "1: frames takes a whole number from 0 to 15552000, found \"15552001\""},
        {"clock +1e300",
         "1: clock takes a signed number of seconds from -3153600000 to 3153600000, such as +3600, found \"+1e300\""},
        {"clock -inf",
         "1: clock takes a signed number of seconds from -3153600000 to 3153600000, such as +3600, found \"-inf\""},
        {"seed 18446744073709551616",
         "1: seed takes a whole number from 0 to 18446744073709551615, found \"18446744073709551616\""},
        {"tap 1e39 5", "1: tap takes two canvas coordinates from -10000 to 10000, found \"1e39\""},
        {"tap 5 nan", "1: tap takes two canvas coordinates from -10000 to 10000, found \"nan\""},
        {"pref set X float 1e39",
         "1: pref set X float takes a number from -3.402823466e+38 to 3.402823466e+38, found \"1e39\""},
        {"pref set X int 2147483648",
         "1: pref set X int takes a whole number from -2147483648 to 2147483647, found \"2147483648\""},
        {megabyte + " 1", "1: unknown command " + quoted40},
    };
    BinaryRun::TempDir dir;
    const std::string path = (dir.path / "bad.script").string();
    for (const Case& c : cases) {
        // Cut to 60 characters, or a failing megabyte case would flood the test log.
        SCOPED_TRACE(c.script.substr(0, 60));
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the binary opens the file. Truncating lets the cases share one path.
        std::ofstream(path, std::ios::trunc) << c.script << "\n";
        const BinaryRun::Result r = RunScriptFile(path);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(FirstLine(r.err), path + ":" + c.message);
        // Covers the whole error output, path included, so a megabyte of input may not turn up on
        // a later line either.
        EXPECT_LT(r.err.size(), 400u);
    }
}

TEST(ScriptBinary, AScriptThatCannotBeReadIsAnError)
{
    BinaryRun::TempDir dir;
    struct Case {
        std::string path;
        std::string message; // after "PATH: "
    };
    // No line number follows the path, since no line was reached. /dev/zero never ends, so the
    // reader has to stop at its limit of 16777216 bytes (1 << 24) and cannot wait for the end of
    // the file.
    const Case cases[] = {
        {dir.path.string(), "cannot read the script: it is a folder"},
        {(dir.path / "missing.script").string(), "cannot read the script: No such file or directory"},
        {"/dev/zero", "cannot read the script: it is longer than 16777216 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const BinaryRun::Result r = RunScriptFile(c.path);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(FirstLine(r.err), c.path + ": " + c.message);
    }
}
