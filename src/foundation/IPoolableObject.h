#pragma once
// The game's generic pooled effect (a block's explosion, a floating number): a clone of a
// template kept by an ObjectPool. At its first activation it finds its particle effect or
// its text label, by objectType; while active it counts its time and, on the first frame
// after more than a second, deactivates and returns itself to its pool.
#include "foundation/IPoolable.h"
#include "platform/Component.h"
#include "platform/Scene.h"

namespace Engine {
class ParticleBurst;
class TextLabel;
} // namespace Engine

namespace Vantor::Gameplay::Balls {
class LevelLayout;
}
class IUIManager;

class IPoolableObject : public Engine::Component, public IPoolable {
public:
    enum class ObjectType : int { ParticleSystem = 0, FloatingText = 1 };

    ObjectType objectType = ObjectType::ParticleSystem; // authored

    // Builds, from `blueprint`, the inactive object that a pool clones. The blueprint must put
    // an IPoolableObject on the root it returns; it also builds every clone.
    static IPoolableObject* CreateTemplate(Engine::Scene& scene, Engine::Template blueprint, Engine::Transform* parent = nullptr);

    // Given at each use, by whoever takes the object from its pool.
    void InitializePoolableObject(Vantor::Gameplay::Balls::LevelLayout* levelLayout, IUIManager* uiManager);

    IPoolable* CreateObject(ReturnAction onReturn, Engine::Transform* parent) override;
    void ReturnToPool() override;

    Engine::ParticleBurst* particleSystem() const { return m_ParticleSystem; }
    Engine::TextLabel* text() const { return m_Text; }

protected:
    void Awake() override;
    void Update() override;

private:
    static constexpr float c_ActiveSeconds = 1.0f;

    static IPoolableObject* BuildInactive(Engine::Scene& scene, const Engine::Template& blueprint, Engine::Transform* parent);

    Engine::Template m_Template;
    Vantor::Gameplay::Balls::LevelLayout* m_LevelLayout = nullptr;
    IUIManager* m_UIManager = nullptr;
    float m_Timer = 0.0f;
    Engine::ParticleBurst* m_ParticleSystem = nullptr;
    Engine::TextLabel* m_Text = nullptr;
    ReturnAction m_ReturnToPoolAction;
};
