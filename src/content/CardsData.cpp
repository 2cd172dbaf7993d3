/*
 * Builds the skills, cards and summons of the card system from one content file and checks them
 * against each other. Skills are read before cards, because a card's skill id is looked up in the
 * finished skill list, and the new player's draws are checked once the cards exist. Mistakes are
 * collected in the readers instead of ending the read, so the functions compare ProblemCount
 * before and after a step to learn whether its value can be used. Refused records keep their place
 * in the lists, which keeps ids and positions equal.
 */
#include "content/CardsData.h"

#include "content/ContentReader.h"
#include "content/ModuleStatNames.h"
#include "platform/ui/ProceduralArt.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace {
using Kind = SkillData::SkillKind;

constexpr std::size_t c_Levels = static_cast<std::size_t>(CardData::c_Levels);
constexpr int c_MaxSlots = 12; // what the card screen has room for

// The position of a name in these lists is cast straight to its enum, so the order must follow the
// enum: "Multiply" gives calculation 1. Reordering a list would change the meaning of the content
// without any message.
const std::vector<std::string_view> c_Calculations = {"Add", "Multiply"};
const std::vector<std::string_view> c_Rarities = {"Uncommon", "Rare", "Epic", "Legendary"};
const std::vector<std::string_view> c_SkillKinds = {"StatModifier", "CriticalStrike", "MeteorBall", "BlackHole", "BlockMoneyBall"};
const std::vector<std::string_view> c_Formats = {"PrimaryDurationCooldown", "Cooldown"};
const std::vector<std::string_view> c_SummonKinds = {"MeteorBall", "BlackHole", "BlockMoneyBall"};
// What a summon is called when its record leaves the name out, by kind.
const std::array<const char*, SummonData::c_KindCount> c_SummonNames = {"Meteor", "Black Hole", "Money Ball"};
// The values only the timed kinds of skill have; a summon would silently ignore them.
const std::array<std::string_view, 4> c_TimedKeys = {"stat", "calculation", "duration", "primary"};

// Decides whether a skill must have the keys of c_TimedKeys or must not have them.
bool IsTimed(Kind kind) { return kind == Kind::StatModifier || kind == Kind::CriticalStrike; }

// Joins the names for a message: "Add" and "Multiply" become "Add, Multiply"; no names give an
// empty text.
std::string Listed(const std::vector<std::string_view>& names)
{
    std::string list;
    for (std::size_t i = 0; i < names.size(); ++i)
        list += (i == 0 ? "" : ", ") + std::string(names[i]);
    return list;
}

// A name of the generated art: `key` must be one of `names`.
std::string ReadArtName(ContentReader& reader, std::string_view key, const std::vector<std::string_view>& names)
{
    // The Has test below keeps a missing key from also being reported as a wrong name.
    std::string name = reader.Required<std::string>(key);
    if (reader.Has(key) && std::find(names.begin(), names.end(), name) == names.end())
        reader.Error(key, std::string(key) + " must be one of " + Listed(names) + ", found '" + name + "'");
    return name;
}

// The name of a record, which then names the record in messages ("card 'Tailwind'").
std::string ReadName(ContentReader& reader, const std::string& what)
{
    // Read first in a record, so that later messages carry the label. A name that is present but
    // empty gets its own message and leaves the label as it was.
    std::string name = reader.Required<std::string>("name");
    if (!name.empty())
        reader.SetLabel(what + " '" + name + "'");
    else if (reader.Has("name"))
        reader.Error("name", "name must not be empty");
    return name;
}

// The id of the record at `index` of its list, which must be that index.
int ReadId(ContentReader& reader, std::size_t index)
{
    const std::size_t before = reader.ProblemCount();
    const int id = reader.Required<int>("id", Range::AtLeast(0));
    // Compared only when the id itself was read without a problem, so one bad id is not reported
    // twice.
    if (reader.ProblemCount() == before && id != static_cast<int>(index))
        reader.Error("id", "id must be " + std::to_string(index) + " (its place in the list, counting from 0), found " +
                               std::to_string(id));
    // The position is returned even when the written id was refused, so a record's ID matches its
    // index in the list whatever the file says.
    return static_cast<int>(index);
}

