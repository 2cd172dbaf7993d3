// The preference store against what a player's machine does to it: a second writer on the
// same file, a file of the first layout, rows another program wrote, a damaged key index, a
// full disk (a real one where the machine can mount a small tmpfs), a read-only file, and
// saved floats that are not numbers.
#include "platform/PrefStoreFixture.h"
#include "support/ImmutableFile.h"
#include "support/SmallDisk.h"

#include <algorithm>
#include <cmath>

namespace {

using namespace PrefStoreFixture;

// How many rows the file's table holds, counted by SQLite itself.
std::int64_t RowsInFile(const std::string& path)
{
    // A read-only connection apart from any store, so counting cannot change the file under test.
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* stmt = nullptr;
    // Stays -1 when the query cannot run, so a failure cannot pass for an empty table.
    std::int64_t rows = -1;
    // NOT INDEXED makes SQLite walk the table itself. Counted through the key index, a second row
    // for a key that the index does not list would go unseen.
    if (sqlite3_prepare_v2(db, "SELECT count(*) FROM prefs NOT INDEXED", -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW)
        rows = sqlite3_column_int64(stmt, 0);
    // The statement goes before the connection: sqlite3_close refuses to close while a statement
    // is still open. Finalizing a null statement, as after a failed prepare, does nothing.
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return rows;
}

// A file that is not there counts as 0 bytes, which lets callers measure a write-ahead log that
// may not exist at that moment.
std::uint64_t SizeOr0(const fs::path& path)
{
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    // On an error file_size returns the largest value its type holds, which would swamp a maximum
    // taken over many calls.
    return ec ? 0 : size;
}

TEST_F(PrefStoreTest, TwoStoresOnOneFileKeepEachValueUnderItsOwnKey)
{
    // Two copies of the game on one folder: each starts from the same file and writes keys
    // the other has never seen.
    auto first = Open();
    // Opened before the first store writes, so neither has loaded a key of the other. If each
    // store counted row ids for itself, both would give their first new key the same id, and one
    // value would land in the other's row.
    auto second = Open();
    first->SetFloat("MB", 1250.0f);
    first->SetInt("Level", 19);
    first->Flush();
    second->SetString("CT", "2026-01-05T10:00:00Z");
    second->SetInt("T", 4);
    second->Flush();
    // Written again after the other store's flush: this must change the MB row and leave CT and T
    // alone.
    first->SetFloat("MB", 1300.0f);
    first->Flush();
    first.reset();
    second.reset();

    auto store = Open();
    EXPECT_TRUE(SameValue(store->Get("MB"), 1300.0f));
    EXPECT_TRUE(SameValue(store->Get("Level"), 19));
    EXPECT_TRUE(SameValue(store->Get("CT"), std::string("2026-01-05T10:00:00Z")));
    EXPECT_TRUE(SameValue(store->Get("T"), 4));
    // Count() tells how many keys were loaded, RowsInFile how many rows the table has. Four in
    // both means that the second write of MB added no row.
    EXPECT_EQ(store->Count(), 4u);
    EXPECT_EQ(RowsInFile(m_Path), 4);
}

TEST_F(PrefStoreTest, AStoreOfTheFirstLayoutLoadsWithAllItsValuesAndTakesWritesByKey)
{
    // Written the way the first games wrote: row ids they counted themselves, with gaps
    // where keys were deleted.
    Sql(m_Path, "CREATE TABLE prefs(id INTEGER PRIMARY KEY, key BLOB NOT NULL UNIQUE, type INTEGER NOT NULL, value);"
                "PRAGMA application_id=1397115972; PRAGMA user_version=1; PRAGMA journal_mode=WAL;"
                "INSERT INTO prefs VALUES(1, CAST('MB' AS BLOB), 2, 1151090688);"       // 1250.0f
                "INSERT INTO prefs VALUES(4, CAST('Level' AS BLOB), 1, 19);"
                "INSERT INTO prefs VALUES(7, CAST('CT' AS BLOB), 3, CAST('2026-01-05' AS BLOB));"
                "INSERT INTO prefs VALUES(9, CAST('B0SPWN' AS BLOB), 1, -3);"
                "INSERT INTO prefs VALUES(12, CAST('empty' AS BLOB), 3, x'');");
    {
        auto store = Open();
        // The older layout is taken as it is: nothing is moved aside and no value is dropped, the
        // empty string included.
        EXPECT_TRUE(store->MovedAsidePath().empty());
        EXPECT_EQ(store->Count(), 5u);
        EXPECT_TRUE(SameValue(store->Get("MB"), 1250.0f));
        EXPECT_TRUE(SameValue(store->Get("Level"), 19));
        EXPECT_TRUE(SameValue(store->Get("CT"), std::string("2026-01-05")));
        EXPECT_TRUE(SameValue(store->Get("B0SPWN"), -3));
        EXPECT_TRUE(SameValue(store->Get("empty"), std::string()));
        // One changed, one deleted and one new key in a single flush, over row ids 1, 4, 7, 9 and
        // 12.
        store->SetInt("Level", 20);
        store->DeleteKey("CT");
        store->SetInt("new", 1);
        store->Flush();
    }
    auto store = Open();
    EXPECT_EQ(store->GetInt("Level"), 20);
    EXPECT_FALSE(store->HasKey("CT"));
    EXPECT_EQ(store->GetInt("new"), 1);
    // Five rows loaded, less CT, plus the new key, makes five again. A sixth would mean that Level
    // was inserted a second time instead of updated.
    EXPECT_EQ(RowsInFile(m_Path), 5);
    EXPECT_TRUE(m_Errors.empty()) << m_Errors.front();
}

TEST_F(PrefStoreTest, ARowAtTheLargestRowIdStillLetsNewKeysIn)
{
    // The first games counted row ids themselves, and a file edited by hand may hold any
    // id: new keys must not need one above the largest.
    Sql(m_Path, "CREATE TABLE prefs(id INTEGER PRIMARY KEY, key BLOB NOT NULL UNIQUE, type INTEGER NOT NULL, value);"
                "PRAGMA application_id=1397115972; PRAGMA user_version=1; PRAGMA journal_mode=WAL;"
                "INSERT INTO prefs VALUES(9223372036854775807, CAST('MB' AS BLOB), 2, 1151090688);"); // 1250.0f
    {
        auto store = Open();
        EXPECT_TRUE(SameValue(store->Get("MB"), 1250.0f));
        store->SetFloat("MB", 1300.0f);
        // New keys in a table whose largest possible row id is taken: an id made as largest plus
        // one would overflow, and the insert would fail.
        store->SetInt("Level", 19);
        store->SetString("CT", "2026-01-05T10:00:00Z");
        store->Flush();
        EXPECT_FALSE(store->SavingFails()) << store->SaveProblem();
        // A second flush with another new key shows that the first one did not succeed just once.
        store->SetInt("T", 4);
        store->Flush();
        EXPECT_FALSE(store->SavingFails()) << store->SaveProblem();
    }
    auto store = Open();
    EXPECT_TRUE(SameValue(store->Get("MB"), 1300.0f));
    EXPECT_TRUE(SameValue(store->Get("Level"), 19));
    EXPECT_TRUE(SameValue(store->Get("CT"), std::string("2026-01-05T10:00:00Z")));
    EXPECT_TRUE(SameValue(store->Get("T"), 4));
    EXPECT_EQ(RowsInFile(m_Path), 4);
    EXPECT_TRUE(m_Errors.empty()) << m_Errors.front();
}

// The store files kept from fuzzing (fuzz/corpus/prefs_file), each once a file the game
// could not start on, took for a new store and then lost the session in, or logged in
// more than one line. Files added there later are held to the same promises.
TEST_F(PrefStoreTest, EveryKeptFuzzFileOpensToAStoreThatKeepsWhatIsWrittenInIt)
{
    // What opening a listed file must lead to: taken as a store where it lies, or moved aside for
    // a new one.
    struct Known {
        const char* file;
        bool movedAside;
    };
    const Known known[] = {
        {"game-600s.sqlite", false},                     // a store the game wrote
        {"unsupported-schema-format.sqlite", true},      // SQLite refuses its schema format
        {"damaged-but-looks-empty.sqlite", true},        // damage that reads as a new file
        {"damaged-header-accepted-as-new.sqlite", true}, // the same, whose damage a write finds
        {"header-says-read-only.sqlite", true},          // reads as new, refuses the table
        {"index-name-with-line-break.sqlite", true},     // SQLite's message quotes a "\r"
    };
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(SHATTERFIELD_STORE_FILES))
        files.push_back(entry.path());
    // A directory is listed in no fixed order; sorting makes each run take the files in the same
    // one.
    std::sort(files.begin(), files.end());
    std::vector<std::string> lines;
    // Collects lines of every level, since the checks below are about how many lines there are and
    // whether each is a single line.
    m_Log.AddSink([&](Engine::LogLevel, std::string_view line) { lines.emplace_back(line); });

    std::size_t knownSeen = 0;
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.filename().string());
        // Each file starts in an empty folder, so that no log or moved-aside file of the one
        // before can affect how it opens.
        fs::remove_all(m_Dir);
        fs::create_directory(m_Dir);
        fs::copy_file(file, m_Path);
        lines.clear();
        // Stays null for a file not in the table. Such a file may be moved aside or not, but must
        // still keep what is written to it.
        const Known* expected = nullptr;
        for (const Known& k : known)
            if (file.filename() == k.file)
                expected = &k;
        knownSeen += expected != nullptr ? 1 : 0;
        {
            auto store = Open();
            if (store == nullptr)
                continue;
            if (expected != nullptr) {
                EXPECT_EQ(!store->MovedAsidePath().empty(), expected->movedAside) << store->MovedAsidePath();
            }
            // Opening without an error is not enough: some damage shows only when a write reaches
            // it, so the value must also land and be there at the next opening.
            store->SetInt("written after opening", 7);
            store->Flush();
            EXPECT_FALSE(store->SavingFails()) << store->SaveProblem();
        }
        // Taken after the first store has closed, so that lines from its closing count as well.
        const std::size_t linesOfFirstOpening = lines.size();
        auto reopened = Open();
        if (reopened == nullptr)
            continue;
        EXPECT_TRUE(reopened->MovedAsidePath().empty()) << reopened->MovedAsidePath();
        EXPECT_EQ(reopened->GetInt("written after opening"), 7);
        // Whatever was wrong was settled at the first opening, so the second has nothing to
        // report.
        EXPECT_EQ(lines.size(), linesOfFirstOpening) << lines.back();
        for (const std::string& line : lines)
            EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << line;
    }
    // The loop sees just the files that exist, so a listed file that was deleted or renamed would
    // otherwise go unnoticed.
    EXPECT_EQ(knownSeen, std::size(known)) << "a kept file missing from " << SHATTERFIELD_STORE_FILES;
}

