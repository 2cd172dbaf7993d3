// Writes the seeds of the row fuzzer: the rows of each store file named on the command line
// (stores the game wrote), one seed per row and one with all of them, plus rows that a
// player's file can come to hold (a NaN, an empty string, a key with a zero byte) and rows
// outside the layout (a float as REAL, a string as TEXT) among good ones.
//   prefs_rows_seeds OUTPUT_FOLDER STORE_FILE...
#include "PrefRows.h"

#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using FuzzRows::Row;
using FuzzRows::SqlValue;

void WriteSeed(const std::filesystem::path& file, const std::vector<Row>& rows)
{
    std::ofstream(file, std::ios::binary) << FuzzRows::Encode(rows);
}

Row Good(std::int64_t id, const std::string& key, std::int64_t tag, SqlValue value)
{
    return {SqlValue::OfInteger(id), SqlValue::OfBlob(key), SqlValue::OfInteger(tag), std::move(value)};
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: prefs_rows_seeds OUTPUT_FOLDER STORE_FILE...\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    for (int i = 2; i < argc; ++i) {
        // The damaged files among the store seeds (kept there as regression inputs) may
        // yield no rows; they are passed over.
        sqlite3* db = nullptr;
        const std::string uri = std::string("file:") + argv[i] + "?immutable=1";
        std::vector<Row> rows;
        if (sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK)
            rows = FuzzRows::ReadRows(db);
        sqlite3_close_v2(db);
        if (rows.empty())
            continue;
        const std::string stem = std::filesystem::path(argv[i]).stem().string();
        WriteSeed(out / (stem + "-all"), rows);
        for (std::size_t r = 0; r < rows.size(); ++r)
            WriteSeed(out / (stem + "-row" + std::to_string(r)), {rows[r]});
    }

    const std::int64_t nanBits = 0x7FC00000, infinityBits = 0x7F800000;
    SqlValue real;
    real.kind = SqlValue::Real;
    real.real = 1.5;
    SqlValue text;
    text.kind = SqlValue::Text;
    text.bytes = "hello";
    WriteSeed(out / "player-values", {Good(1, "MB", 2, SqlValue::OfInteger(nanBits)),
                                      Good(2, "MT", 2, SqlValue::OfInteger(infinityBits)),
                                      Good(3, "Name", 3, SqlValue::OfBlob("")),
                                      Good(4, std::string("a\0b", 3), 1, SqlValue::OfInteger(-7)),
                                      Good(5, "B0SPWN", 1, SqlValue::OfInteger(2147483647))});
    WriteSeed(out / "outside-the-layout", {Good(1, "MB", 2, real), Good(2, "Level", 1, SqlValue::OfInteger(8)),
                                           Good(3, "Name", 3, text), Good(4, "BC", 9, SqlValue::OfInteger(11))});
    return 0;
}
