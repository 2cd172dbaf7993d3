// End-to-end tests of `shatterfield save`: the backups a played game leaves and `save list`
// shows, `save restore N` bringing one back (and refused while a game holds the folder), and
// a long simulated game exported and imported into a fresh folder bit for bit.
#include "app/BinaryRun.h"
#include "platform/DataDirectoryLock.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "save/SaveExport.h"
#include "save/Sha256.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;
using BinaryRun::Result;
using BinaryRun::TempDir;

namespace {

std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

std::string Read(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Plays a script with the development binary on `dir`, its clock started at `clockStart`.
Result Play(const fs::path& dir, const std::string& lines, const std::string& clockStart)
{
    const fs::path script = dir.parent_path() / (dir.filename().string() + ".script");
    std::ofstream(script) << lines;
    return BinaryRun::Run("script " + Quoted(script) + " --data-dir " + Quoted(dir) + " --clock-start " + clockStart);
}

Result Save(const std::string& args, const fs::path& dir)
{
    return BinaryRun::Run("save " + args + " --data-dir " + Quoted(dir));
}

// Every key and value of a store file, as the game opens it.
SaveExport::Entries Entries(const fs::path& store)
{
    Engine::Log log;
    log.SetEchoErrors(false);
    std::string error;
    auto opened = Engine::PrefStore::OpenFile(store.string(), log, &error);
    EXPECT_NE(opened, nullptr) << error;
    return opened != nullptr ? SaveExport::Collect(*opened) : SaveExport::Entries{};
}

// The keys that differ between two stores, bit for bit (floats by their bits).
std::string Differences(const SaveExport::Entries& a, const SaveExport::Entries& b)
{
    std::string differences;
    for (const auto& [key, value] : a) {
        const auto other = b.find(key);
        bool same = other != b.end() && other->second.index() == value.index();
        if (same && std::holds_alternative<float>(value))
            same = std::bit_cast<std::uint32_t>(std::get<float>(value)) ==
                   std::bit_cast<std::uint32_t>(std::get<float>(other->second));
        else if (same)
            same = other->second == value;
        if (!same)
            differences += SaveExport::Quote(key) + " ";
    }
    for (const auto& [key, value] : b)
        if (!a.contains(key))
            differences += SaveExport::Quote(key) + " (only in the second) ";
    return differences;
}

TEST(SaveCommand, ListShowsTheBackupsOfPlayedDaysNewestFirstAndRestoreBringsOneBack)
{
    TempDir temp;
    const fs::path dir = temp.path / "game";
    // The first day: a new game (its first start keeps the empty store), 1234 coins earned.
    Result r = Play(dir, "call AddCoins 1234\nframes 2\n", "2026-03-01T10:00:00Z");
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    // The next day's first start keeps the game as the first day left it.
    r = Play(dir, "call AddCoins 1000\nframes 2\n", "2026-03-02T09:30:00Z");
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;

    r = Save("list", dir);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto lines = BinaryRun::Lines(r.out);
    ASSERT_EQ(lines.size(), 3u) << r.out;
    EXPECT_EQ(lines[0], "Backups of the saved game in " + (dir / "backups").string() + ", newest first:");
    EXPECT_EQ(lines[1], "  1  2026-03-02 09:30:00 UTC  daily     coins 1234, gems 10, gold 0, level 1");
    EXPECT_EQ(lines[2], "  2  2026-03-01 10:00:00 UTC  daily     coins 0, gems 10, gold 0, level 1");

    const fs::path backup = dir / "backups" / "20260302-093000-daily.sqlite";
    const auto wanted = Entries(backup);
    const auto before = Entries(dir / "prefs.sqlite");
    ASSERT_FALSE(Differences(wanted, before).empty()) << "the second day changed the game";

    r = Save("restore 1", dir);
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_TRUE(r.out.starts_with("Restored backup 1 (2026-03-02 09:30:00 UTC, daily: coins 1234, gems 10, gold 0, "
                                  "level 1) into " + (dir / "prefs.sqlite").string()))
        << r.out;
    EXPECT_NE(r.out.find("The saved game it replaced is kept as " + (dir / "backups").string()), std::string::npos)
        << r.out;
    EXPECT_EQ(Differences(wanted, Entries(dir / "prefs.sqlite")), "") << "the store is the backup's, key for key";
    for (const char* beside : {"prefs.sqlite-wal", "prefs.sqlite-shm", "prefs.sqlite.restoring"})
        EXPECT_FALSE(fs::exists(dir / beside)) << beside;

    // The store it replaced is the newest backup now, and the game plays on the restored one.
    r = Save("list", dir);
    const auto after = BinaryRun::Lines(r.out);
    ASSERT_EQ(after.size(), 4u) << r.out;
    EXPECT_NE(after[1].find("restore   coins 2234"), std::string::npos) << after[1];
    r = Play(dir, "expect-call Coins = 1234\n", "2026-03-02T09:40:00Z");
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
}

TEST(SaveCommand, RestoreImportAndExportAreRefusedWhileTheGameHoldsTheFolder)
{
    TempDir temp;
    const fs::path dir = temp.path / "game";
    ASSERT_EQ(Play(dir, "call AddCoins 50\nframes 2\n", "2026-03-01T10:00:00Z").exitCode, 0);
    ASSERT_EQ(Save("export " + Quoted(temp.path / "save.txt"), dir).exitCode, 0);
    const std::string store = Read(dir / "prefs.sqlite");
    const auto backups = BinaryRun::Lines(Save("list", dir).out).size();

    std::string error;
    const auto lock = Engine::DataDirectoryLock::Acquire(dir.string(), &error);
    ASSERT_NE(lock, nullptr) << error;
    for (const std::string& args : {std::string("restore 1"), "import " + Quoted(temp.path / "save.txt"),
                                   "export " + Quoted(temp.path / "again.txt")}) {
        SCOPED_TRACE(args);
        const Result r = Save(args, dir);
        EXPECT_EQ(r.exitCode, 1) << r.out;
        EXPECT_NE(r.err.find("the game is already running with the data folder " + dir.string()), std::string::npos)
            << r.err;
        EXPECT_EQ(Read(dir / "prefs.sqlite"), store);
    }
    EXPECT_FALSE(fs::exists(temp.path / "again.txt"));
    EXPECT_EQ(BinaryRun::Lines(Save("list", dir).out).size(), backups) << "the list still shows while the game runs";
}

// An export that is damaged or edited: the file, its line and what is wrong, and nothing
// changed in the saved game.
TEST(SaveCommand, ImportRefusesADamagedExportAndChangesNothing)
{
    TempDir temp;
    const fs::path dir = temp.path / "game";
    ASSERT_EQ(Play(dir, "call AddCoins 50\nframes 2\n", "2026-03-01T10:00:00Z").exitCode, 0);
    const fs::path file = temp.path / "save.txt";
    ASSERT_EQ(Save("export " + Quoted(file), dir).exitCode, 0);
    std::string text = Read(file);
    const std::size_t at = text.find("\"MB\" float ");
    ASSERT_NE(at, std::string::npos) << text;
    const auto lineNumber = std::count(text.begin(), text.begin() + static_cast<long>(at), '\n') + 1;
    text.replace(at, text.find('\n', at) - at, "\"MB\" int 10");
    const std::string edited = text;
    // Signed again, as by someone who knows the format: the line itself is refused.
    text.resize(text.rfind("sha256 "));
    text += "sha256 " + Sha256::Hex(text) + "\n";
    const std::string store = Read(dir / "prefs.sqlite");

    struct Case {
        const char* name;
        std::string bytes;
        std::string says;
    };
    const Case cases[] = {
        {"edited", edited,
         ":" + std::to_string(BinaryRun::Lines(edited).size()) + ": the checksum does not match the lines before it"},
        {"edited and signed again", text,
         ":" + std::to_string(lineNumber) + ": \"MB\": expected a float, found an int; nothing was changed"},
        {"empty", "", ": the file is empty; nothing was changed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(file, std::ios::binary | std::ios::trunc) << c.bytes;
        const Result r = Save("import " + Quoted(file), dir);
        EXPECT_EQ(r.exitCode, 1) << r.out;
        EXPECT_NE(r.err.find("shatterfield: " + file.string() + c.says), std::string::npos) << r.err;
        EXPECT_EQ(Read(dir / "prefs.sqlite"), store);
        EXPECT_FALSE(fs::exists(dir / "backups" / "import"));
    }
    EXPECT_EQ(Save("import " + Quoted(temp.path / "missing.txt"), dir).exitCode, 1);
}

TEST(SaveCommand, WrongArgumentsGiveTheUsage)
{
    TempDir temp;
    for (const char* wrong : {"save", "save restore", "save restore two", "save restore 0", "save export",
                              "save import", "save rewind", "save list extra"}) {
        SCOPED_TRACE(wrong);
        const Result r = BinaryRun::Run(std::string(wrong) + " --data-dir " + Quoted(temp.path));
        EXPECT_EQ(r.exitCode, 2) << r.out << r.err;
        EXPECT_NE(r.err.find("Usage: shatterfield save"), std::string::npos) << r.err;
    }
    const Result r = Save("restore 3", temp.path);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("there is no backup 3"), std::string::npos) << r.err;
}

// A long game, exported and imported into a fresh folder: every key comes back bit for bit.
TEST(SaveCommand, ALongSimulatedGameExportedAndImportedComesBackBitForBit)
{
    TempDir temp;
    const fs::path played = temp.path / "played";
    const fs::path fresh = temp.path / "fresh";
    Result r = BinaryRun::Run("simulate --seconds 1800 --seed 1 --data-dir " + Quoted(played));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const fs::path file = temp.path / "save.txt";
    r = Save("export " + Quoted(file), played);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto exported = Entries(played / "prefs.sqlite");
    ASSERT_GT(exported.size(), 100u);
    EXPECT_EQ(r.out, "Exported " + std::to_string(exported.size()) + " keys of " + (played / "prefs.sqlite").string() +
                         " to " + file.string() + ".\n");

    r = Save("import " + Quoted(file), fresh);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "Imported " + std::to_string(exported.size()) + " keys from " + file.string() + " into " +
                         (fresh / "prefs.sqlite").string() + ".\n");
    EXPECT_EQ(Differences(exported, Entries(fresh / "prefs.sqlite")), "");

    // Imported again over a game: that game is kept as a backup first.
    r = Save("import " + Quoted(file), fresh);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("The saved game it replaced is kept as " + (fresh / "backups").string()), std::string::npos)
        << r.out;
    EXPECT_EQ(Differences(exported, Entries(fresh / "prefs.sqlite")), "");
}

} // namespace
