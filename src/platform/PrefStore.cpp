#include "PrefStore.h"

#include "Log.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>

namespace Engine {

namespace {

// Written into the file header, so a store file is recognised as ours and its layout
// known before a single row is read.
constexpr std::int64_t ApplicationId = 0x53464C44; // "SFLD"
constexpr std::int64_t LayoutVersion = 1;

// SQLite keeps the text of the statement that made a table; an existing table is ours
// only when that text is exactly this one. Keys and strings are blobs, so any byte
// sequence (embedded NULs, text that is not UTF-8) comes back as it went in. Rows are
// found by an integer id the store keeps beside each key in memory: a frame's writes
// then cost one integer lookup each instead of a search by key, which measured about
// twice as fast; the key keeps its own unique index.
constexpr const char* CreateTableSql =
    "CREATE TABLE prefs(id INTEGER PRIMARY KEY, key BLOB NOT NULL UNIQUE, type INTEGER NOT NULL, value)";
// The index SQLite makes for the UNIQUE key.
constexpr const char* KeyIndexName = "sqlite_autoindex_prefs_1";

// The type tag of a row. A float is stored as its bit pattern in an INTEGER: SQLite would
// turn a NaN REAL into NULL.
enum TypeTag : int { IntTag = 1, FloatTag = 2, StringTag = 3 };

bool IsDamage(int rc)
{
    int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// SQLite's message for the last failure, with the system's reason when there is one
// ("disk I/O error: No space left on device").
std::string ErrorText(sqlite3* db)
{
    if (db == nullptr)
        return "out of memory";
    std::string text = sqlite3_errmsg(db);
    if (int systemError = sqlite3_system_errno(db); systemError != 0)
        text += std::string(": ") + std::strerror(systemError);
    return text;
}

// The log takes one line per event; SQLite's check reports one line per finding.
std::string OneLine(std::string text)
{
    constexpr std::size_t Longest = 160;
    for (char& c : text)
        if (c == '\n' || c == '\r')
            c = ' ';
    if (text.size() > Longest)
        text = text.substr(0, Longest) + "...";
    return text;
}

// Runs a statement that yields one integer (a pragma); false with rc set on failure.
bool QueryInt(sqlite3* db, const char* sql, std::int64_t* out, int* rc)
{
    sqlite3_stmt* stmt = nullptr;
    *rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (*rc != SQLITE_OK)
        return false;
    *rc = sqlite3_step(stmt);
    bool ok = *rc == SQLITE_ROW;
    if (ok) {
        *out = sqlite3_column_int64(stmt, 0);
        *rc = SQLITE_OK;
    }
    sqlite3_finalize(stmt);
    return ok;
}

bool Exists(const std::string& path)
{
    struct stat info {};
    return lstat(path.c_str(), &info) == 0;
}

// The files SQLite keeps beside a database; they belong to it and move with it.
constexpr const char* CompanionSuffixes[] = {"-wal", "-shm", "-journal"};

// Moves a damaged store file and its companions to "<path>.damaged-<UTC stamp>", adding
// a counter when that name is taken.
bool MoveAside(const std::string& path, std::string* target, std::string* problem)
{
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);

    const std::string base = path + ".damaged-" + stamp;
    *target = base;
    auto taken = [](const std::string& name) {
        if (Exists(name))
            return true;
        for (const char* suffix : CompanionSuffixes)
            if (Exists(name + suffix))
                return true;
        return false;
    };
    for (int counter = 2; taken(*target); ++counter)
        *target = base + "-" + std::to_string(counter);

    if (std::rename(path.c_str(), target->c_str()) != 0) {
        *problem = std::strerror(errno);
        return false;
    }
    // A stale write-ahead log left beside the new empty store would be replayed into it,
    // so a companion that cannot follow its file is a failure too.
    for (const char* suffix : CompanionSuffixes) {
        std::string from = path + suffix;
        if (Exists(from) && std::rename(from.c_str(), (*target + suffix).c_str()) != 0) {
            *problem = "moving " + from + ": " + std::strerror(errno);
            return false;
        }
    }
    return true;
}

} // namespace

std::unique_ptr<PrefStore> PrefStore::OpenInMemory()
{
    return std::unique_ptr<PrefStore>(new PrefStore());
}

std::unique_ptr<PrefStore> PrefStore::OpenFile(const std::string& path, Log& log, std::string* error)
{
    std::unique_ptr<PrefStore> store(new PrefStore());
    store->m_Path = path;
    store->m_Log = &log;

    auto fail = [&](const std::string& line) -> std::unique_ptr<PrefStore> {
        store->CloseDatabase();
        if (error != nullptr)
            *error = line;
        return nullptr;
    };

    std::string problem;
    OpenResult result = store->OpenDatabase(path, &problem);
    if (result == OpenResult::Unusable)
        return fail("Cannot open the preference store at '" + path + "': " + problem);

    if (result == OpenResult::Damaged) {
        store->CloseDatabase();
        store->m_Values.clear();
        store->m_LastRowId = 0;
        std::string aside;
        std::string moveProblem;
        if (!MoveAside(path, &aside, &moveProblem))
            return fail("The preference store '" + path + "' is unreadable (" + problem +
                        ") and could not be moved aside: " + moveProblem);
        store->m_MovedAside = aside;

        std::string retryProblem;
        if (store->OpenDatabase(path, &retryProblem) != OpenResult::Ready) {
            std::string line = "The preference store '" + path + "' was unreadable (" + problem +
                               "); moved it to '" + aside +
                               "', but no new store could be created there: " + retryProblem;
            log.Error(line);
            return fail(line);
        }
        log.Error("The preference store '" + path + "' was unreadable (" + problem + "); moved it to '" +
                  aside + "' and started an empty store.");
    }
    return store;
}

PrefStore::~PrefStore()
{
    Flush();
    CloseDatabase();
}

PrefStore::OpenResult PrefStore::OpenDatabase(const std::string& path, std::string* problem)
{
    struct stat info {};
    if (stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
        *problem = "it exists and is not a regular file";
        return OpenResult::Unusable;
    }

    // One store belongs to one thread (the game loop), so SQLite's own locking of the
    // connection is not needed.
    int rc = sqlite3_open_v2(path.c_str(), &m_Db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                             nullptr);
    if (rc != SQLITE_OK) {
        int systemError = m_Db != nullptr ? sqlite3_system_errno(m_Db) : 0;
        *problem = systemError != 0 ? std::strerror(systemError) : sqlite3_errstr(rc);
        return OpenResult::Unusable;
    }
    sqlite3_busy_timeout(m_Db, 2000);
    // Until the file is known to be ours, closing must not fold a write-ahead log into it:
    // a damaged file is moved aside exactly as it was found.
    sqlite3_db_config(m_Db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    bool isNew = false;
    OpenResult result = CheckSchema(&isNew, problem);
    if (result != OpenResult::Ready)
        return result;
    if (!isNew) {
        result = LoadAll(problem);
        if (result != OpenResult::Ready)
            return result;
    }

    if (sqlite3_exec(m_Db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr) !=
        SQLITE_OK) {
        *problem = ErrorText(m_Db);
        return OpenResult::Unusable;
    }
    if (isNew) {
        result = CreateSchema(problem);
        if (result != OpenResult::Ready)
            return result;
    }
    sqlite3_db_config(m_Db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return PrepareStatements(problem) ? OpenResult::Ready : OpenResult::Unusable;
}

PrefStore::OpenResult PrefStore::CheckSchema(bool* isNew, std::string* problem)
{
    auto sqliteFailure = [&](int rc) {
        *problem = ErrorText(m_Db);
        return IsDamage(rc) ? OpenResult::Damaged : OpenResult::Unusable;
    };

    std::int64_t applicationId = 0;
    std::int64_t layout = 0;
    int rc = SQLITE_OK;
    if (!QueryInt(m_Db, "PRAGMA application_id", &applicationId, &rc) ||
        !QueryInt(m_Db, "PRAGMA user_version", &layout, &rc))
        return sqliteFailure(rc);

    sqlite3_stmt* stmt = nullptr;
    rc = sqlite3_prepare_v2(m_Db, "SELECT name, sql FROM sqlite_schema", -1, &stmt, nullptr);
    if (rc != SQLITE_OK)
        return sqliteFailure(rc);
    int entries = 0;
    bool ourTable = false;
    bool keyIndex = false;
    std::string foreign;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        ++entries;
        auto name = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        auto sql = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
        std::string_view entry = name != nullptr ? name : "";
        if (entry == "prefs" && sql != nullptr && std::strcmp(sql, CreateTableSql) == 0)
            ourTable = true;
        else if (entry == KeyIndexName && sql == nullptr)
            keyIndex = true;
        else if (foreign.empty())
            foreign = entry;
    }
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE)
        return sqliteFailure(rc);

    if (entries == 0 && applicationId == 0 && layout == 0) {
        *isNew = true;
        return OpenResult::Ready;
    }
    if (applicationId != ApplicationId) {
        *problem = "it is another program's database: application id " + std::to_string(applicationId) +
                   ", first table '" + foreign + "'";
        return OpenResult::Damaged;
    }
    if (layout != LayoutVersion) {
        *problem = "its layout version is " + std::to_string(layout) + " and this game reads version " +
                   std::to_string(LayoutVersion) + (layout > LayoutVersion ? ": written by a newer game" : "");
        return OpenResult::Damaged;
    }
    if (!ourTable || !keyIndex || entries != 2) {
        *problem = ourTable && keyIndex ? "it holds an unknown table or index '" + foreign + "'"
                                        : "its table '" + foreign + "' is not the one this game writes";
        return OpenResult::Damaged;
    }
    return OpenResult::Ready;
}

PrefStore::OpenResult PrefStore::CreateSchema(std::string* problem)
{
    const std::string sql = std::string("BEGIN IMMEDIATE; ") + CreateTableSql +
                            "; PRAGMA application_id=" + std::to_string(ApplicationId) +
                            "; PRAGMA user_version=" + std::to_string(LayoutVersion) + "; COMMIT";
    if (sqlite3_exec(m_Db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        *problem = ErrorText(m_Db);
        if (!sqlite3_get_autocommit(m_Db))
            sqlite3_exec(m_Db, "ROLLBACK", nullptr, nullptr, nullptr);
        return OpenResult::Unusable;
    }
    return OpenResult::Ready;
}

PrefStore::OpenResult PrefStore::LoadAll(std::string* problem)
{
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(m_Db, "SELECT id, key, type, value FROM prefs", -1, &stmt, nullptr);
    std::string badRow;
    while (rc == SQLITE_OK && (rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        rc = SQLITE_OK;
        const std::int64_t rowId = sqlite3_column_int64(stmt, 0);
        if (sqlite3_column_type(stmt, 1) != SQLITE_BLOB || rowId <= 0) {
            badRow = "a row without a proper key";
            break;
        }
        auto keyData = static_cast<const char*>(sqlite3_column_blob(stmt, 1));
        std::string key(keyData != nullptr ? keyData : "", static_cast<std::size_t>(sqlite3_column_bytes(stmt, 1)));
        const std::int64_t tag = sqlite3_column_int64(stmt, 2);
        const int storage = sqlite3_column_type(stmt, 3);
        const std::int64_t number = sqlite3_column_int64(stmt, 3);
        Slot slot;
        slot.rowId = rowId;
        if (tag == IntTag && storage == SQLITE_INTEGER && number >= INT32_MIN && number <= INT32_MAX) {
            slot.value = static_cast<std::int32_t>(number);
        } else if (tag == FloatTag && storage == SQLITE_INTEGER && number >= 0 && number <= UINT32_MAX) {
            slot.value = std::bit_cast<float>(static_cast<std::uint32_t>(number));
        } else if (tag == StringTag && storage == SQLITE_BLOB) {
            auto data = static_cast<const char*>(sqlite3_column_blob(stmt, 3));
            slot.value = std::string(data != nullptr ? data : "", static_cast<std::size_t>(sqlite3_column_bytes(stmt, 3)));
        } else {
            badRow = "a value of unknown type " + std::to_string(tag);
            break;
        }
        m_LastRowId = std::max(m_LastRowId, rowId);
        m_Values.insert_or_assign(std::move(key), std::move(slot));
    }
    if (rc != SQLITE_DONE && badRow.empty()) {
        *problem = ErrorText(m_Db);
        sqlite3_finalize(stmt);
        return IsDamage(rc) ? OpenResult::Damaged : OpenResult::Unusable;
    }
    sqlite3_finalize(stmt);
    if (!badRow.empty()) {
        *problem = "it holds " + badRow;
        return OpenResult::Damaged;
    }

    // Reading every row walks the table's pages; the quick check also covers the key
    // index, the free list and the pages no row leads to.
    rc = sqlite3_prepare_v2(m_Db, "PRAGMA quick_check", -1, &stmt, nullptr);
    if (rc == SQLITE_OK && (rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        auto verdict = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        std::string text = verdict != nullptr ? verdict : "";
        sqlite3_finalize(stmt);
        if (text == "ok")
            return OpenResult::Ready;
        *problem = "integrity check: " + OneLine(text);
        return OpenResult::Damaged;
    }
    *problem = ErrorText(m_Db);
    sqlite3_finalize(stmt);
    return IsDamage(rc) ? OpenResult::Damaged : OpenResult::Unusable;
}

bool PrefStore::PrepareStatements(std::string* problem)
{
    // The row ids are known, so every write is an insert that turns into an update of
    // type and value when the row is there already.
    const std::string insert = "INSERT INTO prefs(id, key, type, value) VALUES(?, ?, ?, ?)";
    const std::string upsertEnd = " ON CONFLICT(id) DO UPDATE SET type = excluded.type, value = excluded.value";
    std::string batch = insert;
    for (int row = 1; row < UpsertBatchRows; ++row)
        batch += ", (?, ?, ?, ?)";
    batch += upsertEnd;
    const std::string single = insert + upsertEnd;

    struct Entry {
        sqlite3_stmt** stmt;
        const char* sql;
    };
    const Entry entries[] = {
        {&m_Upsert, single.c_str()},
        {&m_UpsertBatch, batch.c_str()},
        {&m_Delete, "DELETE FROM prefs WHERE id = ?1"},
        {&m_Clear, "DELETE FROM prefs"},
        {&m_Begin, "BEGIN IMMEDIATE"},
        {&m_Commit, "COMMIT"},
    };
    for (const Entry& entry : entries) {
        if (sqlite3_prepare_v3(m_Db, entry.sql, -1, SQLITE_PREPARE_PERSISTENT, entry.stmt, nullptr) != SQLITE_OK) {
            *problem = ErrorText(m_Db);
            return false;
        }
    }
    return true;
}

void PrefStore::CloseDatabase()
{
    for (sqlite3_stmt** stmt : {&m_Upsert, &m_UpsertBatch, &m_Delete, &m_Clear, &m_Begin, &m_Commit}) {
        sqlite3_finalize(*stmt);
        *stmt = nullptr;
    }
    if (m_Db != nullptr) {
        sqlite3_close_v2(m_Db);
        m_Db = nullptr;
    }
}

void PrefStore::SetInt(std::string_view key, std::int32_t value) { Set(key, Value(value)); }
void PrefStore::SetFloat(std::string_view key, float value) { Set(key, Value(value)); }
void PrefStore::SetString(std::string_view key, std::string_view value) { Set(key, Value(std::string(value))); }

void PrefStore::Set(std::string_view key, Value value)
{
    auto it = m_Values.find(key);
    if (it != m_Values.end()) {
        it->second.value = std::move(value);
    } else {
        Slot slot{std::move(value)};
        // Deleted and written again in one frame: the key keeps its row, and only the
        // write is left to do.
        auto deleted = m_PendingDeletes.find(key);
        if (deleted != m_PendingDeletes.end()) {
            slot.rowId = deleted->second;
            m_PendingDeletes.erase(deleted);
        } else {
            slot.rowId = ++m_LastRowId;
        }
        it = m_Values.emplace(std::string(key), std::move(slot)).first;
    }
    // A store in memory has nowhere to write to.
    if (m_Db != nullptr && it->second.pendingIndex < 0) {
        it->second.pendingIndex = static_cast<std::ptrdiff_t>(m_PendingWrites.size());
        m_PendingWrites.push_back(&*it);
    }
}

std::int32_t PrefStore::GetInt(std::string_view key, std::int32_t defaultValue) const
{
    auto it = m_Values.find(key);
    if (it == m_Values.end())
        return defaultValue;
    auto value = std::get_if<std::int32_t>(&it->second.value);
    return value != nullptr ? *value : defaultValue;
}

float PrefStore::GetFloat(std::string_view key, float defaultValue) const
{
    auto it = m_Values.find(key);
    if (it == m_Values.end())
        return defaultValue;
    auto value = std::get_if<float>(&it->second.value);
    return value != nullptr ? *value : defaultValue;
}

std::string PrefStore::GetString(std::string_view key, std::string_view defaultValue) const
{
    auto it = m_Values.find(key);
    if (it == m_Values.end())
        return std::string(defaultValue);
    auto value = std::get_if<std::string>(&it->second.value);
    return value != nullptr ? *value : std::string(defaultValue);
}

std::optional<PrefStore::Value> PrefStore::Get(std::string_view key) const
{
    auto it = m_Values.find(key);
    if (it == m_Values.end())
        return std::nullopt;
    return it->second.value;
}

bool PrefStore::HasKey(std::string_view key) const { return m_Values.contains(key); }

void PrefStore::DeleteKey(std::string_view key)
{
    auto it = m_Values.find(key);
    if (it == m_Values.end())
        return;
    if (m_Db != nullptr) {
        // Take the key out of the pending writes by moving the last one into its place.
        if (std::ptrdiff_t index = it->second.pendingIndex; index >= 0) {
            Entry* last = m_PendingWrites.back();
            m_PendingWrites[static_cast<std::size_t>(index)] = last;
            last->second.pendingIndex = index;
            m_PendingWrites.pop_back();
        }
        m_PendingDeletes.emplace(key, it->second.rowId);
    }
    m_Values.erase(it);
}

void PrefStore::DeleteAll()
{
    m_Values.clear();
    m_PendingWrites.clear();
    m_PendingDeletes.clear();
    if (m_Db != nullptr)
        m_PendingClear = true;
}

void PrefStore::Flush()
{
    if (m_Db == nullptr || PendingChanges() == 0)
        return;

    std::string problem;
    if (WriteFrame(&problem)) {
        for (Entry* entry : m_PendingWrites)
            entry->second.pendingIndex = -1;
        m_PendingWrites.clear();
        m_PendingDeletes.clear();
        m_PendingClear = false;
        if (m_FlushFailing) {
            m_FlushFailing = false;
            m_Log->Info("The preference store '" + m_Path + "' is being written again.");
        }
        return;
    }
    if (!sqlite3_get_autocommit(m_Db))
        sqlite3_exec(m_Db, "ROLLBACK", nullptr, nullptr, nullptr);
    if (!m_FlushFailing) {
        m_FlushFailing = true;
        m_Log->Error("Could not write the preference store '" + m_Path + "': " + problem +
                     "; the changes are kept and retried at the next flush.");
    }
}

namespace {

// Binds one row (id, key, type tag, value) starting at parameter `first`. The pointers
// stay valid until the statement has run: they point into the store's own table.
void BindRow(sqlite3_stmt* stmt, int first, std::int64_t rowId, const std::string& key, const PrefStore::Value& value)
{
    sqlite3_bind_int64(stmt, first, rowId);
    sqlite3_bind_blob(stmt, first + 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (auto number = std::get_if<std::int32_t>(&value)) {
        sqlite3_bind_int(stmt, first + 2, IntTag);
        sqlite3_bind_int64(stmt, first + 3, *number);
    } else if (auto real = std::get_if<float>(&value)) {
        sqlite3_bind_int(stmt, first + 2, FloatTag);
        sqlite3_bind_int64(stmt, first + 3, std::bit_cast<std::uint32_t>(*real));
    } else {
        const std::string& text = std::get<std::string>(value);
        sqlite3_bind_int(stmt, first + 2, StringTag);
        // A non-null pointer even for "": a null one would store NULL, not an empty blob.
        sqlite3_bind_blob64(stmt, first + 3, text.data(), text.size(), SQLITE_STATIC);
    }
}

} // namespace

bool PrefStore::Run(sqlite3_stmt* stmt, std::string* problem)
{
    int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    if (rc == SQLITE_DONE)
        return true;
    *problem = ErrorText(m_Db);
    return false;
}

bool PrefStore::WriteFrame(std::string* problem)
{
    if (!Run(m_Begin, problem))
        return false;
    if (m_PendingClear && !Run(m_Clear, problem))
        return false;

    // A key is either deleted or written, never both, so the order does not matter.
    for (const auto& [key, rowId] : m_PendingDeletes) {
        sqlite3_bind_int64(m_Delete, 1, rowId);
        if (!Run(m_Delete, problem))
            return false;
    }
    // Writes go in full batches, the rest one by one.
    const std::size_t count = m_PendingWrites.size();
    std::size_t done = 0;
    for (; done + UpsertBatchRows <= count; done += UpsertBatchRows) {
        for (int row = 0; row < UpsertBatchRows; ++row) {
            const Entry& entry = *m_PendingWrites[done + static_cast<std::size_t>(row)];
            BindRow(m_UpsertBatch, 4 * row + 1, entry.second.rowId, entry.first, entry.second.value);
        }
        if (!Run(m_UpsertBatch, problem))
            return false;
    }
    for (; done < count; ++done) {
        const Entry& entry = *m_PendingWrites[done];
        BindRow(m_Upsert, 1, entry.second.rowId, entry.first, entry.second.value);
        if (!Run(m_Upsert, problem))
            return false;
    }
    return Run(m_Commit, problem);
}

} // namespace Engine
