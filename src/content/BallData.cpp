/*
 * Turns the ball records of a content file into BallData values. ReadAll takes the records in file
 * order, reads the id itself and leaves the rest to ReadKind, which calls the trail, mask and mark
 * readers and the check of kind-specific values. Mistakes go to the reader and do not stop the
 * reading, so a returned ball may hold fallback values. Comparing ProblemCount before and after a
 * read tells whether that read failed, and so keeps one mistake from causing follow-up reports.
 */
#include "BallData.h"

#include "content/ContentReader.h"
#include "content/SpriteNames.h"
#include "platform/ui/ProceduralArt.h"

#include <algorithm>

namespace {

constexpr std::size_t c_MinTrailKeys = 2;
constexpr std::size_t c_MaxTrailKeys = 8;

} // namespace

// Builds the gradient from the trail records, whose times must rise strictly. Surplus keys are
// reported once but still read, so mistakes inside them show up too.
Engine::ColorGradient BallData::ReadTrail(ContentReader& reader)
{
    std::vector<Engine::ColorGradient::Key> keys;
    std::vector<ContentReader> tables = reader.Tables("trail", c_MinTrailKeys);
    if (tables.size() > c_MaxTrailKeys)
        reader.Error("trail", "trail must have at most " + std::to_string(c_MaxTrailKeys) + " keys, found " +
                                  std::to_string(tables.size()));
    // Drops to false at the first key out of order, which limits the list to one such report:
    // times 0, 0.5, 0.3, 0.2 are reported at 0.3 only.
    bool ordered = true;
    for (ContentReader& table : tables) {
        const std::size_t before = table.ProblemCount();
        Engine::ColorGradient::Key key;
        key.time = table.Required<float>("time", Range::Between(0, 1));
        key.color = table.Color("color");
        if (ordered && table.ProblemCount() == before && !keys.empty() && key.time <= keys.back().time) {
            table.Error("time", "time must be after the key before it (" + Range::Text(keys.back().time) + "), found " +
                                    Range::Text(key.time));
            ordered = false;
        }
        keys.push_back(key);
        table.RejectUnknownKeys();
    }
    return Engine::ColorGradient(std::move(keys));
}

// Packs the listed layer numbers into one bit each: layers 0 and 3 give 1 | 8 = 9. A list that
// failed to read gives 0.
std::uint32_t BallData::ReadMask(ContentReader& reader)
{
    const std::size_t before = reader.ProblemCount();
    const std::vector<int> layers = reader.List<int>("collision_mask", 1, Range::Between(0, 31));
    std::uint32_t mask = 0;
    // Leaving here keeps a refused layer number away from the shift below, which is undefined for
    // a negative count or one of 32 and up.
    if (reader.ProblemCount() != before)
        return mask;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const std::uint32_t bit = 1u << layers[i];
        // A repeated layer would not change the mask, so it is reported as a mistake: in [3, 3]
        // the entry at index 1 is named.
        if (mask & bit)
            reader.Error("collision_mask", i, "collision_mask lists layer " + std::to_string(layers[i]) + " twice");
        mask |= bit;
    }
    return mask;
}

// Checks the mark against the names the procedural art knows. An unknown one is reported with the
// whole list and replaced by "plain", so the ball does not carry the bad name on.
std::string BallData::ReadMark(ContentReader& reader)
{
    std::string mark = reader.Optional<std::string>("mark", "plain");
    const auto& marks = Engine::ProceduralArt::BallMarks();
    if (std::find(marks.begin(), marks.end(), mark) == marks.end()) {
        std::string known;
        for (std::string_view name : marks)
            known += (known.empty() ? "\"" : ", \"") + std::string(name) + "\"";
        reader.Error("mark", "mark must be one of " + known + ", found \"" + mark + "\"");
        mark = "plain";
    }
    return mark;
}

