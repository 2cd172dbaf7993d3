// cards.toml: the shipped cards, skills and summoned balls, and small broken files, each
// problem reported as "file:line:column: what is wrong".
#include "ContentFolder.h"
#include "content/ContentLoader.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

using ContentTest::ContentFolder;

namespace {

const std::string c_Section = "[cards]\n"
                              "card_cost = 50\n"
                              "equip_slot_cost = 100\n"
                              "equip_slots = 6\n"
                              "new_player_table = [0, 1]\n"
                              "mana_pool = 100\n"
                              "mana_recharge_rate = 1.0\n"; // lines 1-7

// One skill of each sort. Boost is timed and gives a stat, a calculation and values for five card
// levels. Rock summons a ball, so it has no stat, duration or primary values, and the loader
// refuses a duration on it. Some cases replace the first match in the whole file, so Boost's stat
// and cooldown are the ones they reach.
const std::string c_Skills = "[[skill]]\n" // line 8
                             "id = 0\n"
                             "name = \"Boost\"\n"
                             "kind = \"StatModifier\"\n"
                             "description = \"Faster balls\"\n"
                             "description_format = \"PrimaryDurationCooldown\"\n"
                             "icon = \"overdrive\"\n"
                             "stat = \"SpeedAll\"\n"
                             "calculation = \"Multiply\"\n"
                             "mana_cost = 10\n"
                             "cooldown = [60, 55, 50, 45, 40]\n"
                             "duration = [10, 11, 12, 13, 15]\n"
                             "primary = [0.5, 0.6, 0.7, 0.8, 1.0]\n"
                             "[[skill]]\n" // line 21
                             "id = 1\n"
                             "name = \"Rock\"\n"
                             "kind = \"MeteorBall\"\n"
                             "description = \"A meteor\"\n"
                             "description_format = \"Cooldown\"\n"
                             "icon = \"meteor\"\n"
                             "mana_cost = 40\n"
                             "cooldown = [180, 160, 140, 120, 100]\n"; // line 29

// A card of id `id` (9 lines, one more with a skill).
std::string Card(int id, const std::string& skill = "")
{
    // `skill` is pasted in without quotes, so "0" becomes the number 0. When it is empty the key
    // is left out altogether, which makes the card passive. The skill line comes last, so it
    // doesn't move the lines of the card's other keys.
    return "[[card]]\nid = " + std::to_string(id) + "\nname = \"C" + std::to_string(id) +
           "\"\ndescription = \"Hits harder\"\nrarity = \"Rare\"\npicture = \"edge\"\nstat = \"DamageAll\"\n"
           "calculation = \"Multiply\"\nlevels = [0.05, 0.1, 0.15, 0.2, 0.3]\n" +
           (skill.empty() ? "" : "skill = " + skill + "\n");
}

// No name is given, so the loader falls back on one for the kind. That is why the problems speak
// of summon 'Meteor' and the reading test expects "Black Hole".
std::string Summon(const std::string& kind)
{
    return "[[summon]]\nkind = \"" + kind + "\"\nlives = 3\narea_radius = 1.0\nspeed = 7\ndamage = 1\ncolor = \"#FF7A2E\"\n"
           "trail = [{ time = 0, color = \"#FFD0A0\" }, { time = 1, color = \"#FF7A2E00\" }]\n";
}

// Cards 0 (passive, lines 30-38), 1 (skill 0, lines 39-48) and 2 (skill 1, lines 49-58),
// then the three summons (8 lines each, from line 59).
std::string Good()
{
    // The cards carry each skill exactly once and there is one summon of each kind. The loader
    // demands both, so a case that breaks either gets problems beyond the value it changed. New
    // parts would shift the line numbers in the cases below.
    return c_Section + c_Skills + Card(0) + Card(1, "0") + Card(2, "1") + Summon("MeteorBall") + Summon("BlackHole") +
           Summon("BlockMoneyBall");
}

// `text` with its first `from` (after `after`, when given) replaced by `to`.
std::string Replace(std::string text, const std::string& from, const std::string& to, const std::string& after = "")
{
    const std::size_t start = after.empty() ? 0 : text.find(after);
    text.replace(text.find(from, start), from.size(), to);
    return text;
}

// The problems are the complete list expected for the text, in the order the loader gives them.
// None means a clean load.
struct Case {
    const char* what;
    std::string text;
    std::vector<std::string> problems;
};

} // namespace

