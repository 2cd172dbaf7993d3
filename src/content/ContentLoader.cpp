/*
 * Builds GameContent by running one callback per TOML file, with the problems of all files going
 * into one ContentErrors list. For each file the source supplies the text, toml++ parses it, and a
 * ContentReader over the top table is handed to the callback, which fills its part of the content.
 * A file that fails does not stop the ones after it. Two steps need earlier results: the roster
 * uses the number of balls, and the level tuning uses the number of layouts.
 */
#include "ContentLoader.h"

#include "content/ContentErrors.h"
#include "content/ContentReader.h"
#include "platform/Application.h"

#include <toml++/toml.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>

std::optional<std::string> ContentLoader::ReadFromDisk(const std::string& path, std::string& reason)
{
    // Cleared so that a value left by some earlier call is not taken for the reason of a failure
    // here.
    errno = 0;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        reason = std::strerror(errno);
        return std::nullopt;
    }
    std::string text;
    char buffer[8192];
    std::size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        text.append(buffer, count);
    // fread returns 0 both at the end of the file and on an error, so ferror has to tell them
    // apart. Both this and errno are saved before fclose, which may change errno.
    const bool failed = std::ferror(file) != 0;
    const int error = errno;
    std::fclose(file);
    if (failed) {
        // A read can fail without setting errno; EIO then gives a general input/output message
        // instead of the text for "no error".
        reason = std::strerror(error != 0 ? error : EIO);
        return std::nullopt;
    }
    return text;
}

namespace {

// Parses one file and hands its top table to `read`; returns false when the file could not
// be read or parsed (the problem is reported).
bool ReadFile(const ContentLoader::TextSource& source, const std::string& path, ContentErrors& errors,
              const std::function<void(ContentReader&)>& read)
{
    std::string reason;
    const std::optional<std::string> text = source(path, reason);
    if (!text) {
        errors.AddFile(path, "cannot read: " + reason);
        return false;
    }
    // Declared outside the try block because the reader, and the readers made from it, point into
    // this table while the callback runs.
    toml::table table;
    try {
        table = toml::parse(std::string_view(*text), std::string_view(path));
    } catch (const toml::parse_error& error) {
        // Parsing stops at the first syntax error, so a file with broken syntax gives one problem
        // and its callback does not run.
        const toml::source_position where = error.source().begin;
        errors.Add(path, static_cast<int>(where.line), static_cast<int>(where.column), std::string(error.description()));
        return false;
    }
    ContentReader reader(table, path, errors);
    read(reader);
    // Checks the top table only, and only after the callback has asked for its keys; nested tables
    // need their own call.
    reader.RejectUnknownKeys();
    return true;
}

} // namespace

ContentLoadResult ContentLoader::Load(const std::string& directory) { return Load(directory, ReadFromDisk); }

