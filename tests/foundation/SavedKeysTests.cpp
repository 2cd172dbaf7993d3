// The table of saved keys: every key of the saved game with the type, the default and the
// run-reset rule it is designed with (features still to come included), keys formed from
// item ids, and no key of the store claimed by two rows.
#include "foundation/OptionKeys.h"
#include "foundation/SavedKeys.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {
using Type = SavedKey::e_Type;
using Missing = SavedKey::e_Missing;
using Reset = SavedKey::e_RunReset;

// The values are typed out here by hand, so a change to the table has to be made in both places. A
// per-item row is checked through one sample key only: BU4 stands for the row of every BU id.
struct Designed {
    const char* key; // the key itself, or one key of a per-item row
    Type type;
    float fallback; // what a missing key reads as, when `missing` is Default
    Missing missing;
    Reset reset;
};

// The saved state as the game is designed, one example key per row.
const Designed c_Designed[] = {
    {"T", Type::Int, 0, Missing::Default, Reset::Kept},
    {"BUOD", Type::Int, 0, Missing::Default, Reset::Kept},
    {"BU4", Type::Int, 0, Missing::Default, Reset::Deleted},
    {"B4SPWN", Type::Int, 0, Missing::Default, Reset::Deleted},
    {"B4SPD", Type::Int, 1, Missing::Default, Reset::Deleted},
    {"B4DMG", Type::Int, 1, Missing::Default, Reset::Deleted},
    {"B4UO", Type::Int, 1, Missing::Default, Reset::Kept},
    {"BP", Type::Int, 1, Missing::Default, Reset::Deleted},
    {"BC", Type::Int, 0, Missing::NeverRead, Reset::Kept},
    {"MB", Type::Float, 0, Missing::Default, Reset::Deleted},
    {"MSS", Type::Float, 0, Missing::Default, Reset::Kept},
    {"MS", Type::Float, 0, Missing::Default, Reset::Kept},
    {"MP", Type::Float, 10, Missing::Default, Reset::Kept},
    {"MT", Type::Float, 0, Missing::Default, Reset::Kept},
    {"MTR", Type::Float, 0, Missing::Default, Reset::Deleted},
    {"MTSTR", Type::Float, 0, Missing::Default, Reset::Deleted},
    {"PLC", Type::Float, 0, Missing::Default, Reset::Kept},
    {"PL", Type::Float, 1, Missing::Default, Reset::DeletedWithFlag},
    {"PRSTG", Type::Int, 0, Missing::Default, Reset::Kept},
    {"Level", Type::Int, 1, Missing::Default, Reset::Deleted},
    {"LVLSTOTAL", Type::Int, 0, Missing::Default, Reset::Kept},
    {"PRK2", Type::Int, 0, Missing::Default, Reset::Kept},
    {"PKOO", Type::Int, 0, Missing::Default, Reset::Kept},
    {"PKO2", Type::Int, -1, Missing::Default, Reset::Kept},
    {"CL2", Type::Int, 0, Missing::Default, Reset::Kept},
    {"CE2", Type::Int, 0, Missing::Default, Reset::Kept},
    {"ESP", Type::Int, 0, Missing::Default, Reset::Kept},
    {"NPCP", Type::Int, 0, Missing::Default, Reset::Kept},
    {"CML12", Type::Int, 0, Missing::Default, Reset::DeletedWithFlag},
    {"GML2", Type::Int, 0, Missing::Default, Reset::Kept},
    {"CMUC", Type::Int, 0, Missing::Authored, Reset::DeletedWithFlag},
    {"AA13", Type::Float, 0, Missing::Default, Reset::Kept},
    {"AL13", Type::Int, 0, Missing::Default, Reset::Kept},
    {"AC13", Type::Int, 1, Missing::Default, Reset::Kept},
    {"AP", Type::Int, 0, Missing::Default, Reset::Kept},
    {"TP", Type::Float, 0, Missing::Default, Reset::Kept},
    {"LFTM_CE", Type::Float, 0, Missing::Default, Reset::Kept},
    {"LFTM_GE", Type::Float, 0, Missing::Default, Reset::Kept},
    {"LFTM_BD", Type::Float, 0, Missing::Default, Reset::Kept},
    {"MSC", Type::Int, 1, Missing::Default, Reset::Kept},
    {"SFX", Type::Int, 1, Missing::Default, Reset::Kept},
    {"FPS60", Type::Int, 1, Missing::Default, Reset::Kept},
    {"GOCT", Type::Int, 0, Missing::Default, Reset::Kept},
    {"PB", Type::Float, 0, Missing::Default, Reset::Kept},
    {"BD3", Type::Float, 0, Missing::Default, Reset::Kept},
    {"DRR", Type::Int, 0, Missing::NeverRead, Reset::Kept},
    {"DRD", Type::Int, 0, Missing::Default, Reset::Kept},
    {"SBL5", Type::Int, 0, Missing::Default, Reset::Kept},
    {"FTP0", Type::Int, 1, Missing::Default, Reset::Kept},
    {"IAPTX", Type::String, 0, Missing::Default, Reset::Kept},
    {"CT", Type::String, 0, Missing::CurrentTime, Reset::Kept},
    {"DY", Type::Int, 0, Missing::Default, Reset::Kept},
    {"DB", Type::Unwritten, 0, Missing::NeverRead, Reset::DeletedWithFlag},
    {"MSPNT", Type::Unwritten, 0, Missing::NeverRead, Reset::Deleted},
    {"PLCV", Type::Unwritten, 0, Missing::NeverRead, Reset::Deleted},
};
} // namespace