TEST(ContentShipped, CardsCoverEveryRarityAndEverySkillKindWithOneCarrierEach)
{
    // Loads the real content folder, so this test guards edits to the shipped cards rather than
    // the loader's messages.
    const ContentLoadResult result = ContentLoader::Load(ContentLoader::DefaultDirectory());
    ASSERT_TRUE(result.Ok()) << testing::PrintToString(result.Errors);
    const CardsData& cards = result.Content.Cards;
    ASSERT_GE(cards.Cards.size(), 16u);
    std::set<int> rarities;
    std::set<std::string> pictures;
    // One counter per skill, indexed by skill ID, which relies on the IDs running from 0 without a
    // gap.
    std::vector<int> carriers(cards.Skills.size(), 0);
    for (std::size_t i = 0; i < cards.Cards.size(); ++i) {
        const CardData& card = cards.Cards[i];
        // A card's ID doubles as its place in the list, and the new player's table names cards by
        // that number.
        EXPECT_EQ(card.ID, static_cast<int>(i));
        EXPECT_EQ(card.EffectLevel.size(), 5u) << card.Name;
        // Starts at the second level to compare each with the one before. Equal values pass, only
        // a drop fails. The message counts levels from 1, so index 4 is reported as level 5.
        for (std::size_t level = 1; level < card.EffectLevel.size(); ++level)
            EXPECT_GE(card.EffectLevel[level], card.EffectLevel[level - 1]) << card.Name << " gets worse at level " << level + 1;
        // The insert reports false when an earlier card already uses the picture.
        EXPECT_TRUE(pictures.insert(card.Image).second) << card.Name << " shares its picture";
        rarities.insert(static_cast<int>(card.rarity));
        // SkillOf gives null for a passive card, which then counts for no skill.
        if (const SkillData* skill = cards.SkillOf(card))
            ++carriers[static_cast<std::size_t>(skill->ID)];
    }
    // A set keeps each rarity once, so its size is the number of different rarities among the
    // cards.
    EXPECT_EQ(rarities.size(), 4u);
    std::set<int> kinds;
    for (const SkillData& skill : cards.Skills) {
        // With no carrier the skill could never be fired, and a second carrier is refused by the
        // loader.
        EXPECT_EQ(carriers[static_cast<std::size_t>(skill.ID)], 1) << skill.Name;
        kinds.insert(static_cast<int>(skill.Kind));
        // Summoning skills are held to this too: the lists their file entries leave out are filled
        // with five zeros, so a card level can index any of them.
        for (const std::vector<float>* values : {&skill.CooldownLevel, &skill.DurationLevel, &skill.PrimaryEffectLevel})
            EXPECT_EQ(values->size(), 5u) << skill.Name;
    }
    EXPECT_EQ(kinds.size(), 5u) << "a skill of each kind";
    // The loop below compares each summon's kind with its index, so the count has to be right
    // first.
    ASSERT_EQ(cards.Summons.size(), 3u);
    for (std::size_t k = 0; k < cards.Summons.size(); ++k) {
        // The list must be in the order of the kind's enumerators, whatever each summon holds.
        EXPECT_EQ(static_cast<std::size_t>(cards.Summons[k].kind), k);
        EXPECT_GT(cards.Summons[k].Lives, 0.0f);
        EXPECT_GT(cards.Summons[k].Ball.Speed, 0.0f);
    }
    // A new player's first draws are the table's, each a card that is there.
    ASSERT_FALSE(cards.NewPlayerCardRollTable.empty());
    // The cast turns a negative id into a huge number, so this one comparison checks both ends of
    // the range.
    for (int id : cards.NewPlayerCardRollTable)
        EXPECT_LT(static_cast<std::size_t>(id), cards.Cards.size());
    // Without a slot a player could equip no card at all.
    EXPECT_GE(cards.EquipSlotCount, 1);
}

