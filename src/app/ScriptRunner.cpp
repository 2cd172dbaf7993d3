/*
 * Runs parsed steps against a ScriptHost and supplies that interface's default answers. RunFile
 * and RunText parse everything first and hand the steps to Run, which walks them backwards to
 * count the frames left before the next screenshot, then forwards through RunStep. Steps that run
 * frames pass that count to SeenWithin, so the host knows whether to draw; expectation steps read
 * the game's state and describe a mismatch in *problem. Run adds the script's name and line to the
 * first problem and stops there.
 */
#include "app/ScriptRunner.h"

#include "app/CommandLimits.h"
#include "app/NumberWord.h"
#include "app/ScriptParser.h"
#include "app/WordQuote.h"

#include "platform/DevCommands.h"
#include "platform/PrefStore.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "platform/WallClock.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <cstdio>
#include <optional>
#include <ostream>

namespace App {

namespace {
using Command = ScriptStep::Command;

// Names the type along with the value, so a failed expectation shows when a pref is stored as
// another type than the script assumed. Nine significant digits tell any two different floats
// apart: 0.1f prints as "float 0.100000001".
std::string Describe(const std::optional<Engine::PrefStore::Value>& value)
{
    if (!value)
        return "no value";
    if (const auto* i = std::get_if<std::int32_t>(&*value))
        return "int " + std::to_string(*i);
    if (const auto* f = std::get_if<float>(&*value)) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "float %.9g", static_cast<double>(*f));
        return buffer;
    }
    return "string " + WordQuote::Quote(std::get<std::string>(*value), WordQuote::c_LongestKept);
}

// Stands for "no screenshot follows". It is a quarter of the largest value to leave room for
// adding frame counts without overflow.
constexpr long long NoScreenshot = std::numeric_limits<long long>::max() / 4;
} // namespace

void ScriptHost::SetFramesDrawn(bool drawn) { runtime().SetFramesDrawn(drawn); }

bool ScriptHost::PressKey(Engine::Key key, std::string* error)
{
    *error = "this game has no keyboard to press " + std::string(Engine::Keys::Name(key)) + " on";
    return false;
}

namespace {
// Returning false makes the step fail with this message, so an expectation cannot pass on a host
// that is unable to check it.
bool NoInterface(std::string* error)
{
    *error = "this runner shows no interface";
    return false;
}
} // namespace

bool ScriptHost::ReadInteractable(const std::string&, bool*, std::string*, std::string* error) { return NoInterface(error); }
bool ScriptHost::Hold(const std::string&, std::string* error) { return NoInterface(error); }
// Nothing to lift: the default Hold fails, and RunStep returns before it would call Release.
void ScriptHost::Release() {}
bool ScriptHost::ReadScreen(int*, std::string*, std::string* error) { return NoInterface(error); }
bool ScriptHost::ReadLabelInside(const std::string&, bool*, std::string*, std::string* error) { return NoInterface(error); }

// These counts must agree with the frames RunStep and the host really run, or drawing starts too
// early or too late before a screenshot. Times are rounded to the nearest frame: 0.5 s at a
// frameDelta of 0.02 is 25 frames. frameDelta must not be zero.
long long ScriptRunner::FramesOf(const ScriptStep& step) const
{
    switch (step.command) {
    case Command::Wait: return std::llround(step.seconds / m_Host.frameDelta());
    case Command::Frames: return step.frames;
    case Command::Tap: return 2;
    case Command::Press: return 1;
    case Command::Key: return 1;
    case Command::Hold: return std::llround(step.seconds / m_Host.frameDelta()) + 1; // then the release's frame
    // Expectations, prefs, calls, seeds, clock shifts and screenshots run no frame of their own.
    default: return 0;
    }
}

void ScriptRunner::SeenWithin(long long framesLeft)
{
    // Rounded up so that the drawn stretch is never shorter than DrawnBeforeScreenshot: a
    // frameDelta of 0.03 gives 34 frames, not 33. With no screenshot ahead, framesLeft is far
    // above this and the frames are not drawn.
    const auto drawn = static_cast<long long>(std::ceil(DrawnBeforeScreenshot / m_Host.frameDelta()));
    m_Host.SetFramesDrawn(framesLeft <= drawn);
}