// The stat and calculation of a card or a timed skill; `what` names the record in the
// refusal of a stat that nothing keeps. Returns the stat's name as written.
std::string ReadEffect(ContentReader& reader, StatEffect& effect, const char* what)
{
    const std::string stat = reader.Required<std::string>("stat");
    // Three outcomes: a stat that can be raised is stored, a known effect type that nothing keeps
    // is refused with that reason, and another name is refused with the list of valid ones. After
    // a refusal effect.Stat keeps the value it came with.
    if (const auto type = ModuleStatNames::Raised(stat))
        effect.Stat = *type;
    else if (reader.Has("stat"))
        reader.Error("stat", ModuleStatNames::IsEffectType(stat)
                                 ? "stat '" + stat + "' is kept by nothing in the game, so " + what + " of it would do nothing"
                                 : "stat must be one of " + ModuleStatNames::List() + ", found '" + stat + "'");
    effect.Calculation = static_cast<StatEffect::e_Cal>(reader.Choice("calculation", c_Calculations));
    return stat;
}

// One value per card level: exactly five entries in `range`.
std::vector<float> ReadLevels(ContentReader& reader, std::string_view key, Range range)
{
    const std::size_t before = reader.ProblemCount();
    std::vector<float> values = reader.List<float>(key, 0, range);
    if (reader.ProblemCount() == before && values.size() != c_Levels)
        reader.Error(key, std::string(key) + " must have exactly " + std::to_string(c_Levels) +
                              " entries, one per card level, found " + std::to_string(values.size()));
    // The result has one entry per level even after an error: three entries are padded with zeros,
    // seven are cut to five. Code that indexes by level can rely on that length.
    values.resize(c_Levels, 0.0f);
    return values;
}

// The kind is read early because it decides which of the later keys are required and which are
// refused.
SkillData ReadSkill(ContentReader& reader, std::size_t index)
{
    SkillData skill;
    skill.Name = ReadName(reader, "skill");
    skill.ID = ReadId(reader, index);
    const std::size_t beforeKind = reader.ProblemCount();
    skill.Kind = static_cast<Kind>(reader.Choice("kind", c_SkillKinds));
    // Remembered here because later reads may add problems of their own, and an unrecognised kind
    // must not be used to choose a branch.
    const bool kindKnown = reader.ProblemCount() == beforeKind;
    skill.SkillDescription = reader.Required<std::string>("description");
    skill.descriptionFormat = static_cast<SkillData::SkillType>(reader.Choice("description_format", c_Formats));
    skill.SkillImage = ReadArtName(reader, "icon", Engine::ProceduralArt::SkillIconNames());
    skill.SkillCooldownImage = skill.SkillImage;
    skill.ManaCost = reader.Required<float>("mana_cost", Range::Between(0, 1e6));
    skill.CooldownLevel = ReadLevels(reader, "cooldown", Range::AboveUpTo(0, 86400));

    if (!kindKnown) {
        for (std::string_view key : c_TimedKeys) // meaningless without a kind: not reported again
            reader.Skip(key);
    } else if (IsTimed(skill.Kind)) {
        const std::size_t beforeStat = reader.ProblemCount();
        const std::string stat = ReadEffect(reader, skill.StatEffect, "a skill");
        using Type = StatEffect::e_StatType;
        // Checked only if the stat and calculation were read without a problem, since a refused
        // stat leaves nothing meaningful to compare.
        if (skill.Kind == Kind::CriticalStrike && reader.ProblemCount() == beforeStat &&
            skill.StatEffect.Stat != Type::CriticalStrikeChance && skill.StatEffect.Stat != Type::CriticalStrikeDamage)
            reader.Error("stat", "a \"CriticalStrike\" skill boosts CriticalStrikeChance or CriticalStrikeDamage, found '" + stat + "'");
        skill.DurationLevel = ReadLevels(reader, "duration", Range::AboveUpTo(0, 3600));
        skill.PrimaryEffectLevel = ReadLevels(reader, "primary", Range::AboveUpTo(0, 1e6));
    } else {
        // The kind was accepted above, so its number is a valid index back into the names.
        const std::string kind(c_SkillKinds[static_cast<std::size_t>(skill.Kind)]);
        for (std::string_view key : c_TimedKeys) {
            if (reader.Has(key))
                reader.Error(key, std::string(key) + " is only for the timed kinds \"StatModifier\" and \"CriticalStrike\", not for kind \"" +
                                      kind + "\"");
            // Skipping marks the key as dealt with; otherwise RejectUnknownKeys would report the
            // same key a second time.
            reader.Skip(key);
        }
    }
    // Timed skills already have full lists here. For the others this fills in zeros, so both lists
    // can be indexed by level for a skill of whatever kind.
    skill.DurationLevel.resize(c_Levels, 0.0f);
    skill.PrimaryEffectLevel.resize(c_Levels, 0.0f);
    // Optional for all kinds, and zero is allowed, unlike the primary effect, which must be above
    // zero.
    skill.SecondaryEffectLevel = reader.Has("secondary") ? ReadLevels(reader, "secondary", Range::Between(0, 1e6))
                                                         : std::vector<float>(c_Levels, 0.0f);
    reader.RejectUnknownKeys();
    return skill;
}

