/*
 * Exercises the preference store through its public calls: typed sets and gets, deletes, flushes,
 * reopening, damaged files, failed writes, the in-memory form and the static facade. The file
 * tests share a pattern: change a store, flush it or let it close, then open the same path again
 * and compare what comes back with what was written. A set or delete shows at once in the store
 * that made it and counts as pending until a flush puts it in the file. Inner braces matter,
 * because they close the first store before the second one reads the path. Log error lines
 * gathered by the fixture show whether an open or flush complained.
 */
#include "platform/PrefStoreFixture.h"

namespace {

using namespace PrefStoreFixture;

// A key and the value written under it.
struct Entry {
    std::string key;
    PrefStore::Value value;
};

// The keys must stay distinct, because the round-trip test expects the reopened store's count to
// equal the number of entries.
std::vector<Entry> EveryKindOfValue()
{
    // 31 is odd, so each run of 256 bytes holds every byte value once, and i / 256 shifts the next
    // run by one. Index 0 gives 0, while index 256 gives 7936 + 1, which is 1 after the cast to a
    // byte. A value cut or shifted by 256 bytes would therefore not compare equal.
    std::string everyByte(1 << 20, '\0');
    for (std::size_t i = 0; i < everyByte.size(); ++i)
        everyByte[i] = static_cast<char>(i * 31 + i / 256);
    // Strings with NUL bytes pass their length, since building them from a bare literal would stop
    // at the first NUL. The NaNs come from bit patterns so that their sign and payload are exact,
    // and 0x807FFFFF has the sign bit set, so that denormal is negative. The quotes and SQL text,
    // as key and as value, would break statements pasted together from strings.
    return {
        {"int min", std::numeric_limits<std::int32_t>::min()},
        {"int max", std::numeric_limits<std::int32_t>::max()},
        {"int zero", 0},
        {"int minus one", -1},
        {"quiet NaN with payload", FloatFromBits(0x7FC00123u)},
        {"negative NaN", FloatFromBits(0xFFC00000u)},
        {"signalling NaN", FloatFromBits(0x7F800001u)},
        {"negative zero", -0.0f},
        {"infinity", std::numeric_limits<float>::infinity()},
        {"minus infinity", -std::numeric_limits<float>::infinity()},
        {"smallest denormal", FloatFromBits(0x00000001u)},
        {"largest denormal", FloatFromBits(0x807FFFFFu)},
        {"largest float", FLT_MAX},
        {"tenth", 0.1f},
        {"empty string", std::string()},
        {"one megabyte", everyByte},
        {"embedded NUL", std::string("a\0b\0\0c", 6)},
        {"unicode text", std::string("héllo ✓ 🎮 ボール")},
        {"quotes", std::string("it's \"quoted\" ''")},
        {"", std::string("the empty key")},
        {"ключ 鍵 🔑", 42},
        {"'; DROP TABLE prefs; --", std::string("'); DELETE FROM prefs; --")},
        {"key with spaces and a \" quote", 1.5f},
        {std::string("nul\0key", 7), 7},
        {std::string(10000, 'k'), std::string("a very long key")},
    };
}

// Picks the setter from the type the variant holds. The last branch takes for granted that
// whatever is neither int nor float is a string; std::get would throw for another alternative.
void Write(PrefStore& store, const Entry& entry)
{
    if (auto i = std::get_if<std::int32_t>(&entry.value))
        store.SetInt(entry.key, *i);
    else if (auto f = std::get_if<float>(&entry.value))
        store.SetFloat(entry.key, *f);
    else
        store.SetString(entry.key, std::get<std::string>(entry.value));
}

TEST_F(PrefStoreTest, EveryValueRoundTripsInMemoryAndAcrossReopen)
{
    const auto entries = EveryKindOfValue();
    {
        auto store = Open();
        for (const Entry& entry : entries)
            Write(*store, entry);
        // Reads before the flush, so the answers must come from changes that are still pending.
        for (const Entry& entry : entries)
            EXPECT_TRUE(SameValue(store->Get(entry.key), entry.value)) << "before flush: " << entry.key.substr(0, 40);
        store->Flush();
    }
    auto reopened = Open();
    EXPECT_EQ(reopened->Count(), entries.size());
    for (const Entry& entry : entries)
        EXPECT_TRUE(SameValue(reopened->Get(entry.key), entry.value)) << "after reopen: " << entry.key.substr(0, 40);
    EXPECT_TRUE(reopened->MovedAsidePath().empty());
    EXPECT_TRUE(m_Errors.empty());
}

TEST_F(PrefStoreTest, AFrameOfManyKeysOfEveryTypeRoundTrips)
{
    // A pure function of i, so the check after reopening can compute the expected value again
    // instead of storing it. For i = 29 the remainder by 3 is 2, giving 29 copies of 'd', since 29
    // % 26 is 3.
    auto valueOf = [](int i) -> PrefStore::Value {
        switch (i % 3) {
        case 0: return i * -7919;
        case 1: return static_cast<float>(i) / 3.0f;
        default: return std::string(static_cast<std::size_t>(i % 50), static_cast<char>('a' + i % 26));
        }
    };
    {
        auto store = Open();
        // Flushed on its own so that the later delete has a row in the file to remove, unlike the
        // keys below that are written and deleted within one flush.
        store->SetInt("deleted before", 1);
        store->Flush();
        for (int i = 0; i < 1000; ++i)
            Write(*store, {"key" + std::to_string(i), valueOf(i)});
        for (int i = 0; i < 1000; i += 10)
            store->DeleteKey("key" + std::to_string(i));
        store->DeleteKey("deleted before");
        store->Flush();
    }
    auto store = Open();
    // Of the 1000 keys, the 100 whose number is a multiple of ten were deleted, and "deleted
    // before" is gone as well.
    EXPECT_EQ(store->Count(), 900u);
    for (int i = 0; i < 1000; ++i) {
        const std::string key = "key" + std::to_string(i);
        if (i % 10 == 0)
            EXPECT_FALSE(store->HasKey(key)) << key;
        else
            EXPECT_TRUE(SameValue(store->Get(key), valueOf(i))) << key;
    }
}

TEST_F(PrefStoreTest, TypedGettersReturnTheDefaultForAnotherType)
{
    auto store = PrefStore::OpenInMemory();
    store->SetInt("i", 5);
    store->SetFloat("f", 1.0f);
    store->SetString("s", "text");
    struct Case {
        const char* key;
        std::int32_t asInt;
        float asFloat;
        std::string asString;
    };
    // The defaults 7, -3.0f and "default" differ from the stored values, so a result tells whether
    // it was read or fell back. Asking for the int 5 as a float must give -3.0f, not a converted
    // 5.0f.
    const Case cases[] = {
        {"i", 5, -3.0f, "default"},
        {"f", 7, 1.0f, "default"},
        {"s", 7, -3.0f, "text"},
        {"missing", 7, -3.0f, "default"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(store->GetInt(c.key, 7), c.asInt);
        EXPECT_EQ(store->GetFloat(c.key, -3.0f), c.asFloat);
        EXPECT_EQ(store->GetString(c.key, "default"), c.asString);
    }
    // With no default argument the getters fall back to zero or an empty string.
    EXPECT_EQ(store->GetInt("missing"), 0);
    EXPECT_EQ(store->GetFloat("missing"), 0.0f);
    EXPECT_EQ(store->GetString("missing"), "");
}

TEST_F(PrefStoreTest, OverwritingWithAnotherTypeChangesTheTypeOnDisk)
{
    {
        // Each key's first type is flushed before the second is set, so the second flush has to
        // replace a row of another type: float to int for "a", string to float for "b".
        auto store = Open();
        store->SetFloat("a", 1.0f);
        store->Flush();
        store->SetInt("a", 9);
        store->SetString("b", "x");
        store->Flush();
        store->SetFloat("b", 2.5f);
        store->Flush();
    }
    auto store = Open();
    EXPECT_TRUE(SameValue(store->Get("a"), 9));
    // Asking for the former type must give the default, which shows that nothing of the old value
    // is left behind.
    EXPECT_EQ(store->GetFloat("a", -1.0f), -1.0f);
    EXPECT_TRUE(SameValue(store->Get("b"), 2.5f));
    EXPECT_EQ(store->GetString("b", "d"), "d");
}

TEST_F(PrefStoreTest, DeletedKeysAreGoneAtOnceAndAfterReopen)
{
    {
        auto store = Open();
        store->SetInt("kept", 1);
        store->SetInt("flushed then deleted", 2);
        store->SetInt("deleted then written again", 3);
        store->Flush();
        // This key is set and deleted between two flushes, so the file has never held it.
        store->SetInt("deleted before flush", 3);
        store->DeleteKey("flushed then deleted");
        store->DeleteKey("deleted before flush");
        store->DeleteKey("never there");
        // Delete followed by set on one key: the later call must win, both in memory and in the
        // flushed file.
        store->DeleteKey("deleted then written again");
        store->SetInt("deleted then written again", 4);
        EXPECT_TRUE(store->HasKey("kept"));
        EXPECT_FALSE(store->HasKey("flushed then deleted"));
        EXPECT_FALSE(store->HasKey("deleted before flush"));
        EXPECT_FALSE(store->HasKey("never there"));
        store->Flush();
    }
    auto store = Open();
    EXPECT_EQ(store->Count(), 2u);
    EXPECT_EQ(store->GetInt("kept"), 1);
    EXPECT_EQ(store->GetInt("deleted then written again"), 4);
}

TEST_F(PrefStoreTest, DeleteAllThenSetsInTheSameFrameKeepOnlyTheSets)
{
    {
        auto store = Open();
        store->SetInt("a", 1);
        store->SetInt("b", 1);
        store->SetInt("c", 1);
        store->Flush();
        // Still pending when DeleteAll runs, so it has to be dropped together with the flushed
        // rows.
        store->SetInt("d", 1);
        store->DeleteAll();
        EXPECT_EQ(store->Count(), 0u);
        EXPECT_FALSE(store->HasKey("a"));
        // "b" was in the file before the wipe. The flush must clear the old rows first and write
        // the new ones after; in the other order "b" and "e" would be lost.
        store->SetInt("b", 2);
        store->SetString("e", "new");
        store->Flush();
        EXPECT_EQ(store->PendingChanges(), 0u);
    }
    auto store = Open();
    EXPECT_EQ(store->Count(), 2u);
    EXPECT_EQ(store->GetInt("b"), 2);
    EXPECT_EQ(store->GetString("e"), "new");
}

TEST_F(PrefStoreTest, DeleteAllAloneEmptiesTheFile)
{
    {
        auto store = Open();
        store->SetInt("a", 1);
        store->Flush();
        // No set follows, so the flush must treat the wipe itself as work to do, even with no key
        // left to write.
        store->DeleteAll();
        store->Flush();
    }
    EXPECT_EQ(Open()->Count(), 0u);
}

TEST_F(PrefStoreTest, AKeyWrittenManyTimesInAFrameIsOneChange)
{
    {
        auto store = Open();
        for (int i = 0; i < 1000; ++i)
            store->SetInt("score", i);
        // Pending changes are counted by key, not by call: 1000 sets of "score" leave one change,
        // holding the last value, 999.
        EXPECT_EQ(store->PendingChanges(), 1u);
        store->Flush();
    }
    EXPECT_EQ(Open()->GetInt("score"), 999);
}

TEST_F(PrefStoreTest, WritesReachTheFileOnlyAtFlush)
{
    auto writer = Open();
    writer->SetInt("coins", 12);
    writer->SetInt("balls", 3);
    EXPECT_EQ(writer->PendingChanges(), 2u);
    // Opens a second store on the same file while the writer is still open; it sees the file's
    // content, not the writer's pending values.
    EXPECT_FALSE(Open()->HasKey("coins"));
    writer->Flush();
    EXPECT_EQ(writer->PendingChanges(), 0u);
    auto reader = Open();
    EXPECT_EQ(reader->GetInt("coins"), 12);
    EXPECT_EQ(reader->GetInt("balls"), 3);
}

TEST_F(PrefStoreTest, AnEmptyFileIsANewStore)
{
    WriteFile(m_Path, "");
    auto store = Open();
    // A file of zero bytes counts as new rather than damaged, so nothing is moved aside and no
    // error is logged.
    EXPECT_TRUE(store->MovedAsidePath().empty());
    store->SetInt("a", 1);
    store->Flush();
    store.reset();
    EXPECT_EQ(Open()->GetInt("a"), 1);
    EXPECT_TRUE(m_Errors.empty());
}

// Every value of WriteBigStore that a new store holds has the value written.
::testing::AssertionResult HoldsOnlyBigStoreValues(const PrefStore& store)
{
    for (int i = 0; i < 2000; ++i) {
        const std::string key = "key" + std::to_string(i);
        // Missing keys pass, and so do keys outside key0 to key1999. An empty store therefore
        // passes, as does one that also holds "fresh", which lets the damage test use this check
        // for all its cases.
        if (store.HasKey(key) && store.GetString(key) != "value of key number " + std::to_string(i * 7919))
            return ::testing::AssertionFailure() << key << " holds '" << store.GetString(key) << "'";
    }
    return ::testing::AssertionSuccess();
}

TEST_F(PrefStoreTest, DamagedFilesAreMovedAsideAndTheRowsThatReadAreKept)
{
    // What the new store holds: nothing from a file that is not ours, and from our own
    // damaged file the rows that could still be read, with their values.
    const auto nothing = [](const PrefStore& store) { EXPECT_EQ(store.Count(), 0u); };
    const auto bigStoreRows = [](const PrefStore& store) { EXPECT_TRUE(HoldsOnlyBigStoreValues(store)); };
    // damage leaves a bad file at the fixture's path, and kept checks what the store opened on
    // that path holds afterwards.
    struct Case {
        const char* name;
        std::function<void(PrefStoreTest&)> damage;
        std::function<void(const PrefStore&)> kept;
    };
    const Case cases[] = {
        {"random bytes",
         [](PrefStoreTest& t) {
             WriteFile(t.m_Path, RandomBytes(64 * 1024, 1));
             // A -wal file beside the store belongs to it, so it has to move aside with it,
             // unchanged.
             WriteFile(t.m_Path + "-wal", RandomBytes(1000, 2));
         },
         nothing},
        {"text file", [](PrefStoreTest& t) { WriteFile(t.m_Path, "coins=12\nballs=3\n"); }, nothing},
        {"truncated to half",
         [](PrefStoreTest& t) {
             t.WriteBigStore();
             fs::resize_file(t.m_Path, fs::file_size(t.m_Path) / 2);
         },
         bigStoreRows},
        {"garbled pages",
         [](PrefStoreTest& t) {
             t.WriteBigStore();
             std::string bytes = ReadFile(t.m_Path);
             // More than 20 pages of 4096 bytes puts the middle at least 40960 bytes in, so the
             // 12288 bytes of noise miss both the header and the end of the file. They replace as
             // many bytes as they add, so the size stays the same.
             ASSERT_GT(bytes.size(), 20u * 4096);
             const std::string noise = RandomBytes(3 * 4096, 3);
             bytes.replace(bytes.size() / 2, noise.size(), noise);
             WriteFile(t.m_Path, bytes);
         },
         bigStoreRows},
        {"garbled list of free pages",
         [](PrefStoreTest& t) {
             t.WriteBigStore();
             {
                 auto store = t.Open();
                 // Deleting the big store's rows leaves free pages in the file. There is no Flush
                 // here: the case relies on closing the store to write the pending changes, and
                 // the expected a = 1 depends on it.
                 store->DeleteAll();
                 store->SetInt("a", 1);
             }
             // The rows read fine; only the check of the whole file finds this.
             std::string bytes = ReadFile(t.m_Path);
             // Goes through unsigned char because a plain char may be signed, and a byte of 0x80
             // or more would then widen to a huge number.
             auto byteAt = [&](std::size_t i) { return static_cast<std::size_t>(static_cast<unsigned char>(bytes[i])); };
             // SQLite's header stores its numbers with the high byte first: the page size at
             // offset 16 and the first page of the free list at offset 32. Bytes 0x10 0x00 give 16
             // << 8 | 0, which is 4096.
             const std::size_t pageSize = byteAt(16) << 8 | byteAt(17);
             const std::size_t trunk = byteAt(32) << 24 | byteAt(33) << 16 | byteAt(34) << 8 | byteAt(35);
             // Zero would mean that there are no free pages, and the subtraction below would wrap
             // around; page 1 holds the header.
             ASSERT_GT(trunk, 1u);
             // Pages are numbered from 1, so page 3 of 4096 bytes starts at offset 8192.
             bytes.replace((trunk - 1) * pageSize, pageSize, RandomBytes(pageSize, 4));
             WriteFile(t.m_Path, bytes);
         },
         [](const PrefStore& store) {
             EXPECT_EQ(store.Count(), 1u);
             EXPECT_EQ(store.GetInt("a"), 1);
         }},
        {"a header that allows reading but not writing",
         [](PrefStoreTest& t) {
             // The file format's write version past what SQLite writes: every save would fail.
             t.WriteBigStore();
             std::string bytes = ReadFile(t.m_Path);
             bytes[18] = 3;
             WriteFile(t.m_Path, bytes);
         },
         [](const PrefStore& store) {
             // Reading still works in this case, so the new store must hold all 2000 rows, not
             // just some of them.
             EXPECT_EQ(store.Count(), 2000u);
             EXPECT_TRUE(HoldsOnlyBigStoreValues(store));
         }},
        {"another program's database", [](PrefStoreTest& t) { Sql(t.m_Path, "CREATE TABLE scores(name, points)"); },
         nothing},
        {"newer layout version",
         [](PrefStoreTest& t) {
             // The temporary store closes at the end of this statement, before the SQL below opens
             // the same file.
             t.Open()->SetInt("a", 1);
             Sql(t.m_Path, "PRAGMA user_version=2");
         },
         nothing},
        {"our table with other columns",
         [](PrefStoreTest& t) {
             t.Open()->SetInt("a", 1);
             Sql(t.m_Path, "DROP TABLE prefs; CREATE TABLE prefs(key TEXT PRIMARY KEY, value)");
         },
         nothing},
        {"an extra table",
         [](PrefStoreTest& t) {
             t.Open()->SetInt("a", 1);
             // The prefs table is untouched, yet one unknown table is enough for the file to count
             // as not ours, so even "a" is not carried over.
             Sql(t.m_Path, "CREATE TABLE extra(x)");
         },
         nothing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case with an empty folder, so no store, -wal or moved file from the case
        // before can affect it.
        fs::remove_all(m_Dir);
        fs::create_directory(m_Dir);
        c.damage(*this);
        // Drops anything logged while the damage was being made; the count below is for the one
        // open under test.
        m_Errors.clear();
        // Taken before the open, so the moved file can be compared byte for byte with what was
        // there.
        const std::string original = ReadFile(m_Path);
        const bool hadWal = fs::exists(m_Path + "-wal");
        const std::string originalWal = hadWal ? ReadFile(m_Path + "-wal") : "";

        auto store = Open();
        ASSERT_NE(store, nullptr);
        c.kept(*store);
        const std::size_t kept = store->Count();
        const std::string aside = store->MovedAsidePath();
        ASSERT_FALSE(aside.empty());
        // rfind with position 0 matches only at the start, so this tests for a prefix.
        EXPECT_EQ(aside.rfind(m_Path + ".damaged-", 0), 0u) << aside;
        EXPECT_TRUE(aside.ends_with("Z")) << aside;
        EXPECT_EQ(ReadFile(aside), original);
        if (hadWal) {
            EXPECT_EQ(ReadFile(aside + "-wal"), originalWal);
        }
        // One damaged file gives exactly one error, on a single line, that names where the file
        // went.
        ASSERT_EQ(m_Errors.size(), 1u);
        EXPECT_NE(m_Errors[0].find(aside), std::string::npos) << m_Errors[0];
        EXPECT_NE(m_Errors[0].find("unreadable"), std::string::npos) << m_Errors[0];
        EXPECT_EQ(m_Errors[0].find('\n'), std::string::npos) << m_Errors[0];

        // The replacement must be a working store: it takes a new key, keeps the recovered rows,
        // and opens again without a second move or error.
        store->SetInt("fresh", 5);
        store->Flush();
        store.reset();
        auto reopened = Open();
        EXPECT_EQ(reopened->GetInt("fresh"), 5);
        EXPECT_EQ(reopened->Count(), kept + 1);
        EXPECT_TRUE(HoldsOnlyBigStoreValues(*reopened));
        EXPECT_TRUE(reopened->MovedAsidePath().empty());
        EXPECT_EQ(m_Errors.size(), 1u);
    }
}

TEST_F(PrefStoreTest, EachDamagedFileGetsItsOwnName)
{
    std::vector<std::string> asides;
    for (unsigned round = 0; round < 3; ++round) {
        WriteFile(m_Path, RandomBytes(4096, round));
        asides.push_back(Open()->MovedAsidePath());
    }
    // Each round wrote different bytes. Had two rounds shared a name, the later file would have
    // replaced the earlier one and its comparison would fail.
    for (unsigned round = 0; round < 3; ++round)
        EXPECT_EQ(ReadFile(asides[round]), RandomBytes(4096, round)) << asides[round];
}

TEST_F(PrefStoreTest, APathWhereNoStoreCanLiveIsRefused)
{
    WriteFile(m_Dir / "afile", "player notes");
    fs::create_directory(m_Dir / "adir");
    struct Case {
        const char* name;
        fs::path path;
    };
    const Case cases[] = {
        {"missing directory", m_Dir / "missing" / "prefs.sqlite"},
        {"a path component is a regular file", m_Dir / "afile" / "prefs.sqlite"},
        {"the path is a directory", m_Dir / "adir"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_EQ(PrefStore::OpenFile(c.path.string(), m_Log, &error), nullptr);
        // The refusal is reported through the error string, which has to name the path.
        EXPECT_NE(error.find(c.path.string()), std::string::npos) << error;
    }
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(m_Dir))
        left.push_back(entry.path().filename().string());
    // Directory iteration has no fixed order, so the names are sorted before the comparison. The
    // list shows that the missing folder was not created and that neither entry was renamed or
    // joined by a new one.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"adir", "afile"}));
    EXPECT_TRUE(fs::is_empty(m_Dir / "adir"));
    EXPECT_EQ(ReadFile(m_Dir / "afile"), "player notes");
}


TEST_F(PrefStoreTest, AFailedFlushIsReportedOnceAndRetried)
{
    auto store = Open();
    store->SetInt("small", 1);
    store->Flush();
    const std::string big(1 << 20, 'b');
    {
        // The cap of 262144 bytes is below the 1048576 of the big value, so flushes that include
        // it fail. The cap also ignores SIGXFSZ, which makes an oversized write return an error
        // instead of ending the process.
        FileSizeCap cap(256 * 1024);
        store->SetString("big", big);
        store->Flush();
        store->Flush();
        store->SetInt("small", 2);
        store->Flush();
        // "small" would fit by itself but stays pending along with "big", so a failed flush drops
        // no change.
        EXPECT_EQ(store->PendingChanges(), 2u);
    }
    // Three flushes failed, but just the first one logs.
    ASSERT_EQ(m_Errors.size(), 1u);
    EXPECT_NE(m_Errors[0].find(m_Path), std::string::npos) << m_Errors[0];
    EXPECT_EQ(store->GetString("big"), big);
    // The cap ended with its block, so the same pending changes can now be written without being
    // set again.
    store->Flush();
    EXPECT_EQ(store->PendingChanges(), 0u);
    store.reset();
    auto reopened = Open();
    EXPECT_EQ(reopened->GetString("big"), big);
    EXPECT_EQ(reopened->GetInt("small"), 2);
    EXPECT_EQ(m_Errors.size(), 1u);
}

TEST(PrefStoreMemory, KeepsValuesAndHasNothingToWrite)
{
    auto store = PrefStore::OpenInMemory();
    store->SetFloat("f", -0.0f);
    // The length of 2 keeps the leading NUL, which would otherwise make this an empty string.
    store->SetString("s", std::string("\0x", 2));
    store->DeleteAll();
    store->SetInt("i", 3);
    // With no file behind the store, sets and DeleteAll leave nothing pending, and Flush has no
    // effect on the values.
    EXPECT_EQ(store->PendingChanges(), 0u);
    store->Flush();
    EXPECT_EQ(store->GetInt("i"), 3);
    EXPECT_FALSE(store->HasKey("f"));
    EXPECT_TRUE(store->Path().empty());
}

TEST(PrefStoreFacade, ReachesTheCurrentRuntimeOrReturnsDefaults)
{
    // The first half needs a process with no runtime alive; a current one would take these calls,
    // and the defaults expected below would not come back.
    ASSERT_EQ(Engine::Runtime::Current(), nullptr);
    Engine::PlayerPrefs::SetInt("a", 1);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("a", 7), 7);
    EXPECT_EQ(Engine::PlayerPrefs::GetFloat("a", 2.5f), 2.5f);
    EXPECT_EQ(Engine::PlayerPrefs::GetString("a", "d"), "d");
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("a"));
    Engine::PlayerPrefs::DeleteKey("a");
    Engine::PlayerPrefs::DeleteAll();

    Engine::RuntimeOptions options;
    options.echoInfo = false;
    // From here on the facade calls reach this runtime's store, which the checks through
    // runtime.prefs() confirm from the other side.
    Engine::Runtime runtime(options);
    Engine::PlayerPrefs::SetInt("i", 4);
    Engine::PlayerPrefs::SetFloat("f", 0.5f);
    Engine::PlayerPrefs::SetString("s", "text");
    EXPECT_EQ(runtime.prefs().GetInt("i"), 4);
    EXPECT_EQ(Engine::PlayerPrefs::GetFloat("f"), 0.5f);
    EXPECT_EQ(Engine::PlayerPrefs::GetString("s"), "text");
    // "f" holds a float, so the int getter returns its default through the facade as well.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("f", 9), 9);
    Engine::PlayerPrefs::DeleteKey("i");
    EXPECT_FALSE(runtime.prefs().HasKey("i"));
    Engine::PlayerPrefs::DeleteAll();
    EXPECT_EQ(runtime.prefs().Count(), 0u);
}

} // namespace
