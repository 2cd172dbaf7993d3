#pragma once
// What the game accepts as a loaded value of each saved key: the one place where every
// key's sane range is written down, for the loader (PlayerData) to apply as it reads. A
// store that a crash, an old version or an edited file left with a count out of range, a
// negative currency or a level of 0 loads as the nearest value the game can play with,
// with one log line. Not-a-number and the infinities already read as the key's default
// (the engine's preference reads), and a value of the wrong type reads as missing.
//
// Some limits come with the content (the number of ball kinds, a card's top level); a row
// names such a limit as its Bound and the loader passes its value. A key without a row here
// loads as it is: only 1 (or 0) means anything under it. Static, no instances.
#include <span>
#include <string>

struct SavedKey;

class SavedRanges {
public:
    SavedRanges() = delete;

    // A limit of the content that the loader knows once the managers are built.
    enum class e_Bound {
        None,               // the row's own Highest
        TutorialObjectives, // the number of objectives: at it, the tutorial is completed
        BallUnlockOrders,   // the last index of the authored unlock orders
        BallKinds,          // the number of ball kinds
        BallLevels,         // the authored top upgrade level of a ball kind
        BallsLeft,          // the balls the kinds before this one left of the most allowed
        CardLevels,         // the card's top level (its number of effect levels)
        EquipSlots,         // the slots that can be bought (the slot objects but the free one)
        ModuleLevels        // the module's top level
    };

    struct Range {
        const SavedKey* Row = nullptr;
        double Lowest = 0.0;
        double Highest = 0.0; // when Upper is None
        e_Bound Upper = e_Bound::None;
    };

    // Every ranged row, in the order of the key table.
    static std::span<const Range> Table();
    // The range of a row of the key table; null for a key that loads as it is.
    static const Range* For(const SavedKey& row);
    // `value`, read under `key` (a key of `row`), brought into the row's range; `bound` is
    // the value of the row's content limit. Logs one line when the value had to be moved.
    static double Sane(const SavedKey& row, const std::string& key, double value, double bound = 0.0);
    // What is wrong with a number from outside the game (an imported save) under a key of
    // `row`, or empty when it stands within the row's range. Without the content at hand, a
    // row whose top comes with the content is checked against its lowest value only; the
    // loader still brings such a value under its top when the game starts.
    static std::string Refusal(const SavedKey& row, double value);
};