namespace {

// The values that only some kinds of ball have: each is required for its kind, and a mistake
// for any other (a value that would be silently ignored).
struct KindValue {
    const char* key;
    BallData::BallKind kind;
};
// This table drives only the refusals. A new key also needs its read in the switch of
// ReadKindValues, or it would not be read for its own kind.
constexpr KindValue c_KindValues[] = {
    {"splash_radius", BallData::BallKind::Splash},  {"damage_interval", BallData::BallKind::Void},
    {"pellets", BallData::BallKind::Shotgun},       {"pellet_lives", BallData::BallKind::Shotgun},
    {"pellet_radius", BallData::BallKind::Shotgun},
};

// Refuses the values of other kinds first, then reads those of the ball's own. It needs a kind
// that was read without a problem, as the kind indexes KindNames and picks the case.
void ReadKindValues(ContentReader& reader, BallData& ball)
{
    const std::string kindName(BallData::KindNames()[static_cast<std::size_t>(ball.ballKind)]);
    for (const KindValue& value : c_KindValues) {
        if (value.kind == ball.ballKind || !reader.Has(value.key))
            continue;
        const std::string owner(BallData::KindNames()[static_cast<std::size_t>(value.kind)]);
        reader.Error(value.key, std::string(value.key) + " is only for kind \"" + owner + "\", not for kind \"" + kindName + "\"");
        // Marks the key as dealt with, so that RejectUnknownKeys does not report it a second time.
        reader.Skip(value.key);
    }
    switch (ball.ballKind) {
    case BallData::BallKind::Splash:
        ball.SplashRadius = reader.Required<float>("splash_radius", Range::AboveUpTo(0, 5));
        break;
    case BallData::BallKind::Void:
        ball.DamageInterval = reader.Required<float>("damage_interval", Range::AboveUpTo(0, 60));
        break;
    case BallData::BallKind::Shotgun:
        ball.NumberOfPellets = reader.Required<int>("pellets", Range::Between(1, 20));
        ball.PelletLives = reader.Required<float>("pellet_lives", Range::Above(0));
        ball.PelletRadius = reader.Required<float>("pellet_radius", Range::AboveUpTo(0, 1));
        break;
    // The remaining kinds have no values of their own.
    default: break;
    }
}

// Everything of a kind but its id.
BallData ReadKind(ContentReader& reader)
{
    BallData ball;
    ball.BallName = reader.Required<std::string>("name");
    // From here on problems are labelled with the ball's name; an empty name keeps the label the
    // reader had.
    if (!ball.BallName.empty())
        reader.SetLabel("ball '" + ball.BallName + "'");
    ball.BallDescription = reader.Required<std::string>("description");
    const std::size_t beforeKind = reader.ProblemCount();
    ball.ballKind = static_cast<BallData::BallKind>(reader.Choice("kind", BallData::KindNames()));
    if (reader.ProblemCount() == beforeKind)
        ReadKindValues(reader, ball);
    else
        for (const KindValue& value : c_KindValues) // meaningless without a kind: not reported again
            reader.Skip(value.key);
    ball.BallSprite = reader.Optional<std::string>("sprite", "");
    if (!ball.BallSprite.empty() && !SpriteNames::IsKnown(ball.BallSprite)) {
        std::string known;
        for (std::string_view name : SpriteNames::All())
            known += (known.empty() ? "\"" : ", \"") + std::string(name) + "\"";
        reader.Error("sprite", "sprite must be one of " + known + " or \"\", found \"" + ball.BallSprite + "\"");
        // Cleared after the report, so an unknown sprite name goes no further than this function.
        ball.BallSprite.clear();
    }
    ball.BallMark = BallData::ReadMark(reader);
    ball.BallColor = reader.Color("color");
    ball.BallTrailColor = BallData::ReadTrail(reader);
    ball.CollisionRadius = reader.Optional<float>("collision_radius", ball.CollisionRadius, Range::AboveUpTo(0, 1));
    ball.CollisionMask = BallData::ReadMask(reader);
    // The position in this list is cast to the enum, so its order must match that of DamageType.
    ball.damageType = static_cast<BallData::DamageType>(reader.Choice("damage_type", {"Physical", "Elemental"}));
    ball.Speed = reader.Required<float>("speed", Range::AboveUpTo(0, 100));
    ball.Damage = reader.Required<float>("damage", Range::Above(0));
    ball.SpeedUpgradeValue = reader.Required<float>("speed_upgrade", Range::Between(0, 100));
    ball.DamageUpgradeValue = reader.Required<float>("damage_upgrade", Range::AtLeast(0));
    ball.BallCost = reader.Required<float>("cost", Range::Above(0));
    ball.SpeedUpgradeCost = reader.Required<float>("speed_upgrade_cost", Range::Above(0));
    ball.DamageUpgradeCost = reader.Required<float>("damage_upgrade_cost", Range::Above(0));
    return ball;
}

} // namespace

// A name's position is its BallKind value: ReadKind casts the chosen index to the enum and
// ReadKindValues indexes back with it. A new kind must take the same place in both.
const std::vector<std::string_view>& BallData::KindNames()
{
    static const std::vector<std::string_view> names = {"Basic",  "Fire", "Frost", "Money",
                                                        "Splash", "Static", "Void", "Shotgun"};
    return names;
}

// Reads every record, even beyond the limit or after a mistake, and keeps each in the list, so
// later ids can be checked against all earlier ones.
std::vector<BallData> BallData::ReadAll(ContentReader& file)
{
    std::vector<BallData> balls;
    std::vector<ContentReader> tables = file.Tables("ball", 1);
    if (tables.size() > static_cast<std::size_t>(c_MaxKinds))
        file.Error("ball", "at most " + std::to_string(c_MaxKinds) + " kinds of ball, found " + std::to_string(tables.size()));
    for (std::size_t i = 0; i < tables.size(); ++i) {
        ContentReader& table = tables[i];
        const std::size_t before = table.ProblemCount();
        const int id = table.Required<int>("id", Range::AtLeast(0));
        const bool idRead = table.ProblemCount() == before;
        BallData ball = ReadKind(table);
        // Valid ids start at 0, so -1 cannot match one in the search below.
        ball.BallID = idRead ? id : -1; // a bad id is reported once, never again as a duplicate
        if (idRead) {
            const int expected = static_cast<int>(i);
            // Points into balls, so it may be used only until the push_back below, which can move
            // the elements.
            const BallData* owner = nullptr;
            for (const BallData& earlier : balls)
                if (earlier.BallID == ball.BallID)
                    owner = &earlier;
            // Duplicates are tested first, so a record gets one message about its id. Ids 0, 1, 1
            // report the third as already used; ids 0, 2 report that the second must be 1.
            if (owner != nullptr)
                table.Error("id", "id " + std::to_string(ball.BallID) + " is already used by ball '" + owner->BallName + "'");
            else if (ball.BallID != expected)
                table.Error("id", "id must be " + std::to_string(expected) + " (its place in the list, counting from 0), found " +
                                      std::to_string(ball.BallID));
        }
        table.RejectUnknownKeys();
        balls.push_back(std::move(ball));
    }
    return balls;
}
