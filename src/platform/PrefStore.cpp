#include "PrefStore.h"

#include "Log.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdio>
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
// written and deleted by their key, through its unique index; the integer id is SQLite's
// own row number and means nothing to the store. (Stores of the first games wrote rows
// by ids they counted themselves; the layout is the same, so their files load as they are.)
constexpr const char* CreateTableSql =
    "CREATE TABLE prefs(id INTEGER PRIMARY KEY, key BLOB NOT NULL UNIQUE, type INTEGER NOT NULL, value)";
// The index SQLite makes for the UNIQUE key.
constexpr const char* KeyIndexName = "sqlite_autoindex_prefs_1";

// Whether a failure while reading or setting up an existing file lies in the file itself
// (damaged pages, a format or header this SQLite refuses, a header that forbids writing),
// so that the file is moved aside, or in the machine (memory, the disk, a lock another
// process holds, permissions), so that it is left as it is and reported. `openedReadOnly`:
// the system let the file be opened for reading only, so a refused write is the system's.
bool IsDamage(int rc, bool openedReadOnly)
{
    switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_NOMEM:
    case SQLITE_IOERR:
    case SQLITE_FULL:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_AUTH:
    case SQLITE_INTERRUPT:
    case SQLITE_PROTOCOL:
        return false;
    case SQLITE_READONLY:
        // The extended codes name what of the system is in the way (a directory, a lock,
        // shared memory); the plain code on a file opened for writing is its header's.
        return rc == SQLITE_READONLY && !openedReadOnly;
    default:
        return true;
    }
}

// The log takes one line per event, and SQLite's messages and the check's findings quote
// names from the file, which may hold any bytes: control characters become spaces and a
// long text is cut.
std::string OneLine(std::string text)
{
    constexpr std::size_t Longest = 160;
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            c = ' ';
    if (text.size() > Longest)
        text = text.substr(0, Longest) + "...";
    return text;
}

// SQLite's message for the last failure, with the system's reason when there is one
// ("disk I/O error: No space left on device"), as one line.
std::string ErrorText(sqlite3* db)
{
    if (db == nullptr)
        return "out of memory";
    std::string text = OneLine(sqlite3_errmsg(db));
    if (int systemError = sqlite3_system_errno(db); systemError != 0)
        text += std::string(": ") + std::strerror(systemError);
    return text;
}

bool DiskFull(int code, int systemError)
{
    return (code & 0xff) == SQLITE_FULL || systemError == ENOSPC || systemError == EDQUOT || systemError == EFBIG;
}

// A few words for the player on why the last write failed.
std::string PlayerReason(int code, int systemError)
{
    const int primary = code & 0xff;
    if (DiskFull(code, systemError))
        return "the disk is full";
    if (primary == SQLITE_READONLY || systemError == EROFS || systemError == EACCES || systemError == EPERM)
        return "the save file is read-only";
    return std::string("the save file cannot be written (") +
           (systemError != 0 ? std::strerror(systemError) : sqlite3_errstr(code)) + ")";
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

// Copies the database `source` into a new file at `target` through the online backup: the
// pages go to "<target>.part", which takes a rollback journal (a whole file on its own) and
// is renamed to `target` once complete.
bool BackupDatabase(sqlite3* source, const std::string& target, std::string* problem)
{
    const std::string part = target + ".part";
    std::remove(part.c_str());
    std::remove((part + "-journal").c_str());
    sqlite3* copy = nullptr;
    int rc = sqlite3_open_v2(part.c_str(), &copy, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                             nullptr);
    auto failed = [&](const std::string& what) {
        *problem = what;
        sqlite3_close_v2(copy);
        std::remove(part.c_str());
        std::remove((part + "-journal").c_str());
        return false;
    };
    if (rc != SQLITE_OK)
        return failed("cannot create '" + part + "': " + ErrorText(copy));
    sqlite3_busy_timeout(copy, 2000);
    sqlite3_backup* backup = sqlite3_backup_init(copy, "main", source, "main");
    if (backup == nullptr)
        return failed("cannot start the copy: " + ErrorText(copy));
    rc = sqlite3_backup_step(backup, -1);
    const int finished = sqlite3_backup_finish(backup);
    if (rc != SQLITE_DONE || finished != SQLITE_OK)
        return failed("copying into '" + part + "': " + ErrorText(copy));
    // The pages carry the live store's write-ahead mode; the copy is a single file.
    if (sqlite3_exec(copy, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr) != SQLITE_OK)
        return failed("finishing '" + part + "': " + ErrorText(copy));
    rc = sqlite3_close(copy);
    copy = nullptr;
    if (rc != SQLITE_OK)
        return failed("closing '" + part + "': " + sqlite3_errstr(rc));
    if (std::rename(part.c_str(), target.c_str()) != 0)
        return failed("renaming '" + part + "' to '" + target + "': " + std::strerror(errno));
    return true;
}

} // namespace