TEST(ContentLoader, ReadsTheCardsOfASmallFile)
{
    // Reads the good file back and checks where its values end up, while the next test is about
    // what gets refused.
    ContentFolder folder;
    folder.Write("cards.toml", Good());
    const ContentLoadResult result = ContentLoader::Load(folder.Path());
    ASSERT_TRUE(result.Ok()) << testing::PrintToString(result.Errors);
    const CardsData& cards = result.Content.Cards;
    ASSERT_EQ(cards.Cards.size(), 3u);
    // Card 0 leaves the skill key out. It reads as -1 because 0 is a real skill's id, the one card
    // 1 carries.
    EXPECT_EQ(cards.Cards[0].SkillID, -1);
    EXPECT_EQ(cards.Cards[1].SkillID, 0);
    EXPECT_EQ(cards.Cards[2].SkillID, 1);
    // The names in the file become enumerators. An unknown name is a problem of its own, never a
    // silent default.
    EXPECT_EQ(cards.Cards[1].StatEffect.Stat, StatEffect::e_StatType::DamageAll);
    EXPECT_EQ(cards.Cards[1].StatEffect.Calculation, StatEffect::e_Cal::Multiply);
    EXPECT_EQ(cards.Cards[1].rarity, CardData::Rarity::Rare);
    // The floats are compared exactly, so the values must be stored just as the literals round.
    EXPECT_EQ(cards.Cards[1].EffectLevel, (std::vector<float>{0.05f, 0.1f, 0.15f, 0.2f, 0.3f}));
    ASSERT_EQ(cards.Skills.size(), 2u);
    EXPECT_EQ(cards.Skills[0].Kind, SkillData::SkillKind::StatModifier);
    EXPECT_EQ(cards.Skills[0].StatEffect.Stat, StatEffect::e_StatType::SpeedAll);
    EXPECT_EQ(cards.Skills[0].DurationLevel, (std::vector<float>{10, 11, 12, 13, 15}));
    EXPECT_EQ(cards.Skills[1].Kind, SkillData::SkillKind::MeteorBall);
    EXPECT_EQ(cards.Skills[1].descriptionFormat, SkillData::SkillType::Description_Cooldown);
    EXPECT_EQ(cards.Skills[1].DurationLevel, std::vector<float>(5, 0.0f)) << "a summon has no duration, but five entries";
    // The file gives no secondary values for any skill, and the list still has an entry for each
    // of the five levels.
    EXPECT_EQ(cards.Skills[1].SecondaryEffectLevel, std::vector<float>(5, 0.0f));
    EXPECT_EQ(cards.NewPlayerCardRollTable, (std::vector<int>{0, 1}));
    // Summon returns a pointer that is null when the kind isn't there, so the test must stop
    // before the next line dereferences it.
    ASSERT_NE(cards.Summon(SummonData::Kind::BlackHole), nullptr);
    const SummonData& hole = *cards.Summon(SummonData::Kind::BlackHole);
    EXPECT_EQ(hole.Ball.BallName, "Black Hole") << "the kind's name when the file leaves it out";
    // Bits 3 and 7, so 8 + 128 = 136. The file has no key for the mask, so the value comes from
    // the loader and not from the text.
    EXPECT_EQ(hole.Ball.CollisionMask, (1u << 3) | (1u << 7));
    EXPECT_FLOAT_EQ(hole.Lives, 3.0f);
}

