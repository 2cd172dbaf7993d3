/*
 * Parses the graph file into one set of rules per subsystem and answers questions about them. Read
 * fills the rules together with the line numbers that later messages need; Judge and Refusal look
 * up a single include, and ShapeProblems examines the rules against each other. Because names and
 * headers are kept in sorted sets and maps, messages come out in alphabetical order, not in the
 * order of the file.
 */
#include "IncludeGraph.h"

#include <functional>
#include <sstream>

namespace Layout {

namespace {

std::vector<std::string> Words(const std::string& line)
{
    // Everything from the first '#' on is a comment; without one, find gives npos and substr keeps
    // the whole line. A blank or comment-only line yields no words.
    std::istringstream in(line.substr(0, line.find('#')));
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

std::string Joined(const std::set<std::string>& names)
{
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : ", ") + name;
    return text.empty() ? "nothing" : text;
}

} // namespace

// Lines for the same subsystem add up, so its rules may be spread over several lines. A line that
// cannot be read is reported and skipped, and reading goes on with the next.
IncludeGraph IncludeGraph::Read(std::istream& in, const std::string& fileName, std::vector<std::string>& problems)
{
    IncludeGraph graph;
    graph.m_FileName = fileName;
    int lineNumber = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNumber;
        const std::vector<std::string> words = Words(line);
        if (words.empty())
            continue;
        const std::string where = fileName + ":" + std::to_string(lineNumber) + ": ";
        if (words.size() < 2 || (words[1] != "uses" && words[1] != "calls" && words[1] != "exception")) {
            problems.push_back(where + "expected NAME uses|calls|exception ..., found \"" + line + "\"");
            continue;
        }
        const std::string& name = words[0];
        // Creating the entry here is what declares the subsystem, even when no names follow:
        // "platform uses" makes platform known with no layers below it.
        Rules& rules = graph.m_Rules[name];
        // emplace leaves an existing entry alone, so the first line of a name is the one kept. The
        // line maps below work the same way for a repeated exception or call.
        graph.m_FirstLine.emplace(name, lineNumber);
        for (std::size_t i = 2; i < words.size(); ++i) {
            const std::string& word = words[i];
            if (words[1] == "uses") {
                rules.uses.insert(word);
            } else if (words[1] == "exception") {
                rules.exceptions.insert(word);
                rules.exceptionLines.emplace(word, lineNumber);
            } else if (word.find('/') == std::string::npos) {
                problems.push_back(where + name + " calls \"" + word + "\": a narrow header is written as subsystem/Header.h");
            } else {
                rules.calls.insert(word);
                rules.callLines.emplace(word, lineNumber);
            }
        }
    }
    return graph;
}

std::string IncludeGraph::SubsystemOf(const std::string& header) { return header.substr(0, header.find('/')); }

// The order of the tests matters: an include allowed by a layer or a narrow header is never put
// down to an exception, so an exception counts as needed only when nothing else allows the
// include. With "mid calls top/IFace.h" and "mid exception top", including top/IFace.h gives
// Calls, while top/C.h gives Exception.
IncludeGraph::Verdict IncludeGraph::Judge(const std::string& from, const std::string& header) const
{
    const std::string to = SubsystemOf(header);
    if (to == from)
        return Verdict::Own;
    const auto found = m_Rules.find(from);
    if (found == m_Rules.end())
        return Verdict::Refused;
    const Rules& rules = found->second;
    if (rules.uses.count(to) != 0)
        return Verdict::Uses;
    // Calls are matched by the full header path, whereas uses and exceptions are matched by
    // subsystem.
    if (rules.calls.count(header) != 0)
        return Verdict::Calls;
    if (rules.exceptions.count(to) != 0)
        return Verdict::Exception;
    return Verdict::Refused;
}

