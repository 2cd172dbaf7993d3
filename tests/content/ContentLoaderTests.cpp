// The loader on the shipped content, and on small broken files: every problem comes out as
// "file:line:column: what is wrong", all of them at once.
#include "ContentFolder.h"
#include "content/ContentLoader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

using ContentTest::ContentFolder;

namespace {

// The first lines of a good playfield.toml; a case adds its obstacle from line 9 on.
const std::string c_FieldStart = R"(field_size = [9.0, 16.0]
camera_size = 8.0
background_color = "#12142A"
ball_spawn_point = [0.0, -5.2]
[[wall]]
name = "outer wall"
color = "#4A5180"
points = [[-4.3, -6.6], [4.3, -6.6]]
)";

// One good ball, lines 1 to 16; `id`, `name` and `kind` fill lines 2, 3 and 16.
std::string Ball(int id, const std::string& name, const std::string& kind = "Basic")
{
    return "[[ball]]\nid = " + std::to_string(id) + "\nname = \"" + name + R"("
color = "#FFFFFF"
trail = [{ time = 0.0, color = "#FFFFFF" }, { time = 1.0, color = "#FFFFFF00" }]
collision_mask = [3, 7]
damage_type = "Physical"
speed = 6.0
damage = 1.0
description = "A ball."
speed_upgrade = 0.25
damage_upgrade = 1.0
cost = 10
speed_upgrade_cost = 40
damage_upgrade_cost = 25
kind = ")" + kind + "\"\n";
}

// `count` good plain balls, ids 0 ... count - 1.
std::string Balls(int count)
{
    std::string text;
    // The ids follow the place in the list, as the loader demands, and the names differ, so a long
    // list such as Balls(10) breaks no rule but the limit on the number of kinds.
    for (int id = 0; id < count; ++id)
        text += Ball(id, "Ball " + std::to_string(id));
    return text;
}

// A roster.toml: the shared stats on lines 1 to 3, the price list on line 4, the cost
// multipliers on line 5, then one [[unlock_order]] per order (header and kinds: lines 6 and
// 7, 8 and 9 ...).
std::string Roster(const std::string& prices, const std::string& multipliers, const std::vector<std::string>& orders,
                   const std::string& chance = "0.05")
{
    // Three fixed lines come first, then the two lists, so the values of unlock_prices start at
    // 4:17 and those of cost_multipliers at 5:20. The chance is text rather than a number so that
    // a case can pass a value out of range and have it reported at 1:26.
    std::string text = "critical_strike_chance = " + chance + "\ncritical_strike_damage = 2\nmax_balls = 50\n" +
                       "unlock_prices = [" + prices + "]\ncost_multipliers = [" + multipliers + "]\n";
    for (const std::string& order : orders)
        text += "[[unlock_order]]\nkinds = [" + order + "]\n";
    return text;
}
// Ten entries, not nine: the loader wants one more than the number of kinds.
const std::string c_NinePrices = "0, 1, 2, 3, 4, 5, 6, 7, 8, 9";
const std::string c_NineMultipliers = "1, 1, 1, 1, 1, 1, 1, 1, 1, 1";
// Kind 0 is left out because an order may name only the kinds 1 to 8.
const std::string c_EightKinds = "1, 2, 3, 4, 5, 6, 7, 8";

const std::string c_FloatingTextStart = "pool_size = 30\nfont_size = 48\nicon_scale = 1.1\nicon_gap = 8\n";

// One file of the shipped set replaced or removed, and what the load must then say.
// AreReportedWithTheirPlace runs once for each of these.
struct BadContent {
    // Becomes the last part of the test's name, so it must be unique within the suite and hold
    // only letters, digits and underscores, as GoogleTest requires.
    const char* what;
    // The bare file name, as ContentFolder joins it to its own path.
    const char* file;
    std::string text; // empty: the file is removed
    // The complete list in the order of the load, without the folder. It is compared as a whole,
    // so one message too many fails the case just as a missing one does.
    std::vector<std::string> problems;
};

// Holds no state of its own; it only carries the parameter. Each test makes its folder in the
// body.
class ContentProblems : public testing::TestWithParam<BadContent> {};

} // namespace

