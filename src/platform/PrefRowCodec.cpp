/*
 * Translates between a game value and the tag and storage class of its row. Decode first checks
 * the tag, then which storage classes that tag accepts, then the range of the number, and only
 * then converts. Each refusal goes through one helper that fills in the reason. Encode picks just
 * one storage class per type, while Decode accepts more, so whatever Encode produces reads back.
 */
#include "PrefRowCodec.h"

#include <sqlite3.h>

#include <bit>
#include <cfloat>
#include <cmath>

namespace Engine {

namespace {

const char* TagName(std::int64_t tag)
{
    switch (tag) {
    case PrefRowCodec::IntTag: return "an int";
    case PrefRowCodec::FloatTag: return "a float";
    default: return "a string";
    }
}

// Returning the empty optional from here lets Decode refuse in a single return statement. A null
// `refusal` just drops the reason.
std::optional<PrefRowCodec::Value> Refuse(std::string* refusal, std::string reason)
{
    if (refusal != nullptr)
        *refusal = std::move(reason);
    return std::nullopt;
}

} // namespace

std::optional<PrefRowCodec::Value> PrefRowCodec::Decode(const StoredValue& row, std::string* refusal)
{
    // This has to come first: the default branches below and in TagName take whatever is left to
    // be a string.
    if (row.tag != IntTag && row.tag != FloatTag && row.tag != StringTag)
        return Refuse(refusal, "a value of unknown type " + std::to_string(row.tag));
    auto mismatch = [&] {
        return Refuse(refusal, std::string(TagName(row.tag)) + " stored as " + Name(row.storage));
    };

    switch (row.tag) {
    case IntTag:
        if (row.storage == Storage::Integer) {
            // SQLite integers have 64 bits, so 2147483648 can be in the row and would not survive
            // the cast to 32.
            if (row.integer < INT32_MIN || row.integer > INT32_MAX)
                return Refuse(refusal, "an int out of the 32-bit range: " + std::to_string(row.integer));
            return Value(static_cast<std::int32_t>(row.integer));
        }
        // The range test is written as a negation so that NaN, which fails every comparison, is
        // refused before the cast. 3.0 reads as 3, and 3.5 is refused.
        if (row.storage == Storage::Real) {
            // Written by hand: a whole number in range is what was meant.
            if (!(row.real >= INT32_MIN && row.real <= INT32_MAX) || std::trunc(row.real) != row.real)
                return Refuse(refusal, "an int stored as a REAL that is not a 32-bit whole number");
            return Value(static_cast<std::int32_t>(row.real));
        }
        return mismatch();
    case FloatTag:
        if (row.storage == Storage::Integer) {
            // A bit pattern is unsigned, so a negative number cannot be one. 1065353216 is
            // 0x3F800000 and reads as 1.0f.
            if (row.integer < 0 || row.integer > UINT32_MAX)
                return Refuse(refusal, "a float whose bit pattern is not 32 bits: " + std::to_string(row.integer));
            return Value(std::bit_cast<float>(static_cast<std::uint32_t>(row.integer)));
        }
        if (row.storage == Storage::Real) {
            // A double past the float range has no float of its own (the conversion would
            // be undefined); an infinite one stays infinite.
            if (std::isfinite(row.real) && std::fabs(row.real) > static_cast<double>(FLT_MAX))
                return Refuse(refusal, "a float stored as a REAL beyond the float range");
            return Value(static_cast<float>(row.real));
        }
        return mismatch();
    // Only the string tag gets here. The bytes are copied into a string of their own, so the
    // result does not depend on the memory the row points to.
    default:
        if (row.storage == Storage::Blob || row.storage == Storage::Text)
            return Value(std::string(row.bytes));
        return mismatch();
    }
}

PrefRowCodec::StoredValue PrefRowCodec::Encode(const Value& value)
{
    StoredValue row;
    if (auto number = std::get_if<std::int32_t>(&value)) {
        row.tag = IntTag;
        row.storage = Storage::Integer;
        row.integer = *number;
    } else if (auto real = std::get_if<float>(&value)) {
        row.tag = FloatTag;
        row.storage = Storage::Integer;
        // Going through uint32 keeps the number from being negative even when the sign bit is set:
        // -0.0f becomes 2147483648, inside the range Decode accepts.
        row.integer = std::bit_cast<std::uint32_t>(*real);
    } else {
        row.tag = StringTag;
        row.storage = Storage::Blob;
        // Only a view is stored, so `value` must outlive the row and stay unchanged while the row
        // is in use.
        row.bytes = std::get<std::string>(value);
    }
    return row;
}

PrefRowCodec::Storage PrefRowCodec::StorageOf(int sqliteType)
{
    switch (sqliteType) {
    case SQLITE_INTEGER: return Storage::Integer;
    case SQLITE_FLOAT: return Storage::Real;
    case SQLITE_TEXT: return Storage::Text;
    case SQLITE_BLOB: return Storage::Blob;
    // SQLITE_NULL arrives here, and Decode refuses the result under each of the three tags.
    default: return Storage::Null;
    }
}

const char* PrefRowCodec::Name(Storage storage)
{
    switch (storage) {
    case Storage::Integer: return "an INTEGER";
    case Storage::Real: return "a REAL";
    case Storage::Text: return "TEXT";
    case Storage::Blob: return "a BLOB";
    default: return "NULL";
    }
}

} // namespace Engine
