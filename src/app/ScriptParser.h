#pragma once
// Reads a script into its steps without running anything, one command a line:
//   wait SECONDS | frames N | tap X Y | press PATH | hold PATH SECONDS | pref get KEY
//   pref set KEY int|float|string VALUE | expect-pref KEY VALUE | expect-no-pref KEY | expect-text PATH TEXT
//   expect-active PATH | expect-inactive PATH | expect-interactable PATH
//   expect-not-interactable PATH | expect-screen ID | expect-no-screen
//   expect-label-inside PATH | screenshot FILE | call NAME ARGS...
//   expect-call NAME ARGS... = VALUE | seed N | clock +SECONDS
// Blank lines and lines starting with '#' are skipped. Every number is checked against the
// ranges of CommandLimits and every scene path against ScenePaths::Check. The TEXT of
// expect-text is kept as written: everything after the one space that follows the path,
// inner and trailing spaces included (only the '\r' of a CRLF line end is left off). The
// first bad line ends the reading with
// "FILE:LINE: what was expected, what was found", a bad word quoted short.
#include "app/ScriptStep.h"

#include <string>
#include <string_view>
#include <vector>

namespace App {

class ScriptParser {
public:
    // Reads the script text; `name` starts the error messages. On failure *error holds the
    // "NAME:LINE: ..." line and *steps the steps read before the bad line.
    static bool Parse(std::string_view name, std::string_view text, std::vector<ScriptStep>* steps, std::string* error);
    // Reads the file (at most CommandLimits::c_MaxScriptBytes; not a folder) and parses it.
    static bool ParseFile(const std::string& path, std::vector<ScriptStep>* steps, std::string* error);
    // One line without its end; false with *problem (no "NAME:LINE: "). A blank or comment
    // line gives true and no step.
    static bool ParseLine(std::string_view line, std::vector<ScriptStep>* steps, std::string* problem);

    static std::vector<std::string> Split(std::string_view line);
};

} // namespace App