// Reads whatever DefaultDirectory() names, so a run with SHATTERFIELD_CONTENT_DIR set checks that
// folder instead of the source tree's. The numbers below are pinned to the shipped files and must
// change together with them.
TEST(ContentShipped, LoadsWithoutProblems)
{
    const ContentLoadResult result = ContentLoader::Load(ContentLoader::DefaultDirectory());
    // Stops here on a problem, since the values checked further down mean nothing after a failed
    // load. The message prints the problems themselves.
    ASSERT_TRUE(result.Ok()) << testing::PrintToString(result.Errors);
    // The same count stands in ValidateSaysOk and, as 15 asked and 14 read, in
    // ReadsTextsHandedOverFromMemory; a new content file changes them all.
    EXPECT_EQ(result.FilesRead, 15);

    const GameContent& content = result.Content;
    // An ASSERT, because the next line takes the first element. Nine is also the most kinds the
    // loader accepts.
    ASSERT_EQ(content.Balls.size(), 9u);
    const BallData& ball = content.Balls[0];
    EXPECT_EQ(ball.BallID, 0);
    EXPECT_EQ(ball.ballKind, BallData::BallKind::Basic);
    // Each layer number is a bit position: layers 3 and 7 give 8 + 128 = 136.
    EXPECT_EQ(ball.CollisionMask, (1u << 3) | (1u << 7));
    EXPECT_FLOAT_EQ(ball.CollisionRadius, 0.38f);
    EXPECT_FLOAT_EQ(ball.Speed, 6.0f);
    EXPECT_FLOAT_EQ(ball.Damage, 1.0f);
    EXPECT_EQ(ball.damageType, BallData::DamageType::Physical);
    EXPECT_EQ(ball.BallColor, Engine::Color::White());
    for (const BallData& kind : content.Balls) {
        SCOPED_TRACE(kind.BallName);
        // Evaluates the trail at its end, time 1. The comparison is exact, so a last colour that
        // is merely almost transparent fails.
        EXPECT_EQ(kind.BallTrailColor.Evaluate(1.0f).a, 0.0f) << "the trail fades out";
        EXPECT_EQ(kind.CollisionMask, (1u << 3) | (1u << 7)) << "every kind meets blocks and walls";
    }
    EXPECT_GT(content.Roster.MaxBalls, 1.0f);
    // Every order offers each of the eight kinds after the first exactly once.
    ASSERT_GE(content.Roster.UnlockOrders.size(), 2u);
    // Takes each order by value, because sorting it in place would otherwise need to change the
    // loaded content. Sorted, it must equal 1 to 8 exactly, which catches a missing kind as well
    // as a repeated one.
    for (std::vector<int> order : content.Roster.UnlockOrders) {
        std::sort(order.begin(), order.end());
        EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    }
    // Unlocks cost more each time; the multipliers never fall.
    const std::vector<float>& prices = content.Roster.BallPriceList;
    // Nine kinds + 1. It also guards the indexing in the loop.
    ASSERT_EQ(prices.size(), 10u);
    // Compares the neighbours from prices[1] up to prices[8]. The first entry and the tenth are
    // left out, so this test says nothing about how they relate to the rest.
    for (std::size_t n = 2; n < 9; ++n)
        EXPECT_GT(prices[n], prices[n - 1]) << n;
    const std::vector<int>& multipliers = content.Roster.BallCostModifier;
    ASSERT_EQ(multipliers.size(), 10u);
    // is_sorted lets equal neighbours pass, so a multiplier may stay the same from one entry to
    // the next.
    EXPECT_TRUE(std::is_sorted(multipliers.begin(), multipliers.end()));

    const NumberFormatData& numbers = content.NumberFormat;
    // The two lists are read in parallel: size n belongs to suffix n.
    EXPECT_EQ(numbers.m_NumberSizes.size(), numbers.m_NumberShortcuts.size());
    EXPECT_EQ(numbers.m_NumberShortcuts.front(), "K");
    // The largest float is about 3.4e38, so a last size of at least 1e38 lets the bands reach the
    // top of the range. The loader refuses a smaller one, as
    // ValidateListsEveryProblemAndCountsThem shows.
    EXPECT_GE(numbers.m_NumberSizes.back(), 1e38f);

    // The colours exist twice, as defaults in the struct and as loaded from the content. Comparing
    // with a default-constructed object keeps the two in step, so a changed colour has to be
    // changed in both places.
    const FloatingTextData defaults;
    const FloatingTextData& text = content.FloatingText;
    EXPECT_EQ(text.m_FloatingTextCount, 30);
    // Pointers to members let one loop read the same field from both objects. A new colour is not
    // covered until it is added to this list.
    for (auto colour : {&FloatingTextData::m_WhiteColor, &FloatingTextData::m_RedColor, &FloatingTextData::m_YellowColor,
                        &FloatingTextData::m_PurpleColor, &FloatingTextData::m_LightBlue, &FloatingTextData::m_Green})
        EXPECT_EQ(text.*colour, defaults.*colour);
}

