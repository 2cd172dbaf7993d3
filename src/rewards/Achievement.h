#pragma once
// One row of the achievements screen: the description with the current target, the progress
// bar with "progress / target", the claim reward, the claim button while the level is
// claimable and the completed mark once every level is claimed. One per achievement.
//
// Lifecycle: built by the achievements screen's builder with its record and labels; at start
// it refreshes itself from the manager's counter (which may show the completion banner for a
// level that became claimable before); the manager refreshes it after every report and claim.
#include "foundation/IWired.h"
#include "platform/Component.h"
#include "platform/Vector.h"
#include "platform/ui/Sprite.h"

struct AchievementData;
class AchievementManager;
class IUIManager;
namespace Engine {
class GameObject;
class Image;
class ProgressBar;
class TextLabel;
} // namespace Engine

class Achievement : public Engine::Component, public IWired {
public:
    void CheckWiring(Wiring& wiring) const override;

    const ::AchievementData* AchievementData = nullptr;
    AchievementManager* m_AchievementManager = nullptr;
    IUIManager* m_UIManager = nullptr;
    int Level = 0;                 // the achievement's level at the last refresh
    float CompletionValue = 0.0f;  // the bar's value at the last refresh (0..1), for sorting
    Engine::TextLabel* m_Description = nullptr;
    Engine::TextLabel* m_ObjectiveValue = nullptr;
    Engine::TextLabel* m_GemValue = nullptr;
    Engine::TextLabel* m_PointsValue = nullptr;
    Engine::ProgressBar* m_Slider = nullptr;
    Engine::GameObject* m_ClaimButton = nullptr;
    Engine::GameObject* m_ObjectiveCompleted = nullptr;
    Engine::Image* m_Frame = nullptr;
    Engine::Sprite m_InProgressSprite;
    Engine::Sprite m_ReadyToClaimSprite;
    // The frame's tint in the two states, so that a claimable row stands out even where the
    // two sprites are alike.
    Engine::Color m_InProgressColor{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color m_ReadyToClaimColor{1.0f, 1.0f, 1.0f, 1.0f};

    // Refreshes the row for the counter `currentProgress`.
    void UpdateAchievement(float currentProgress);
    // The claim button's action.
    void ClaimButton();

protected:
    void Start() override;

private:
    void ReadyToClaim(bool status);
};