void ScriptRunner::RunFrames(long long frames, long long framesAfter)
{
    for (long long i = 0; i < frames; ++i) {
        // `frames - i` includes the frame about to run. For 100 frames directly before a
        // screenshot at a frameDelta of 0.02, the limit is 50, so frames with i from 50 to 99 are
        // drawn. It has to be set before Frame() to affect that frame.
        SeenWithin(frames - i + framesAfter);
        m_Host.Frame();
    }
}

bool ScriptRunner::RunFile(const std::string& path, std::string* error)
{
    std::vector<ScriptStep> steps;
    // The && keeps Run from starting unless the whole script was read, so a bad last line means
    // that no step has touched the game.
    return ScriptParser::ParseFile(path, &steps, error) && Run(path, steps, error);
}

bool ScriptRunner::RunText(const std::string& name, const std::string& text, std::string* error)
{
    std::vector<ScriptStep> steps;
    return ScriptParser::Parse(name, text, &steps, error) && Run(name, steps, error);
}

bool ScriptRunner::Run(const std::string& name, const std::vector<ScriptStep>& steps, std::string* error)
{
    // For each step, the frames the steps after it run before the next screenshot.
    std::vector<long long> after(steps.size(), NoScreenshot);
    long long ahead = NoScreenshot;
    // Goes backwards because each step needs the total of those after it. For "frames 10", "frames
    // 5", "screenshot" the entries become 5, 0 and NoScreenshot. `i-- > 0` tests before
    // decrementing, so the unsigned index is safe for an empty list too.
    for (std::size_t i = steps.size(); i-- > 0;) {
        after[i] = ahead;
        // A screenshot restarts the count at 0 for the steps before it. The min holds the sentinel
        // at its value, so long scripts without a screenshot do not push it towards overflow.
        ahead = steps[i].command == Command::Screenshot ? 0 : std::min(NoScreenshot, ahead + FramesOf(steps[i]));
    }
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const ScriptStep& step = steps[i];
        std::string problem;
        if (!RunStep(step, after[i], &problem)) {
            // The game's own messages may echo a long word of the script whole.
            *error = name + ":" + std::to_string(step.line) + ": " + WordQuote::ShortenWords(problem);
            return false;
        }
    }
    return true;
}