ContentLoadResult ContentLoader::Load(const std::string& directory, const TextSource& source)
{
    ContentLoadResult result;
    ContentErrors errors;
    GameContent& content = result.Content;
    auto path = [&directory](const char* file) { return (std::filesystem::path(directory) / file).string(); };
    // A file counts once it has been parsed, even if its values were then reported as wrong.
    auto count = [&result](bool read) { result.FilesRead += read ? 1 : 0; };

    count(ReadFile(source, path(c_PlayFieldFile), errors, [&](ContentReader& r) { content.PlayField = PlayFieldData::Read(r); }));
    // Remembers how many problems there were before balls.toml. If the count goes from 2 to 3
    // while reading it, the file parsed but its kinds are still not used to check the roster.
    const std::size_t beforeBalls = errors.Count();
    const bool ballsRead = ReadFile(source, path(c_BallsFile), errors, [&](ContentReader& r) { content.Balls = BallData::ReadAll(r); });
    count(ballsRead);
    // The roster's lists and orders must fit the kinds of balls.toml. While that file has
    // problems of its own its kinds are not to be trusted, so the roster is then checked
    // only against itself rather than buried under follow-on complaints.
    const bool kindsKnown = ballsRead && errors.Count() == beforeBalls;
    count(ReadFile(source, path(c_RosterFile), errors, [&](ContentReader& r) {
        content.Roster = kindsKnown ? RosterData::Read(r, content.Balls.size()) : RosterData::Read(r);
    }));
    count(ReadFile(source, path(c_NumbersFile), errors, [&](ContentReader& r) { content.NumberFormat = NumberFormatData::Read(r); }));
    count(ReadFile(source, path(c_FloatingTextFile), errors,
                   [&](ContentReader& r) { content.FloatingText = FloatingTextData::Read(r); }));
    // The three reads share one reader, so the check for unknown keys runs after all of them.
    // Split into separate readers, each would reject the keys of the others.
    count(ReadFile(source, path(c_BlocksFile), errors, [&](ContentReader& r) {
        content.Blocks = BlockData::ReadAll(r);
        content.Palettes = ColorData::ReadAll(r);
        content.BlockSupply = BlockSupplyData::Read(r);
    }));
    // The layouts must be read first, since the tuning is given their number.
    count(ReadFile(source, path(c_LayoutsFile), errors, [&](ContentReader& r) {
        content.Layouts = LayoutData::ReadAll(r);
        content.Levels = LayoutData::ReadTuning(r, content.Layouts.size());
    }));
    count(ReadFile(source, path(c_EconomyFile), errors, [&](ContentReader& r) {
        content.Economy = EconomyData::Read(r);
        content.AdOffers = AdOffersData::Read(r);
        content.Store = StoreData::Read(r);
    }));
    count(ReadFile(source, path(c_ModulesFile), errors, [&](ContentReader& r) { content.Modules = ModulesData::Read(r); }));
    count(ReadFile(source, path(c_CardsFile), errors, [&](ContentReader& r) { content.Cards = CardsData::Read(r); }));
    count(ReadFile(source, path(c_PerksFile), errors, [&](ContentReader& r) { content.Perks = PerksData::Read(r); }));
    count(ReadFile(source, path(c_TutorialFile), errors, [&](ContentReader& r) { content.Tutorial = TutorialData::Read(r); }));
    count(ReadFile(source, path(c_AchievementsFile), errors,
                   [&](ContentReader& r) { content.Achievements = AchievementsData::Read(r); }));
    count(ReadFile(source, path(c_DronesFile), errors, [&](ContentReader& r) { content.Drones = DronesData::Read(r); }));
    count(ReadFile(source, path(c_ServicesFile), errors, [&](ContentReader& r) { content.Services = ServicesData::Read(r); }));

    result.Errors = errors.Lines();
    return result;
}

int ContentLoader::Validate(const std::string& directory, std::ostream& out)
{
    const ContentLoadResult result = Load(directory);
    for (const std::string& line : result.Errors)
        out << line << '\n';
    if (result.Ok()) {
        out << "content OK: " << result.FilesRead << (result.FilesRead == 1 ? " file" : " files") << '\n';
        return 0;
    }
    out << result.Errors.size() << (result.Errors.size() == 1 ? " problem" : " problems") << " in content\n";
    return 1;
}

std::string ContentLoader::DefaultDirectory()
{
    if (const char* fromEnvironment = std::getenv("SHATTERFIELD_CONTENT_DIR"); fromEnvironment != nullptr && *fromEnvironment != '\0')
        return fromEnvironment;
    // Passing an error code makes is_directory return false on a failure instead of throwing, so
    // the search just moves on to the next candidate.
    std::error_code error;
#ifdef SHATTERFIELD_INSTALLED_CONTENT
    // An installed game: the content installed beside it, wherever the prefix is.
    if (const std::string folder = Engine::Application::executableFolder(); !folder.empty()) {
        const std::filesystem::path installed =
            (std::filesystem::path(folder) / SHATTERFIELD_INSTALLED_CONTENT).lexically_normal();
        if (std::filesystem::is_directory(installed, error))
            return installed.string();
    }
#endif
#ifdef SHATTERFIELD_CONTENT_DIR
    if (std::filesystem::is_directory(SHATTERFIELD_CONTENT_DIR, error))
        return SHATTERFIELD_CONTENT_DIR;
#endif
    // Relative to the working directory, and not tested for existence; if it is absent, loading
    // reports each file as unreadable.
    return "./content";
}