TEST(ContentShipped, PlayFieldLeavesTheBlockAreaFree)
{
    // Keeps its own copy of the playfield, as the load result ends with this statement. Problems
    // of the load are not looked at here; LoadsWithoutProblems reports those.
    const PlayFieldData field = ContentLoader::Load(ContentLoader::DefaultDirectory()).Content.PlayField;
    ASSERT_FALSE(field.Walls.empty());
    // Without obstacles the loop below would pass without having checked anything.
    ASSERT_FALSE(field.Obstacles.empty());
    for (const ObstacleData& obstacle : field.Obstacles) {
        // The top is the higher of the centre plus the radius and the highest corner, so one check
        // serves round and cornered shapes. A circle at y = -4.3 with radius 0.5 tops out at -3.8,
        // well under the limit of -1.
        float top = obstacle.Position.y + obstacle.Radius;
        for (Engine::Vector2 corner : obstacle.WorldCorners())
            top = std::max(top, corner.y);
        EXPECT_LT(top, -1.0f) << obstacle.Name << " reaches into the blocks";
    }
    // The spawn point lies inside the outer wall, below the blocks.
    EXPECT_LT(field.BallSpawnPoint.y, -1.0f);
    // The height of the outer wall's lower edge is written out here, not taken from field.Walls,
    // so it must follow if that wall moves.
    EXPECT_GT(field.BallSpawnPoint.y, -6.6f);
}

TEST(ContentShipped, ValidateSaysOk)
{
    // Validate writes to the stream it is given, so the test can compare the whole output, the
    // final newline included.
    std::ostringstream out;
    EXPECT_EQ(ContentLoader::Validate(ContentLoader::DefaultDirectory(), out), 0);
    EXPECT_EQ(out.str(), "content OK: 15 files\n");
}

TEST(ContentLoader, ValidateListsEveryProblemAndCountsThem)
{
    ContentFolder folder;
    // Two faults in one file: the last size, 1e6 at column 15, is far below 1e38, and there is one
    // suffix for two sizes. The other files stay as shipped and add no message.
    folder.Write("numbers.toml", "sizes = [1e3, 1e6]\nsuffixes = [\"K\"]\n");
    std::ostringstream out;
    // The result is a status, not a count: it is 1 although there are two problems.
    EXPECT_EQ(ContentLoader::Validate(folder.Path(), out), 1);
    // Validate prints the full path, unlike ContentFolder::Problems(), which cuts the folder off.
    const std::string file = folder.Path() + "/numbers.toml";
    EXPECT_EQ(out.str(), file + ":1:15: the last size must be >= 1e+38 so that the bands reach the top of the float range, found 1000000\n" +
                             file + ":2:12: suffixes must have one entry per size (2), found 1\n" + "2 problems in content\n");
}

// The texts need not be on disk: a source that hands them over (as the content fuzzer does)
// is checked exactly as the folder would be, and a file it cannot give is named with its reason.
TEST(ContentLoader, ReadsTextsHandedOverFromMemory)
{
    // The folder on disk and the function below are given the same two faults, a bad numbers.toml
    // and no economy.toml, so that the two loads can be compared message by message.
    ContentFolder folder;
    const std::string badNumbers = "sizes = [1e3, 1e6]\nsuffixes = [\"K\"]\n";
    folder.Write("numbers.toml", badNumbers);
    folder.Remove("economy.toml");
    const ContentLoadResult fromDisk = ContentLoader::Load(folder.Path());

    std::vector<std::string> asked;
    // The same folder path is passed as for the load from disk, because it ends up in the messages
    // and these must be equal.
    const ContentLoadResult fromMemory =
        ContentLoader::Load(folder.Path(), [&](const std::string& path, std::string& reason) -> std::optional<std::string> {
            // Recorded before any decision, so a file that is then refused still counts as asked
            // for.
            asked.push_back(path);
            const std::string name = std::filesystem::path(path).filename().string();
            if (name == "numbers.toml")
                return badNumbers;
            if (name == "economy.toml") {
                // The reason is put behind "cannot read: " in the message. It has to match the
                // system's text for a missing file, or the comparison with the load from disk
                // fails.
                reason = "No such file or directory";
                return std::nullopt;
            }
            // The remaining files come from the shipped content, through the same function that
            // reads from disk, and any reason it gives is passed on.
            return ContentLoader::ReadFromDisk(ContentLoader::DefaultDirectory() + "/" + name, reason);
        });

    // All 15 are asked for, since a file that cannot be given does not end the load. Only
    // economy.toml is missing from the 14 read; numbers.toml counts as read although its values
    // are wrong.
    EXPECT_EQ(asked.size(), 15u);
    EXPECT_EQ(fromMemory.FilesRead, 14);
    EXPECT_EQ(fromMemory.FilesRead, fromDisk.FilesRead);
    EXPECT_EQ(fromMemory.Errors, fromDisk.Errors);
    // Two problems of numbers.toml and one for the unreadable file. The ASSERT also guards back()
    // below.
    ASSERT_EQ(fromMemory.Errors.size(), 3u);
    // There is no line or column, as there is no text to point into.
    EXPECT_EQ(fromMemory.Errors.back(), folder.Path() + "/economy.toml: cannot read: No such file or directory");
}

