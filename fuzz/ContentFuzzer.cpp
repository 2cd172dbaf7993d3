// Fuzzes the content loader one file at a time: the first byte of the input picks which of
// the eight content files it replaces (its value modulo 8, in the loader's order, so the
// seeds start with a digit), the rest is that file's text; the other seven are the shipped
// files, read once at start. Everything is loaded from memory, through the same checks the
// game and `validate-content` run. Beyond the sanitizers it holds the loader to its
// promises: every file is read, a problem is named by its file, and content that loads
// without problems has what the game needs to start.
#include "FuzzFailure.h"
#include "content/ContentLoader.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

namespace {

// The loader's files, in its order (ContentSeeds.cmake lists them the same way).
constexpr std::array<const char*, 8> Files = {
    ContentLoader::c_PlayFieldFile, ContentLoader::c_BallsFile,    ContentLoader::c_RosterFile,
    ContentLoader::c_NumbersFile,   ContentLoader::c_FloatingTextFile, ContentLoader::c_BlocksFile,
    ContentLoader::c_LayoutsFile,   ContentLoader::c_EconomyFile,
};

// A folder name for the messages; nothing is read from it.
const std::string Folder = "content";

std::map<std::string, std::string>& Shipped()
{
    static std::map<std::string, std::string> texts;
    return texts;
}

// The step under test: the whole content, `file` replaced by `text`.
ContentLoadResult LoadWith(const std::string& file, const std::string& text)
{
    return ContentLoader::Load(Folder, [&](const std::string& path, std::string& reason) -> std::optional<std::string> {
        const std::string name = std::filesystem::path(path).filename().string();
        if (name == file)
            return text;
        auto it = Shipped().find(name);
        if (it == Shipped().end()) {
            reason = "not shipped";
            return std::nullopt;
        }
        return it->second;
    });
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    for (const char* file : Files) {
        std::string reason;
        std::optional<std::string> text = ContentLoader::ReadFromDisk(std::string(SHATTERFIELD_CONTENT_SOURCE) + "/" + file, reason);
        if (!text)
            Fuzz::Failure(std::string("cannot read the shipped ") + file + ": " + reason);
        Shipped()[file] = std::move(*text);
    }
    const ContentLoadResult shipped = LoadWith("", "");
    if (!shipped.Ok())
        Fuzz::Failure("the shipped content does not load: " + shipped.Errors.front());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string file = Files[data[0] % Files.size()];
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    const ContentLoadResult result = LoadWith(file, text);

    if (result.FilesRead > static_cast<int>(Files.size()))
        Fuzz::Failure("read " + std::to_string(result.FilesRead) + " files");
    for (const std::string& line : result.Errors) {
        const std::string named = Folder + "/" + file + ":";
        if (line.rfind(named, 0) != 0)
            Fuzz::Failure("a problem with " + file + " is reported as: " + Fuzz::Printable(line, 300));
    }
    if (result.Ok()) {
        const GameContent& c = result.Content;
        if (c.Balls.empty() || c.Layouts.empty() || c.Blocks.empty() || c.Palettes.empty())
            Fuzz::Failure("content without balls, layouts, shapes or palettes loads without a problem");
    }
    return 0;
}