// Who carries each skill so far: skill id -> the card's label.
using Carriers = std::map<int, std::string>;

// Needs the complete skill list, and the same `carriers` for all cards of the file, since that map
// is what reveals two cards claiming one skill.
CardData ReadCard(ContentReader& reader, std::size_t index, const std::vector<SkillData>& skills, Carriers& carriers)
{
    CardData card;
    card.Name = ReadName(reader, "card");
    card.ID = ReadId(reader, index);
    card.Description = reader.Required<std::string>("description");
    card.rarity = static_cast<CardData::Rarity>(reader.Choice("rarity", c_Rarities));
    card.Image = ReadArtName(reader, "picture", Engine::ProceduralArt::CardArtNames());
    ReadEffect(reader, card.StatEffect, "a card");
    card.EffectLevel = ReadLevels(reader, "levels", Range::Between(0, 1e6));
    if (reader.Has("skill")) {
        const std::size_t before = reader.ProblemCount();
        const int skill = reader.Required<int>("skill", Range::AtLeast(0));
        // The range check has ruled out negative ids by now, so the cast to an unsigned index
        // cannot turn one into a huge number.
        if (reader.ProblemCount() == before) {
            if (static_cast<std::size_t>(skill) >= skills.size())
                reader.Error("skill", "skill " + std::to_string(skill) + " does not exist (the file has " +
                                          std::to_string(skills.size()) + (skills.size() == 1 ? " skill)" : " skills)"));
            else if (const auto [at, fresh] = carriers.emplace(skill, reader.Context()); !fresh)
                reader.Error("skill", "skill " + std::to_string(skill) + " '" + skills[static_cast<std::size_t>(skill)].Name +
                                          "' is already carried by " + at->second);
            else
                card.SkillID = skill;
        }
    }
    reader.RejectUnknownKeys();
    return card;
}

// All kinds read the same keys; the kind only sets the stored field and the name used when the
// file gives none.
SummonData ReadSummon(ContentReader& reader, SummonData::Kind kind)
{
    SummonData summon;
    summon.kind = kind;
    const std::size_t k = static_cast<std::size_t>(kind);
    BallData& ball = summon.Ball;
    ball.BallName = reader.Optional<std::string>("name", c_SummonNames[k]);
    reader.SetLabel("summon '" + ball.BallName + "'");
    summon.Lives = reader.Required<float>("lives", Range::AboveUpTo(0, 100));
    summon.AreaRadius = reader.Required<float>("area_radius", Range::AboveUpTo(0, 5));
    ball.Speed = reader.Required<float>("speed", Range::AboveUpTo(0, 100));
    ball.Damage = reader.Required<float>("damage", Range::Between(0, 1e30));
    ball.BallMark = BallData::ReadMark(reader);
    ball.BallColor = reader.Color("color");
    ball.BallTrailColor = BallData::ReadTrail(reader);
    ball.CollisionRadius = reader.Optional<float>("collision_radius", ball.CollisionRadius, Range::AboveUpTo(0, 1));
    // Layers 3 and 7, so the mask is 8 + 128 = 136. It applies when the record has no
    // collision_mask.
    constexpr std::uint32_t c_BlocksWallsAndObstacles = (1u << 3) | (1u << 7);
    ball.CollisionMask = reader.Has("collision_mask") ? BallData::ReadMask(reader) : c_BlocksWallsAndObstacles;
    reader.RejectUnknownKeys();
    return summon;
}

