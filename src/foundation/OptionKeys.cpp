/*
 * Gathers the option rows into one static array and finds a key's row by scanning it.
 */
#include "foundation/OptionKeys.h"

std::span<const SavedKey> OptionKeys::Table()
{
    static constexpr SavedKey rows[] = {Notation.row(), TextScale.row(), ReducedMotion.row()};
    return rows;
}

const SavedKey* OptionKeys::Find(std::string_view key)
{
    for (const SavedKey& row : Table())
        if (row.Matches(key))
            return &row;
    return nullptr;
}