// Returns false with *problem set when the step fails. `framesAfter` is the number of frames
// between the end of this step and the next screenshot, without the step's own frames.
bool ScriptRunner::RunStep(const ScriptStep& step, long long framesAfter, std::string* problem)
{
    switch (step.command) {
    case Command::Wait:
    case Command::Frames:
        RunFrames(FramesOf(step), framesAfter);
        return true;
    case Command::Tap:
        // The host runs both frames inside Tap, so the choice is made once, before the call, from
        // the count at the first of them.
        SeenWithin(FramesOf(step) + framesAfter);
        return m_Host.Tap(step.x, step.y, problem);
    case Command::Press:
        SeenWithin(FramesOf(step) + framesAfter);
        return m_Host.Press(step.target, problem);
    case Command::Key:
        SeenWithin(FramesOf(step) + framesAfter);
        return m_Host.PressKey(step.key, problem);
    case Command::Hold: {
        SeenWithin(FramesOf(step) + framesAfter);
        // When the finger could not go down there is nothing to release, so the step ends here.
        if (!m_Host.Hold(step.target, problem))
            return false;
        // FramesOf includes the release's frame, which Release runs itself, so one is taken off
        // here and added to the frames still to come. At a frameDelta of 0.02, holding for 0.5 s
        // makes 25 frames here and one in Release.
        RunFrames(FramesOf(step) - 1, framesAfter + 1);
        SeenWithin(1 + framesAfter);
        m_Host.Release();
        return true;
    }
    case Command::ExpectInteractable:
    case Command::ExpectNotInteractable:
        return ExpectInteractable(step, problem);
    case Command::ExpectScreen:
    case Command::ExpectNoScreen:
        return ExpectScreen(step, problem);
    case Command::ExpectLabelInside: {
        bool inside = false;
        std::string overflow;
        if (!m_Host.ReadLabelInside(step.target, &inside, &overflow, problem))
            return false;
        if (!inside)
            *problem = "expected the label at " + step.target + " to stay inside its rect and its panel, found " + overflow;
        return inside;
    }
    case Command::ExpectText: {
        std::string found;
        if (!m_Host.ReadText(step.target, &found, problem))
            return false;
        // An exact comparison, spaces and case included, which is why the parser keeps this text
        // as written.
        if (found != step.text) {
            *problem = "expected the text of " + step.target + " to be " + WordQuote::Quote(step.text, WordQuote::c_LongestKept) +
                       ", found " + WordQuote::Quote(found, WordQuote::c_LongestKept);
            return false;
        }
        return true;
    }
    case Command::PrefGet:
        // A missing key prints "no value" and the step still passes; expect-pref and
        // expect-no-pref are the commands that check.
        m_Out << step.target << " = " << Describe(m_Host.runtime().prefs().Get(step.target)) << '\n';
        return true;
    case Command::PrefSet: {
        Engine::PrefStore& prefs = m_Host.runtime().prefs();
        // The alternative held by the value, set by the parser from the type word, decides which
        // setter is used and so the type stored.
        if (const auto* i = std::get_if<std::int32_t>(&step.value))
            prefs.SetInt(step.target, *i);
        else if (const auto* f = std::get_if<float>(&step.value))
            prefs.SetFloat(step.target, *f);
        else
            prefs.SetString(step.target, std::get<std::string>(step.value));
        return true;
    }
    case Command::ExpectPref:
        return ExpectPref(step, problem);
    case Command::ExpectNoPref:
        return ExpectNoPref(step, problem);
    case Command::Screenshot:
        return m_Host.Screenshot(step.target, problem);
    case Command::ExpectActive:
    case Command::ExpectInactive:
        return ExpectActive(step, problem);
    case Command::Call: {
        std::string answer;
        if (!Call(step, &answer, problem))
            return false;
        // An operation that succeeds with nothing to say prints no line.
        if (!answer.empty())
            m_Out << CallText(step) << " = " << answer << '\n';
        return true;
    }
    case Command::ExpectCall:
        return ExpectCall(step, problem);
    case Command::Seed:
        m_Host.runtime().random().Seed(step.seed);
        return true;
    case Command::Clock:
        // Moves the clock alone; no frame runs here, so the game first sees the new time in
        // whatever step comes next.
        m_Host.clock().AdvanceSeconds(step.seconds);
        return true;
    }
    *problem = "a command this runner does not know";
    return false;
}

bool ScriptRunner::ExpectActive(const ScriptStep& step, std::string* problem)
{
    bool active = false;
    std::string why;
    // If the host cannot answer, both forms fail. An error is therefore not mistaken for
    // "inactive" by expect-inactive.
    if (!m_Host.ReadActive(step.target, &active, &why, problem))
        return false;
    const bool wanted = step.command == Command::ExpectActive;
    // One comparison serves both commands, since `wanted` is false for expect-inactive. `why` is
    // used in the message only when the object was found inactive.
    if (active == wanted)
        return true;
    *problem = "expected " + step.target + " to be " + (wanted ? "active" : "inactive") + ", found it " +
               (active ? "active" : "inactive (switched off: " + why + ")");
    return false;
}

bool ScriptRunner::ExpectInteractable(const ScriptStep& step, std::string* problem)
{
    bool interactable = false;
    std::string why;
    if (!m_Host.ReadInteractable(step.target, &interactable, &why, problem))
        return false;
    // The two messages below differ because only a button that is not interactable has a reason to
    // show.
    const bool wanted = step.command == Command::ExpectInteractable;
    if (interactable == wanted)
        return true;
    *problem = wanted ? "expected the button at " + step.target + " to be interactable, found it not interactable (" + why + ")"
                      : "expected the button at " + step.target + " not to be interactable, found it interactable";
    return false;
}

