#pragma once
// What the two store fuzzers hold the preference store to, given a store file and the rows
// SQLite itself read from it before the store saw it:
//   - a store can always be had in a writable folder: a file it cannot read is moved aside;
//   - a value the store gives back for a key comes from that key's row, never made up;
//   - when the rows are known whole (the file is healthy), every row the file layout can
//     read is kept (a NaN or infinite float may be dropped);
//   - what is written, overwritten and deleted after opening is what a second opening of
//     the same file finds, and the file the store wrote is never moved aside;
//   - every line of the log is one line.
// Lives for one input, in a scratch folder of its own that it empties when done.
#include "FuzzFailure.h"
#include "PrefRows.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"

#include <unistd.h>

#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace FuzzStore {

// The fuzzers reach the store only through these two calls, so a changed interface is
// adapted here once.
inline std::unique_ptr<Engine::PrefStore> Open(const std::string& path, Engine::Log& log, std::string* error)
{
    return Engine::PrefStore::OpenFile(path, log, error);
}
inline std::optional<Engine::PrefStore::Value> Read(const Engine::PrefStore& store, const std::string& key)
{
    return store.Get(key);
}

// A folder for this process's store files: in memory (/dev/shm) where there is one, as
// a fuzzer opens thousands of stores a second. Removed when the process exits.
inline const std::filesystem::path& Folder()
{
    static const std::filesystem::path folder = [] {
        std::error_code error;
        std::filesystem::path base = "/dev/shm";
        if (!std::filesystem::is_directory(base, error) || access(base.c_str(), W_OK) != 0)
            base = std::filesystem::temp_directory_path();
        std::string name = (base / "shatterfield-fuzz-XXXXXX").string();
        if (mkdtemp(name.data()) == nullptr)
            Fuzz::Failure("cannot make a scratch folder under " + base.string());
        static std::string removeAtExit = name;
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(removeAtExit, ignored);
        });
        return std::filesystem::path(name);
    }();
    return folder;
}

inline std::string StorePath() { return (Folder() / "prefs.sqlite").string(); }

// Empties the scratch folder (the store file, its companions, files moved aside).
inline void ClearFolder()
{
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(Folder(), ignored))
        std::filesystem::remove_all(entry.path(), ignored);
}

inline std::string Describe(const std::optional<Engine::PrefStore::Value>& value)
{
    if (!value)
        return "no value";
    if (const auto* i = std::get_if<std::int32_t>(&*value))
        return "int " + std::to_string(*i);
    if (const auto* f = std::get_if<float>(&*value)) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "float %.9g (bits %08X)", static_cast<double>(*f),
                      std::bit_cast<std::uint32_t>(*f));
        return buffer;
    }
    return "string \"" + Fuzz::Printable(std::get<std::string>(*value)) + "\"";
}

// A log that keeps its lines to itself and checks that each is one line.
class QuietLog {
public:
    QuietLog()
    {
        m_Log.SetEchoInfo(false);
        m_Log.SetEchoErrors(false);
        m_Log.AddSink([this](Engine::LogLevel level, std::string_view line) {
            if (line.find_first_of("\r\n") != std::string_view::npos)
                Fuzz::Failure("a log line holds a line break: " + Fuzz::Printable(std::string(line), 300));
            if (level == Engine::LogLevel::Error)
                ++m_Errors;
        });
    }
    Engine::Log& log() { return m_Log; }
    int Errors() const { return m_Errors; }

private:
    Engine::Log m_Log;
    int m_Errors = 0;
};

// Runs every check on the store file at StorePath(). `rows` is what SQLite read from it;
// `rowsWhole` says that the file is healthy, so that those are all of its rows.
inline void Check(const std::vector<FuzzRows::Row>& rows, bool rowsWhole)
{
    using FuzzRows::SqlValue;
    using Value = Engine::PrefStore::Value;
    const std::string path = StorePath();

    // The rows of each key, the only keys a store can give back.
    std::map<std::string, std::vector<const FuzzRows::Row*>> byKey;
    for (const FuzzRows::Row& row : rows)
        if (row.key.kind == SqlValue::Blob)
            byKey[row.key.bytes].push_back(&row);

    std::map<std::string, Value> kept; // what the first opening read, by key
    std::string written;               // the key overwritten after opening
    std::size_t count = 0;             // how many keys the store holds when it closes
    {
        QuietLog log;
        std::string error;
        std::unique_ptr<Engine::PrefStore> store = Open(path, log.log(), &error);
        if (store == nullptr)
            Fuzz::Failure("no store could be opened in a writable folder: " + error);

        for (const auto& [key, keyRows] : byKey) {
            const std::optional<Value> got = Read(*store, key);
            if (got) {
                bool fromARow = false;
                for (const FuzzRows::Row* row : keyRows)
                    fromARow = fromARow || FuzzRows::ComesFrom(*got, *row);
                if (!fromARow)
                    Fuzz::Failure("key \"" + Fuzz::Printable(key) + "\" reads as " + Describe(got) +
                                  ", which its row does not hold");
                kept.emplace(key, *got);
            }
            if (!rowsWhole || keyRows.size() != 1)
                continue;
            const FuzzRows::Row& row = *keyRows.front();
            const std::optional<Value> meant = FuzzRows::Meaning(row);
            const bool properId = row.id.kind == SqlValue::Null || (row.id.kind == SqlValue::Integer && row.id.integer > 0);
            if (!meant || !properId)
                continue;
            if (const auto* f = std::get_if<float>(&*meant); f != nullptr && !std::isfinite(*f) && !got)
                continue;
            if (!got || !FuzzRows::SameValue(*got, *meant))
                Fuzz::Failure("the readable row of key \"" + Fuzz::Printable(key) + "\" (" + Describe(meant) +
                              ") reads as " + Describe(got) + (store->MovedAsidePath().empty() ? "" : "; the file was moved aside"));
        }

        // Change the store: overwrite one key, delete another, add a new one.
        auto next = kept.begin();
        if (next != kept.end()) {
            store->SetInt(next->first, 271828);
            next->second = Value(std::int32_t{271828});
            written = next->first;
            ++next;
        }
        if (next != kept.end()) {
            store->DeleteKey(next->first);
            kept.erase(next);
        }
        const std::string added = std::string("\x01written by the fuzzer", 22);
        store->SetString(added, "kept");
        kept.insert_or_assign(added, Value(std::string("kept")));
        count = store->Count();

        const int errorsBefore = log.Errors();
        store->Flush();
        if (log.Errors() != errorsBefore)
            return; // the store said that it could not write: nothing to hold it to
    }

    QuietLog log;
    std::string error;
    std::unique_ptr<Engine::PrefStore> store = Open(path, log.log(), &error);
    if (store == nullptr)
        Fuzz::Failure("the store written a moment ago cannot be opened again: " + error);
    if (!store->MovedAsidePath().empty())
        Fuzz::Failure("the store written a moment ago was moved aside when opened again");
    for (const auto& [key, value] : kept) {
        const std::optional<Value> got = Read(*store, key);
        if (!got || !FuzzRows::SameValue(*got, value))
            Fuzz::Failure("key \"" + Fuzz::Printable(key) + "\" was " + Describe(value) + " when the store closed and reads as " +
                          Describe(got) + " when opened again" + (key == written ? " (it was just overwritten)" : ""));
    }
    if (store->Count() != count)
        Fuzz::Failure("opened again, the store holds " + std::to_string(store->Count()) + " keys; it closed with " +
                      std::to_string(count));
}

} // namespace FuzzStore
