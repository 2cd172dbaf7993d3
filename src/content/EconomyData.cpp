#include "content/EconomyData.h"

#include "content/ContentReader.h"
#include "content/ModuleStatNames.h"

#include <string>
#include <string_view>
#include <vector>

namespace {
const std::vector<std::string_view> c_Calculations = {"Add", "Multiply"};
const std::vector<std::string_view> c_BoosterTypes = {"CoinIncome"};

// One [[booster]]: its id must be its place in the list, as "BD" + id names its saved time.
BoosterData ReadBooster(ContentReader& reader, std::size_t index)
{
    BoosterData booster;
    const std::size_t before = reader.ProblemCount();
    booster.ID = reader.Required<int>("id", Range::AtLeast(0));
    if (reader.ProblemCount() == before && booster.ID != static_cast<int>(index))
        reader.Error("id", "id must be " + std::to_string(index) + " (its place in the list, counting from 0), found " +
                               std::to_string(booster.ID));
    booster.boosterType = static_cast<BoosterData::BoosterType>(reader.Choice("type", c_BoosterTypes));
    booster.Name = reader.Required<std::string>("name");
    booster.Description = reader.Required<std::string>("description");
    const std::string stat = reader.Required<std::string>("stat");
    if (const auto type = ModuleStatNames::Raised(stat))
        booster.StatEffect.Stat = *type;
    else if (reader.Has("stat"))
        reader.Error("stat", "stat must be one of " + ModuleStatNames::List() + ", found '" + stat + "'");
    booster.StatEffect.Calculation = static_cast<StatEffect::e_Cal>(reader.Choice("calculation", c_Calculations));
    booster.StatEffect.Value = reader.Required<float>("value", Range::Between(0, 1000));
    booster.EffectValue = reader.Optional<float>("shown_value", booster.StatEffect.Value, Range::Between(0, 1000));
    booster.BaseDurationMinutes = reader.Required<float>("minutes", Range::Between(1, 24 * 60));
    reader.RejectUnknownKeys();
    return booster;
}
} // namespace

EconomyData EconomyData::Read(ContentReader& reader)
{
    EconomyData economy;
    ContentReader prestige = reader.Table("prestige");
    economy.FragmentsRequirementBase = prestige.Required<float>("fragments_base", Range::Between(1, 1e6));
    economy.FragmentsRequirementModifierPerGold = prestige.Required<float>("fragments_per_gold", Range::Between(0, 1e6));
    economy.IncomeBonusPerPrestigeItem = prestige.Required<int>("income_bonus_percent_per_gold", Range::Between(0, 10000));
    prestige.RejectUnknownKeys();

    // Left out, a new player starts with 10 gems.
    ContentReader player = reader.Table("new_player");
    economy.StartingGems = player.Optional<float>("gems", 10.0f, Range::Between(0, 1e6));
    player.RejectUnknownKeys();

    ContentReader piggy = reader.Table("piggy_bank");
    economy.PiggyBankStartGems = piggy.Required<float>("start_gems", Range::Between(0, 1e6));
    economy.PiggyBankMaxGems = piggy.Required<float>("max_gems", Range::Between(0, 1e6));
    if (economy.PiggyBankMaxGems < economy.PiggyBankStartGems)
        piggy.Error("max_gems", "max_gems must be at least start_gems");
    economy.PiggyBankGemsPerLevel = piggy.Optional<int>("gems_per_level", 3, Range::Between(0, 1000000));
    piggy.RejectUnknownKeys();

    // Left out, the daily reward pays 50 gems and there is no booster to grant.
    ContentReader daily = reader.Table("daily_reward");
    economy.DailyRewardGemValue = daily.Optional<int>("gems", 50, Range::Between(0, 1000000));
    daily.RejectUnknownKeys();

    // The time away: every level number pays income_base coins a minute, from min_minutes
    // away on, up to idle_hours (which bonuses raise). Left out, the shipped pace.
    ContentReader offline = reader.Table("offline_income");
    economy.OfflineIncomeBase = offline.Optional<float>("income_base", economy.OfflineIncomeBase, Range::Between(0, 1e6));
    economy.OfflineMinMinutes =
        offline.Optional<float>("min_minutes", economy.OfflineMinMinutes, Range::Between(1, 7 * 24 * 60));
    economy.OfflineIdleHours = offline.Optional<float>("idle_hours", economy.OfflineIdleHours, Range::Between(0, 7 * 24));
    offline.RejectUnknownKeys();

    // The names of the game at the video network; left out, the shipped ones. A name may
    // not be empty: the network refuses it and no video would ever play.
    ContentReader videos = reader.Table("rewarded_videos");
    auto name = [&videos](const char* key, const std::string& fallback) {
        std::string value = videos.Optional<std::string>(key, fallback);
        if (value.empty()) {
            videos.Error(key, std::string(key) + " may not be empty");
            return fallback;
        }
        return value;
    };
    economy.VideoAndroidGameId = name("android_game_id", economy.VideoAndroidGameId);
    economy.VideoIOsGameId = name("ios_game_id", economy.VideoIOsGameId);
    economy.VideoAndroidAdUnitId = name("android_ad_unit", economy.VideoAndroidAdUnitId);
    economy.VideoIOsAdUnitId = name("ios_ad_unit", economy.VideoIOsAdUnitId);
    economy.VideoTestMode = videos.Optional<bool>("test_mode", economy.VideoTestMode);
    videos.RejectUnknownKeys();

    std::vector<ContentReader> boosters = reader.Tables("booster", 0);
    for (std::size_t i = 0; i < boosters.size(); ++i)
        economy.Boosters.push_back(ReadBooster(boosters[i], i));
    return economy;
}
