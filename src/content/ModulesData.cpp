/*
 * Reads the coin modules by tier and the gem modules as one list, with ReadModule handling the
 * keys both kinds share. Problems are reported to the reader and reading goes on, so one pass can
 * report several, and a record with a problem still lands in the result. The two kinds treat ids
 * differently: a coin module's id has to be unique over all tiers, while a gem module's id has to
 * equal its place in the list.
 */
#include "content/ModuleData.h"

#include "content/ContentReader.h"
#include "content/ModuleStatNames.h"
#include "platform/ui/ProceduralArt.h"

#include <algorithm>
#include <map>
#include <string>

namespace {
// The size of the module manager's table of coin module levels: ten tiers x 5 + 5.
constexpr int c_CoinModuleIdLimit = ModuleOrderData::c_TierCount * 5 + 5;

// The keys a coin module and a gem module share; ids run from 0 to below `idLimit`. Once
// named, the record is "`label` 'name'" in messages.
void ReadModule(ContentReader& reader, const std::string& label, ModuleData& module, int idLimit)
{
    // `idLimit` is exclusive and the range inclusive: the coin limit of 10 * 5 + 5 = 55 allows ids
    // 0 to 54.
    module.ID = reader.Required<int>("id", Range::Between(0, idLimit - 1));
    module.Name = reader.Required<std::string>("name");
    // The label is set as soon as the name is known, so that messages about the keys below carry
    // it. The Has test keeps this message for a name that is present but empty.
    if (!module.Name.empty())
        reader.SetLabel(label + " '" + module.Name + "'");
    else if (reader.Has("name"))
        reader.Error("name", "name must not be empty");
    module.Description = reader.Required<std::string>("description");

    const std::string stat = reader.Required<std::string>("stat");
    // There are three outcomes: a stat that something publishes is taken, a known effect type that
    // nothing publishes is refused with its own message, and any other name gets the list of
    // choices. If the key is absent, nothing more is reported here and the stat keeps its default.
    if (const auto type = ModuleStatNames::Raised(stat))
        module.StatEffect.Stat = *type;
    else if (reader.Has("stat"))
        reader.Error("stat", ModuleStatNames::IsEffectType(stat)
                                 ? "stat '" + stat + "' is kept by nothing in the game, so a module of it would buy nothing"
                                 : "stat must be one of " + ModuleStatNames::List() + ", found '" + stat + "'");
    // The position of the chosen word is cast straight to e_Cal, so the words have to stay in the
    // order of that enum's values.
    module.StatEffect.Calculation = static_cast<StatEffect::e_Cal>(reader.Choice("calculation", {"add", "multiply"}));
    // The step goes into BaseEffectValue and not into the effect's Value, which the module works
    // out later from step and level.
    module.BaseEffectValue = reader.Required<float>("step", Range::AboveUpTo(0, 1e6));
    module.MaxLVL = reader.Required<int>("max_level", Range::Between(1, 1000));
    module.BaseCost = reader.Required<float>("base_cost", Range::AboveUpTo(0, 1e30));

    module.Sprite = reader.Required<std::string>("picture");
    const auto& pictures = Engine::ProceduralArt::ModuleIconNames();
    if (reader.Has("picture") && std::find(pictures.begin(), pictures.end(), module.Sprite) == pictures.end()) {
        std::string list;
        for (std::size_t i = 0; i < pictures.size(); ++i)
            list += (i == 0 ? "" : ", ") + std::string(pictures[i]);
        reader.Error("picture", "picture must be one of " + list + ", found '" + module.Sprite + "'");
    }
    reader.RejectUnknownKeys();
}

void ReadCoinModules(ContentReader& file, ModulesData& modules)
{
    ContentReader coin = file.Table("coin_modules");
    modules.ModuleCostModifier = coin.Required<float>("cost_growth", Range::Between(0, 10));
    modules.CoinModuleUpgradesCount = coin.Optional<int>("starting_upgrade_count", 0, Range::Between(0, 1000000));
    coin.RejectUnknownKeys();

    ModuleOrderData& order = modules.ModuleOrderData;
    std::vector<ContentReader> tiers = file.Tables("tier", 0);
    // A wrong count is reported, but reading goes on within both limits. With 12 tiers the last
    // two are not read; with 8 the last two keep a multiplier of 0 and no modules.
    if (tiers.size() != ModuleOrderData::c_TierCount)
        file.Error("tier", "exactly " + std::to_string(ModuleOrderData::c_TierCount) + " tiers, found " +
                               std::to_string(tiers.size()));
    // Declared outside the tier loop so that ids are compared across tiers: id 7 in the first tier
    // and again in the fourth is a clash.
    std::map<int, std::string> usedBy; // module id -> where it was first used
    for (std::size_t t = 0; t < tiers.size() && t < ModuleOrderData::c_TierCount; ++t) {
        ContentReader& tier = tiers[t];
        order.CostTiers[t] = tier.Required<float>("cost_scale", Range::AboveUpTo(0, 1e30));
        order.TierUpgradeRequirements[t] = tier.Required<int>("upgrades_to_unlock", Range::Between(0, 1000000));
        std::vector<ContentReader> slots = tier.Tables("module", 0);
        if (slots.size() != ModuleOrderData::c_ModulesPerTier)
            tier.Error("module", "exactly " + std::to_string(ModuleOrderData::c_ModulesPerTier) +
                                     " modules a tier, found " + std::to_string(slots.size()));
        // The slots are not cut off at four: a fifth module is reported by the count above, yet
        // still read and added to the tier.
        for (std::size_t j = 0; j < slots.size(); ++j) {
            ContentReader& slot = slots[j];
            ModuleData module;
            const std::size_t before = slot.ProblemCount();
            ReadModule(slot, "module[" + std::to_string(j) + "]", module, c_CoinModuleIdLimit);
            // Only a module that was read without a problem claims its id or is compared with the
            // others. An id that failed its range check therefore never causes a second message
            // about a clash.
            if (slot.Has("id") && slot.ProblemCount() == before) {
                const auto [at, fresh] = usedBy.emplace(module.ID, slot.Context());
                if (!fresh)
                    slot.Error("id", "id " + std::to_string(module.ID) + " is already used by " + at->second);
            }
            order.Tiers[t].push_back(std::move(module));
        }
        tier.RejectUnknownKeys();
    }
}

void ReadGemModules(ContentReader& file, ModulesData& modules)
{
    ContentReader gems = file.Table("gem_modules");
    modules.ModulePremiumCostModifier = gems.Required<float>("cost_growth", Range::Between(0, 10));
    gems.RejectUnknownKeys();
    std::vector<ContentReader> slots = file.Tables("gem_module", 1);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        ModulePremiumData module;
        ReadModule(slots[i], "gem_module[" + std::to_string(i) + "]", module, 1000);
        // The third entry must carry id 2, for example. Tying the id to the place also rules out
        // duplicates, so no map of used ids is needed as for the coin modules.
        if (slots[i].Has("id") && module.ID != static_cast<int>(i))
            slots[i].Error("id", "id must be " + std::to_string(i) + " (its place in the list, counting from 0), found " +
                                     std::to_string(module.ID));
        modules.ModulePremiumOrderData.ModulePremiumData.push_back(std::move(module));
    }
}
} // namespace

ModulesData ModulesData::Read(ContentReader& reader)
{
    ModulesData modules;
    ReadCoinModules(reader, modules);
    // Reads from the same file as the call before it. Neither call sets LowestCoinModulePrice, so
    // it keeps its default of 1e18.
    ReadGemModules(reader, modules);
    return modules;
}
