#pragma once
// One row of the table of saved keys (SavedKeys): a key of the preference store, either
// fixed or formed from an item's id, with the type its value is kept as, what a missing key
// reads as, and what the run reset of a prestige does with it. Rows are constants of the
// program; the saved values themselves live in the store.
//
// A per-item key is its prefix, the item's id in decimal without leading zeros, then its
// suffix: "B" + 3 + "SPWN" is "B3SPWN". Keys are case-sensitive.
#include "platform/PrefRowCodec.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

struct SavedKey {
    enum class e_Type {
        Int,      // 32-bit signed
        Float,    // 32-bit
        String,   // stored unchanged
        Unwritten // no operation of the game reads or writes it; only the run reset deletes it
    };
    // What a missing key reads as.
    enum class e_Missing {
        Default,     // the row's Default
        CurrentTime, // now (the clock's saved instant)
        Authored,    // a value of the content (the manager's authored starting value)
        NeverRead    // nothing reads it back
    };
    // What the run reset of a prestige does with the key (the full restart deletes every key).
    enum class e_RunReset {
        Kept,
        Deleted,        // deleted whatever the reset's flag
        DeletedWithFlag // deleted only when the reset is a prestige's (its flag set)
    };

    std::string_view Prefix; // the whole key of a fixed key
    std::string_view Suffix; // what follows the id of a per-item key (often nothing)
    bool PerItem = false;
    e_Type Type = e_Type::Int;
    float Default = 0.0f; // read for a missing key when Missing is Default; whole for ints
    e_Missing Missing = e_Missing::Default;
    e_RunReset RunReset = e_RunReset::Kept;
    // A key that this game keeps beyond the saved state it was designed with.
    bool GameOwn = false;

    // The key itself: the fixed key, or the key of item `id`.
    std::string Name(std::size_t id = 0) const;
    // Whether a key of the store is this row's: the fixed key itself, or the prefix, an id
    // in decimal without leading zeros and the suffix.
    bool Matches(std::string_view key) const;
    // Whether the run reset deletes the key; `isPrestigeReset` is the reset's flag.
    bool DeletedByRunReset(bool isPrestigeReset) const;
    // Whether a value read from outside the game (an imported save) may stand under this
    // row's key as it is: of the row's type and, for a number, finite. Empty when it may;
    // else what is wrong with it, in a few words ("expected an int, found a string").
    std::string Refusal(const Engine::PrefRowCodec::Value& value) const;

    // The type of the values that a key handle of type T keeps (void: none).
    template <typename T>
    static constexpr e_Type TypeFor()
    {
        static_assert(std::is_same_v<T, std::int32_t> || std::is_same_v<T, float> ||
                          std::is_same_v<T, std::string> || std::is_void_v<T>,
                      "a saved value is an int, a float or a string");
        if constexpr (std::is_same_v<T, std::int32_t>)
            return e_Type::Int;
        else if constexpr (std::is_same_v<T, float>)
            return e_Type::Float;
        else if constexpr (std::is_same_v<T, std::string>)
            return e_Type::String;
        else
            return e_Type::Unwritten;
    }
};
