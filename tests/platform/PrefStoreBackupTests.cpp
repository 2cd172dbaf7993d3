#include "platform/PrefStoreFixture.h"

namespace {

using namespace PrefStoreFixture;

// A store of every type, odd keys and odd bytes, written and flushed.
void FillAndFlush(PrefStore& store)
{
    store.SetInt("MP", 7);
    store.SetFloat("MB", 1e30f);
    store.SetFloat("negative NaN", FloatFromBits(0xFFC00000u));
    store.SetString(std::string("nul\0key", 7), std::string("a\0b", 3));
    for (int i = 0; i < 500; ++i)
        store.SetString("key" + std::to_string(i), std::string(200, static_cast<char>('a' + i % 26)));
    store.Flush();
}

bool SameEntries(const PrefStore& a, const PrefStore& b)
{
    if (a.Count() != b.Count())
        return false;
    for (const std::string& key : a.Keys())
        if (!SameValue(b.Get(key), *a.Get(key)))
            return false;
    return true;
}

// The copy is the live store's last flushed frame, a single file that opens as a store; the
// frame still under way stays out of it and reaches the live file whole at its flush.
TEST_F(PrefStoreTest, ABackupIsTheLastFlushedFrameAsAWholeStoreOfItsOwn)
{
    auto store = Open();
    FillAndFlush(*store);
    store->SetInt("MP", 8); // the frame under way
    store->SetInt("written this frame", 1);

    const std::string copy = (m_Dir / "copy.sqlite").string();
    std::string problem;
    ASSERT_TRUE(store->BackupTo(copy, &problem)) << problem;
    EXPECT_EQ(store->PendingChanges(), 2u) << "the frame under way is not sent early";
    for (const char* beside : {"-wal", "-shm", "-journal", ".part"})
        EXPECT_FALSE(fs::exists(copy + beside)) << beside;

    auto read = PrefStore::ReadWhole(copy, &problem);
    ASSERT_NE(read, nullptr) << problem;
    EXPECT_EQ(read->GetInt("MP"), 7);
    EXPECT_FALSE(read->HasKey("written this frame"));
    EXPECT_EQ(read->Count(), store->Count() - 1);

    std::string error;
    auto opened = PrefStore::OpenFile(copy, m_Log, &error);
    ASSERT_NE(opened, nullptr) << error;
    EXPECT_TRUE(opened->MovedAsidePath().empty());
    EXPECT_TRUE(SameEntries(*read, *opened));
    EXPECT_TRUE(m_Errors.empty()) << m_Errors.front();

    // A copy through the backup of a file opened for reading only holds the same.
    const std::string second = (m_Dir / "second.sqlite").string();
    ASSERT_TRUE(PrefStore::CopyFile(copy, second, &problem)) << problem;
    auto secondRead = PrefStore::ReadWhole(second, &problem);
    ASSERT_NE(secondRead, nullptr) << problem;
    EXPECT_TRUE(SameEntries(*read, *secondRead));
}

TEST_F(PrefStoreTest, ABackupThatCannotBeWrittenLeavesNothingAndSaysWhy)
{
    auto store = Open();
    FillAndFlush(*store);
    std::string problem;
    EXPECT_FALSE(PrefStore::OpenInMemory()->BackupTo((m_Dir / "x.sqlite").string(), &problem));
    EXPECT_EQ(problem, "the store lives in memory");

    fs::create_directories(m_Dir / "no such folder here" / "and");
    fs::remove(m_Dir / "no such folder here" / "and");
    problem.clear();
    EXPECT_FALSE(store->BackupTo((m_Dir / "no such folder here" / "and" / "x.sqlite").string(), &problem));
    EXPECT_NE(problem.find("cannot create"), std::string::npos) << problem;

    // A full disk: the part written so far goes again.
    const std::string full = (m_Dir / "full.sqlite").string();
    {
        FileSizeCap cap(4096);
        problem.clear();
        EXPECT_FALSE(store->BackupTo(full, &problem));
    }
    EXPECT_FALSE(problem.empty());
    EXPECT_FALSE(fs::exists(full));
    EXPECT_FALSE(fs::exists(full + ".part"));
    // The live store goes on as before.
    store->SetInt("after", 1);
    store->Flush();
    EXPECT_FALSE(store->SavingFails());
}

// Reading a backup never writes to it, and refuses anything but a whole store of ours.
TEST_F(PrefStoreTest, ReadingWholeRefusesEveryFileThatIsNotAWholeStore)
{
    {
        auto store = Open();
        FillAndFlush(*store);
    }
    const std::string good = (m_Dir / "good.sqlite").string();
    std::string problem;
    ASSERT_TRUE(PrefStore::CopyFile(m_Path, good, &problem)) << problem;
    const std::string bytes = ReadFile(good);

    struct Case {
        const char* name;
        std::function<void(const fs::path&)> damage;
        const char* says;
    };
    const Case cases[] = {
        {"missing", [](const fs::path& p) { fs::remove(p); }, "No such file"},
        {"empty", [](const fs::path& p) { WriteFile(p, ""); }, "holds no saved game"},
        {"random bytes", [](const fs::path& p) { WriteFile(p, RandomBytes(8192, 3)); }, "not a database"},
        {"cut in half", [&](const fs::path& p) { WriteFile(p, bytes.substr(0, bytes.size() / 2)); }, ""},
        {"another program's", [](const fs::path& p) { Sql(p, "PRAGMA application_id=7"); }, "another program"},
        {"a row that does not decode",
         [](const fs::path& p) { Sql(p, "UPDATE prefs SET type=9 WHERE key=CAST('MP' AS BLOB)"); },
         "1 saved value does not read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path damaged = m_Dir / (std::string(c.name) + ".sqlite");
        WriteFile(damaged, bytes);
        c.damage(damaged);
        const std::string before = fs::exists(damaged) ? ReadFile(damaged) : "";
        problem.clear();
        EXPECT_EQ(PrefStore::ReadWhole(damaged.string(), &problem), nullptr);
        EXPECT_FALSE(problem.empty());
        EXPECT_NE(problem.find(c.says), std::string::npos) << problem;
        if (fs::exists(damaged)) {
            EXPECT_EQ(ReadFile(damaged), before) << "the file was changed";
        }
        EXPECT_FALSE(fs::exists(damaged.string() + "-wal"));
    }
    EXPECT_NE(PrefStore::ReadWhole(good, &problem), nullptr) << problem;
}

} // namespace