// The variable belongs to the whole process, so the test must leave it as it found it. The checks
// in between are EXPECTs, which do not return early, so a failure still reaches the restore at the
// end.
TEST(ContentLoader, DefaultDirectoryFollowsTheEnvironment)
{
    const char* previous = std::getenv("SHATTERFIELD_CONTENT_DIR");
    // Copied into a string because the pointer from getenv may no longer hold after setenv or
    // unsetenv. The optional tells an unset variable from one set to an empty text.
    const std::optional<std::string> saved = previous ? std::optional<std::string>(previous) : std::nullopt;

    ::setenv("SHATTERFIELD_CONTENT_DIR", "/designer/content", 1);
    // The value comes back as it was set; the folder need not exist.
    EXPECT_EQ(ContentLoader::DefaultDirectory(), "/designer/content");
    ::unsetenv("SHATTERFIELD_CONTENT_DIR");
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(ContentLoader::DefaultDirectory()) / "playfield.toml"))
        << "without the variable, the source tree's content folder";

    // If the variable was unset before, the unsetenv above has already restored that state. A
    // value left wrong would mislead later tests, since ContentFolder copies its files from
    // DefaultDirectory().
    if (saved)
        ::setenv("SHATTERFIELD_CONTENT_DIR", saved->c_str(), 1);
}

