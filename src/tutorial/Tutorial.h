#pragma once
// The tutorial that leads a new player through its phases. One per scene. Each phase names
// one objective with a target; the objective frame shows its text, a counter where the phase
// has one, and an icon, and numbered hints point at the controls to use. The game's
// operations report progress while their objective is the current one; at the target the
// frame shows "Objective Completed!" and after the phase's delay the next phase begins. Some
// phases unlock screen buttons as they begin or end; after the last one the tutorial is
// completed for good (a popup, one coin-income booster period, the ball-unlock panel).
//
// Lifecycle: after every wake the saved game's loader (PlayerData) reads the phase "T", and the tutorial counts as completed once
// the phase is past the last objective; at start, unless completed, the saved phase begins
// again from its beginning actions. The tutorial's builder wires the managers, the frame,
// the hints and the phases.
#include "content/TutorialStep.h"
#include "platform/Component.h"
#include "platform/Routine.h"
#include "platform/Vector.h"
#include "platform/ui/Sprite.h"
#include "tutorial/ITutorial.h"

#include <map>
#include <string>
#include <vector>

class AchievementManager;
class BoosterManager;
class CardManager;
class DailyRewardManager;
class IUIManager;
class LevelManager;
class ResourceManager;
class StatisticsManager;
struct SpriteData;
namespace Engine {
class GameObject;
class Image;
class TextLabel;
} // namespace Engine
namespace Vantor::Gameplay::Balls {
class BallManager;
}

class Tutorial : public Engine::Component, public ITutorial {
public:
    // TutorialIsCompleted and TutorialPhase: see ITutorial.
    std::vector<const TutorialStep*> TutorialObjectives;

    IUIManager* m_UIManager = nullptr;
    StatisticsManager* m_StatisticsManager = nullptr;
    DailyRewardManager* m_DailyRewardManager = nullptr;
    AchievementManager* m_AchievementManager = nullptr;
    ResourceManager* m_ResourceManager = nullptr;
    LevelManager* m_LevelManager = nullptr;
    Vantor::Gameplay::Balls::BallManager* m_BallManager = nullptr;
    BoosterManager* m_BoosterManager = nullptr;
    CardManager* m_CardManager = nullptr;
    const ::SpriteData* m_SpriteData = nullptr;

    bool TutorialIsReady = false;        // the current phase accepts progress
    bool TutorialObjectiveShown = false; // the frame was scaled into view for this phase
    Engine::GameObject* m_TutorialFrame = nullptr;
    Engine::TextLabel* m_TutorialObjectiveText = nullptr;
    Engine::Image* m_ObjectiveIcon = nullptr;
    std::vector<bool> OnObjectiveStartEventFired; // per phase: its beginning actions ran

    // True if the tutorial is not completed and the current phase asks for `objective`.
    bool CompareTutorialPhase(TutorialStep::e_Objective objective) const override;
    // Reports progress to the current phase (0 shows the phase).
    void TutorialSequence(float currentProgress) override;

    // The progress of the latest report, heard or not (with what the phase found done
    // already as it began).
    float LastReportedProgress = 0.0f;

    // The hint objects by index (pointers at the screen buttons and panels a step asks for).
    std::vector<Engine::GameObject*> ShowTutorialHints;
    // Shows or hides hint `hint`: its object if it has one. The latest request of every
    // hint is kept, so the hints built later start as the screens left them.
    void ShowHint(int hint, bool show) override;
    std::map<int, bool> HintRequests;
    // Hides every hint (each phase transition, and the prestige popup as it opens).
    void HideAllHints();
    // The developer panel's skip: every screen button unlocked, the last phase completed.
    void DebugSkipTutorial();

protected:
    void Start() override;

private:
    void ResizeEvents();
    void PhaseTransition(float delay);
    // The wait of a transition and the step to the next phase.
    Engine::Routine NextPhaseAfter(float delay);
    void TutorialCompleted();
    Engine::Sprite GetSprite(TutorialStep::e_Sprites sprite) const;
    void OnTutorialStepBeginning(TutorialStep::e_Objective objective);
    void OnTutorialStepComplete(TutorialStep::e_Objective objective);

    // What the game already holds towards `objective` (a phase that begins counts what was
    // done before it, so that nothing waits for a deed the player cannot repeat).
    float CurrentProgress(TutorialStep::e_Objective objective) const;
    // The frame's text with the progress and the target of the current phase.
    void ShowCounterText(const TutorialStep& step, float progress);
    void SetFrameText(const std::string& text);
    void SetFrameIcon(const Engine::Sprite& sprite);
    // The frame swings open or shut along its width (at once with reduced motion).
    void ScaleFrame(Engine::Vector3 scale, float delay);
    // The claim button made pressable at the end of the frame, after the daily reward's own
    // start has set it for the day.
    Engine::Routine OpenClaimButton();
    // The trophies button shows once the tutorial has passed the phase that keeps it away.
    void RevealAchievementsButton();

    // The phase past which the trophies button shows.
    static constexpr int c_AchievementsPhase = 6;
};
