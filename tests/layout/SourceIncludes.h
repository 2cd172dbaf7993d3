#pragma once
// The quoted includes of one source file under src/, each with its line and the header it
// names, resolved as the compiler finds it: next to the file, then from the file's own
// subsystem folder (the engine's include path), then from src/. An include that resolves to
// nothing under src/ (a system or generated header) is left out.
#include <filesystem>
#include <string>
#include <vector>

namespace Layout {

class SourceIncludes {
public:
    struct Include {
        int line = 0;
        std::string written; // as in the file
        std::string header;  // relative to src/, "playfield/Ball.h"
    };

    // `file` is a path under `sourceRoot`.
    static std::vector<Include> Read(const std::filesystem::path& sourceRoot, const std::filesystem::path& file);
};

} // namespace Layout
