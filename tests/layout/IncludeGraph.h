#pragma once
// The allowed includes between the subsystems, read from src/subsystems.txt: which
// subsystems each one uses whole (its layers below), which narrow headers of others it
// calls, and which exceptions it still has. Answers whether a file of one subsystem may
// include a header of another, and finds what is wrong with the graph itself (an unknown
// name, a loop among the layers). Read once per check; changes nothing.
#include <istream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Layout {

class IncludeGraph {
public:
    enum class Verdict { Own, Uses, Calls, Exception, Refused };

    struct Rules {
        std::set<std::string> uses;
        std::set<std::string> calls; // narrow headers, written as "subsystem/Header.h"
        std::set<std::string> exceptions;
        // The line of the graph file that names each exception, for the messages.
        std::map<std::string, int> exceptionLines;
        std::map<std::string, int> callLines;
    };

    // Reads the graph; every line that cannot be read is added to `problems` as
    // "FILE:LINE: what is wrong".
    static IncludeGraph Read(std::istream& in, const std::string& fileName, std::vector<std::string>& problems);

    const std::string& fileName() const { return m_FileName; }
    bool Knows(const std::string& subsystem) const { return m_Rules.count(subsystem) != 0; }
    const std::map<std::string, Rules>& rules() const { return m_Rules; }

    // May a file of `from` include `header` ("subsystem/path/Header.h", relative to src/)?
    Verdict Judge(const std::string& from, const std::string& header) const;
    // Why `from` may not include `header`, as the rule it breaks.
    std::string Refusal(const std::string& from, const std::string& header) const;

    // What is wrong with the graph itself: names it does not declare, narrow headers of a
    // subsystem's own or of one it uses anyway, loops among the layers.
    std::vector<std::string> ShapeProblems() const;

    // The subsystem a header (relative to src/) belongs to: its first folder.
    static std::string SubsystemOf(const std::string& header);

private:
    std::string m_FileName;
    std::map<std::string, Rules> m_Rules;
    std::map<std::string, int> m_FirstLine;
};

} // namespace Layout