TEST_F(PrefStoreTest, ARowThatDoesNotReadIsSkippedWithOneLineAndEveryOtherKept)
{
    {
        auto store = Open();
        store->SetInt("coins kept", 12);
        store->SetString("text kept", "abc");
        store->Flush();
    }
    // The first three fields are SQL text pasted into an INSERT, so quotes and casts are part of
    // them. value_read counts only where reads is true.
    struct Row {
        const char* key; // as SQL
        const char* type;
        const char* value;
        bool reads;
        PrefStore::Value value_read{0};
    };
    // Type 1 is an int, 2 a float stored as its 32 bits, and 3 a string. So 4294967296, which is 2
    // to the power 32, is too big for an int, and -1 is no pattern of float bits. A real number in
    // a float row is taken as the value itself, if a float can hold it.
    const Row rows[] = {
        {"CAST('unknown type' AS BLOB)", "9", "1", false},
        {"CAST('int as text' AS BLOB)", "1", "'12'", false},
        {"CAST('int too big' AS BLOB)", "1", "4294967296", false},
        {"CAST('float as null' AS BLOB)", "2", "NULL", false},
        {"CAST('float bits too wide' AS BLOB)", "2", "-1", false},
        {"CAST('float beyond range' AS BLOB)", "2", "1e300", false},
        {"CAST('string as int' AS BLOB)", "3", "5", false},
        {"'key as text'", "1", "5", false},
        // Hand-edited rows that still say what they mean.
        {"CAST('float as real' AS BLOB)", "2", "2.5", true, 2.5f},
        {"CAST('int as whole real' AS BLOB)", "1", "7.0", true, 7},
        {"CAST('string as text' AS BLOB)", "3", "'hello'", true, std::string("hello")},
    };
    // Rows as another program (or a hand with the sqlite shell) might write them.
    for (const Row& row : rows)
        Sql(m_Path, std::string("INSERT INTO prefs(key, type, value) VALUES(") + row.key + ", " + row.type + ", " +
                        row.value + ")");

    // From here on the list holds only what the next opening logs, which the count below relies
    // on.
    m_Errors.clear();
    auto store = Open();
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(store->MovedAsidePath().empty()) << m_Errors.front();
    EXPECT_EQ(store->GetInt("coins kept"), 12);
    EXPECT_EQ(store->GetString("text kept"), "abc");
    std::size_t skipped = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.key);
        // Cuts the bare key out of its SQL text, from the first quote to the next: "CAST('int as
        // text' AS BLOB)" gives "int as text".
        const std::string key = std::string(row.key).substr(std::string(row.key).find('\'') + 1);
        const std::string name = key.substr(0, key.find('\''));
        if (row.reads) {
            EXPECT_TRUE(SameValue(store->Get(name), row.value_read));
        } else {
            ++skipped;
            EXPECT_FALSE(store->HasKey(name));
        }
    }
    // Two values kept from the start, plus 11 added rows, less the 8 that do not read, leaves 5.
    EXPECT_EQ(store->Count(), 2u + std::size(rows) - skipped);
    // An assertion that ends the test, because the next lines index into the list.
    ASSERT_EQ(m_Errors.size(), skipped);
    EXPECT_NE(m_Errors[0].find("'unknown type'"), std::string::npos) << m_Errors[0];
    EXPECT_NE(m_Errors[0].find("a value of unknown type 9"), std::string::npos) << m_Errors[0];
    for (const std::string& line : m_Errors)
        EXPECT_NE(line.find(m_Path), std::string::npos) << line;
}

