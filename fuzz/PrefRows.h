#pragma once
// Rows of the preference store's table as the store fuzzers see them: each column one SQLite
// value of any storage class, as a damaged or hand-edited file may hold it. Holds the byte
// encoding a fuzz input uses to describe rows (and the seed maker writes), the raw reading
// and writing of rows with SQLite itself, bypassing the store, and what the store's file
// layout says a row holds, which the fuzzers hold the store's answers against.
#include "platform/PrefStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace FuzzRows {

// One SQLite value.
struct SqlValue {
    enum Kind : std::uint8_t { Null, Integer, Real, Text, Blob };
    Kind kind = Null;
    std::int64_t integer = 0;
    double real = 0.0;
    std::string bytes; // Text and Blob

    static SqlValue OfInteger(std::int64_t v)
    {
        SqlValue s;
        s.kind = Integer;
        s.integer = v;
        return s;
    }
    static SqlValue OfBlob(std::string_view b)
    {
        SqlValue s;
        s.kind = Blob;
        s.bytes = std::string(b);
        return s;
    }
};

// The columns of one row; a column the table does not have is left out when writing.
struct Row {
    SqlValue id, key, type, value;
};

// The columns the store's table had when these fuzzers were written, in this order.
constexpr const char* ColumnNames[] = {"id", "key", "type", "value"};
inline SqlValue& Column(Row& row, int i) { return i == 0 ? row.id : i == 1 ? row.key : i == 2 ? row.type : row.value; }
inline const SqlValue& Column(const Row& row, int i) { return Column(const_cast<Row&>(row), i); }

// The encoding of rows in a fuzz input: per column one byte for the storage class (taken
// modulo 5), then for an integer one byte of form and its value: form 0 a value written
// as one signed byte, form 1 an edge value picked by one byte from EdgeValues, form 2 (and
// more) 8 little-endian bytes; for a real 8 little-endian bytes; for a text or a blob a
// two-byte length and that many bytes. The input ends the list wherever it runs out. The
// edge values are there because a mutation rarely writes all eight bytes of one.
constexpr std::int64_t EdgeValues[] = {
    INT64_MAX, INT64_MIN, INT32_MAX, INT32_MIN, std::int64_t{INT32_MAX} + 1, std::int64_t{INT32_MIN} - 1,
    UINT32_MAX, std::int64_t{UINT32_MAX} + 1, 0x7FC00000 /* NaN */, 0x7F800000 /* infinity */,
    0xFF800000 /* minus infinity */, 0x80000000 /* minus zero */, 0, -1,
};
class Reader {
public:
    Reader(const std::uint8_t* data, std::size_t size) : m_Data(data), m_Size(size) {}

    std::vector<Row> Rows()
    {
        std::vector<Row> rows;
        while (m_Pos < m_Size) {
            Row row;
            bool complete = true;
            for (int i = 0; i < 4 && complete; ++i)
                complete = Value(Column(row, i));
            if (!complete)
                break;
            rows.push_back(std::move(row));
        }
        return rows;
    }

private:
    bool Value(SqlValue& out)
    {
        if (m_Pos >= m_Size)
            return false;
        out.kind = static_cast<SqlValue::Kind>(m_Data[m_Pos++] % 5);
        switch (out.kind) {
        case SqlValue::Null:
            return true;
        case SqlValue::Integer:
            if (m_Size - m_Pos < 2)
                return false;
            if (m_Data[m_Pos] == 0 || m_Data[m_Pos] == 1) {
                const std::uint8_t form = m_Data[m_Pos];
                const std::uint8_t pick = m_Data[m_Pos + 1];
                m_Pos += 2;
                out.integer = form == 0 ? static_cast<std::int8_t>(pick) : EdgeValues[pick % std::size(EdgeValues)];
                return true;
            }
            ++m_Pos;
            [[fallthrough]];
        case SqlValue::Real: {
            std::uint64_t bits = 0;
            if (m_Size - m_Pos < 8)
                return false;
            for (int b = 0; b < 8; ++b)
                bits |= static_cast<std::uint64_t>(m_Data[m_Pos++]) << (8 * b);
            if (out.kind == SqlValue::Integer)
                out.integer = static_cast<std::int64_t>(bits);
            else
                out.real = std::bit_cast<double>(bits);
            return true;
        }
        case SqlValue::Text:
        case SqlValue::Blob: {
            if (m_Size - m_Pos < 2)
                return false;
            std::size_t length = m_Data[m_Pos] | (static_cast<std::size_t>(m_Data[m_Pos + 1]) << 8);
            m_Pos += 2;
            length = std::min(length, m_Size - m_Pos);
            out.bytes.assign(reinterpret_cast<const char*>(m_Data + m_Pos), length);
            m_Pos += length;
            return true;
        }
        }
        return false;
    }

