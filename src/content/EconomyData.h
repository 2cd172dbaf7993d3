#pragma once
// The economy's tuning as authored in content/economy.toml: how many completed levels fill
// the prestige fragment bar and how much longer each gold makes it, how much each gold
// raises every coin gain, the gems of a new player, the piggy bank's starting amount, cap
// and gems per completed level, the daily reward's gems, the timed boosters, what the time
// away pays and the game's names at the rewarded-video network. Read once at start.
#include "content/BoosterData.h"

#include <string>
#include <vector>

class ContentReader;

struct EconomyData {
    float FragmentsRequirementBase = 10.0f;            // levels that fill the first bar
    float FragmentsRequirementModifierPerGold = 2.0f;  // levels added to the bar per gold owned
    int IncomeBonusPerPrestigeItem = 10;               // percent of coin income per gold owned
    float StartingGems = 10.0f;                        // what a new player starts with
    float PiggyBankStartGems = 0.0f;                   // held by the bank on top of its balance
    float PiggyBankMaxGems = 0.0f;                     // the total at which the bank is full
    int PiggyBankGemsPerLevel = 3;                     // added by each completed level
    int DailyRewardGemValue = 50;                      // gems of the daily reward
    std::vector<BoosterData> Boosters;                 // ids 0, 1, ... in order
    float OfflineIncomeBase = 50.0f;                   // coins per minute away per level number
    float OfflineMinMinutes = 5.0f;                    // the shortest absence that pays
    float OfflineIdleHours = 2.0f;                     // the counted absence's cap (before bonuses)
    // The game's identifiers and rewarded ad units at the video network, per platform, and
    // whether it asks for test ads.
    std::string VideoAndroidGameId = "5316000";
    std::string VideoIOsGameId = "5316001";
    std::string VideoAndroidAdUnitId = "Rewarded_Android";
    std::string VideoIOsAdUnitId = "Rewarded_iOS";
    bool VideoTestMode = true;

    static EconomyData Read(ContentReader& reader);
};
