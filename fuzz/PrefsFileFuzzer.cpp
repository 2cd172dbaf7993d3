// Fuzzes the preference store's opening of a whole file: the input is the file's bytes,
// most of them a mutated store file (the seeds are stores the game wrote). SQLite reads
// what rows it can from those bytes first; then the store opens the file and is held to
// StoreCheck.h's promises, which covers the moving aside of damaged files and the reading
// of whatever rows a damaged file still yields.
#include "PrefRows.h"
#include "StoreCheck.h"

#include <sqlite3.h>

#include <cstdint>
#include <fstream>
#include <string>

namespace {

// What SQLite can read of the file, without touching it (no journal, no write).
std::vector<FuzzRows::Row> RawRows(const std::string& path)
{
    sqlite3* db = nullptr;
    std::vector<FuzzRows::Row> rows;
    const std::string uri = "file:" + path + "?immutable=1";
    if (sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK)
        rows = FuzzRows::ReadRows(db);
    sqlite3_close_v2(db);
    return rows;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzStore::ClearFolder();
    const std::string path = FuzzStore::StorePath();
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    FuzzStore::Check(RawRows(path), false);
    FuzzStore::ClearFolder();
    return 0;
}