    const std::uint8_t* m_Data;
    std::size_t m_Size;
    std::size_t m_Pos = 0;
};

inline void Append(std::string& out, const SqlValue& v)
{
    out.push_back(static_cast<char>(v.kind));
    auto word = [&out](std::uint64_t bits) {
        for (int b = 0; b < 8; ++b)
            out.push_back(static_cast<char>((bits >> (8 * b)) & 0xff));
    };
    switch (v.kind) {
    case SqlValue::Null:
        break;
    case SqlValue::Integer:
        if (v.integer >= INT8_MIN && v.integer <= INT8_MAX) {
            out.push_back(0);
            out.push_back(static_cast<char>(v.integer));
        } else {
            out.push_back(2);
            word(static_cast<std::uint64_t>(v.integer));
        }
        break;
    case SqlValue::Real:
        word(std::bit_cast<std::uint64_t>(v.real));
        break;
    case SqlValue::Text:
    case SqlValue::Blob: {
        const std::size_t length = std::min<std::size_t>(v.bytes.size(), 0xffff);
        out.push_back(static_cast<char>(length & 0xff));
        out.push_back(static_cast<char>(length >> 8));
        out.append(v.bytes, 0, length);
        break;
    }
    }
}

inline std::string Encode(const std::vector<Row>& rows)
{
    std::string out;
    for (const Row& row : rows)
        for (int i = 0; i < 4; ++i)
            Append(out, Column(row, i));
    return out;
}

inline SqlValue ColumnValue(sqlite3_stmt* stmt, int column)
{
    SqlValue v;
    switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_INTEGER:
        v.kind = SqlValue::Integer;
        v.integer = sqlite3_column_int64(stmt, column);
        break;
    case SQLITE_FLOAT:
        v.kind = SqlValue::Real;
        v.real = sqlite3_column_double(stmt, column);
        break;
    case SQLITE_TEXT:
    case SQLITE_BLOB: {
        v.kind = sqlite3_column_type(stmt, column) == SQLITE_TEXT ? SqlValue::Text : SqlValue::Blob;
        const void* data = sqlite3_column_blob(stmt, column);
        const int size = sqlite3_column_bytes(stmt, column);
        if (data != nullptr && size > 0)
            v.bytes.assign(static_cast<const char*>(data), static_cast<std::size_t>(size));
        break;
    }
    default:
        break;
    }
    return v;
}

inline void Bind(sqlite3_stmt* stmt, int parameter, const SqlValue& v)
{
    switch (v.kind) {
    case SqlValue::Null:
        sqlite3_bind_null(stmt, parameter);
        break;
    case SqlValue::Integer:
        sqlite3_bind_int64(stmt, parameter, v.integer);
        break;
    case SqlValue::Real:
        sqlite3_bind_double(stmt, parameter, v.real);
        break;
    case SqlValue::Text:
        sqlite3_bind_text64(stmt, parameter, v.bytes.data(), v.bytes.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
        break;
    case SqlValue::Blob:
        sqlite3_bind_blob64(stmt, parameter, v.bytes.data(), v.bytes.size(), SQLITE_TRANSIENT);
        break;
    }
}

// Which of ColumnNames the table "prefs" has (a later layout may drop the id).
inline std::vector<bool> ColumnsPresent(sqlite3* db)
{
    std::vector<bool> present(4, false);
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA table_info(prefs)", -1, &stmt, nullptr) != SQLITE_OK)
        return present;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        auto name = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
        for (int i = 0; i < 4; ++i)
            if (name != nullptr && std::strcmp(name, ColumnNames[i]) == 0)
                present[static_cast<std::size_t>(i)] = true;
    }
    sqlite3_finalize(stmt);
    return present;
}

// Every row of the table that SQLite can read, as stored (after the columns' type
// affinities had their say); a column the table lacks reads as NULL. Stops quietly at
// damage: what was read before it is returned.
inline std::vector<Row> ReadRows(sqlite3* db)
{
    std::vector<Row> rows;
    const std::vector<bool> present = ColumnsPresent(db);
    std::string sql = "SELECT ";
    for (int i = 0; i < 4; ++i)
        sql += std::string(i > 0 ? ", " : "") + (present[static_cast<std::size_t>(i)] ? ColumnNames[i] : "NULL");
    sql += " FROM prefs";
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
        return rows;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        Row row;
        for (int i = 0; i < 4; ++i)
            Column(row, i) = ColumnValue(stmt, i);
        rows.push_back(std::move(row));
    }
    sqlite3_finalize(stmt);
    return rows;
}

