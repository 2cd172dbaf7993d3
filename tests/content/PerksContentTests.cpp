// perks.toml: the shipped file's shape, and small broken files, each problem reported as
// "file:line:column: what is wrong".
#include "ContentFolder.h"
#include "content/ContentLoader.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using ContentTest::ContentFolder;

namespace {

// One good perk of id `id` (7 lines), with `extra` lines added at its end.
std::string PerkText(int id, const std::string& type = "DamageAll", const std::string& value = "0.05",
                     const std::string& weight = "1", const std::string& extra = "")
{
    return "[[perk]]\nid = " + std::to_string(id) + "\ndescription = \"Ball damage\"\ntype = \"" + type +
           "\"\nvalue = " + value + "\nicon = \"damage\"\nweight = " + weight + "\n" + extra;
}

const std::string c_Head = "[perks]\noffer_every_levels = 25\n"; // lines 1-2

std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    // Changes the first match, in the function's own copy. `from` must occur in the text:
    // otherwise find gives npos and replace throws std::out_of_range, so a misspelt piece cannot
    // pass as an unchanged file.
    return text.replace(text.find(from), from.size(), to);
}

// A good file of three perks (lines 3-9, 10-16, 17-23), the first replaced by `first`.
std::string File(const std::string& first) { return c_Head + first + PerkText(1) + PerkText(2); }

struct Case {
    const char* what;
    std::string text;
    std::vector<std::string> problems;
};

} // namespace

TEST(ContentShipped, PerksCoverTheirStatsWithModestValuesAndAnOfferEveryFewLevels)
{
    const ContentLoadResult result = ContentLoader::Load(ContentLoader::DefaultDirectory());
    ASSERT_TRUE(result.Ok()) << testing::PrintToString(result.Errors);
    const PerksData& perks = result.Content.Perks;
    EXPECT_EQ(perks.OfferEveryLevels, 25);
    ASSERT_GE(perks.Perks.size(), 9u);
    // Repeated types count once here, so the size at the end is the number of different types.
    // With nine or more perks over eight types, at least one type comes twice.
    std::set<PerkData::PerkType> types;
    for (std::size_t i = 0; i < perks.Perks.size(); ++i) {
        const PerkData& perk = perks.Perks[i];
        SCOPED_TRACE(perk.Description);
        EXPECT_EQ(perk.PerkID, static_cast<int>(i));
        // Stricter than the loader, which takes a weight of 0 as long as some other perk's is
        // above it.
        EXPECT_GT(perk.Weight, 0.0f) << "every shipped perk can be offered";
        types.insert(perk.perkType);
        // MaxBalls counts balls, and the loader wants a whole number from 1 to 10 for it. The
        // other values are fractions, above 0 and at most 1, so 0.05 is 5 per cent: a tighter
        // limit that holds for the shipped file alone.
        if (perk.perkType == PerkData::PerkType::MaxBalls)
            EXPECT_EQ(perk.ModifierValue, 1.0f) << "one ball a level";
        else
            EXPECT_LE(perk.ModifierValue, 0.05f) << "a few per cent a level";
    }
    EXPECT_EQ(types.size(), 8u) << "every type";
}

TEST(ContentLoader, ChecksPerksToml)
{
    const Case cases[] = {
        {"a good file", File(PerkText(0)), {}},
        {"a key nobody reads", File(PerkText(0, "DamageAll", "0.05", "1", "colour = \"red\"\n")),
         {"perks.toml:10:1: perk[0]: unknown key 'colour'"}},
        {"ids out of order", c_Head + PerkText(0) + PerkText(2) + PerkText(1),
         {"perks.toml:11:6: perk[1]: id must be 1 (its place in the list, counting from 0), found 2",
          "perks.toml:18:6: perk[2]: id must be 2 (its place in the list, counting from 0), found 1"}},
        {"an unknown type", File(PerkText(0, "Luck")),
         {"perks.toml:6:8: perk[0]: type must be one of SpeedAll, DamageAll, MoneyAll, BlockMoneyYield, "
          "GoldTransferYield, LevelPassedBonusMoney, MaxBalls, CriticalChance, found 'Luck'"}},
        {"no bonus", File(PerkText(0, "DamageAll", "0")), {"perks.toml:7:9: perk[0]: value must be > 0 and <= 1, found 0"}},
        {"more than doubling a level", File(PerkText(0, "SpeedAll", "1.5")),
         {"perks.toml:7:9: perk[0]: value must be > 0 and <= 1, found 1.5"}},
        {"part of a ball", File(PerkText(0, "MaxBalls", "0.5")), {"perks.toml:7:9: perk[0]: value must be a whole number, found 0.5"}},
        {"too many balls a level", File(PerkText(0, "MaxBalls", "11")),
         {"perks.toml:7:9: perk[0]: value must be in [1, 10], found 11"}},
        {"a negative weight", File(PerkText(0, "DamageAll", "0.05", "-1")),
         {"perks.toml:9:10: perk[0]: weight must be in [0, 1000000], found -1"}},
        {"every weight zero", c_Head + PerkText(0, "DamageAll", "0.05", "0") + PerkText(1, "DamageAll", "0.05", "0") +
                                  PerkText(2, "DamageAll", "0.05", "0"),
         {"perks.toml:3:1: every perk's weight is 0: an offer could roll none"}},
        {"an unknown picture", File(Replaced(PerkText(0), "icon = \"damage\"", "icon = \"clover\"")),
         {"perks.toml:8:8: perk[0]: icon must be one of speed, damage, coins, coin_block, gold, level_bonus, balls, critical, found 'clover'"}},
        {"too few to offer three", c_Head + PerkText(0) + PerkText(1), {"perks.toml:3:1: perk must have at least 3 entries, found 2"}},
        {"no offers", "[perks]\noffer_every_levels = 0\n" + PerkText(0) + PerkText(1) + PerkText(2),
         {"perks.toml:2:22: perks: offer_every_levels must be in [1, 100000], found 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ContentFolder folder;
        folder.Write("perks.toml", c.text);
        // Good rows expect an empty list, so a complaint about a working file fails here too.
        EXPECT_EQ(folder.Problems(), c.problems);
    }
}