TEST(SavedKeys, EveryKeyOfTheSavedGameHasItsDesignedTypeDefaultAndRunReset)
{
    // Holds row addresses, which makes one set answer two questions. A failed insert means two
    // designed keys led to the same row, and the final size comparison means the table has a row
    // that no designed key reached.
    std::set<const SavedKey*> listed;
    for (const Designed& d : c_Designed) {
        SCOPED_TRACE(d.key);
        const SavedKey* row = SavedKeys::Find(d.key);
        // Stops the test at the first key without a row, because the checks below read through the
        // pointer.
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(listed.insert(row).second) << "two designed keys fall on one row";
        EXPECT_EQ(row->Type, d.type);
        EXPECT_EQ(row->Missing, d.missing);
        // Only a Default row has a fallback to compare. For CMUC (Authored), CT (CurrentTime) and
        // the NeverRead rows the 0 in the list is just a filler.
        if (d.missing == Missing::Default) {
            EXPECT_EQ(row->Default, d.fallback);
        }
        EXPECT_EQ(row->RunReset, d.reset);
        EXPECT_FALSE(row->GameOwn);
        // The run reset of a prestige (flag set) and one without its flag.
        EXPECT_EQ(row->DeletedByRunReset(true), d.reset != Reset::Kept);
        // The flag widens the reset. MB (Deleted) goes either way, PL (DeletedWithFlag) goes with
        // true and stays with false, and T (Kept) stays in both.
        EXPECT_EQ(row->DeletedByRunReset(false), d.reset == Reset::Deleted);
    }
    // Nothing in the table beyond the designed keys: the game keeps no keys of its own yet.
    EXPECT_EQ(listed.size(), SavedKeys::Table().size());
}

// Builds real key names from each row and tries them on the whole table. Comparing Matches with
// row identity checks both directions at once: a row has to recognise its own names, and no other
// row may accept them.
TEST(SavedKeys, AKeyOfTheStoreBelongsToOneRowAtMost)
{
    // Covers id zero, the step from one digit to two at 9 and 10, and a three-digit id, since a
    // longer number could make the name of one row look like that of another.
    const std::size_t ids[] = {0, 1, 9, 10, 123};
    for (const SavedKey& row : SavedKeys::Table()) {
        // A row without ids has a single name, so one pass is enough for it. The vector chosen
        // here is a temporary that the loop keeps alive until it ends.
        for (const std::size_t id : row.PerItem ? std::vector<std::size_t>(std::begin(ids), std::end(ids))
                                                : std::vector<std::size_t>{0}) {
            const std::string key = row.Name(id);
            SCOPED_TRACE(key);
            for (const SavedKey& other : SavedKeys::Table())
                EXPECT_EQ(other.Matches(key), &other == &row);
        }
    }
    // Keys formed from ids in decimal, without leading zeros; nothing else is the game's.
    EXPECT_EQ(SavedKeys::BallSpawnLevel(3), "B3SPWN");
    EXPECT_EQ(SavedKeys::BallUnlocked(0), "BU0");
    EXPECT_EQ(SavedKeys::AchievementAttribute(12), "AA12");
    EXPECT_EQ(SavedKeys::Money.name(), "MB");
    // Near misses of real keys: a leading zero, a missing or negative id, wrong case, a space, and
    // trailing characters after an id or after a key that takes none (CT0, MBX). Find has to match
    // the whole key, not a prefix of it.
    const char* notOurs[] = {"B03SPWN", "BSPWN", "B-1SPWN", "B1spwn", "b1SPWN", "B 1SPWN", "AA", "AA1x",
                             "CT0",     "level", "MBX",    "WindowX", ""};
    for (const char* key : notOurs)
        EXPECT_EQ(SavedKeys::Find(key), nullptr) << key;
}

// Option rows use the same SavedKey type but sit in a table of their own. The two tables are
// checked against each other in both directions, so a new key in either one that collides with the
// other fails here.
TEST(OptionKeys, HaveTheirTypesAndDefaultsAndNoneIsAKeyOfTheSavedState)
{
    struct Row {
        const char* key;
        float fallback;
    };
    const Row rows[] = {{"OPTNOTATION", 0.0f}, {"OPTTEXTSCALE", 100.0f}, {"OPTREDUCEDMOTION", 0.0f}};
    // Fails when an option is added without a row here. It also has to hold before the loop, which
    // would otherwise pass while leaving the new option unchecked.
    ASSERT_EQ(OptionKeys::Table().size(), std::size(rows));
    for (const Row& r : rows) {
        SCOPED_TRACE(r.key);
        const SavedKey* row = OptionKeys::Find(r.key);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->Type, SavedKey::e_Type::Int);
        EXPECT_EQ(row->Default, r.fallback);
        // True is the wider of the two resets, so a row that survives it has neither of the
        // deleting rules.
        EXPECT_FALSE(row->DeletedByRunReset(true));
        EXPECT_EQ(SavedKeys::Find(r.key), nullptr);
    }
    // The id matters only for per-item rows, where 3 serves as a sample.
    for (const SavedKey& saved : SavedKeys::Table())
        EXPECT_EQ(OptionKeys::Find(saved.Name(3)), nullptr) << saved.Name(3);
}