// Inserts each row into the table (only the columns it has); a row that SQLite refuses
// (a repeated key, an id that is not a number) is left out.
inline void WriteRows(sqlite3* db, const std::vector<Row>& rows)
{
    const std::vector<bool> present = ColumnsPresent(db);
    std::string names, marks;
    for (int i = 0; i < 4; ++i) {
        if (!present[static_cast<std::size_t>(i)])
            continue;
        names += std::string(names.empty() ? "" : ", ") + ColumnNames[i];
        marks += std::string(marks.empty() ? "?" : ", ?");
    }
    const std::string sql = "INSERT INTO prefs(" + names + ") VALUES(" + marks + ")";
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
        return;
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    for (const Row& row : rows) {
        int parameter = 1;
        for (int i = 0; i < 4; ++i)
            if (present[static_cast<std::size_t>(i)])
                Bind(stmt, parameter++, Column(row, i));
        sqlite3_step(stmt);
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_finalize(stmt);
}

// Equal as stored: floats by bit pattern, so a NaN equals itself.
inline bool SameValue(const Engine::PrefStore::Value& a, const Engine::PrefStore::Value& b)
{
    if (a.index() != b.index())
        return false;
    if (const auto* f = std::get_if<float>(&a))
        return std::bit_cast<std::uint32_t>(*f) == std::bit_cast<std::uint32_t>(std::get<float>(b));
    return a == b;
}

// The type tags of the file layout: 1 int, 2 float, 3 string; keys are BLOBs.
enum Tag : std::int64_t { IntTag = 1, FloatTag = 2, StringTag = 3 };

// What the value column of a row under `tag` holds by the rules of the file layout, with the
// leeway it gives rows edited by hand, stated here on their own (not by calling the store's
// decoder) so that the two can be held against each other:
//   int     an INTEGER in the 32-bit range; a REAL that is a whole number in that range
//   float   an INTEGER in 0 ... 2^32 - 1, the float's bit pattern; a REAL within the float
//           range (its nearest float) or an infinite one (SQLite keeps no NaN REAL)
//   string  a BLOB or TEXT, its bytes
// Anything else holds no value.
inline std::optional<Engine::PrefStore::Value> ValueUnder(std::int64_t tag, const SqlValue& v)
{
    using Value = Engine::PrefStore::Value;
    constexpr double FloatRange = 3.40282346638528859811704183484516925e+38; // the largest float
    switch (tag) {
    case IntTag:
        if (v.kind == SqlValue::Integer && v.integer >= INT32_MIN && v.integer <= INT32_MAX)
            return Value(static_cast<std::int32_t>(v.integer));
        if (v.kind == SqlValue::Real && v.real >= INT32_MIN && v.real <= INT32_MAX && std::floor(v.real) == v.real)
            return Value(static_cast<std::int32_t>(v.real));
        return std::nullopt;
    case FloatTag:
        if (v.kind == SqlValue::Integer && v.integer >= 0 && v.integer <= UINT32_MAX)
            return Value(std::bit_cast<float>(static_cast<std::uint32_t>(v.integer)));
        if (v.kind == SqlValue::Real && std::isinf(v.real))
            return Value(v.real > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity());
        if (v.kind == SqlValue::Real && v.real >= -FloatRange && v.real <= FloatRange)
            return Value(static_cast<float>(v.real));
        return std::nullopt;
    case StringTag:
        if (v.kind == SqlValue::Blob || v.kind == SqlValue::Text)
            return Value(v.bytes);
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

// What a row holds by the file layout: its value column read under its type column, when
// the key is a BLOB and the type an INTEGER.
inline std::optional<Engine::PrefStore::Value> Meaning(const Row& row)
{
    if (row.key.kind != SqlValue::Blob || row.type.kind != SqlValue::Integer)
        return std::nullopt;
    return ValueUnder(row.type.integer, row.value);
}

// Whether `value` (what the store gave back for the row's key) is the content of the row's
// value column read as the value's own type. Looser than Meaning: a store may read an odd
// type column kindly, but never make up a value.
inline bool ComesFrom(const Engine::PrefStore::Value& value, const Row& row)
{
    const Tag tag = std::holds_alternative<std::int32_t>(value) ? IntTag
                    : std::holds_alternative<float>(value)      ? FloatTag
                                                                : StringTag;
    const std::optional<Engine::PrefStore::Value> held = ValueUnder(tag, row.value);
    return held && SameValue(*held, value);
}

} // namespace FuzzRows
