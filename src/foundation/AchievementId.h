#pragma once
// The achievements by number: every report to an achievement names it here. The number is
// the achievement's index in every list of the achievement manager and the id in its saved
// keys ("AA" + id), so the values never change.
enum class AchievementId : int {
    BlocksDestroyed = 0,   // a block of the level's layout destroyed
    LevelsCompleted = 1,
    CoinsEarned = 2,       // the coins added, after their bonuses when these apply
    CardDraws = 3,         // a draw that raises a card's level
    BallsSummoned = 4,     // a ball added to a kind's spawn count
    BallKindsUnlocked = 5,
    CoinsSpent = 6,
    Prestiges = 7,
    BallUpgrades = 8,      // one per speed or damage upgrade
    SkillsFired = 9,
    Unassigned = 10,       // nothing reports to it; it stays at its first target
    DronesAndPerks = 11,   // a drone shot down, a perk picked
    GemsSpent = 12,
    ModuleUpgrades = 13,   // coin and gem modules
};

// How many achievements there are: one past the last number.
inline constexpr int c_AchievementIdCount = static_cast<int>(AchievementId::ModuleUpgrades) + 1;
