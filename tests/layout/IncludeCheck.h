#pragma once
// Checks every quoted include of the sources under src/ against the subsystem graph (see
// IncludeGraph): each file belongs to the subsystem of its first folder, and each include
// must land in its own subsystem, one it uses, a narrow header it calls, or an exception.
// Also checks the graph against the tree: every folder of sources has a line, every narrow
// header exists, every exception is still needed. One run reads the tree once.
#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace Layout {

class IncludeCheck {
public:
    struct Result {
        std::string graphName;             // as named in the messages, "src/subsystems.txt"
        std::vector<std::string> problems; // "FILE:LINE: what is wrong", in file order
        int filesRead = 0;
        int narrowIncludes = 0;
        std::map<std::string, int> exceptionIncludes; // "playfield -> roster": includes through it
    };

    static Result Run(const std::filesystem::path& sourceRoot, const std::filesystem::path& graphFile);

    // Writes every problem, one a line, then a summary; returns the exit code (0 when the
    // includes follow the graph, 1 otherwise).
    static int Report(const Result& result, std::ostream& out);
};

} // namespace Layout
