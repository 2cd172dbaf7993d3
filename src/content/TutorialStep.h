#pragma once
// One phase of the tutorial, authored: what it asks for, the target amount, its text and
// icon, and the wait before the next phase. Read-only content shared by the tutorial.
#include <cstdint>
#include <string>
#include <vector>

struct TutorialStep {
    enum class e_Objective : std::int32_t {
        None = 0,
        DestroyBlocks = 1,
        EarnCoins = 2,
        SummonBall = 3,
        ClaimDailyReward = 4,
        DiscoverItem = 5,
        EquipItem = 6,
        ReachLevel = 7,
        SpendCoins = 8,
        DiscoverBall = 9,
        PurchaseBall = 10,
        CompleteLevel = 11,
        SummonBall_I = 12,
    };

    enum class e_Sprites : std::int32_t {
        Coin = 0,
        Gem = 1,
        Star = 2,
        Ball = 3,
        Block = 4,
        CriticalStrike = 5,
        Info = 6,
        Level = 7,
        TransparentImage = 8,
        Inventory = 9,
        FirstBallUnlock = 10,
    };

    float Requirement = 0.0f;    // the phase is done when a reported progress reaches this
    float NextPhaseDelay = 0.0f; // seconds between completion and the next phase
    std::string ObjectiveText;
    bool HasCounter = false;
    e_Objective Objective = e_Objective::None;
    e_Sprites Sprites = e_Sprites::TransparentImage;
    std::vector<int> Hints; // the hints shown as the phase begins (indices of the hint list)
};
