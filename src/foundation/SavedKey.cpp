/*
 * Forms and recognises the text of saved keys, tells which of them the run reset deletes, and
 * words the objection to an imported value. Name and Matches mirror each other, so a change to the
 * key format has to be made in both. All of it works from the row's constants and the arguments;
 * the store is not touched.
 */
#include "foundation/SavedKey.h"

#include <cmath>
#include <variant>

std::string SavedKey::Name(std::size_t id) const
{
    if (!PerItem)
        return std::string(Prefix);
    std::string name(Prefix);
    name += std::to_string(id);
    name += Suffix;
    return name;
}

bool SavedKey::Matches(std::string_view key) const
{
    if (!PerItem)
        return key == Prefix;
    // The size test demands at least one character for the id ("BSPWN" is refused) and keeps the
    // unsigned subtraction below from wrapping when prefix and suffix overlap in a short key.
    if (key.size() <= Prefix.size() + Suffix.size() || !key.starts_with(Prefix) || !key.ends_with(Suffix))
        return false;
    const std::string_view id = key.substr(Prefix.size(), key.size() - Prefix.size() - Suffix.size());
    // Name never writes "B03SPWN", so it is no key of the row; a lone "0" is a valid id.
    if (id.size() > 1 && id.front() == '0')
        return false;
    // The digit test also parts rows with a common beginning: "BUOD" starts with the prefix "BU"
    // but leaves "OD", which is no id.
    for (const char c : id)
        if (c < '0' || c > '9')
            return false;
    return true;
}

bool SavedKey::DeletedByRunReset(bool isPrestigeReset) const
{
    switch (RunReset) {
    case e_RunReset::Deleted: return true;
    case e_RunReset::DeletedWithFlag: return isPrestigeReset;
    case e_RunReset::Kept: return false;
    }
    return false;
}

namespace {
const char* TypeWord(SavedKey::e_Type type)
{
    switch (type) {
    case SavedKey::e_Type::Int: return "an int";
    case SavedKey::e_Type::Float: return "a float";
    case SavedKey::e_Type::String: return "a string";
    case SavedKey::e_Type::Unwritten: return "nothing";
    }
    return "nothing";
}
} // namespace

std::string SavedKey::Refusal(const Engine::PrefRowCodec::Value& value) const
{
    const e_Type found = std::holds_alternative<std::int32_t>(value) ? e_Type::Int
                         : std::holds_alternative<float>(value)      ? e_Type::Float
                                                                     : e_Type::String;
    if (Type == e_Type::Unwritten)
        return std::string("expected no value under this key, found ") + TypeWord(found);
    if (found != Type)
        return std::string("expected ") + TypeWord(Type) + ", found " + TypeWord(found);
    // Reached only when the types agree, so a float here stands under a float row; NaN and both
    // infinities are refused.
    if (const float* number = std::get_if<float>(&value); number != nullptr && !std::isfinite(*number))
        return "expected a finite float";
    return {};
}