std::string IncludeGraph::Refusal(const std::string& from, const std::string& header) const
{
    const std::string to = SubsystemOf(header);
    const auto found = m_Rules.find(from);
    if (found == m_Rules.end())
        return from + " is not in " + m_FileName;
    const Rules& rules = found->second;
    // If the subsystem may reach some headers of the target, the message lists those instead of
    // its layers, as the more useful hint.
    std::set<std::string> narrow;
    for (const std::string& call : rules.calls)
        if (SubsystemOf(call) == to)
            narrow.insert(call);
    if (!narrow.empty())
        return from + " may include only " + Joined(narrow) + " of " + to;
    return from + " may not include " + to + " (" + from + " uses " + Joined(rules.uses) + ")";
}

std::vector<std::string> IncludeGraph::ShapeProblems() const
{
    std::vector<std::string> problems;
    // "FILE:LINE: NAME", at the given line or else at the first line of NAME.
    const auto at = [&](const std::string& name, int line) {
        return m_FileName + ":" + std::to_string(line != 0 ? line : m_FirstLine.at(name)) + ": " + name;
    };
    for (const auto& [name, rules] : m_Rules) {
        for (const std::string& used : rules.uses) {
            if (used == name)
                problems.push_back(at(name, 0) + " uses itself");
            else if (!Knows(used))
                problems.push_back(at(name, 0) + " uses " + used + ", which has no line of its own");
        }
        for (const std::string& other : rules.exceptions) {
            if (!Knows(other))
                problems.push_back(at(name, rules.exceptionLines.at(other)) + " has an exception for " + other +
                                   ", which has no line of its own");
            else if (rules.uses.count(other) != 0)
                problems.push_back(at(name, rules.exceptionLines.at(other)) + " has an exception for " + other +
                                   ", which it uses anyway");
        }
        for (const std::string& call : rules.calls) {
            const std::string to = SubsystemOf(call);
            const std::string where = at(name, rules.callLines.at(call)) + " calls " + call;
            if (to == name)
                problems.push_back(where + ", a header of its own");
            else if (!Knows(to))
                problems.push_back(where + ", but " + to + " has no line of its own");
            else if (rules.uses.count(to) != 0)
                problems.push_back(where + ", but it uses " + to + " whole anyway");
        }
    }

    // The layers may not loop: a depth-first walk along "uses" that meets a subsystem still
    // on its path has found a loop, which is named in order.
    std::map<std::string, int> state; // 0 unvisited, 1 on the path, 2 done
    // Holds the chain of subsystems from the start of the walk to the current one, in step with
    // state 1, so that a loop can be spelled out.
    std::vector<std::string> path;
    const std::function<void(const std::string&)> visit = [&](const std::string& name) {
        state[name] = 1;
        path.push_back(name);
        for (const std::string& used : m_Rules.at(name).uses) {
            // An undeclared name has been reported above and has no rules to follow; at() would
            // throw on it. A finished subsystem needs no second walk, even when several others use
            // it.
            if (!Knows(used) || state[used] == 2)
                continue;
            if (state[used] == 1) {
                // "a uses b uses c uses a", from where the path first meets `used`.
                std::string loop;
                // The step equal to `used` only switches the flag, as its name is put in front by
                // the helper. With the path low, mid and `used` low, the loop text is " uses mid",
                // and the message reads "low uses mid uses low".
                bool inLoop = false;
                for (const std::string& step : path) {
                    if (inLoop)
                        loop += " uses " + step;
                    inLoop = inLoop || step == used;
                }
                problems.push_back(at(used, 0) + loop + " uses " + used + ": the layers may not loop");
                continue;
            }
            visit(used);
        }
        path.pop_back();
        state[name] = 2;
    };
    // One start may not reach everything: from low, only the layers below it are visited. So each
    // subsystem still unvisited starts a walk of its own.
    for (const auto& entry : m_Rules)
        if (state[entry.first] == 0)
            visit(entry.first);
    return problems;
}

} // namespace Layout