bool PrefStore::BackupTo(const std::string& path, std::string* problem) const
{
    if (m_Db == nullptr) {
        *problem = "the store lives in memory";
        return false;
    }
    return BackupDatabase(m_Db, path, problem);
}

bool PrefStore::CopyFile(const std::string& from, const std::string& to, std::string* problem)
{
    sqlite3* source = nullptr;
    const int rc = sqlite3_open_v2(from.c_str(), &source, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        *problem = "cannot open '" + from + "': " + ErrorText(source);
        sqlite3_close_v2(source);
        return false;
    }
    const bool copied = BackupDatabase(source, to, problem);
    sqlite3_close_v2(source);
    return copied;
}

std::unique_ptr<PrefStore> PrefStore::ReadWhole(const std::string& path, std::string* problem)
{
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) {
        *problem = std::strerror(errno);
        return nullptr;
    }
    if (!S_ISREG(info.st_mode)) {
        *problem = "it is not a regular file";
        return nullptr;
    }
    // Skipped rows are counted, not reported: the refusal says it for them.
    Log quiet;
    quiet.SetEchoErrors(false);
    quiet.SetEchoInfo(false);
    std::unique_ptr<PrefStore> store(new PrefStore());
    store->m_Path = path;
    store->m_Log = &quiet;
    store->m_ReadOnly = true; // nothing is repaired in a file that is only read
    auto refuse = [&](const std::string& why) -> std::unique_ptr<PrefStore> {
        *problem = why;
        store->CloseDatabase();
        return nullptr;
    };
    int rc = sqlite3_open_v2(path.c_str(), &store->m_Db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK)
        return refuse(ErrorText(store->m_Db));
    sqlite3_extended_result_codes(store->m_Db, 1);
    sqlite3_db_config(store->m_Db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    bool isNew = false;
    std::string why;
    if (store->CheckSchema(&isNew, &why) != OpenResult::Ready)
        return refuse(why);
    if (isNew)
        return refuse("it holds no saved game");
    if (store->LoadAll(&why) != OpenResult::Ready)
        return refuse(why);
    if (store->m_SkippedRows > 0)
        return refuse(std::to_string(store->m_SkippedRows) +
                      (store->m_SkippedRows == 1 ? " saved value does not read" : " saved values do not read"));
    store->CloseDatabase();
    store->m_Log = nullptr;
    store->m_ReadOnly = false;
    return store;
}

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
        // The rows read before the damage showed go into the new store.
        auto rescued = std::move(store->m_Values);
        store->m_Values.clear();
        store->CloseDatabase();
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
        store->m_Values = std::move(rescued);
        const std::size_t kept = store->m_Values.size();
        log.Error("The preference store '" + path + "' was unreadable (" + problem + "); moved it to '" + aside +
                  (kept == 0 ? "' and started an empty store."
                             : "' and started a new store with the " + std::to_string(kept) +
                                   (kept == 1 ? " value" : " values") + " that could still be read."));
        store->MarkAllPending();
        store->Flush();
    }
    if (store->m_ReadOnly) {
        store->m_FlushFailing = true;
        store->m_SaveProblem = PlayerReason(SQLITE_READONLY, 0);
        log.Error("The preference store '" + path +
                  "' can only be read: progress is not saved until it can be written again.");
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
    // Failures answer with their extended codes, which tell a header that forbids writing
    // from a system that does (see IsDamage).
    sqlite3_extended_result_codes(m_Db, 1);
    // Until the file is known to be ours, closing must not fold a write-ahead log into it:
    // a damaged file is moved aside exactly as it was found.
    sqlite3_db_config(m_Db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    // A file the system lets us read but not write (its permissions, an immutable flag, a
    // read-only mount) opens for reading: the saved game still loads.
    m_ReadOnly = sqlite3_db_readonly(m_Db, "main") == 1;

    bool isNew = false;
    OpenResult result = CheckSchema(&isNew, problem);
    if (result != OpenResult::Ready)
        return result;
    // A file with no table may still be damage that reads as empty (a header whose list of
    // tables was lost): it is checked like any other before the game plays into it, or the
    // next start would find the damage and move the session's progress aside with it.
    result = isNew ? CheckIntegrity(false, problem) : LoadAll(problem);
    if (result != OpenResult::Ready)
        return result;
    if (isNew && m_ReadOnly) {
        *problem = "it is empty and cannot be written";
        return OpenResult::Unusable;
    }
    // The header has been read by now: one that allows reading but not writing (a file
    // format newer than this SQLite writes) makes a file that can never take a save.
    if (!m_ReadOnly && sqlite3_db_readonly(m_Db, "main") == 1) {
        *problem = "its header allows reading it but not writing it";
        return OpenResult::Damaged;
    }

    // (A file opened for reading keeps its journal as it is.)
    if (!SetUpJournal(problem) && !m_ReadOnly)
        return Verdict(sqlite3_extended_errcode(m_Db));
    if (isNew) {
        result = CreateSchema(problem);
        if (result != OpenResult::Ready)
            return result;
    }
    sqlite3_db_config(m_Db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return PrepareStatements(problem) ? OpenResult::Ready : Verdict(sqlite3_extended_errcode(m_Db));
}

PrefStore::OpenResult PrefStore::Verdict(int rc) const
{
    return IsDamage(rc, m_ReadOnly) ? OpenResult::Damaged : OpenResult::Unusable;
}

// The log is folded into the file every WalCheckpointPages pages, and cut back when a large
// frame made it grow, so a nearly full disk still takes the game's writes.
bool PrefStore::SetUpJournal(std::string* problem)
{
    const std::string journal = "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA journal_size_limit=" +
                                std::to_string(WalSizeLimitBytes);
    if (sqlite3_exec(m_Db, journal.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        *problem = ErrorText(m_Db);
        return false;
    }
    sqlite3_wal_autocheckpoint(m_Db, WalCheckpointPages);
    return true;
}

PrefStore::OpenResult PrefStore::CheckSchema(bool* isNew, std::string* problem)
{
    auto sqliteFailure = [&](int rc) {
        *problem = ErrorText(m_Db);
        return Verdict(rc);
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
    // Names from the file may hold any bytes.
    foreign = OneLine(foreign);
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
        const int rc = sqlite3_extended_errcode(m_Db);
        if (!sqlite3_get_autocommit(m_Db))
            sqlite3_exec(m_Db, "ROLLBACK", nullptr, nullptr, nullptr);
        return Verdict(rc);
    }
    return OpenResult::Ready;
}

PrefStore::OpenResult PrefStore::LoadAll(std::string* problem)
{
    // Straight through the table, not the key index, which may be the damaged part.
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(m_Db, "SELECT key, type, value FROM prefs NOT INDEXED", -1, &stmt, nullptr);
    while (rc == SQLITE_OK && (rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        rc = SQLITE_OK;
        auto bytesOf = [&](int column) {
            auto data = static_cast<const char*>(sqlite3_column_blob(stmt, column));
            return std::string_view(data != nullptr ? data : "", static_cast<std::size_t>(sqlite3_column_bytes(stmt, column)));
        };
        const bool keyIsBlob = sqlite3_column_type(stmt, 0) == SQLITE_BLOB;
        std::string key(keyIsBlob ? bytesOf(0) : std::string_view());

        PrefRowCodec::StoredValue stored;
        stored.tag = sqlite3_column_int64(stmt, 1);
        stored.storage = PrefRowCodec::StorageOf(sqlite3_column_type(stmt, 2));
        if (stored.storage == PrefRowCodec::Storage::Integer)
            stored.integer = sqlite3_column_int64(stmt, 2);
        else if (stored.storage == PrefRowCodec::Storage::Real)
            stored.real = sqlite3_column_double(stmt, 2);
        else if (stored.storage != PrefRowCodec::Storage::Null)
            stored.bytes = bytesOf(2);

        std::string refusal = "its key is not stored as a BLOB";
        std::optional<Value> value = keyIsBlob ? PrefRowCodec::Decode(stored, &refusal) : std::nullopt;
        if (!value) {
            // One row that does not read costs that value, not the save.
            ++m_SkippedRows;
            m_Log->Error("Skipped the saved value " + OneLine(keyIsBlob ? "'" + key + "'" : "of a row") + " in '" +
                         m_Path + "': " + refusal + ".");
            continue;
        }
        // Row order is SQLite's row number: where a damaged index let a key in twice, the
        // later row is the newer write.
        m_Values.insert_or_assign(std::move(key), Slot{std::move(*value)});
    }
    if (rc != SQLITE_DONE) {
        *problem = ErrorText(m_Db);
        sqlite3_finalize(stmt);
        return Verdict(rc);
    }
    sqlite3_finalize(stmt);
    return CheckIntegrity(true, problem);
}

// Reading every row walks the table's pages; the check of the whole file also covers the
// key index (that it holds every key once, and only those), the free list and the pages no
// row leads to. A file whose only fault is in the key index gets the index rebuilt, when
// `mayRebuildIndex` says that the file has our table.
PrefStore::OpenResult PrefStore::CheckIntegrity(bool mayRebuildIndex, std::string* problem)
{
    auto verdict = [&](std::string* text) {
        sqlite3_stmt* stmt = nullptr;
        int rc = sqlite3_prepare_v2(m_Db, "PRAGMA integrity_check", -1, &stmt, nullptr);
        if (rc == SQLITE_OK && (rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            auto first = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
            *text = first != nullptr ? first : "";
            rc = SQLITE_OK;
        } else {
            *text = ErrorText(m_Db);
        }
        sqlite3_finalize(stmt);
        return rc;
    };
    std::string text;
    int rc = verdict(&text);
    if (rc == SQLITE_OK && text == "ok")
        return OpenResult::Ready;
    if (rc != SQLITE_OK && Verdict(rc) == OpenResult::Unusable) {
        *problem = text;
        return OpenResult::Unusable;
    }
    const std::string finding = OneLine(text);
    if (mayRebuildIndex && !m_ReadOnly && RepairKeyIndex()) {
        m_Log->Error("The key index of the preference store '" + m_Path + "' was damaged (" + finding +
                     "); rebuilt it, and every value that reads was kept.");
        return OpenResult::Ready;
    }
    *problem = "integrity check: " + finding;
    return OpenResult::Damaged;
}

// Rebuilds the key index in one transaction and keeps the result only when the whole file
// then checks out, so a file with other damage is moved aside exactly as it was found.
bool PrefStore::RepairKeyIndex()
{
    if (sqlite3_exec(m_Db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
        return false;
    // A key the damaged index let in twice keeps its later row, the one LoadAll kept.
    bool ok = sqlite3_exec(m_Db,
                           "DELETE FROM prefs WHERE id NOT IN (SELECT max(id) FROM prefs NOT INDEXED GROUP BY key); "
                           "REINDEX prefs",
                           nullptr, nullptr, nullptr) == SQLITE_OK;
    if (ok) {
        sqlite3_stmt* stmt = nullptr;
        ok = sqlite3_prepare_v2(m_Db, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK &&
             sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_text(stmt, 0) != nullptr &&
             std::strcmp(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), "ok") == 0;
        sqlite3_finalize(stmt);
    }
    if (ok && sqlite3_exec(m_Db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK)
        return true;
    if (!sqlite3_get_autocommit(m_Db))
        sqlite3_exec(m_Db, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

bool PrefStore::PrepareStatements(std::string* problem)
{
    // Every write is an insert that turns into an update of type and value when the key
    // has its row already.
    const std::string insert = "INSERT INTO prefs(key, type, value) VALUES(?, ?, ?)";
    const std::string upsertEnd = " ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";
    std::string batch = insert;
    for (int row = 1; row < UpsertBatchRows; ++row)
        batch += ", (?, ?, ?)";
    batch += upsertEnd;
    const std::string single = insert + upsertEnd;

    struct Statement {
        sqlite3_stmt** stmt;
        const char* sql;
    };
    const Statement entries[] = {
        {&m_Upsert, single.c_str()},
        {&m_UpsertBatch, batch.c_str()},
        {&m_Delete, "DELETE FROM prefs WHERE key = ?1"},
        {&m_Clear, "DELETE FROM prefs"},
        {&m_Begin, "BEGIN IMMEDIATE"},
        {&m_Commit, "COMMIT"},
    };
    for (const Statement& entry : entries) {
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
        // Deleted and written again in one frame: only the write is left to do.
        if (auto deleted = m_PendingDeletes.find(key); deleted != m_PendingDeletes.end())
            m_PendingDeletes.erase(deleted);
        it = m_Values.emplace(std::string(key), Slot{std::move(value)}).first;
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
        m_PendingDeletes.emplace(key);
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

void PrefStore::MarkAllPending()
{
    if (m_Db == nullptr)
        return;
    for (Entry& entry : m_Values) {
        if (entry.second.pendingIndex < 0) {
            entry.second.pendingIndex = static_cast<std::ptrdiff_t>(m_PendingWrites.size());
            m_PendingWrites.push_back(&entry);
        }
    }
}

std::string PrefStore::UnsavedWarning() const
{
    if (!m_FlushFailing)
        return {};
    return "progress was not saved to '" + m_Path + "': " + m_SaveProblem;
}

// A file that was read-only may have been made writable (its permissions mended): a new
// connection then writes where the old one never could.
bool PrefStore::ReopenForWriting()
{
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(m_Path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK || sqlite3_db_readonly(db, "main") != 0) {
        sqlite3_close_v2(db);
        return false;
    }
    CloseDatabase();
    m_Db = db;
    m_ReadOnly = false;
    sqlite3_busy_timeout(m_Db, 2000);
    std::string problem;
    if (!SetUpJournal(&problem) || !PrepareStatements(&problem)) {
        m_Log->Error("The preference store '" + m_Path + "' became writable but could not be set up: " + problem);
        return false;
    }
    return true;
}

void PrefStore::Flush()
{
    if (m_Db == nullptr || PendingChanges() == 0)
        return;
    if (m_ReadOnly && (m_ReadOnlyFlushes++ % ReopenEveryFlushes != 0 || !ReopenForWriting())) {
        // Nothing can land on a file opened for reading: keep it all for a later try.
        return;
    }

    std::string problem;
    if (WriteFrame(&problem)) {
        for (Entry* entry : m_PendingWrites)
            entry->second.pendingIndex = -1;
        m_PendingWrites.clear();
        m_PendingDeletes.clear();
        m_PendingClear = false;
        if (m_FlushFailing) {
            m_FlushFailing = false;
            m_SaveProblem.clear();
            m_Log->Info("The preference store '" + m_Path + "' is being written again.");
        }
        return;
    }
    if (!sqlite3_get_autocommit(m_Db))
        sqlite3_exec(m_Db, "ROLLBACK", nullptr, nullptr, nullptr);
    const std::string reason = PlayerReason(m_LastCode, m_LastErrno);
    if (DiskFull(m_LastCode, m_LastErrno)) {
        // Fold what the log holds into the file as far as the disk allows: the log then
        // starts again from its beginning, and the next frame writes into space the log
        // already has.
        sqlite3_wal_checkpoint_v2(m_Db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    }
    if (!m_FlushFailing || reason != m_SaveProblem) {
        m_Log->Error("Could not write the preference store '" + m_Path + "': " + problem +
                     "; progress is not being saved, and the changes are kept and retried every frame.");
    }
    m_FlushFailing = true;
    m_SaveProblem = reason;
}

namespace {

// Binds one row (key, type tag, value) starting at parameter `first`. The pointers stay
// valid until the statement has run: they point into the store's own table.
void BindRow(sqlite3_stmt* stmt, int first, const std::string& key, const PrefStore::Value& value)
{
    sqlite3_bind_blob(stmt, first, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    const PrefRowCodec::StoredValue row = PrefRowCodec::Encode(value);
    sqlite3_bind_int64(stmt, first + 1, row.tag);
    if (row.storage == PrefRowCodec::Storage::Integer) {
        sqlite3_bind_int64(stmt, first + 2, row.integer);
    } else {
        // A non-null pointer even for "": a null one would store NULL, not an empty blob.
        const char* data = row.bytes.data() != nullptr ? row.bytes.data() : "";
        sqlite3_bind_blob64(stmt, first + 2, data, row.bytes.size(), SQLITE_STATIC);
    }
}

} // namespace

bool PrefStore::Run(sqlite3_stmt* stmt, std::string* problem)
{
    int rc = sqlite3_step(stmt);
    if (rc == SQLITE_DONE) {
        sqlite3_reset(stmt);
        return true;
    }
    *problem = ErrorText(m_Db);
    m_LastCode = sqlite3_extended_errcode(m_Db);
    m_LastErrno = sqlite3_system_errno(m_Db);
    sqlite3_reset(stmt);
    return false;
}

bool PrefStore::WriteFrame(std::string* problem)
{
    if (m_InjectedFailure != 0) {
        *problem = sqlite3_errstr(m_InjectedFailure);
        m_LastCode = m_InjectedFailure;
        m_LastErrno = 0;
        return false;
    }
    if (!Run(m_Begin, problem))
        return false;
    if (m_PendingClear && !Run(m_Clear, problem))
        return false;

    // A key is either deleted or written, never both, so the order does not matter.
    for (const std::string& key : m_PendingDeletes) {
        sqlite3_bind_blob(m_Delete, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (!Run(m_Delete, problem))
            return false;
    }
    // Writes go in full batches, the rest one by one.
    const std::size_t count = m_PendingWrites.size();
    std::size_t done = 0;
    for (; done + UpsertBatchRows <= count; done += UpsertBatchRows) {
        for (int row = 0; row < UpsertBatchRows; ++row) {
            const Entry& entry = *m_PendingWrites[done + static_cast<std::size_t>(row)];
            BindRow(m_UpsertBatch, 3 * row + 1, entry.first, entry.second.value);
        }
        if (!Run(m_UpsertBatch, problem))
            return false;
    }
    for (; done < count; ++done) {
        const Entry& entry = *m_PendingWrites[done];
        BindRow(m_Upsert, 1, entry.first, entry.second.value);
        if (!Run(m_Upsert, problem))
            return false;
    }
    return Run(m_Commit, problem);
}

} // namespace Engine