// Summons are stored by kind, not by their order in the file, so the list can be indexed with the
// kind directly.
void ReadSummons(ContentReader& file, CardsData& cards)
{
    cards.Summons.resize(SummonData::c_KindCount);
    std::array<bool, SummonData::c_KindCount> seen{};
    // Set beforehand so that a slot whose summon is absent or refused still carries its own kind.
    for (std::size_t k = 0; k < seen.size(); ++k)
        cards.Summons[k].kind = static_cast<SummonData::Kind>(k);
    std::vector<ContentReader> tables = file.Tables("summon", 0);
    for (ContentReader& table : tables) {
        const std::size_t before = table.ProblemCount();
        const int kind = table.Choice("kind", c_SummonKinds);
        if (table.ProblemCount() != before) {
            // The kind passed here merely supplies a default name, and the result is dropped.
            ReadSummon(table, SummonData::Kind::MeteorBall); // its values are still checked
            continue;
        }
        const std::size_t k = static_cast<std::size_t>(kind);
        if (seen[k]) {
            table.Error("kind", "a second summon of kind \"" + std::string(c_SummonKinds[k]) + "\": there is one of each kind");
            // The first summon of a kind keeps its slot; a repeated one is read for its own
            // mistakes and then dropped.
            ReadSummon(table, static_cast<SummonData::Kind>(kind));
            continue;
        }
        seen[k] = true;
        cards.Summons[k] = ReadSummon(table, static_cast<SummonData::Kind>(kind));
    }
    // Can be judged only after all tables are read. A table with an unrecognised kind marks
    // nothing as seen, so the kind it was meant for is reported here too.
    for (std::size_t k = 0; k < seen.size(); ++k)
        if (!seen[k])
            file.Error("summon", "no summon of kind \"" + std::string(c_SummonKinds[k]) +
                                     "\": there must be one [[summon]] of each kind (MeteorBall, BlackHole, BlockMoneyBall)");
}

// The first draws of a new player: real cards, each named at most as often as it has levels.
void CheckNewPlayerTable(ContentReader& section, const std::vector<int>& table, const std::vector<CardData>& cards)
{
    std::map<int, std::size_t> draws;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const int id = table[i];
        // Ids that match no card are reported and not counted. The table was read with a minimum
        // of 0, so the cast meets no negative id.
        if (static_cast<std::size_t>(id) >= cards.size()) {
            section.Error("new_player_table", i, "new_player_table[" + std::to_string(i) + "] must be a card id (0 to " +
                                                     std::to_string(cards.size() - 1) + "), found " + std::to_string(id));
            continue;
        }
        // Testing for equality reports a card once: with five levels the sixth mention gives the
        // message, and a seventh adds no other.
        if (++draws[id] == c_Levels + 1)
            section.Error("new_player_table", i, "new_player_table names card " + std::to_string(id) + " '" +
                                                     cards[static_cast<std::size_t>(id)].Name + "' more than " +
                                                     std::to_string(c_Levels) + " times, the levels it has");
    }
}

} // namespace

// Reads the [cards] table first, then skills, cards and summons. The reader of [cards] stays in
// use until the draw table has been checked, so those errors are reported against that section.
CardsData CardsData::Read(ContentReader& reader)
{
    CardsData cards;
    ContentReader section = reader.Table("cards");
    cards.CardCost = section.Required<float>("card_cost", Range::AtLeast(0));
    cards.EquipSlotCost = section.Required<float>("equip_slot_cost", Range::AtLeast(0));
    cards.EquipSlotCount = section.Required<int>("equip_slots", Range::Between(1, c_MaxSlots));
    const std::size_t beforeTable = section.ProblemCount();
    std::vector<int> table = section.List<int>("new_player_table", 0, Range::AtLeast(0));
    // Taken right after the list is read, so that problems in the mana values below do not stop
    // the draw table from being checked.
    const bool tableRead = section.ProblemCount() == beforeTable;
    cards.ManaPool = section.Required<float>("mana_pool", Range::AboveUpTo(0, 1e9));
    cards.ManaRechargeRate = section.Required<float>("mana_recharge_rate", Range::Between(0, 1e6));
    section.RejectUnknownKeys();

    std::vector<ContentReader> skills = reader.Tables("skill", 0);
    for (std::size_t i = 0; i < skills.size(); ++i)
        cards.Skills.push_back(ReadSkill(skills[i], i));

    Carriers carriers;
    std::vector<ContentReader> tables = reader.Tables("card", 1);
    for (std::size_t i = 0; i < tables.size(); ++i)
        cards.Cards.push_back(ReadCard(tables[i], i, cards.Skills, carriers));
    // Runs after the last card, when the carriers are complete. A skill claimed twice still counts
    // as carried, but one named only by a card whose skill entry was refused does not.
    for (std::size_t i = 0; i < skills.size(); ++i)
        if (carriers.count(static_cast<int>(i)) == 0)
            skills[i].Error("id", "no card carries this skill, so no player could ever fire it");

    // A draw table that failed to read is neither checked nor stored. One that fails the card
    // check is still stored, with the problems on record.
    if (tableRead) {
        CheckNewPlayerTable(section, table, cards.Cards);
        cards.NewPlayerCardRollTable = std::move(table);
    }
    ReadSummons(reader, cards);
    return cards;
}
