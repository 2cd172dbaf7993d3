#pragma once
// How one saved value of the preference store is kept in a row of its file, and read back.
// A row holds a type tag (1 int, 2 float, 3 string) and the value as SQLite stored it: an int
// as an INTEGER, a float as its 32-bit pattern in an INTEGER (SQLite would turn a NaN REAL
// into NULL), a string as a BLOB (any bytes, embedded NULs included).
//
// Decoding is the one place where bytes from the disk become a game value, so it takes any
// row and either returns the value or refuses it with a short reason; it never throws and
// never reads past what it is given. Rows edited by hand get some leeway: a REAL under the
// float tag (as its nearest float, infinities as they are; one beyond the float range is
// refused), a REAL that holds a whole number in the 32-bit range under the int tag and TEXT
// under the string tag are read as what they mean. Stateless.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace Engine {

class PrefRowCodec {
public:
    using Value = std::variant<std::int32_t, float, std::string>;

    enum TypeTag : int { IntTag = 1, FloatTag = 2, StringTag = 3 };
    // SQLite's storage classes, as sqlite3_column_type reports them.
    enum class Storage { Integer, Real, Text, Blob, Null };

    // The value column of one row. Only the member that matches `storage` is read:
    // `integer` for Integer, `real` for Real, `bytes` for Text and Blob.
    struct StoredValue {
        std::int64_t tag = 0;
        Storage storage = Storage::Null;
        std::int64_t integer = 0;
        double real = 0.0;
        std::string_view bytes;
    };

    // The value the row holds, or nothing with *refusal (when given) set to a reason such
    // as "a value of unknown type 9" or "an int stored as text".
    static std::optional<Value> Decode(const StoredValue& row, std::string* refusal = nullptr);

    // What Decode reads back as `value`: the tag and the storage the store writes it with.
    // `bytes` points into `value`'s string.
    static StoredValue Encode(const Value& value);

    // Storage of SQLite's column type code (SQLITE_INTEGER ... SQLITE_NULL).
    static Storage StorageOf(int sqliteType);
    // "an INTEGER", "a REAL", ... for messages.
    static const char* Name(Storage storage);
};

} // namespace Engine
