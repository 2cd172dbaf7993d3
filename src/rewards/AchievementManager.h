#pragma once
// The achievements: one counter per achievement number (0..13), fed by the operations of
// the game, each with a ladder of targets. When a counter reaches its target the row turns
// claimable and the completion banner celebrates it once per level; claiming pays gems and
// achievement points, takes the target off the counter and moves to the next target. One
// per scene.
//
// Lifecycle: after every wake the saved game's loader (PlayerData) reads the saved counters, levels, banner flags and points ("AA",
// "AL", "AC" + id, "AP"); at start the achievements button shows once the tutorial has passed
// phase 6 (the tutorial shows it too when it passes that phase later); every report adds to
// one counter, saves it at once and refreshes its row; a claim saves everything it changes.
#include "foundation/AchievementId.h"
#include "foundation/IWired.h"
#include "platform/Component.h"
#include "rewards/IAchievementManager.h"

#include <vector>

class Achievement;
class IAudioManager;
class IUIManager;
class ITutorial;
class ResourceManager;
namespace Engine {
class GameObject;
}

class AchievementManager : public Engine::Component, public IAchievementManager, public IWired {
public:
    static constexpr int c_AchievementCount = c_AchievementIdCount;

    void CheckWiring(Wiring& wiring) const override;

    ResourceManager* m_ResourceManager = nullptr;
    ITutorial* m_Tutorial = nullptr;
    IUIManager* m_UIManager = nullptr;
    IAudioManager* m_AudioManager = nullptr;
    // The rows, entry i for achievement i (the achievements screen's builder fills them; a
    // scene without the screen has none and only keeps the counters).
    std::vector<Achievement*> Achievements;
    // Everything reported to each achievement since its last claim.
    std::vector<float> AchievementAttributes = std::vector<float>(c_AchievementCount, 0.0f);
    std::vector<int> AchievementLevels = std::vector<int>(c_AchievementCount, 0);
    std::vector<bool> AchievementCelebrationIsReady = std::vector<bool>(c_AchievementCount, true);
    float AchievementGemReward = 0.0f;
    int AchievementPointsReward = 0;
    int AchievementPoints = 0;
    Engine::GameObject* AchievementsButton = nullptr;
    Engine::GameObject* AchievementNotification = nullptr;

    // Adds `value` to the counter of achievement `id`, saves it and refreshes its row; an
    // unknown id changes nothing.
    void UpdateAchievement(int id, float value) override;
    void UpdateAchievement(AchievementId id, float value) { UpdateAchievement(static_cast<int>(id), value); }
    // Pays the claim of achievement `id` and moves it to its next target; nothing while its
    // level is not claimable.
    void AchievementClaimed(int id);
    // Whether the counter of achievement `id` covers the target of its current level.
    bool IsClaimable(int id) const;
    // The row of achievement `id`; none for an unknown id or a scene without the rows.
    Achievement* Row(int id) const;
    // Reorders the rows: claimable first, then by progress, completed ones at the top.
    void SortAchievements();

protected:
    void Start() override;
};
