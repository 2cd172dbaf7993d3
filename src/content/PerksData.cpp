/*
 * Reads how often perks are offered, then the list of perks, each through ReadPerk. A perk's type
 * is read before its value, because the type decides which values are allowed. The weights are
 * summed along the way to make sure that an offer has something to roll. Problems are reported to
 * the reader, and the perks are kept in file order.
 */
#include "content/PerksData.h"

#include "content/ContentReader.h"
#include "platform/ui/ProceduralArt.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace {
using Type = PerkData::PerkType;

// The types in enumeration order, as perks.toml writes them.
const std::vector<std::string_view>& TypeNames()
{
    // ReadType casts a name's position in this list to the enum, so the order has to match
    // PerkType exactly; a name inserted in the middle would shift every type after it.
    static const std::vector<std::string_view> names = {"SpeedAll",          "DamageAll",
                                                         "MoneyAll",          "BlockMoneyYield",
                                                         "GoldTransferYield", "LevelPassedBonusMoney",
                                                         "MaxBalls",          "CriticalChance"};
    return names;
}

// The perk's type.
void ReadType(ContentReader& reader, PerkData& perk)
{
    const std::string name = reader.Required<std::string>("type");
    const auto& names = TypeNames();
    const auto found = std::find(names.begin(), names.end(), name);
    if (found == names.end()) {
        // When the key is absent, the type keeps its default and no list of choices is reported.
        if (!reader.Has("type"))
            return;
        std::string list;
        for (std::size_t i = 0; i < names.size(); ++i)
            list += (i == 0 ? "" : ", ") + std::string(names[i]);
        reader.Error("type", "type must be one of " + list + ", found '" + name + "'");
        return;
    }
    // "DamageAll" is found at position 1 and becomes the type with value 1.
    perk.perkType = static_cast<Type>(found - names.begin());
}

PerkData ReadPerk(ContentReader& reader, std::size_t index)
{
    PerkData perk;
    perk.PerkID = reader.Required<int>("id", Range::Between(0, 1000));
    if (reader.Has("id") && perk.PerkID != static_cast<int>(index))
        reader.Error("id", "id must be " + std::to_string(index) + " (its place in the list, counting from 0), found " +
                               std::to_string(perk.PerkID));
    // The place in the list wins over the authored id even after a mismatch, so PerkID always
    // equals the index in Perks.
    perk.PerkID = static_cast<int>(index);
    perk.Description = reader.Required<std::string>("description");
    if (reader.Has("description") && perk.Description.empty())
        reader.Error("description", "description must not be empty");
    ReadType(reader, perk);

    // A fraction for the multiplying types; whole balls for MaxBalls.
    if (perk.perkType == Type::MaxBalls) {
        // Read as an int so that a fraction of a ball is not accepted, then stored as a float
        // because every type shares the one field.
        perk.ModifierValue = static_cast<float>(reader.Required<int>("value", Range::Between(1, 10)));
    } else {
        // The lower bound is excluded and the upper one included: 0.05 and 1 pass, 0 does not.
        perk.ModifierValue = reader.Required<float>("value", Range::AboveUpTo(0, 1));
    }

    perk.Icon = reader.Required<std::string>("icon");
    const auto& icons = Engine::ProceduralArt::PerkIconNames();
    if (reader.Has("icon") && std::find(icons.begin(), icons.end(), perk.Icon) == icons.end()) {
        std::string list;
        for (std::size_t i = 0; i < icons.size(); ++i)
            list += (i == 0 ? "" : ", ") + std::string(icons[i]);
        reader.Error("icon", "icon must be one of " + list + ", found '" + perk.Icon + "'");
    }
    // A weight of 0 is allowed for a single perk; Read refuses only a list whose weights add up to
    // 0.
    perk.Weight = reader.Required<float>("weight", Range::Between(0, 1e6));
    reader.RejectUnknownKeys();
    return perk;
}
} // namespace

PerksData PerksData::Read(ContentReader& reader)
{
    PerksData perks;
    ContentReader settings = reader.Table("perks");
    perks.OfferEveryLevels = settings.Required<int>("offer_every_levels", Range::Between(1, 100000));
    settings.RejectUnknownKeys();

    // An offer shows three different perks, so there must be three to roll.
    std::vector<ContentReader> records = reader.Tables("perk", 3);
    float total = 0.0f;
    for (std::size_t i = 0; i < records.size(); ++i) {
        perks.Perks.push_back(ReadPerk(records[i], i));
        total += perks.Perks.back().Weight;
    }
    // An empty list also has a total of 0, but it falls under the minimum of three perks above, so
    // it gets no message about weights.
    if (!records.empty() && total <= 0.0f)
        reader.Error("perk", "every perk's weight is 0: an offer could roll none");
    return perks;
}
