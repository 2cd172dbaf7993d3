// The roster's authored tuning: its lists must cover every kind, the orders name each kind
// once, and the price lists are always written out.
#include "content/ContentErrors.h"
#include "content/ContentReader.h"
#include "content/RosterData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// Put in front of each test's text, so a reported problem comes from the part under test. It has
// to stand first: in TOML a key written after an [[unlock_order]] header belongs to that table and
// no longer to the top level.
const std::string c_Stats = "critical_strike_chance = 0.05\ncritical_strike_damage = 2\nmax_balls = 50\n";

// The problem lines are copied out because the ContentErrors that collects them is local to
// ReadRoster.
struct Read {
    RosterData roster;
    std::vector<std::string> problems;
};

// A count of 0 picks the overload that is told no count; the length the lists need then follows
// from the kinds the orders name.
Read ReadRoster(const std::string& text, std::size_t kinds)
{
    const toml::table table = toml::parse(text);
    ContentErrors errors;
    ContentReader reader(table, "roster.toml", errors);
    Read result;
    result.roster = kinds > 0 ? RosterData::Read(reader, kinds) : RosterData::Read(reader);
    // Runs after the roster has asked for its keys and before the lines are taken, so a key nobody
    // read would show up among the problems too.
    reader.RejectUnknownKeys();
    result.problems = errors.Lines();
    return result;
}
} // namespace

TEST(RosterData, ReadsTheUnlockTuning)
{
    // Three kinds need four entries in each list (kinds + 1), which is exactly what the text
    // gives.
    const Read r = ReadRoster(c_Stats + "upgrade_cost_growth = 0.2\nmax_upgrade_level = 30\nunlock_selection = 2\n"
                                        "unlock_prices = [0, 10, 20, 30]\ncost_multipliers = [1, 1, 2, 3]\n"
                                        "[[unlock_order]]\nkinds = [2, 1]\n[[unlock_order]]\nkinds = [1, 2]\n",
                              3);
    ASSERT_TRUE(r.problems.empty()) << r.problems.front();
    EXPECT_FLOAT_EQ(r.roster.BallUpgradeCostModifier, 0.2f);
    EXPECT_FLOAT_EQ(r.roster.MaxBallUpgradeLevel, 30.0f);
    EXPECT_EQ(r.roster.BallUnlockSelection, 2);
    EXPECT_EQ(r.roster.BallPriceList, (std::vector<float>{0, 10, 20, 30}));
    EXPECT_EQ(r.roster.BallCostModifier, (std::vector<int>{1, 1, 2, 3}));
    EXPECT_EQ(r.roster.UnlockOrders, (std::vector<std::vector<int>>{{2, 1}, {1, 2}}));
}

TEST(RosterData, ThePriceListsMustBeWrittenOutAndTheRestHasUsualValues)
{
    // With both lists absent, the missing keys are the whole report: nine kinds do not add a
    // complaint about length.
    const Read r = ReadRoster(c_Stats, 9);
    EXPECT_EQ(r.problems, (std::vector<std::string>{"roster.toml:1:1: missing required key 'unlock_prices'",
                                                     "roster.toml:1:1: missing required key 'cost_multipliers'"}));
    EXPECT_FLOAT_EQ(r.roster.BallUpgradeCostModifier, 0.15f);
    EXPECT_FLOAT_EQ(r.roster.MaxBallUpgradeLevel, 25.0f);
    EXPECT_EQ(r.roster.BallUnlockSelection, 3);
    // The outer braces hold one inner list, so this expects a single order that names no kind, not
    // an empty list of orders.
    EXPECT_EQ(r.roster.UnlockOrders, (std::vector<std::vector<int>>{{}})) << "no order: nothing is offered";
}

TEST(RosterData, ReportsListsThatDoNotCoverEveryKind)
{
    struct Case {
        const char* name;
        std::string text;
        std::size_t kinds;
        std::string problem;
    };
    // Names kinds 1 and 2. With no count given, the highest id 2 means three kinds (0, 1 and 2),
    // hence the four entries demanded in the third case.
    const std::string orders = "[[unlock_order]]\nkinds = [1, 2]\n";
    // Each row breaks one rule and keeps the rest valid. With two kinds the ids are 0 and 1, so
    // naming kind 2 is an error although three list entries are enough.
    const Case cases[] = {
        {"prices short for the kinds", "unlock_prices = [0, 10, 20]\ncost_multipliers = [1, 1, 1, 1]\n" + orders, 3,
         "unlock_prices needs at least 4 entries (kinds + 1), found 3"},
        {"multipliers short for the kinds", "unlock_prices = [0, 10, 20, 30]\ncost_multipliers = [1, 1, 1]\n" + orders, 3,
         "cost_multipliers needs at least 4 entries (kinds + 1), found 3"},
        {"prices short for the kinds the orders name", "unlock_prices = [0, 10]\ncost_multipliers = [1, 1, 1, 1]\n" + orders,
         0, "unlock_prices needs at least 4 entries (kinds + 1), found 2"},
        {"a kind named twice", "unlock_prices = [0, 10, 20]\ncost_multipliers = [1, 1, 1]\n[[unlock_order]]\nkinds = [1, 1]\n",
         2, "kinds lists kind 1 twice"},
        {"a kind that does not exist", "unlock_prices = [0, 10, 20]\ncost_multipliers = [1, 1, 1]\n" + orders, 2,
         "kinds names kind 2, but balls.toml has 2 kinds"},
        {"prices one short for nine kinds", "unlock_prices = [0, 1, 2, 3, 4, 5, 6, 7, 8]\ncost_multipliers = [1, 1, 1, 1, 1, 1, 1, 1, 1, 1]\n" + orders,
         9, "unlock_prices needs at least 10 entries (kinds + 1), found 9"},
        {"multipliers one short for nine kinds", "unlock_prices = [0, 1, 2, 3, 4, 5, 6, 7, 8, 9]\ncost_multipliers = [1, 1, 1, 1, 1, 1, 1, 1, 1]\n" + orders,
         9, "cost_multipliers needs at least 10 entries (kinds + 1), found 9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Read r = ReadRoster(c_Stats + c.text, c.kinds);
        // Stops the test before front() is called on an empty list, and shows that one mistake
        // gives one line.
        ASSERT_EQ(r.problems.size(), 1u);
        // Searches within the line, so the file and position in front of the message are left
        // open.
        EXPECT_NE(r.problems.front().find(c.problem), std::string::npos) << r.problems.front();
    }
}