TEST(ContentLoader, ChecksCardsToml)
{
    // Replace takes its text by value, so each case starts from this same good file and changes
    // only its own copy.
    const std::string good = Good();
    const Case cases[] = {
        {"a good file", good, {}},
        {"an unknown key", Replace(good, "rarity = \"Rare\"\n", "rarity = \"Rare\"\ncolour = \"red\"\n"),
         {"cards.toml:35:1: card 'C0': unknown key 'colour'"}},
        {"card ids out of order", Replace(good, "id = 1", "id = 3", "[[card]]"),
         {"cards.toml:40:6: card 'C1': id must be 1 (its place in the list, counting from 0), found 3"}},
        {"a level list four long", Replace(good, "levels = [0.05, 0.1, 0.15, 0.2, 0.3]", "levels = [0.05, 0.1, 0.15, 0.2]"),
         {"cards.toml:38:10: card 'C0': levels must have exactly 5 entries, one per card level, found 4"}},
        {"a cooldown list six long", Replace(good, "cooldown = [60, 55, 50, 45, 40]", "cooldown = [60, 55, 50, 45, 40, 35]"),
         {"cards.toml:18:12: skill 'Boost': cooldown must have exactly 5 entries, one per card level, found 6"}},
        {"an unknown stat", Replace(good, "stat = \"DamageAll\"", "stat = \"Luck\""),
         {"cards.toml:36:8: card 'C0': stat must be one of DamageAll, DamagePhysical, DamageElemental, "
          "CriticalStrikeChance, CriticalStrikeDamage, SpeedAll, BallMaxCount, CoinYield, GoldAll, BonusGoldTransfered, "
          "CoinBlockChance, CoinBlockYield, BasicBlockCoinYield, TouchDamage, TouchRadius, IdleIncomeHours, ManaCapacity, "
          "ManaRechargeRate, LevelReward, found 'Luck'"}},
        {"a stat nothing keeps", Replace(good, "stat = \"SpeedAll\"", "stat = \"GoldBlockChance\""),
         {"cards.toml:15:8: skill 'Boost': stat 'GoldBlockChance' is kept by nothing in the game, so a skill of it would do nothing"}},
        {"an unknown calculation", Replace(good, "calculation = \"Multiply\"", "calculation = \"multiply\"", "[[card]]"),
         {"cards.toml:37:15: card 'C0': calculation must be \"Add\" or \"Multiply\", found \"multiply\""}},
        {"a card naming an unknown skill", Replace(good, "skill = 1", "skill = 2"),
         {"cards.toml:22:6: skill 'Rock': no card carries this skill, so no player could ever fire it",
          "cards.toml:58:9: card 'C2': skill 2 does not exist (the file has 2 skills)"}},
        {"a skill carried by two cards", Replace(good, "skill = 1", "skill = 0"),
         {"cards.toml:22:6: skill 'Rock': no card carries this skill, so no player could ever fire it",
          "cards.toml:58:9: card 'C2': skill 0 'Boost' is already carried by card 'C1'"}},
        {"timed values on a summoning skill", Replace(good, "mana_cost = 40", "mana_cost = 40\nduration = [1, 1, 1, 1, 1]"),
         {"cards.toml:29:12: skill 'Rock': duration is only for the timed kinds \"StatModifier\" and \"CriticalStrike\", "
          "not for kind \"MeteorBall\""}},
        {"a critical-strike skill of another stat", Replace(good, "kind = \"StatModifier\"", "kind = \"CriticalStrike\""),
         {"cards.toml:15:8: skill 'Boost': a \"CriticalStrike\" skill boosts CriticalStrikeChance or CriticalStrikeDamage, "
          "found 'SpeedAll'"}},
        {"an unknown picture and icon",
         Replace(Replace(good, "picture = \"edge\"", "picture = \"sword\""), "icon = \"meteor\"", "icon = \"rock\""),
         {"cards.toml:27:8: skill 'Rock': icon must be one of overdrive, keen_eye, meteor, vortex, midas, frenzy, found 'rock'",
          "cards.toml:35:11: card 'C0': picture must be one of edge, hammer, prism, crosshair, shatter, wing, cluster, coins, "
          "crown, chalice, lucky_block, treasure, pickaxe, fist, ripple, hourglass, flask, droplet, comet, vortex, orb, storm, "
          "coin_rush, found 'sword'"}},
        {"a summon kind missing", Replace(good, Summon("BlackHole"), ""),
         {"cards.toml:59:1: no summon of kind \"BlackHole\": there must be one [[summon]] of each kind (MeteorBall, BlackHole, "
          "BlockMoneyBall)"}},
        {"a summon kind twice", Replace(good, "kind = \"BlackHole\"", "kind = \"MeteorBall\""),
         {"cards.toml:59:1: no summon of kind \"BlackHole\": there must be one [[summon]] of each kind (MeteorBall, BlackHole, "
          "BlockMoneyBall)",
          "cards.toml:68:8: summon[1]: a second summon of kind \"MeteorBall\": there is one of each kind"}},
        {"lives, radius and speed out of range",
         Replace(Replace(Replace(good, "lives = 3", "lives = 0"), "area_radius = 1.0", "area_radius = 9"), "speed = 7", "speed = 0"),
         {"cards.toml:61:9: summon 'Meteor': lives must be > 0 and <= 100, found 0",
          "cards.toml:62:15: summon 'Meteor': area_radius must be > 0 and <= 5, found 9",
          "cards.toml:63:9: summon 'Meteor': speed must be > 0 and <= 100, found 0"}},
        {"a new-player draw of a card not there", Replace(good, "new_player_table = [0, 1]", "new_player_table = [0, 3]"),
         {"cards.toml:5:24: cards: new_player_table[1] must be a card id (0 to 2), found 3"}},
        {"a new-player table naming a card six times",
         Replace(good, "new_player_table = [0, 1]", "new_player_table = [1, 1, 1, 0, 1, 1, 1]"),
         {"cards.toml:5:39: cards: new_player_table names card 1 'C1' more than 5 times, the levels it has"}},
        {"negative prices and no slot",
         Replace(Replace(Replace(good, "card_cost = 50", "card_cost = -1"), "equip_slot_cost = 100", "equip_slot_cost = -5"),
                 "equip_slots = 6", "equip_slots = 0"),
         {"cards.toml:2:13: cards: card_cost must be >= 0, found -1", "cards.toml:3:19: cards: equip_slot_cost must be >= 0, found -5",
          "cards.toml:4:15: cards: equip_slots must be in [1, 12], found 0"}},
        {"no card section", Replace(good, c_Section, ""),
         {"cards.toml:1:1: cards: missing required key 'card_cost'", "cards.toml:1:1: cards: missing required key 'equip_slot_cost'",
          "cards.toml:1:1: cards: missing required key 'equip_slots'", "cards.toml:1:1: cards: missing required key 'new_player_table'",
          "cards.toml:1:1: cards: missing required key 'mana_pool'", "cards.toml:1:1: cards: missing required key 'mana_recharge_rate'"}},
    };
    // The trace puts the case's name into a failure, as all cases share the comparison below.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Made anew inside the loop, so one case's file can't reach the next.
        ContentFolder folder;
        folder.Write("cards.toml", c.text);
        EXPECT_EQ(folder.Problems(), c.problems);
    }
}