TEST(ContentLoader, ChecksTheRosterAgainstTheKindsOfBallsToml)
{
    struct Case {
        // Free text for SCOPED_TRACE, not part of a test name, so spaces are allowed here.
        const char* what;
        std::string balls; // empty: the shipped nine kinds
        // Empty: the shipped roster stays in place.
        std::string roster;
        // An empty list means that the load must report nothing.
        std::vector<std::string> problems;
    };
    // With k kinds in balls.toml both lists need k + 1 entries, so nine kinds need 10 and three
    // need 4, and an order may name 1 to k - 1. Two limits apply to an order: the fixed range 1 to
    // 8, which refuses kind 9 outright, and the kinds present, which refuses kind 3 when there are
    // only 0, 1 and 2. In the last case ten kinds would ask for 11 entries, but only the count of
    // kinds is reported.
    const Case cases[] = {
        {"unlock prices one short for nine kinds", "", Roster("0, 1, 2, 3, 4, 5, 6, 7, 8", c_NineMultipliers, {c_EightKinds}),
         {"roster.toml:4:17: unlock_prices needs at least 10 entries (kinds + 1), found 9"}},
        {"cost multipliers one short for nine kinds", "", Roster(c_NinePrices, "1, 1, 1, 1, 1, 1, 1, 1, 1", {c_EightKinds}),
         {"roster.toml:5:20: cost_multipliers needs at least 10 entries (kinds + 1), found 9"}},
        {"an order repeating a kind", "", Roster(c_NinePrices, c_NineMultipliers, {c_EightKinds, "1, 2, 3, 3, 5, 6, 7, 8"}),
         {"roster.toml:9:19: unlock_order[1]: kinds lists kind 3 twice"}},
        {"an order naming a kind past the ninth", "", Roster(c_NinePrices, c_NineMultipliers, {"1, 2, 9"}),
         {"roster.toml:7:16: unlock_order[0]: kinds[2] must be in [1, 8], found 9"}},
        {"an order naming a kind that balls.toml does not have", Balls(3), Roster("0, 1, 2, 3", "1, 1, 1, 1", {"1, 3"}),
         {"roster.toml:7:13: unlock_order[0]: kinds names kind 3, but balls.toml has 3 kinds"}},
        {"lists short for the kinds of balls.toml", Balls(3), Roster("0, 1, 2", "1, 1, 1", {"2, 1"}),
         {"roster.toml:4:17: unlock_prices needs at least 4 entries (kinds + 1), found 3",
          "roster.toml:5:20: cost_multipliers needs at least 4 entries (kinds + 1), found 3"}},
        {"the roster fitting three kinds", Balls(3), Roster("0, 1, 2, 3", "1, 1, 2, 3", {"2, 1"}), {}},
        {"too many kinds: the roster is not checked against them", Balls(10), "",
         {"balls.toml:1:1: at most 9 kinds of ball, found 10"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder for each case, removed at the end of the round, so a file written by one
        // case cannot reach the next.
        ContentFolder folder;
        // Only the files a case gives are replaced; the others remain the shipped copies.
        if (!c.balls.empty())
            folder.Write("balls.toml", c.balls);
        if (!c.roster.empty())
            folder.Write("roster.toml", c.roster);
        EXPECT_EQ(folder.Problems(), c.problems);
    }
}

TEST_P(ContentProblems, AreReportedWithTheirPlace)
{
    const BadContent& bad = GetParam();
    ContentFolder folder;
    // An empty text stands for removal, so an empty file cannot be expressed as a case.
    if (bad.text.empty())
        folder.Remove(bad.file);
    else
        folder.Write(bad.file, bad.text);
    // The rest of the folder is the shipped content, so the expected messages concern the one
    // changed file. The one-ball versions of balls.toml would clash with the shipped roster, whose
    // orders name kinds 1 to 8, yet no roster message is expected: a balls.toml with problems is
    // not held against the roster.
    EXPECT_EQ(folder.Problems(), bad.problems);
}

INSTANTIATE_TEST_SUITE_P(
    Content, ContentProblems,
    testing::Values(
        BadContent{"UnknownKey", "floatingtext.toml", c_FloatingTextStart + "font_colour = \"#FFFFFF\"\n",
                   {"floatingtext.toml:5:1: unknown key 'font_colour'"}},
        BadContent{"WrongType", "floatingtext.toml", "pool_size = \"30\"\nfont_size = 48\nicon_scale = 1.1\nicon_gap = 8\n",
                   {"floatingtext.toml:1:13: pool_size must be a whole number, found \"30\""}},
        BadContent{"UnknownColourName", "floatingtext.toml", c_FloatingTextStart + "[colors]\norange = \"#FF8800\"\n",
                   {"floatingtext.toml:6:1: colors: unknown key 'orange'"}},
        BadContent{"UnknownStyleColour", "floatingtext.toml", c_FloatingTextStart + "[styles.coin_gain]\ncolor = \"orange\"\n",
                   {"floatingtext.toml:6:9: styles: coin_gain: color must be one of \"white\", \"red\", \"yellow\", \"purple\", "
                    "\"light_blue\" or \"green\", found \"orange\""}},
        BadContent{"UnknownStyle", "floatingtext.toml", c_FloatingTextStart + "[styles.coins]\nfont_size = 50\n",
                   {"floatingtext.toml:5:9: styles: unknown key 'coins'"}},
        BadContent{"StyleOfNoSize", "floatingtext.toml",
                   c_FloatingTextStart + "[styles.critical]\nfont_size = 0\nlayer = \"popup\"\n",
                   {"floatingtext.toml:6:13: styles: critical: font_size must be > 0 and <= 400, found 0",
                    "floatingtext.toml:7:9: styles: critical: layer must be \"field\" or \"interface\", found \"popup\""}},
        BadContent{"TapPuffOfNoSize", "playfield.toml", c_FieldStart + "[touch.miss]\ndiameter = 0\nshade = 1\n",
                   {"playfield.toml:10:12: touch: miss: diameter must be > 0 and <= 20, found 0",
                    "playfield.toml:11:1: touch: miss: unknown key 'shade'"}},
        BadContent{"NegativeGemsPerLevel", "economy.toml",
                   "[prestige]\nfragments_base = 10\nfragments_per_gold = 2\nincome_bonus_percent_per_gold = 10\n"
                   "[new_player]\ngems = -5\n[piggy_bank]\nstart_gems = 60\nmax_gems = 300\ngems_per_level = -1\n",
                   {"economy.toml:6:8: new_player: gems must be in [0, 1000000], found -5",
                    "economy.toml:10:18: piggy_bank: gems_per_level must be in [0, 1000000], found -1"}},
        BadContent{"MissingTopKey", "playfield.toml", c_FieldStart.substr(c_FieldStart.find('\n') + 1),
                   {"playfield.toml:1:1: missing required key 'field_size'"}},
        BadContent{"MissingRequiredField", "playfield.toml",
                   c_FieldStart + "[[obstacle]]\nname = \"left bumper\"\nshape = \"circle\"\ncolor = \"#7B88E8\"\nposition = [-2.2, -4.3]\n",
                   {"playfield.toml:9:1: obstacle 'left bumper': missing required key 'radius'"}},
        BadContent{"OutOfRange", "playfield.toml",
                   c_FieldStart + "[[obstacle]]\nname = \"left bumper\"\nshape = \"circle\"\ncolor = \"#7B88E8\"\n"
                                  "position = [-2.2, -4.3]\nradius = -1\n",
                   {"playfield.toml:14:10: obstacle 'left bumper': radius must be > 0, found -1"}},
        BadContent{"OutsideTheField", "playfield.toml",
                   c_FieldStart + "[[obstacle]]\nname = \"left bumper\"\nshape = \"circle\"\ncolor = \"#7B88E8\"\n"
                                  "position = [-4.2, -4.3]\nradius = 0.5\n",
                   {"playfield.toml:13:12: obstacle 'left bumper': reaches outside the field (x in [-4.5, 4.5], y in [-8, 8])"}},
        BadContent{"TapRadiusOutOfRange", "playfield.toml", c_FieldStart + "[touch]\ndamage = 2\nradius = 0\n",
                   {"playfield.toml:11:10: touch: radius must be in [0.05, 5], found 0"}},
        BadContent{"TimeAwayOfNoLengthOrPay", "economy.toml",
                   "[prestige]\nfragments_base = 10\nfragments_per_gold = 2\nincome_bonus_percent_per_gold = 10\n"
                   "[piggy_bank]\nstart_gems = 60\nmax_gems = 300\n"
                   "[offline_income]\nincome_base = -1\nmin_minutes = 0\nidle_hours = \"two\"\nhours = 2\n",
                   {"economy.toml:9:15: offline_income: income_base must be in [0, 1000000], found -1",
                    "economy.toml:10:15: offline_income: min_minutes must be in [1, 10080], found 0",
                    "economy.toml:11:14: offline_income: idle_hours must be a number, found \"two\"",
                    "economy.toml:12:1: offline_income: unknown key 'hours'"}},
        BadContent{"AdOffersOutOfShape", "economy.toml",
                   "[prestige]\nfragments_base = 10\nfragments_per_gold = 2\nincome_bonus_percent_per_gold = 10\n"
                   "[piggy_bank]\nstart_gems = 60\nmax_gems = 300\n"
                   "[ad_offers]\ninterval_minutes = 0\nmultiplier_min = 2\nmultiplier_max = 1\nroll_weights = [0, 0]\n"
                   "gem_amounts = []\ngems = 5\n",
                   {"economy.toml:9:20: ad_offers: interval_minutes must be > 0 and <= 1440, found 0",
                    "economy.toml:11:18: ad_offers: multiplier_max must be at least multiplier_min",
                    "economy.toml:12:16: ad_offers: roll_weights must give some weight above 0",
                    "economy.toml:13:15: ad_offers: gem_amounts must have at least 1 entry, found 0",
                    "economy.toml:14:1: ad_offers: unknown key 'gems'"}},
        BadContent{"VideoNamesEmptyOrUnknown", "economy.toml",
                   "[prestige]\nfragments_base = 10\nfragments_per_gold = 2\nincome_bonus_percent_per_gold = 10\n"
                   "[piggy_bank]\nstart_gems = 60\nmax_gems = 300\n"
                   "[rewarded_videos]\nandroid_game_id = \"\"\ntest_mode = 1\nplacement = \"x\"\n",
                   {"economy.toml:9:19: rewarded_videos: android_game_id may not be empty",
                    "economy.toml:10:13: rewarded_videos: test_mode must be true or false, found 1",
                    "economy.toml:11:1: rewarded_videos: unknown key 'placement'"}},
        BadContent{"EconomyWithoutItsPrestigeBar", "economy.toml", "[piggy_bank]\nstart_gems = 60\nmax_gems = 30\n",
                   {"economy.toml:1:1: prestige: missing required key 'fragments_base'",
                    "economy.toml:1:1: prestige: missing required key 'fragments_per_gold'",
                    "economy.toml:1:1: prestige: missing required key 'income_bonus_percent_per_gold'",
                    "economy.toml:3:12: piggy_bank: max_gems must be at least start_gems"}},
        BadContent{"UnknownShape", "playfield.toml",
                   c_FieldStart + "[[obstacle]]\nname = \"wedge\"\nshape = \"triangle\"\ncolor = \"#7B88E8\"\n"
                                  "position = [0, -4]\nradius = 0.5\n",
                   {"playfield.toml:11:9: obstacle 'wedge': shape must be one of \"circle\", \"box\" or \"polygon\", found \"triangle\""}},
        BadContent{"NonConvexPolygon", "playfield.toml",
                   c_FieldStart + "[[obstacle]]\nname = \"dent\"\nshape = \"polygon\"\ncolor = \"#3E4575\"\n"
                                  "position = [0.0, -4.0]\npoints = [[-1, -1], [1, -1], [0, -0.5], [1, 1], [-1, 1]]\n",
                   {"playfield.toml:14:10: obstacle 'dent': points must make a convex polygon, but the outline bends inwards at points[2]"}},
        BadContent{"PolygonOfTwoPoints", "playfield.toml",
                   c_FieldStart + "[[obstacle]]\nname = \"sliver\"\nshape = \"polygon\"\ncolor = \"#3E4575\"\n"
                                  "position = [0.0, -4.0]\npoints = [[-1, -1], [1, -1]]\n",
                   {"playfield.toml:14:10: obstacle 'sliver': points must have at least 3 points, found 2"}},
        BadContent{"WallOfOnePoint", "playfield.toml",
                   c_FieldStart.substr(0, c_FieldStart.rfind("points")) + "points = [[-4.3, -6.6]]\n",
                   {"playfield.toml:8:10: wall 'outer wall': points must have at least 2 points, found 1"}},
        BadContent{"NameUsedTwice", "playfield.toml",
                   c_FieldStart + "[[obstacle]]\nname = \"outer wall\"\nshape = \"circle\"\ncolor = \"#7B88E8\"\n"
                                  "position = [0, -4]\nradius = 0.5\n",
                   {"playfield.toml:10:8: obstacle 'outer wall': the name 'outer wall' is already used at 6:8"}},
        BadContent{"BadColourString", "playfield.toml", [] {
                       std::string text = c_FieldStart;
                       // G is not a hexadecimal digit. The new text is as long as the old, 7
                       // characters, so nothing else in the file moves.
                       text.replace(text.find("#12142A"), 7, "#12G42A");
                       return text;
                   }(),
                   {"playfield.toml:3:20: background_color must be \"#RRGGBB\" or \"#RRGGBBAA\", found \"#12G42A\""}},
        BadContent{"DuplicateBallId", "balls.toml", Ball(0, "Basic Ball") + Ball(0, "Fire Ball"),
                   {"balls.toml:18:6: ball 'Fire Ball': id 0 is already used by ball 'Basic Ball'"}},
        BadContent{"MisorderedBallId", "balls.toml", Ball(0, "Basic Ball") + Ball(2, "Fire Ball"),
                   {"balls.toml:18:6: ball 'Fire Ball': id must be 1 (its place in the list, counting from 0), found 2"}},
        BadContent{"TrailTimesGoingBack", "balls.toml", [] {
                       std::string text = Ball(0, "Basic Ball");
                       // The first trail key already has time 0.0, so the search can only hit the
                       // second. Both are then at 0, which shows that equal times are refused too,
                       // not just falling ones.
                       text.replace(text.find("time = 1.0"), 10, "time = 0.0");
                       return text;
                   }(),
                   {"balls.toml:5:54: ball 'Basic Ball': trail[1]: time must be after the key before it (0), found 0"}},
        BadContent{"LayerOutOfRange", "balls.toml", [] {
                       std::string text = Ball(0, "Basic Ball");
                       // Layers are bits 0 to 31, so 32 is the first number past the end. It is
                       // the second entry, hence collision_mask[1].
                       text.replace(text.find("[3, 7]"), 6, "[3, 32]");
                       return text;
                   }(),
                   {"balls.toml:6:22: ball 'Basic Ball': collision_mask[1] must be in [0, 31], found 32"}},
        BadContent{"UnknownSprite", "balls.toml", Ball(0, "Basic Ball") + "sprite = \"balll\"\n",
                   {"balls.toml:17:10: ball 'Basic Ball': sprite must be one of \"ball\", \"block\", \"panel\", \"glow\", "
                    "\"coin\", \"gem\", \"star\", \"critical\", \"info\", \"level\", \"inventory\", \"tick\", "
                    "\"rectangle\", \"triangle\", \"hexagon\", \"flame\", \"snowflake\" or \"\", found \"balll\""}},
        BadContent{"UnknownKind", "balls.toml", Ball(0, "Lava Ball", "Lava"),
                   {"balls.toml:16:8: ball 'Lava Ball': kind must be one of \"Basic\", \"Fire\", \"Frost\", \"Money\", "
                    "\"Splash\", \"Static\", \"Void\" or \"Shotgun\", found \"Lava\""}},
        BadContent{"SplashWithoutRadius", "balls.toml", Ball(0, "Splash Ball", "Splash"),
                   {"balls.toml:1:1: ball 'Splash Ball': missing required key 'splash_radius'"}},
        BadContent{"NegativeDamageInterval", "balls.toml", Ball(0, "Void Ball", "Void") + "damage_interval = -0.5\n",
                   {"balls.toml:17:19: ball 'Void Ball': damage_interval must be > 0 and <= 60, found -0.5"}},
        BadContent{"NoPellets", "balls.toml",
                   Ball(0, "Shotgun Ball", "Shotgun") + "pellets = 0\npellet_lives = 2\npellet_radius = 0.2\n",
                   {"balls.toml:17:11: ball 'Shotgun Ball': pellets must be in [1, 20], found 0"}},
        BadContent{"NegativePelletLivesAndNoRadius", "balls.toml",
                   Ball(0, "Shotgun Ball", "Shotgun") + "pellets = 3\npellet_lives = -1\n",
                   {"balls.toml:1:1: ball 'Shotgun Ball': missing required key 'pellet_radius'",
                    "balls.toml:18:16: ball 'Shotgun Ball': pellet_lives must be > 0, found -1"}},
        BadContent{"ValueOfAnotherKind", "balls.toml", Ball(0, "Fire Ball", "Fire") + "splash_radius = 1.0\n",
                   {"balls.toml:17:17: ball 'Fire Ball': splash_radius is only for kind \"Splash\", not for kind \"Fire\""}},
        BadContent{"TenKinds", "balls.toml", Balls(10), {"balls.toml:1:1: at most 9 kinds of ball, found 10"}},
        BadContent{"CriticalChanceAboveOne", "roster.toml", Roster(c_NinePrices, c_NineMultipliers, {c_EightKinds}, "1.5"),
                   {"roster.toml:1:26: critical_strike_chance must be in [0, 1], found 1.5"}},
        BadContent{"SizesNotAscending", "numbers.toml", "sizes = [1e3, 1e6, 1e6, 3.4e38]\nsuffixes = [\"K\", \"M\", \"B\", \"\"]\n",
                   {"numbers.toml:1:20: sizes must be strictly ascending, but sizes[2] (1000000) is not above sizes[1] (1000000)"}},
        BadContent{"SuffixesShorterThanSizes", "numbers.toml", "sizes = [1e3, 1e6, 1e9, 3.4e38]\nsuffixes = [\"K\", \"M\", \"B\"]\n",
                   {"numbers.toml:2:12: suffixes must have one entry per size (4), found 3"}},
        BadContent{"SyntaxError", "floatingtext.toml", "pool_size = 30\nfont_size = \n",
                   {"floatingtext.toml:2:13: Error while parsing key-value pair: expected value, saw '\\n'"}},
        BadContent{"MissingFile", "numbers.toml", "", {"numbers.toml: cannot read: No such file or directory"}},
        BadContent{"ThreeProblemsInOneFile", "balls.toml", [] {
                       std::string text = Ball(0, "Basic Ball");
                       // The line break in the search text picks the ball's own color line, as the
                       // colours within the trail are followed by a space. Only the 9 characters
                       // of the quoted colour are replaced, so the break stays.
                       text.replace(text.find("\"#FFFFFF\"\n"), 9, "\"white\"");
                       // "Fire" is a valid kind but not a damage type, so the two lists of names
                       // must not be mixed up.
                       text.replace(text.find("\"Physical\""), 10, "\"Fire\"");
                       text.insert(text.find("name"), "radius = 0.4\n");
                       return text;
                   }(),
                   {"balls.toml:3:1: ball 'Basic Ball': unknown key 'radius'",
                    "balls.toml:5:9: ball 'Basic Ball': color must be \"#RRGGBB\" or \"#RRGGBBAA\", found \"white\"",
                    "balls.toml:8:15: ball 'Basic Ball': damage_type must be \"Physical\" or \"Elemental\", found \"Fire\""}}),
    [](const testing::TestParamInfo<BadContent>& test) { return std::string(test.param.what); });