bool ScriptRunner::ExpectScreen(const ScriptStep& step, std::string* problem)
{
    int open = -1;
    std::string name;
    if (!m_Host.ReadScreen(&open, &name, problem))
        return false;
    // The parser left the wanted id in step.frames. For expect-no-screen, -1 is the value
    // ReadScreen gives when none is open, so the same comparison covers both commands.
    const long long wanted = step.command == Command::ExpectScreen ? step.frames : -1;
    if (open == wanted)
        return true;
    const std::string found = open < 0 ? "no screen open" : "the screen " + std::to_string(open) + " (" + name + ") open";
    *problem = (wanted < 0 ? std::string("expected no screen open") : "expected the screen " + std::to_string(wanted) + " open") +
               ", found " + found;
    return false;
}

bool ScriptRunner::Call(const ScriptStep& step, std::string* answer, std::string* problem)
{
    // Goes straight to the DevCommands registry, not through the host, so calls work the same way
    // for every kind of host.
    const Engine::DevCommandResult result = Engine::DevCommands::Call(step.target, step.args);
    if (!result.ok) {
        *problem = "call " + step.target + " failed: " + result.text;
        return false;
    }
    *answer = result.text;
    return true;
}

std::string ScriptRunner::CallText(const ScriptStep& step)
{
    // Arguments are joined by single spaces, so the printed call may be spaced differently from
    // the script's line.
    std::string text = step.target;
    for (const std::string& arg : step.args)
        text += " " + arg;
    return text;
}

// The answer as written, or the same number written otherwise ("3" for "3.0"): read-outs
// answer in 32-bit floats, so both sides are compared as such.
bool ScriptRunner::ExpectCall(const ScriptStep& step, std::string* problem)
{
    std::string answer;
    if (!Call(step, &answer, problem))
        return false;
    double wanted = 0.0, found = 0.0;
    const NumberWord::Real any{-DBL_MAX, DBL_MAX};
    // The number comparison applies only when both sides read as numbers; otherwise the texts must
    // match exactly. Narrowing both lets "0.1" match an answer of "0.100000001", which differ as
    // doubles but are the same float.
    if (answer == step.text || (NumberWord::Read(step.text, any, &wanted) && NumberWord::Read(answer, any, &found) &&
                                static_cast<float>(wanted) == static_cast<float>(found)))
        return true;
    *problem = "expected " + CallText(step) + " to be " + WordQuote::Quote(step.text, WordQuote::c_LongestKept) +
               ", found " + WordQuote::Quote(answer, WordQuote::c_LongestKept);
    return false;
}

bool ScriptRunner::ExpectPref(const ScriptStep& step, std::string* problem)
{
    const std::string& wanted = step.text;
    const auto value = m_Host.runtime().prefs().Get(step.target);
    // Stays false when the key has no value, so a missing pref fails the expectation and is
    // described as "no value".
    bool same = false;
    if (value) {
        // The stored type decides how the wanted text is read. Text that is not a number in the
        // allowed range cannot match an int or float pref.
        if (const auto* i = std::get_if<std::int32_t>(&*value)) {
            long long v = 0;
            same = NumberWord::Read(wanted, CommandLimits::PrefInt, &v) && v == *i;
        } else if (const auto* f = std::get_if<float>(&*value)) {
            double v = 0.0;
            // The wanted value is narrowed before comparing: 0.1 as a double is not equal to the
            // stored 0.1f, but as a float it is.
            same = NumberWord::Read(wanted, CommandLimits::PrefFloat, &v) && static_cast<float>(v) == *f;
        } else {
            // Compared character by character. The parser joined the wanted words with single
            // spaces, just as it does for `pref set`, so a string set by a script can be expected
            // with the same words.
            same = std::get<std::string>(*value) == wanted;
        }
    }
    if (!same) {
        *problem = "expected pref " + step.target + " to be " + WordQuote::Cut(wanted, WordQuote::c_LongestKept) + ", found " +
                   Describe(value);
        return false;
    }
    return true;
}

// A key the game deleted (a prestige's run reset) or never wrote.
bool ScriptRunner::ExpectNoPref(const ScriptStep& step, std::string* problem)
{
    const auto value = m_Host.runtime().prefs().Get(step.target);
    // Only a missing key passes; a stored zero or empty string still counts as a value.
    if (!value)
        return true;
    *problem = "expected no pref " + step.target + ", found " + Describe(value);
    return false;
}

} // namespace App
