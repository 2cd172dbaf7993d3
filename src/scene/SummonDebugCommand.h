#pragma once
// The developer operation "DebugSummon KIND [X Y]" of development builds: releases a
// summoned ball of the kind (MeteorBall, BlackHole or BlockMoneyBall) as its skill does,
// cloned from the template the game builds for the shipped record, under the play field at
// the roster's spawn point (or at world point X Y) with a random heading, handed the
// managers and its own stats. It lets a script show and test the summons without the card
// and the skill that release them.
//
// Lifecycle: added to the play field by the scene's builder; registers the operation at
// its awakening in a development build and withdraws it when it is destroyed.
#include "content/CardsData.h"
#include "platform/Component.h"
#include "platform/DevCommandTable.h"
#include "platform/Scene.h"

#include <array>

class IAudioManager;
class IUIManager;
class ResourceManager;
namespace Vantor::Gameplay::Balls {
class BallManager;
}

class SummonDebugCommand : public Engine::Component {
public:
    static constexpr const char* c_Name = "DebugSummon";

    // Wired by the builder; the templates of kinds the content lacks stay empty.
    std::array<Engine::Template, SummonData::c_KindCount> m_Summons;
    Vantor::Gameplay::Balls::BallManager* m_BallManager = nullptr;
    ResourceManager* m_ResourceManager = nullptr;
    IUIManager* m_UIManager = nullptr;

    static void AddTo(Engine::GameObject& playField, const CardsData& cards, IAudioManager* audio,
                      Vantor::Gameplay::Balls::BallManager& balls, ResourceManager& resources, IUIManager& ui);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::DevCommandResult Summon(const std::vector<std::string>& args);
    bool m_Registered = false;
};
