#pragma once
// Runs a small line-based script against the running scene, one command a line:
//   wait SECONDS | frames N | tap X Y | press PATH | pref get KEY
//   pref set KEY int|float|string VALUE | expect-pref KEY VALUE | expect-text PATH TEXT
//   screenshot FILE | call NAME ARGS... | seed N | clock +SECONDS
// Blank lines and lines starting with '#' are skipped. The first failed command or
// expectation stops the script with "FILE:LINE: what was expected, what was found".
#include "app/ScriptHost.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace App {

class ScriptRunner {
public:
    ScriptRunner(ScriptHost& host, std::ostream& out) : m_Host(host), m_Out(out) {}

    // Runs the file; returns true when every line passed. On failure *error holds the
    // "FILE:LINE: ..." line.
    bool RunFile(const std::string& path, std::string* error);
    bool RunText(const std::string& name, const std::string& text, std::string* error);

    static std::vector<std::string> Split(const std::string& line);

private:
    bool RunLine(const std::vector<std::string>& words, const std::string& line, std::string* problem);
    bool Pref(const std::vector<std::string>& words, std::string* problem);
    bool ExpectPref(const std::vector<std::string>& words, std::string* problem);

    ScriptHost& m_Host;
    std::ostream& m_Out;
};

} // namespace App
