#pragma once
// The preference store: the game's only persistent data, as typed values under short keys.
// Reads and writes go to an in-memory table, so every set is visible at once; the writes
// of one frame are sent to SQLite (WAL mode) in one transaction by Flush(), which the
// runtime calls at the end of every frame, at focus loss and at quit. A crash therefore
// loses at most the last frame's writes.
//
// A value keeps the type it was written with: asking for another type returns the
// default. Rows are written and deleted by their key, so two stores on one file (which the
// data folder's lock is there to prevent) can lose writes but never file one value under
// another key. The write-ahead log is folded into the file once it passes a small size, so
// it never needs much free space.
//
// Opening keeps every row that reads: a row that does not decode is skipped with one log
// line, and a damaged key index is rebuilt. A file that cannot be read as ours, or that its
// own header keeps from being written, is moved aside under a time-stamped name (reported
// through the log) and a new store starts in its place, holding the rows that could still
// be read from it. A file with no table yet is checked like any other before it is used:
// damage can read as an empty file.
//
// When writing fails (a full disk, a read-only file) the changes stay in memory, every
// flush tries again, and SavingFails() tells the game so that it can say that progress is
// not being saved.
#include "PrefRowCodec.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Engine {

class Log;

class PrefStore {
public:
    using Value = PrefRowCodec::Value;

    // An empty store kept in memory only (simulations, tests).
    static std::unique_ptr<PrefStore> OpenInMemory();
    // Opens or creates the store file. On an unusable file: moves it aside, logs one line
    // and starts empty. Returns null (with *error set) only when no store can be created
    // at that path at all (for example an unwritable directory).
    static std::unique_ptr<PrefStore> OpenFile(const std::string& path, Log& log, std::string* error);
    // Reads a whole store file (a backup) without writing to it or to anything beside it:
    // an in-memory store holding its values. Null (with *problem set) when the file is not
    // a store of ours that reads in full: missing, another program's, empty, a damaged page,
    // or a single row that does not decode.
    static std::unique_ptr<PrefStore> ReadWhole(const std::string& path, std::string* problem);
    // Copies the store file `from` (opened for reading only) to `to` through SQLite's online
    // backup, into "<to>.part" first and renamed into place, so `to` is always a whole store
    // or untouched. The copy keeps a rollback journal, a single file with nothing beside it.
    static bool CopyFile(const std::string& from, const std::string& to, std::string* problem);

    // Writes what is still pending, then closes the file.
    ~PrefStore();
    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;

