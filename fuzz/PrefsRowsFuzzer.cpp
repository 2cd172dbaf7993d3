// Fuzzes the preference store's reading of single rows: the input describes rows of any
// SQLite values (encoded as in PrefRows.h), written by SQLite itself into an otherwise
// healthy store file of the store's own making; the store then opens that file and is held
// to StoreCheck.h's promises. Unlike the whole-file fuzzer every file here is sound, so
// every row the file layout can read must come back.
#include "PrefRows.h"
#include "StoreCheck.h"

#include <sqlite3.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// The bytes of an empty store file as the store creates it.
const std::string& EmptyStore()
{
    static const std::string bytes = [] {
        FuzzStore::ClearFolder();
        {
            FuzzStore::QuietLog log;
            std::string error;
            if (FuzzStore::Open(FuzzStore::StorePath(), log.log(), &error) == nullptr)
                Fuzz::Failure("cannot create an empty store: " + error);
        }
        std::ifstream in(FuzzStore::StorePath(), std::ios::binary);
        std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        FuzzStore::ClearFolder();
        return text;
    }();
    return bytes;
}

// The store file with `rows` added, and the rows as SQLite stored them.
std::vector<FuzzRows::Row> WriteStore(const std::vector<FuzzRows::Row>& rows)
{
    std::ofstream(FuzzStore::StorePath(), std::ios::binary) << EmptyStore();
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(FuzzStore::StorePath().c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        Fuzz::Failure(std::string("cannot open the empty store: ") + sqlite3_errmsg(db));
    FuzzRows::WriteRows(db, rows);
    std::vector<FuzzRows::Row> stored = FuzzRows::ReadRows(db);
    sqlite3_close_v2(db);
    return stored;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    EmptyStore();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<FuzzRows::Row> rows = FuzzRows::Reader(data, size).Rows();
    FuzzStore::ClearFolder();
    FuzzStore::Check(WriteStore(rows), true);
    FuzzStore::ClearFolder();
    return 0;
}
