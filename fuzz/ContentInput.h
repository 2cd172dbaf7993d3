#pragma once
// The input of the two content fuzzers: the first byte picks which of the fifteen content
// files the input replaces (its distance from the digit '0', modulo 15, in the loader's
// order, so the seeds start with a digit, or ':', ';', '<', '=' and '>' for the eleventh to
// the fifteenth), the rest is that file's text; the other fourteen are the shipped files, read
// once at start. Everything is loaded from memory, through the same checks the game and
// `validate-content` run.
#include "FuzzFailure.h"
#include "content/ContentLoader.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace FuzzContent {

// The loader's files, in its order (ContentSeeds.cmake lists them the same way).
constexpr std::array<const char*, 15> Files = {
    ContentLoader::c_PlayFieldFile, ContentLoader::c_BallsFile,    ContentLoader::c_RosterFile,
    ContentLoader::c_NumbersFile,   ContentLoader::c_FloatingTextFile, ContentLoader::c_BlocksFile,
    ContentLoader::c_LayoutsFile,   ContentLoader::c_EconomyFile,  ContentLoader::c_ModulesFile,
    ContentLoader::c_CardsFile,
    ContentLoader::c_PerksFile,     ContentLoader::c_TutorialFile, ContentLoader::c_AchievementsFile,
    ContentLoader::c_DronesFile,    ContentLoader::c_ServicesFile,
};

// A folder name for the messages; nothing is read from it.
inline const std::string Folder = "content";

inline std::map<std::string, std::string>& Shipped()
{
    static std::map<std::string, std::string> texts;
    return texts;
}

// The step under test: the whole content, `file` replaced by `text`.
inline ContentLoadResult LoadWith(const std::string& file, const std::string& text)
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

// Reads the shipped files (from the source tree the fuzzer was built from) and checks that
// they load.
inline void ReadShipped()
{
    for (const char* file : Files) {
        std::string reason;
        std::optional<std::string> text =
            ContentLoader::ReadFromDisk(std::string(SHATTERFIELD_CONTENT_SOURCE) + "/" + file, reason);
        if (!text)
            Fuzz::Failure(std::string("cannot read the shipped ") + file + ": " + reason);
        Shipped()[file] = std::move(*text);
    }
    const ContentLoadResult shipped = LoadWith("", "");
    if (!shipped.Ok())
        Fuzz::Failure("the shipped content does not load: " + shipped.Errors.front());
}

// The file an input replaces and its text; nothing for an empty input.
struct Input {
    std::string file;
    std::string text;
};
inline std::optional<Input> Split(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return std::nullopt;
    const auto pick = static_cast<std::size_t>(static_cast<std::uint8_t>(data[0] - '0')) % Files.size();
    return Input{Files[pick], std::string(reinterpret_cast<const char*>(data + 1), size - 1)};
}

} // namespace FuzzContent
