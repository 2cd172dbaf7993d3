#pragma once
// Runs a script against the running scene: ScriptParser reads the whole script first (a bad
// line stops it before anything runs), then each step runs in turn. The first failed
// command or expectation stops the script with "FILE:LINE: what was expected, what was
// found". The commands are listed in ScriptParser.h and README.md. A `call` whose operation
// answers prints "NAME ARGS... = ANSWER" on the output, the form `expect-call` checks.
// Since it knows the whole script, it tells the host which frames will be seen: only those
// of the last DrawnBeforeScreenshot game seconds before a screenshot, so that a screenshot
// shows the trails as a player sees them while the rest of the run pays nothing for them.
#include "app/ScriptHost.h"
#include "app/ScriptStep.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace App {

class ScriptRunner {
public:
    // Longer than anything drawn remembers of the frames before (a ball's trail keeps a
    // quarter of a second).
    static constexpr double DrawnBeforeScreenshot = 1.0;

    ScriptRunner(ScriptHost& host, std::ostream& out) : m_Host(host), m_Out(out) {}

    // Reads and runs the file; returns true when every line passed. On failure *error
    // holds the "FILE:LINE: ..." line.
    bool RunFile(const std::string& path, std::string* error);
    bool RunText(const std::string& name, const std::string& text, std::string* error);
    // Runs steps already read; `name` starts the error messages.
    bool Run(const std::string& name, const std::vector<ScriptStep>& steps, std::string* error);

private:
    bool RunStep(const ScriptStep& step, long long framesAfter, std::string* problem);
    // The frames a step runs.
    long long FramesOf(const ScriptStep& step) const;
    // Runs `frames` frames, each seen when fewer than the drawn stretch of frames (this step's
    // and the `framesAfter` of the steps after it) are left before the next screenshot.
    void RunFrames(long long frames, long long framesAfter);
    void SeenWithin(long long framesLeft);
    bool ExpectPref(const ScriptStep& step, std::string* problem);
    bool ExpectNoPref(const ScriptStep& step, std::string* problem);
    bool ExpectActive(const ScriptStep& step, std::string* problem);
    bool ExpectCall(const ScriptStep& step, std::string* problem);
    bool ExpectInteractable(const ScriptStep& step, std::string* problem);
    bool ExpectScreen(const ScriptStep& step, std::string* problem);
    // Calls the step's developer operation; its answer in *answer.
    bool Call(const ScriptStep& step, std::string* answer, std::string* problem);
    // "NAME ARGS...", as `call` prints it before " = ANSWER".
    static std::string CallText(const ScriptStep& step);

    ScriptHost& m_Host;
    std::ostream& m_Out;
};

} // namespace App
