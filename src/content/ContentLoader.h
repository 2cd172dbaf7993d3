#pragma once
// Reads the authored content from a folder of TOML files into GameContent, checking every
// record, and collects every problem of every file at once as "file:line:column: what is
// wrong". The game reads its content this way before anything else and stops when a problem
// is found; `shatterfield validate-content` runs the same check for designers and CI.
// Stateless: every call reads the files afresh.
#include "content/GameContent.h"

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

struct ContentLoadResult {
    GameContent Content;             // complete only when Errors is empty
    std::vector<std::string> Errors; // one line per problem, in file order
    int FilesRead = 0;               // files found and parsed, good or bad

    bool Ok() const { return Errors.empty(); }
};

class ContentLoader {
public:
    static constexpr const char* c_PlayFieldFile = "playfield.toml";
    static constexpr const char* c_BallsFile = "balls.toml";
    static constexpr const char* c_RosterFile = "roster.toml";
    static constexpr const char* c_NumbersFile = "numbers.toml";
    static constexpr const char* c_FloatingTextFile = "floatingtext.toml";
    static constexpr const char* c_BlocksFile = "blocks.toml";
    static constexpr const char* c_LayoutsFile = "layouts.toml";
    static constexpr const char* c_EconomyFile = "economy.toml";
    static constexpr const char* c_ModulesFile = "modules.toml";
    static constexpr const char* c_CardsFile = "cards.toml";
    static constexpr const char* c_PerksFile = "perks.toml";
    static constexpr const char* c_TutorialFile = "tutorial.toml";
    static constexpr const char* c_AchievementsFile = "achievements.toml";
    static constexpr const char* c_DronesFile = "drones.toml";
    static constexpr const char* c_ServicesFile = "services.toml";

    // Where the texts of the files come from: given a file's path, its whole text, or
    // nothing with the reason it cannot be had in `reason`.
    using TextSource = std::function<std::optional<std::string>(const std::string& path, std::string& reason)>;

    // Files are named in messages as `directory` + "/" + file name.
    static ContentLoadResult Load(const std::string& directory);
    // The same check on texts that need not be on disk (the content fuzzer hands files
    // over from memory): `source` is asked for each file under its path in `directory`.
    static ContentLoadResult Load(const std::string& directory, const TextSource& source);
    // Reads a file from the disk, as Load(directory) does.
    static std::optional<std::string> ReadFromDisk(const std::string& path, std::string& reason);

    // Writes every problem, one per line, then "content OK: N files" or "N problems in
    // content"; returns the process exit code (0 when the content is good, 1 otherwise).
    static int Validate(const std::string& directory, std::ostream& out);

    // The SHATTERFIELD_CONTENT_DIR environment variable when set; else the content installed
    // with the executable (share/shatterfield/content of its prefix), when it is there; else
    // the content folder of the source tree the game was built from, when it is there; else
    // "./content".
    static std::string DefaultDirectory();
};
