/*
 * Reads a source file line by line, picks out its quoted includes and tries each against three
 * folders in order. The first folder that gives a regular file inside the root wins.
 */
#include "SourceIncludes.h"

#include <fstream>
#include <regex>

namespace fs = std::filesystem;

namespace Layout {

namespace {

// `candidate` relative to `root` when it is a file inside it; empty otherwise.
std::string Inside(const fs::path& root, const fs::path& candidate)
{
    std::error_code error;
    // With the error code, a path that can't be examined counts as no file instead of throwing.
    if (!fs::is_regular_file(candidate, error))
        return {};
    const fs::path relative = candidate.lexically_normal().lexically_relative(root.lexically_normal());
    // A path that climbs out of the root starts with "..".
    if (relative.empty() || *relative.begin() == "..")
        return {};
    return relative.generic_string();
}

} // namespace

std::vector<SourceIncludes::Include> SourceIncludes::Read(const fs::path& sourceRoot, const fs::path& file)
{
    static const std::regex quoted(R"(^\s*#\s*include\s*"([^"]+)\")");
    // For src/playfield/Ball.cpp this is src/playfield.
    const fs::path ownFolder = sourceRoot / *file.lexically_relative(sourceRoot).begin();

    std::vector<Include> includes;
    std::ifstream in(file);
    int lineNumber = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNumber;
        std::smatch match;
        if (!std::regex_search(line, match, quoted))
            continue;
        const std::string written = match[1];
        for (const fs::path& base : {file.parent_path(), ownFolder, sourceRoot}) {
            const std::string header = Inside(sourceRoot, base / written);
            if (!header.empty()) {
                includes.push_back({lineNumber, written, header});
                break;
            }
        }
    }
    return includes;
}

} // namespace Layout
