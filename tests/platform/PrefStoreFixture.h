#pragma once
// What the preference store's tests share: files read and written byte for byte, SQL run
// on a store file the way another program would, a fixture with a fresh folder and a log
// whose error lines it reads, and a cap on file sizes that acts like a full disk.
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/PrefStore.h"
#include "platform/Runtime.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <bit>
#include <cfloat>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <random>
#include <sstream>

namespace fs = std::filesystem;
using Engine::PrefStore;

namespace PrefStoreFixture {

inline std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

inline void WriteFile(const fs::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

inline std::string RandomBytes(std::size_t count, unsigned seed)
{
    std::mt19937 gen(seed);
    std::string bytes(count, '\0');
    for (char& c : bytes)
        c = static_cast<char>(gen());
    return bytes;
}

inline float FloatFromBits(std::uint32_t bits) { return std::bit_cast<float>(bits); }

// Equal values of the same type; floats compare by bit pattern, so NaN and -0 count.
inline ::testing::AssertionResult SameValue(const std::optional<PrefStore::Value>& actual, const PrefStore::Value& expected)
{
    if (!actual)
        return ::testing::AssertionFailure() << "key missing";
    if (actual->index() != expected.index())
        return ::testing::AssertionFailure() << "type " << actual->index() << " instead of " << expected.index();
    if (auto f = std::get_if<float>(&expected)) {
        auto got = std::bit_cast<std::uint32_t>(std::get<float>(*actual));
        if (got != std::bit_cast<std::uint32_t>(*f))
            return ::testing::AssertionFailure() << "float bits " << std::hex << got;
        return ::testing::AssertionSuccess();
    }
    if (*actual != expected)
        return ::testing::AssertionFailure() << "different value";
    return ::testing::AssertionSuccess();
}

// Runs sql on a store file directly, the way another program (or a newer game) would.
inline void Sql(const fs::path& path, const std::string& sql)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* message = nullptr;
    int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
    std::string text = message != nullptr ? message : "";
    sqlite3_free(message);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << text;
}

// Each test gets a fresh folder for its store file, removed afterwards, and a log whose
// error lines it can read. Set PREFSTORE_ECHO_LOG=1 to see those lines on stderr too.
class PrefStoreTest : public ::testing::Test {
public:
    void SetUp() override
    {
        std::string pattern = (fs::path(::testing::TempDir()) / "prefstore-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_Dir = pattern;
        m_Path = (m_Dir / "prefs.sqlite").string();
        m_Log.SetEchoErrors(std::getenv("PREFSTORE_ECHO_LOG") != nullptr);
        m_Log.SetEchoInfo(false);
        m_Log.AddSink([this](Engine::LogLevel level, std::string_view line) {
            if (level == Engine::LogLevel::Error)
                m_Errors.emplace_back(line);
        });
    }
    void TearDown() override { fs::remove_all(m_Dir); }

    std::unique_ptr<PrefStore> Open()
    {
        std::string error;
        auto store = PrefStore::OpenFile(m_Path, m_Log, &error);
        EXPECT_NE(store, nullptr) << error;
        return store;
    }

    // Writes a healthy store of many keys, so its file spans many pages.
    void WriteBigStore()
    {
        auto store = Open();
        for (int i = 0; i < 2000; ++i)
            store->SetString("key" + std::to_string(i), "value of key number " + std::to_string(i * 7919));
        store->Flush();
    }

    fs::path m_Dir;
    std::string m_Path;
    Engine::Log m_Log;
    std::vector<std::string> m_Errors;
};

// Caps the size of the files this process may write, the way a full disk would.
class FileSizeCap {
public:
    explicit FileSizeCap(rlim_t bytes)
    {
        m_OldHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_Old);
        rlimit capped = m_Old;
        capped.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &capped);
    }
    ~FileSizeCap()
    {
        setrlimit(RLIMIT_FSIZE, &m_Old);
        std::signal(SIGXFSZ, m_OldHandler);
    }

private:
    rlimit m_Old{};
    void (*m_OldHandler)(int) = nullptr;
};

} // namespace PrefStoreFixture
