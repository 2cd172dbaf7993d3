#include "playfield/LevelManager.h"

Stat* LevelManager::LevelCompletedReward = nullptr;

// Published once the saved level is active (its activation will come first here).
void LevelManager::Start() { LevelCompletedReward = &m_LevelCompletedReward; }

// The stat dies with this object: nothing may reach it between two scenes.
void LevelManager::OnDestroy() { Stat::Withdraw(LevelCompletedReward, m_LevelCompletedReward); }
