/*
 * Builds inactive objects from a blueprint and times their way back to a pool. CreateTemplate and
 * CreateObject both build through BuildInactive; a clone also receives the return callback, which
 * the template lacks. While the object is active, Update adds up time until ReturnToPool
 * deactivates it and runs that callback.
 */
#include "foundation/IPoolableObject.h"

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/ParticleBurst.h"
#include "platform/ui/TextLabel.h"

IPoolableObject* IPoolableObject::CreateTemplate(Engine::Scene& scene, Engine::Template blueprint, Engine::Transform* parent)
{
    IPoolableObject* made = BuildInactive(scene, blueprint, parent);
    // The blueprint is moved only after the build, which still reads it.
    if (made != nullptr)
        made->m_Template = std::move(blueprint);
    return made;
}

void IPoolableObject::InitializePoolableObject(Vantor::Gameplay::Balls::LevelLayout* levelLayout, IUIManager* uiManager)
{
    m_LevelLayout = levelLayout;
    m_UIManager = uiManager;
}

IPoolable* IPoolableObject::CreateObject(ReturnAction onReturn, Engine::Transform* parent)
{
    if (!m_Template)
        return nullptr;
    IPoolableObject* clone = BuildInactive(scene(), m_Template, parent);
    if (clone == nullptr)
        return nullptr;
    clone->m_Template = m_Template;
    clone->m_ReturnToPoolAction = std::move(onReturn);
    return clone;
}

void IPoolableObject::ReturnToPool()
{
    // Deactivated before the callback, so the object is already inactive when its pool lists it as
    // free.
    gameObject().SetActive(false);
    if (m_ReturnToPoolAction)
        m_ReturnToPoolAction(*this);
}

void IPoolableObject::Awake()
{
    if (objectType == ObjectType::ParticleSystem)
        m_ParticleSystem = gameObject().GetComponentInChildren<Engine::ParticleBurst>(true);
    else
        m_Text = gameObject().GetComponentInChildren<Engine::TextLabel>(true);
}

void IPoolableObject::Update()
{
    m_Timer += Engine::Time::deltaTime();
    if (m_Timer > c_ActiveSeconds) {
        // Cleared before the return so that the next use counts from zero. With frames of 0.4 s,
        // the third one reaches 1.2 s and ends the use.
        m_Timer = 0.0f;
        ReturnToPool();
    }
}

IPoolableObject* IPoolableObject::BuildInactive(Engine::Scene& scene, const Engine::Template& blueprint, Engine::Transform* parent)
{
    // Deactivated before its construction ends, so it wakes only when first taken from a pool.
    scene.BeginConstruction();
    Engine::GameObject& root = scene.Instantiate(blueprint, parent);
    root.SetActive(false);
    scene.EndConstruction();
    return root.GetComponent<IPoolableObject>();
}
