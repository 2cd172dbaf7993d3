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
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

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
    std::size_t PendingChanges() const { return m_Pending.size() + (m_PendingClear ? 1 : 0); }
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
    void CloseDatabase();
    void Set(std::string_view key, Value value);
    void MarkChanged(std::string_view key);

    struct StringHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

    std::unordered_map<std::string, Value, StringHash, std::equal_to<>> m_Values;
    // Keys changed since the last flush. Flush writes each key's current value from
    // m_Values, or deletes the row when the key is no longer there.
    std::set<std::string, std::less<>> m_Pending;
    bool m_PendingClear = false;
    // A flush failed and was logged; stays set until one succeeds, so a full disk is
    // reported once and not every frame.
    bool m_FlushFailing = false;

    sqlite3* m_Db = nullptr;
    sqlite3_stmt* m_Upsert = nullptr;
    sqlite3_stmt* m_Delete = nullptr;
    sqlite3_stmt* m_Clear = nullptr;
    sqlite3_stmt* m_Begin = nullptr;
    sqlite3_stmt* m_Commit = nullptr;
    std::string m_Path;
    std::string m_MovedAside;
    Log* m_Log = nullptr;
};

} // namespace Engine
