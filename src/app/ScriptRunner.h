#pragma once
// Runs a script against the running scene: ScriptParser reads the whole script first (a bad
// line stops it before anything runs), then each step runs in turn. The first failed
// command or expectation stops the script with "FILE:LINE: what was expected, what was
// found". The commands are listed in ScriptParser.h and README.md. A `call` whose operation
// answers prints "NAME ARGS... = ANSWER" on the output, the form `expect-call` checks.
#include "app/ScriptHost.h"
#include "app/ScriptStep.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace App {

class ScriptRunner {
public:
    ScriptRunner(ScriptHost& host, std::ostream& out) : m_Host(host), m_Out(out) {}

    // Reads and runs the file; returns true when every line passed. On failure *error
    // holds the "FILE:LINE: ..." line.
    bool RunFile(const std::string& path, std::string* error);
    bool RunText(const std::string& name, const std::string& text, std::string* error);
    // Runs steps already read; `name` starts the error messages.
    bool Run(const std::string& name, const std::vector<ScriptStep>& steps, std::string* error);

private:
    bool RunStep(const ScriptStep& step, std::string* problem);
    bool ExpectPref(const ScriptStep& step, std::string* problem);
    bool ExpectActive(const ScriptStep& step, std::string* problem);
    bool ExpectCall(const ScriptStep& step, std::string* problem);
    // Calls the step's developer operation; its answer in *answer.
    bool Call(const ScriptStep& step, std::string* answer, std::string* problem);
    // "NAME ARGS...", as `call` prints it before " = ANSWER".
    static std::string CallText(const ScriptStep& step);

    ScriptHost& m_Host;
    std::ostream& m_Out;
};

} // namespace App
