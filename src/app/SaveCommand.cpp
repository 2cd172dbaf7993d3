/*
 * Carries out the save actions: list the backups, restore one, export the store to a file, or
 * import such a file. Restore, Export and Import hold the data folder's lock while they work on
 * the store; List takes none. Restore and Import check what they were given first, then keep a
 * backup of the current game, and only then replace it: Restore by renaming a file into place,
 * Import by rewriting the keys of the open store. A failure prints one line through Refuse and
 * ends with exit code 1.
 */
#include "app/SaveCommand.h"

#include "foundation/SavedKeys.h"
#include "platform/DataDirectory.h"
#include "platform/DataDirectoryLock.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "platform/WallClock.h"
#include "save/BackupFolder.h"
#include "save/SaveExport.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace fs = std::filesystem;

namespace App {

namespace {

// Returns the exit code, so a caller can print and leave in one statement. Lock, OpenStore and
// KeepCurrent print their own refusal; their callers must not print a second one.
int Refuse(const std::string& line)
{
    std::cerr << "shatterfield: " << line << "\n";
    return 1;
}

// An amount as a player reads it in a list: whole up to a million, then three digits and
// the power of ten.
std::string Figure(float value)
{
    char text[48];
    if (!std::isfinite(value))
        return std::isnan(value) ? "not a number" : value > 0 ? "infinite" : "minus infinite";
    // Rounds down, so the list does not show more than is held: 999999.5 reads 999999, where %.0f
    // alone would give 1000000. From a million on the short form takes over, and 1234567 reads
    // 1.23e+06.
    if (std::fabs(value) < 1e6f)
        std::snprintf(text, sizeof text, "%.0f", std::floor(static_cast<double>(value)));
    else
        std::snprintf(text, sizeof text, "%.2e", static_cast<double>(value));
    return text;
}

// The figures a player recognises in a backup, or why it does not read.
std::string Figures(const std::string& path)
{
    std::string problem;
    // An unreadable backup yields its reason as text instead of ending the command, so the rest of
    // the list still prints.
    const auto store = Engine::PrefStore::ReadWhole(path, &problem);
    if (store == nullptr)
        return "does not read: " + problem;
    return "coins " + Figure(store->GetFloat(SavedKeys::Money.name(), SavedKeys::Money.row().Default)) + ", gems " +
           Figure(store->GetFloat(SavedKeys::Gems.name(), SavedKeys::Gems.row().Default)) + ", gold " +
           Figure(store->GetFloat(SavedKeys::Gold.name(), SavedKeys::Gold.row().Default)) + ", level " +
           std::to_string(store->GetInt(SavedKeys::Level.name(), static_cast<int>(SavedKeys::Level.row().Default)));
}

// The data folder, locked for this command (null with the refusal printed).
std::unique_ptr<Engine::DataDirectoryLock> Lock(const std::string& dir)
{
    // Makes the folder first, so the lock can be taken on a first use. The error_code form reports
    // a failure without throwing; whether the command goes on rests on Acquire alone.
    std::error_code ec;
    fs::create_directories(dir, ec);
    std::string error;
    auto lock = Engine::DataDirectoryLock::Acquire(dir, &error);
    if (lock == nullptr)
        Refuse(error);
    return lock;
}

// The game's store in `dir`, opened as the game opens it; its log lines go to the game's log.
std::unique_ptr<Engine::PrefStore> OpenStore(const std::string& dir, Engine::Log& log)
{
    // The store is handed the caller's log by reference. Callers declare the log before the store,
    // and since locals are destroyed in reverse order the log outlives it.
    log.SetEchoInfo(false);
    log.OpenFile((fs::path(dir) / Engine::DataDirectory::LogFileName).string());
    std::string error;
    auto store = Engine::PrefStore::OpenFile((fs::path(dir) / Engine::DataDirectory::StoreFileName).string(), log,
                                             &error);
    if (store == nullptr)
        Refuse(error);
    return store;
}

// Keeps `store` as a backup for `reason`; the line that says where, or nothing when it
// failed (the refusal printed).
std::optional<std::string> KeepCurrent(const std::string& dir, const Engine::PrefStore& store,
                                       BackupFolder::e_Reason reason)
{
    // Runs before the caller deletes or replaces any of the current game; an empty result must end
    // the command, or that game would be lost without a copy.
    std::string problem;
    const auto made = BackupFolder(dir).Keep(store, reason, Engine::SystemWallClock().UtcNow(), &problem);
    if (!made) {
        Refuse("could not keep the current saved game as a backup first: " + problem + "; nothing was changed");
        return std::nullopt;
    }
    return made->path;
}

int List(const std::string& dir)
{
    const BackupFolder folder(dir);
    const auto backups = folder.List();
    if (backups.empty()) {
        std::cout << "No backups of the saved game in " << folder.Directory() << " yet.\n";
        return 0;
    }
    std::cout << "Backups of the saved game in " << folder.Directory() << ", newest first:\n";
    // Counts from 1 in the order of BackupFolder::List; Restore takes the same numbers.
    int number = 1;
    for (const auto& backup : backups) {
        // Pads the word to eight characters so the figures line up; a word over 15 characters
        // would be cut to fit the buffer.
        char reason[16];
        std::snprintf(reason, sizeof reason, "%-8s", std::string(BackupFolder::Word(backup.reason)).c_str());
        std::cout << "  " << number++ << "  " << BackupFolder::Shown(backup.unixSeconds) << "  " << reason << "  "
                  << Figures(backup.path) << "\n";
    }
    return 0;
}

// The old store file stays in place until the rename near the end. Before that the backup is
// checked and copied, the current game is kept and closed, and its side files are cleared.
int Restore(const std::string& dir, int number)
{
    const auto lock = Lock(dir);
    if (lock == nullptr)
        return 1;
    const BackupFolder folder(dir);
    const auto backups = folder.List();
    // The list is read afresh, newest first, so a backup made since the player looked shifts the
    // older ones: what was number 2 is then number 3.
    if (number < 1 || number > static_cast<int>(backups.size()))
        return Refuse("there is no backup " + std::to_string(number) + " in " + folder.Directory() + " (" +
                      std::to_string(backups.size()) + (backups.size() == 1 ? " backup" : " backups") +
                      "; `shatterfield save list` shows them); nothing was changed");
    const auto& chosen = backups[static_cast<std::size_t>(number - 1)];
    std::string problem;
    if (Engine::PrefStore::ReadWhole(chosen.path, &problem) == nullptr)
        return Refuse("the backup " + chosen.path + " is damaged (" + problem + "); nothing was changed");

    // The backup goes beside the store first, so the store is replaced by one rename.
    const fs::path store = fs::path(dir) / Engine::DataDirectory::StoreFileName;
    // Lies in the same folder as the store because a rename does not work across file systems.
    const std::string incoming = store.string() + ".restoring";
    if (!Engine::PrefStore::CopyFile(chosen.path, incoming, &problem))
        return Refuse("could not copy the backup " + chosen.path + ": " + problem + "; nothing was changed");

    std::string kept;
    // With no store yet there is nothing to keep or close; kept stays empty and the last message
    // is left out.
    if (fs::exists(store)) {
        Engine::Log log;
        auto current = OpenStore(dir, log);
        // From here on a failure also removes the copy, so no ".restoring" file stays behind.
        if (current == nullptr) {
            fs::remove(incoming);
            return 1;
        }
        const auto where = KeepCurrent(dir, *current, BackupFolder::e_Reason::BeforeRestore);
        if (!where) {
            fs::remove(incoming);
            return 1;
        }
        kept = *where;
        // Closing folds the write-ahead log into the file and removes it.
        current.reset();
    }
    // A log or journal left beside the old file would be read into the new one.
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        // A side file that does not exist is no error for remove, which is the usual case after a
        // proper close.
        std::error_code ec;
        fs::remove(store.string() + suffix, ec);
    }
    // On POSIX systems rename replaces the target in one step, so the store's path holds either
    // the old file or the new one, not a part of one.
    if (std::rename(incoming.c_str(), store.c_str()) != 0) {
        // Copied before fs::remove, which could overwrite errno.
        const std::string reason = std::strerror(errno);
        fs::remove(incoming);
        return Refuse("could not put the backup in place of " + store.string() + ": " + reason);
    }
    // Figures reads the file now in place, not the backup, so the line shows what was really put
    // there.
    std::cout << "Restored backup " << number << " (" << BackupFolder::Shown(chosen.unixSeconds) << ", "
              << BackupFolder::Word(chosen.reason) << ": " << Figures(store.string()) << ") into " << store.string()
              << ".\n";
    if (!kept.empty())
        std::cout << "The saved game it replaced is kept as " << kept << ".\n";
    return 0;
}

int Export(const std::string& dir, const std::string& file)
{
    const fs::path storePath = fs::path(dir) / Engine::DataDirectory::StoreFileName;
    // Tested before Lock, which would create a missing folder: a mistyped path is refused and
    // leaves nothing on disk.
    if (!fs::exists(storePath))
        return Refuse("there is no saved game in " + dir + " (no " + storePath.string() + ")");
    const auto lock = Lock(dir);
    if (lock == nullptr)
        return 1;
    Engine::Log log;
    const auto store = OpenStore(dir, log);
    if (store == nullptr)
        return 1;
    const SaveExport::Entries entries = SaveExport::Collect(*store);
    const std::string text = SaveExport::Write(entries);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    // One test covers opening, writing and closing, because a failed stream stays failed and close
    // writes out what was still buffered.
    if (!out)
        return Refuse("cannot write " + file + ": " + std::strerror(errno));
    std::cout << "Exported " << entries.size() << (entries.size() == 1 ? " key" : " keys") << " of "
              << storePath.string() << " to " << file << ".\n";
    return 0;
}

int Import(const std::string& dir, const std::string& file)
{
    // The file is read and parsed in full before the lock is taken or the store opened, so a bad
    // file ends the command with the saved game untouched.
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return Refuse("cannot read " + file + ": " + std::strerror(errno) + "; nothing was changed");
    std::ostringstream bytes;
    bytes << in.rdbuf();
    // An empty file passes this test, since copying no characters marks only `bytes` as failed;
    // the empty text goes on to SaveExport::Read.
    if (in.bad())
        return Refuse("cannot read " + file + ": " + std::strerror(errno) + "; nothing was changed");
    SaveExport::Problem problem;
    const auto entries = SaveExport::Read(bytes.str(), &problem);
    if (!entries)
        return Refuse(problem.Describe(file) + "; nothing was changed");

    const auto lock = Lock(dir);
    if (lock == nullptr)
        return 1;
    Engine::Log log;
    const auto store = OpenStore(dir, log);
    if (store == nullptr)
        return 1;
    std::string kept;
    // A store without keys holds nothing worth a backup, so none is made.
    if (store->Count() > 0) {
        const auto where = KeepCurrent(dir, *store, BackupFolder::e_Reason::BeforeImport);
        if (!where)
            return 1;
        kept = *where;
    }
    // All of it in the store's one transaction: the old saved game or the new one, whole.
    store->DeleteAll();
    // The old keys are gone by now, so a key that the file lacks does not survive from the old
    // game. Each value is stored under the type it was read with; a new type in the variant needs
    // its own branch, as std::get throws when the value is not a string.
    for (const auto& [key, value] : *entries) {
        if (const auto* number = std::get_if<std::int32_t>(&value))
            store->SetInt(key, *number);
        else if (const auto* real = std::get_if<float>(&value))
            store->SetFloat(key, *real);
        else
            store->SetString(key, std::get<std::string>(value));
    }
    // A failed write shows only through SavingFails, so success may be printed only after that
    // test.
    store->Flush();
    if (store->SavingFails())
        return Refuse("could not write " + store->Path() + ": " + store->SaveProblem() + "; nothing was changed");
    std::cout << "Imported " << entries->size() << (entries->size() == 1 ? " key" : " keys") << " from " << file
              << " into " << store->Path() << ".\n";
    if (!kept.empty())
        std::cout << "The saved game it replaced is kept as " << kept << ".\n";
    return 0;
}

} // namespace

// An action returns 0 when done and 1 when refused; 2 is left for a value outside the four cases.
int RunSave(const SaveOptions& options)
{
    const std::string dir = Engine::DataDirectory::Resolve(options.dataDir);
    switch (options.action) {
    case SaveOptions::e_Action::List: return List(dir);
    case SaveOptions::e_Action::Restore: return Restore(dir, options.number);
    case SaveOptions::e_Action::Export: return Export(dir, options.file);
    case SaveOptions::e_Action::Import: return Import(dir, options.file);
    }
    return 2;
}

} // namespace App
