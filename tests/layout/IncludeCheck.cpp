/*
 * Walks a source tree and holds the includes of its files against the subsystem graph, gathering
 * plain-text problems as it goes. Run first reads the graph and its shape problems, then looks for
 * the narrow headers on disk, collects the files to judge, judges their includes, and last looks
 * for exceptions that no include went through. That last step reads counts filled in by the
 * judging, so it has to stay behind it. Report turns the gathered Result into printed lines and an
 * exit code, without touching the tree again.
 */
#include "IncludeCheck.h"

#include "IncludeGraph.h"
#include "SourceIncludes.h"

#include <algorithm>
#include <fstream>
#include <set>

namespace fs = std::filesystem;

namespace Layout {

namespace {

bool IsSource(const fs::path& path)
{
    // The comparison is case-sensitive and includes the dot. Other files are passed over, which
    // lets the graph's own text file lie directly in the source root without counting as a stray
    // source.
    const std::string extension = path.extension().string();
    return extension == ".h" || extension == ".hpp" || extension == ".cpp";
}

// How a path is named in messages: from the folder that holds the source root ("src/...").
std::string Shown(const fs::path& sourceRoot, const fs::path& path)
{
    // The work is purely on the text of the paths, so a path that does not exist can be named too.
    // The relative path comes out empty when, for instance, one path is absolute and the other is
    // not; the full path is shown then.
    const fs::path relative = path.lexically_normal().lexically_relative(sourceRoot.lexically_normal().parent_path());
    return relative.empty() ? path.generic_string() : relative.generic_string();
}

} // namespace

IncludeCheck::Result IncludeCheck::Run(const fs::path& sourceRoot, const fs::path& graphFile)
{
    Result result;
    result.graphName = Shown(sourceRoot, graphFile);
    std::ifstream graphIn(graphFile);
    // Without a graph there is nothing to judge against, so this is the one problem reported and
    // the tree is not walked.
    if (!graphIn) {
        result.problems.push_back(result.graphName + ": cannot be read");
        return result;
    }
    const IncludeGraph graph = IncludeGraph::Read(graphIn, result.graphName, result.problems);
    for (const std::string& problem : graph.ShapeProblems())
        result.problems.push_back(problem);

    const auto at = [&](int line) { return graph.fileName() + ":" + std::to_string(line) + ": "; };
    for (const auto& [name, rules] : graph.rules())
        for (const auto& [call, line] : rules.callLines)
            if (!fs::is_regular_file(sourceRoot / call))
                result.problems.push_back(at(line) + name + " calls " + call + ", which does not exist");

    std::vector<fs::path> files;
    std::set<std::string> unnamedFolders;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(sourceRoot)) {
        if (!entry.is_regular_file() || !IsSource(entry.path()))
            continue;
        // The first folder is the subsystem, so at least two parts are needed: "low/A.cpp" has
        // two, while "A.cpp" has one and belongs nowhere.
        const fs::path relative = entry.path().lexically_relative(sourceRoot);
        if (std::distance(relative.begin(), relative.end()) < 2) {
            result.problems.push_back(Shown(sourceRoot, entry.path()) + ": a source outside every subsystem folder");
            continue;
        }
        const std::string subsystem = relative.begin()->string();
        if (!graph.Knows(subsystem)) {
            // A set gives one message per folder however many sources it holds. Those sources are
            // not judged, since the graph has no rules for them.
            unnamedFolders.insert(subsystem);
            continue;
        }
        files.push_back(entry.path());
    }
    for (const std::string& folder : unnamedFolders)
        result.problems.push_back(Shown(sourceRoot, sourceRoot / folder) + ": a folder of sources that " +
                                  graph.fileName() + " does not name; give it a line there");
    // Directory iteration has no specified order; sorting keeps the messages the same from run to
    // run.
    std::sort(files.begin(), files.end());

    for (const fs::path& file : files) {
        ++result.filesRead;
        const std::string from = file.lexically_relative(sourceRoot).begin()->string();
        for (const SourceIncludes::Include& include : SourceIncludes::Read(sourceRoot, file)) {
            switch (graph.Judge(from, include.header)) {
            case IncludeGraph::Verdict::Own:
            case IncludeGraph::Verdict::Uses: break;
            case IncludeGraph::Verdict::Calls: ++result.narrowIncludes; break;
            case IncludeGraph::Verdict::Exception:
                // The key must be spelled exactly as in the search for unneeded exceptions below,
                // which takes a missing key to mean that nothing used the exception.
                ++result.exceptionIncludes[from + " -> " + IncludeGraph::SubsystemOf(include.header)];
                break;
            case IncludeGraph::Verdict::Refused:
                result.problems.push_back(Shown(sourceRoot, file) + ":" + std::to_string(include.line) +
                                          ": includes \"" + include.written + "\": " +
                                          graph.Refusal(from, include.header));
                break;
            }
        }
    }

    for (const auto& [name, rules] : graph.rules())
        for (const auto& [other, line] : rules.exceptionLines)
            if (result.exceptionIncludes.count(name + " -> " + other) == 0)
                result.problems.push_back(at(line) + "the exception " + name + " -> " + other +
                                          " is no longer needed (nothing in " + name + " includes " + other +
                                          "): delete it");
    return result;
}

int IncludeCheck::Report(const Result& result, std::ostream& out)
{
    // The counts of narrow and exception includes are printed only when there are no problems.
    for (const std::string& problem : result.problems)
        out << problem << '\n';
    if (!result.problems.empty()) {
        out << result.problems.size() << (result.problems.size() == 1 ? " problem" : " problems") << " with "
            << result.graphName << '\n';
        return 1;
    }
    out << "the includes of " << result.filesRead << " files follow " << result.graphName << " (" << result.narrowIncludes
        << " through narrow headers)\n";
    for (const auto& [edge, count] : result.exceptionIncludes)
        out << "still through an exception: " << edge << " (" << count << (count == 1 ? " include" : " includes")
            << ")\n";
    return 0;
}

} // namespace Layout