    void SetInt(std::string_view key, std::int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    std::optional<Value> Get(std::string_view key) const;

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes a copy of the store to `path` with SQLite's online backup of the live
    // connection (the file itself is never copied), into "<path>.part" first and renamed
    // into place: `path` is a complete store that OpenFile opens, or is not there at all.
    // The copy holds what the file holds: every frame up to the last one flushed. The writes
    // of the frame under way are not sent early, so that a frame still reaches the file in
    // one transaction. False with *problem set when the store lives in memory or the copy
    // could not be written (a full disk, an unwritable folder).
    bool BackupTo(const std::string& path, std::string* problem) const;

    // Sends the writes made since the last flush to the file in one transaction.
    // Does nothing when nothing changed or the store lives in memory.
    void Flush();

    // The last flush could not write (or the file is read-only): progress is not being
    // saved. SaveProblem() says why in a few words a player understands ("the disk is
    // full"); the log has the details.
    bool SavingFails() const { return m_FlushFailing; }
    const std::string& SaveProblem() const { return m_SaveProblem; }
    // One line for the end of a run whose progress was not saved ("progress was not saved
    // to '<path>': <problem>"); empty when saving works.
    std::string UnsavedWarning() const;
    // The file could only be opened for reading.
    bool ReadOnly() const { return m_ReadOnly; }

    // Tests: every flush fails as if SQLite had answered `sqliteCode` (SQLITE_FULL for a
    // full disk), until called again with 0.
    void FailWritesForTesting(int sqliteCode) { m_InjectedFailure = sqliteCode; }

    // Sizes of the write-ahead log: it is folded into the file once it holds this many
    // pages, and cut back to this many bytes when it grew past them.
    static constexpr int WalCheckpointPages = 128;
    static constexpr std::int64_t WalSizeLimitBytes = 1 << 20;

    std::size_t Count() const { return m_Values.size(); }
    // Every key the store holds, in no particular order (tools and tests).
    std::vector<std::string> Keys() const
    {
        std::vector<std::string> keys;
        keys.reserve(m_Values.size());
        for (const auto& entry : m_Values)
            keys.push_back(entry.first);
        return keys;
    }
    // Keys written or deleted since the last flush, plus one for a pending DeleteAll.
    std::size_t PendingChanges() const
    {
        return m_PendingWrites.size() + m_PendingDeletes.size() + (m_PendingClear ? 1 : 0);
    }
    const std::string& Path() const { return m_Path; }
    // The path a damaged file was moved to when this store was opened (empty if none).
    const std::string& MovedAsidePath() const { return m_MovedAside; }

private:
    // What opening a file found: a usable store, a file that is not ours (to move aside),
    // or a path where no store can live at all.
    enum class OpenResult { Ready, Damaged, Unusable };

    PrefStore() = default;
    OpenResult OpenDatabase(const std::string& path, std::string* problem);
    OpenResult CheckSchema(bool* isNew, std::string* problem);
    OpenResult CreateSchema(std::string* problem);
    OpenResult LoadAll(std::string* problem);
    OpenResult CheckIntegrity(bool mayRebuildIndex, std::string* problem);
    // Damaged or Unusable, by what the failed call answered.
    OpenResult Verdict(int sqliteCode) const;
    bool RepairKeyIndex();
    bool SetUpJournal(std::string* problem);
    bool PrepareStatements(std::string* problem);
    bool ReopenForWriting();
    bool WriteFrame(std::string* problem);
    bool Run(sqlite3_stmt* stmt, std::string* problem);
    void CloseDatabase();
    void Set(std::string_view key, Value value);
    void MarkAllPending();

    static constexpr int UpsertBatchRows = 32;
    // A read-only file is tried again for writing once every this many flushes (about a
    // second of frames): opening it costs more than a frame should pay every time.
    static constexpr int ReopenEveryFlushes = 60;

    struct StringHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

    struct Slot {
        Value value;
        // Where the key sits in m_PendingWrites, or -1 when it has not changed since the
        // last flush.
        std::ptrdiff_t pendingIndex = -1;
    };
    using Entry = std::pair<const std::string, Slot>;

    std::unordered_map<std::string, Slot, StringHash, std::equal_to<>> m_Values;
    // The keys written since the last flush (entries of m_Values, whose nodes never move),
    // each once however often it was set; Flush writes their current values.
    std::vector<Entry*> m_PendingWrites;
    // The keys deleted since the last flush and not written again.
    std::set<std::string, std::less<>> m_PendingDeletes;
    // DeleteAll was called: Flush empties the table before writing.
    bool m_PendingClear = false;
    // A flush failed and was logged (or the file is read-only); stays set until one
    // succeeds, so a full disk is reported once and not every frame.
    bool m_FlushFailing = false;
    bool m_ReadOnly = false;
    std::string m_SaveProblem;
    // What the last failed statement answered (SQLite's extended code, the system's errno).
    int m_LastCode = 0;
    int m_LastErrno = 0;
    int m_InjectedFailure = 0;
    int m_ReadOnlyFlushes = 0;
    // Rows that did not decode while the file was loaded (ReadWhole refuses a file with any).
    int m_SkippedRows = 0;

    sqlite3* m_Db = nullptr;
    sqlite3_stmt* m_Upsert = nullptr;      // one row
    sqlite3_stmt* m_UpsertBatch = nullptr; // UpsertBatchRows rows at once: a frame that
                                           // changes many keys pays the statement overhead
                                           // once per batch
    sqlite3_stmt* m_Delete = nullptr;
    sqlite3_stmt* m_Clear = nullptr;
    sqlite3_stmt* m_Begin = nullptr;
    sqlite3_stmt* m_Commit = nullptr;
    std::string m_Path;
    std::string m_MovedAside;
    Log* m_Log = nullptr;
};

} // namespace Engine
