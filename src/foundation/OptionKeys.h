#pragma once
// The keys of the player's display options, in a table of their own beside the saved
// state's (SavedKeys): how amounts are written, the text size and reduced motion. They are
// the player's choices about the game's look, not progress: no run reset deletes them, and
// no key here is a key of the saved-state table. Each carries its type and what a missing
// key reads as. Static, no instances.
#include "foundation/FixedKey.h"

#include <cstdint>
#include <span>
#include <string_view>

class OptionKeys {
private:
    static constexpr auto Kept = SavedKey::e_RunReset::Kept;
    using Int = std::int32_t;

public:
    OptionKeys() = delete;

    // 0 the suffix form ("1.23M"), 1 scientific ("1.23e6"), 2 engineering ("12.3e15").
    static constexpr FixedKey<Int> Notation{"OPTNOTATION", 0, Kept};
    // The interface's text size in percent: 100, 125 or 150.
    static constexpr FixedKey<Int> TextScale{"OPTTEXTSCALE", 100, Kept};
    // 1: no pulses, shakes, slides or bounces; 0: the full motion.
    static constexpr FixedKey<Int> ReducedMotion{"OPTREDUCEDMOTION", 0, Kept};

    // Every row above, in this order.
    static std::span<const SavedKey> Table();
    // The row that a key of the store belongs to; null for a key that is not an option's.
    static const SavedKey* Find(std::string_view key);
};