// The page that holds the key index of a store of a few keys (one leaf page).
struct IndexPage {
    std::size_t offset = 0;
    std::size_t size = 0;
};

IndexPage KeyIndexPage(const std::string& path)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    // Runs a query that gives a single number; 0 stands for a query that failed or found no row.
    auto one = [&](const char* sql) {
        sqlite3_stmt* stmt = nullptr;
        std::int64_t value = 0;
        if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
            value = sqlite3_column_int64(stmt, 0);
        sqlite3_finalize(stmt);
        return static_cast<std::size_t>(value);
    };
    // The name SQLite itself gives to the index behind the UNIQUE key column; the schema table
    // tells which page is its root.
    const std::size_t root = one("SELECT rootpage FROM sqlite_schema WHERE name = 'sqlite_autoindex_prefs_1'");
    const std::size_t pageSize = one("PRAGMA page_size");
    sqlite3_close(db);
    // SQLite numbers pages from 1: with pages of 4096 bytes, root page 3 starts at byte 8192.
    return {(root - 1) * pageSize, pageSize};
}

TEST_F(PrefStoreTest, ADamagedKeyIndexCostsNoValue)
{
    // The damage function gets a copy of the index page alone and must keep its length, or
    // everything after it in the file would shift.
    struct Case {
        const char* name;
        std::function<void(std::string& page)> damage;
        bool rebuiltInPlace;
    };
    const Case cases[] = {
        // The index names a key the table does not have: rebuilt where it is.
        {"a key changed in the index",
         [](std::string& page) {
             // Turns "key17" into "kez17" in the index while the table row keeps its name. The
             // length stays the same, so the page is still well formed and only its content
             // disagrees with the table.
             const std::size_t at = page.find("key17");
             ASSERT_NE(at, std::string::npos);
             page[at + 2] = 'z';
         },
         true},
        // The index page is noise: the file is moved aside, every row goes to the new one.
        {"the index page garbled", [](std::string& page) { page = RandomBytes(page.size(), 7); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(m_Dir);
        fs::create_directory(m_Dir);
        {
            // There is no Flush here: closing the store at the end of the block writes the 40
            // keys.
            auto store = Open();
            for (int i = 0; i < 40; ++i)
                store->SetInt("key" + std::to_string(i), i * 3);
        }
        // The damage below goes into the main file only. A log left beside it could hold newer
        // copies of the same pages and hide the damage.
        ASSERT_FALSE(fs::exists(m_Path + "-wal")); // folded in at close
        std::string bytes = ReadFile(m_Path);
        const IndexPage index = KeyIndexPage(m_Path);
        ASSERT_LE(index.offset + index.size, bytes.size());
        std::string page = bytes.substr(index.offset, index.size);
        c.damage(page);
        bytes.replace(index.offset, index.size, page);
        WriteFile(m_Path, bytes);
        m_Errors.clear();

        auto store = Open();
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(store->MovedAsidePath().empty(), c.rebuiltInPlace) << store->MovedAsidePath();
        ASSERT_EQ(store->Count(), 40u);
        // The fallback of -1 tells a lost key from key0, whose saved value is 0.
        for (int i = 0; i < 40; ++i)
            EXPECT_EQ(store->GetInt("key" + std::to_string(i), -1), i * 3) << i;
        ASSERT_EQ(m_Errors.size(), 1u);
        EXPECT_NE(m_Errors[0].find(c.rebuiltInPlace ? "key index" : "40 values"), std::string::npos) << m_Errors[0];

        // Writes find their rows again: one row per key.
        store->SetInt("key17", 1000);
        // A write that looked for its row through a wrong index would miss it and insert another,
        // and the table would then hold 41 rows instead of 40.
        store->SetInt("key3", 1001);
        store->Flush();
        store.reset();
        auto reopened = Open();
        EXPECT_EQ(reopened->GetInt("key17"), 1000);
        EXPECT_EQ(reopened->GetInt("key3"), 1001);
        EXPECT_EQ(RowsInFile(m_Path), 40);
        // Still the one line from the repair: the reopened file needs no second one.
        EXPECT_EQ(m_Errors.size(), 1u);
    }
}

TEST_F(PrefStoreTest, TheWriteAheadLogStaysSmall)
{
    auto store = Open();
    const std::string wal = m_Path + "-wal";
    const std::uint64_t bound = static_cast<std::uint64_t>(PrefStore::WalSizeLimitBytes);
    // Frames that change many keys: far more than the bound in all.
    std::uint64_t largest = 0;
    // Each frame rewrites 100 strings of 200 bytes, and the letter moves on with the frame number,
    // so no write repeats the value before it. That is about 30 MB over the whole loop.
    for (int frame = 0; frame < 1500; ++frame) {
        for (int k = 0; k < 100; ++k)
            store->SetString("key" + std::to_string(k), std::string(200, static_cast<char>('a' + (frame + k) % 26)));
        store->Flush();
        // The peak after each flush is what counts; the size at the end alone would hide a log
        // that grew and was cut back.
        largest = std::max(largest, SizeOr0(wal));
    }
    EXPECT_LE(largest, bound);
    // One frame larger than the bound grows the log for a moment; it is cut back after.
    store->SetString("big", std::string(3 << 20, 'b'));
    store->Flush();
    // Small frames after the 3 MiB one give the store the chance to cut the log back. Emptying a
    // log into the main file does not by itself make it shorter, so the size on disk has to be
    // checked.
    for (int frame = 0; frame < 300; ++frame) {
        store->SetInt("frame", frame);
        store->Flush();
    }
    EXPECT_LE(SizeOr0(wal), bound);
    EXPECT_FALSE(store->SavingFails());
    EXPECT_TRUE(m_Errors.empty());
}

TEST_F(PrefStoreTest, WhileWritesFailTheStoreSaysSoAndWhyUntilOneLands)
{
    // A SQLite result code that every write is made to fail with, and the words the player is to
    // see for it.
    struct Case {
        int code;
        const char* problem;
    };
    const Case cases[] = {
        {SQLITE_FULL, "the disk is full"},
        {SQLITE_READONLY, "the save file is read-only"},
        {SQLITE_IOERR_WRITE, "the save file cannot be written (disk I/O error)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.problem);
        fs::remove_all(m_Dir);
        fs::create_directory(m_Dir);
        m_Errors.clear();
        auto store = Open();
        store->SetInt("coins", 1);
        store->Flush();
        EXPECT_FALSE(store->SavingFails());
        EXPECT_EQ(store->UnsavedWarning(), "");

        store->FailWritesForTesting(c.code);
        // Eight failing frames set the same key, so one change is waiting, not eight, and one line
        // is logged, not one for each frame.
        for (int frame = 2; frame < 10; ++frame) {
            store->SetInt("coins", frame);
            store->Flush();
        }
        EXPECT_TRUE(store->SavingFails());
        EXPECT_EQ(store->SaveProblem(), c.problem);
        EXPECT_EQ(store->UnsavedWarning(), "progress was not saved to '" + m_Path + "': " + c.problem);
        EXPECT_EQ(store->PendingChanges(), 1u);
        EXPECT_EQ(m_Errors.size(), 1u);

        store->FailWritesForTesting(0);
        // Nothing new was set since the failures: the waiting value, 9 from the last frame, must
        // go out with this flush alone.
        store->Flush();
        EXPECT_FALSE(store->SavingFails());
        EXPECT_EQ(store->SaveProblem(), "");
        store.reset();
        EXPECT_EQ(Open()->GetInt("coins"), 9);
    }
}

TEST_F(PrefStoreTest, OnARealFullDiskTheChangesWaitAndLandOnceThereIsSpace)
{
    // Declared before any store, so that it is destroyed after them and no store still has a file
    // open on the disk when it goes away.
    TestSupport::SmallDisk disk(2 << 20);
    if (!disk.ok())
        GTEST_SKIP() << "no small disk to fill on this machine: " << disk.why();
    // Open() uses m_Path, so from here on the store lives on the small disk.
    m_Path = (disk.path() / "prefs.sqlite").string();
    auto store = Open();
    for (int i = 0; i < 50; ++i)
        store->SetInt("k" + std::to_string(i), i);
    store->Flush();
    disk.Fill();

    // 600 KiB cannot fit on the filled disk but does fit on the 2 MiB one once the filler is gone.
    const std::string big(600 * 1024, 'b');
    store->SetString("big", big);
    for (int frame = 0; frame < 20; ++frame) {
        store->SetInt("frame", frame);
        store->Flush();
    }
    EXPECT_TRUE(store->SavingFails());
    EXPECT_EQ(store->SaveProblem(), "the disk is full");
    ASSERT_EQ(m_Errors.size(), 1u);
    EXPECT_NE(m_Errors[0].find("full"), std::string::npos) << m_Errors[0];

    disk.Free();
    store->SetInt("frame", 20);
    store->Flush();
    EXPECT_FALSE(store->SavingFails()) << store->SaveProblem();
    store.reset();
    auto reopened = Open();
    // Set once, before the first failing flush, so it must have waited through all 20 frames.
    EXPECT_EQ(reopened->GetString("big"), big);
    EXPECT_EQ(reopened->GetInt("frame"), 20);
    EXPECT_EQ(reopened->GetInt("k49"), 49);
}

TEST_F(PrefStoreTest, WithLittleFreeSpaceEveryFrameIsStillSaved)
{
    // Less free space than the log would take before SQLite's own checkpoint (4 MB).
    TestSupport::SmallDisk disk(6 << 20);
    if (!disk.ok())
        GTEST_SKIP() << "no small disk to fill on this machine: " << disk.why();
    m_Path = (disk.path() / "prefs.sqlite").string();
    auto store = Open();
    disk.Fill(2 << 20);
    int failed = 0;
    // Each frame changes 51 values, so without regular folding back into the main file the log
    // would outgrow the free space long before frame 2000.
    for (int frame = 1; frame <= 2000; ++frame) {
        for (int k = 0; k < 50; ++k)
            store->SetInt("k" + std::to_string(k), frame);
        store->SetString("text", std::string(100, static_cast<char>('a' + frame % 26)));
        store->Flush();
        // Checked after every flush, since a later frame that lands would clear an earlier failure
        // from view.
        failed += store->SavingFails() ? 1 : 0;
    }
    EXPECT_EQ(failed, 0) << (m_Errors.empty() ? "" : m_Errors.front());
    store.reset();
    EXPECT_EQ(Open()->GetInt("k49"), 2000);
}

TEST_F(PrefStoreTest, AReadOnlyFileLoadsSaysProgressIsNotSavedAndWritesOnceWritable)
{
    {
        auto store = Open();
        store->SetFloat("MB", 1250.0f);
        store->SetInt("Level", 19);
    }
    // Made read-only after the store above has closed, so the file holds both values and no open
    // connection can still write to it.
    TestSupport::ImmutableFile readOnly(m_Path);
    if (!readOnly.ok())
        GTEST_SKIP() << "no read-only file on this machine: " << readOnly.why();

    auto store = Open();
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(store->MovedAsidePath().empty());
    EXPECT_TRUE(store->ReadOnly());
    EXPECT_EQ(store->GetInt("Level"), 19);
    EXPECT_EQ(store->GetFloat("MB"), 1250.0f);
    EXPECT_TRUE(store->SavingFails());
    EXPECT_EQ(store->SaveProblem(), "the save file is read-only");
    // The line comes from opening the file; the 100 frames below that cannot be saved add no more.
    ASSERT_EQ(m_Errors.size(), 1u);
    EXPECT_NE(m_Errors[0].find(m_Path), std::string::npos) << m_Errors[0];

    for (int frame = 0; frame < 100; ++frame) {
        store->SetInt("Level", 20 + frame);
        store->Flush();
    }
    EXPECT_TRUE(store->SavingFails());
    EXPECT_EQ(store->GetInt("Level"), 119);
    EXPECT_EQ(m_Errors.size(), 1u);

    // The player mends the file: within a second of frames the changes land.
    readOnly.Release();
    // No value is set here, so flushing alone must send the waiting 119. Up to 61 tries leave room
    // for a store that does not retry at every flush.
    for (int frame = 0; frame < 61 && store->SavingFails(); ++frame)
        store->Flush();
    EXPECT_FALSE(store->SavingFails());
    EXPECT_FALSE(store->ReadOnly());
    store.reset();
    EXPECT_EQ(Open()->GetInt("Level"), 119);
}

TEST(PlayerPrefsFloats, ASavedFloatThatIsNoNumberReadsAsItsDefaultWithOneLine)
{
    Engine::RuntimeOptions options;
    options.echoInfo = false;
    Engine::Runtime runtime(options);
    // Keeps the expected errors off stderr; the sink below still receives them.
    runtime.log().SetEchoErrors(false);
    std::vector<std::string> errors;
    runtime.log().AddSink([&](Engine::LogLevel level, std::string_view line) {
        if (level == Engine::LogLevel::Error)
            errors.emplace_back(line);
    });
    struct Case {
        const char* key;
        float saved;
        float fallback;
        float read;
    };
    // The four values that are not finite come first, and the checks on the log lines depend on
    // that order. FLT_MAX and -0.0f are ordinary numbers and must come back unchanged, without a
    // line.
    const Case cases[] = {
        {"MB", std::numeric_limits<float>::quiet_NaN(), 0.0f, 0.0f},
        {"MS", FloatFromBits(0xFFC00001u), 0.0f, 0.0f},
        {"MP", std::numeric_limits<float>::infinity(), 10.0f, 10.0f},
        {"MT", -std::numeric_limits<float>::infinity(), 0.0f, 0.0f},
        {"PLC", FLT_MAX, 0.0f, FLT_MAX},
        {"MTR", -0.0f, 3.0f, -0.0f},
    };
    // Saved straight into the store, which takes any float; the fallback is applied when
    // PlayerPrefs reads the value.
    for (const Case& c : cases)
        runtime.prefs().SetFloat(c.key, c.saved);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const float read = Engine::PlayerPrefs::GetFloat(c.key, c.fallback);
        // Compared by bits because -0.0f equals 0.0f as a number, which would hide a lost sign.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(read), std::bit_cast<std::uint32_t>(c.read));
    }
    ASSERT_EQ(errors.size(), 4u);
    // Lines come in the order of the reads, so line i belongs to case i.
    for (std::size_t i = 0; i < errors.size(); ++i)
        EXPECT_NE(errors[i].find(std::string("value ") + cases[i].key + " is"), std::string::npos) << errors[i];
    EXPECT_NE(errors[2].find("reads as 10"), std::string::npos) << errors[2];
}

} // namespace
