#pragma once
// The preference store: the game's only persistent data, as typed values under short keys.
// Reads and writes go to an in-memory table, so every set is visible at once; the writes
// of one frame are sent to SQLite (WAL mode) in one transaction by Flush(), which the
// runtime calls at the end of every frame, at focus loss and at quit. A crash therefore
// loses at most the last frame's writes.
//
// A value keeps the type it was written with: asking for another type returns the
// default. A store file that cannot be read as ours is moved aside under a time-stamped
// name (reported through the log) and an empty store starts in its place.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Engine {

class Log;

class PrefStore {
public:
    using Value = std::variant<std::int32_t, float, std::string>;

    // An empty store kept in memory only (simulations, tests).
    static std::unique_ptr<PrefStore> OpenInMemory();
    // Opens or creates the store file. On an unusable file: moves it aside, logs one line
    // and starts empty. Returns null (with *error set) only when no store can be created
    // at that path at all (for example an unwritable directory).
    static std::unique_ptr<PrefStore> OpenFile(const std::string& path, Log& log, std::string* error);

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

    // Sends the writes made since the last flush to the file in one transaction.
    // Does nothing when nothing changed or the store lives in memory.
    void Flush();

    std::size_t Count() const { return m_Values.size(); }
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
    bool PrepareStatements(std::string* problem);
    bool WriteFrame(std::string* problem);
    bool Run(sqlite3_stmt* stmt, std::string* problem);
    void CloseDatabase();
    void Set(std::string_view key, Value value);

    static constexpr int UpsertBatchRows = 32;

    struct StringHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

    struct Slot {
        Value value;
        // The key's row in the file. Given when the key is first set, so a write is an
        // update by row id whether or not the row exists yet.
        std::int64_t rowId = 0;
        // Where the key sits in m_PendingWrites, or -1 when it has not changed since the
        // last flush.
        std::ptrdiff_t pendingIndex = -1;
    };
    using Entry = std::pair<const std::string, Slot>;

    std::unordered_map<std::string, Slot, StringHash, std::equal_to<>> m_Values;
    // The keys written since the last flush (entries of m_Values, whose nodes never move),
    // each once however often it was set; Flush writes their current values.
    std::vector<Entry*> m_PendingWrites;
    // The keys deleted since the last flush and not written again, with their row ids.
    std::map<std::string, std::int64_t, std::less<>> m_PendingDeletes;
    std::int64_t m_LastRowId = 0;
    // DeleteAll was called: Flush empties the table before writing.
    bool m_PendingClear = false;
    // A flush failed and was logged; stays set until one succeeds, so a full disk is
    // reported once and not every frame.
    bool m_FlushFailing = false;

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
