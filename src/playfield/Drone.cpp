/*
 * Flies a drone along its own up direction and pays out its cargo when it is hit. InitializeDrone
 * must run first, because the gem and coin payments use the resource manager unchecked, whereas
 * the interface, achievement and audio managers may be null. Hit then picks one payout by cargo,
 * reports the achievement, plays the sound and destroys the object.
 */
#include "playfield/Drone.h"

#include "economy/ResourceManager.h"
#include "foundation/AchievementId.h"
#include "interface/IAudioManager.h"
#include "interface/IUIManager.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/physics/Rigidbody2D.h"
#include "playfield/EventManager.h"
#include "rewards/IAchievementManager.h"


using namespace Engine;

void Drone::InitializeDrone(ResourceManager* resourceManager, IUIManager* uiManager, IAchievementManager* achievementManager,
                            IAudioManager* audioManager, EventManager* eventManager, int cargo, float amount)
{
    m_ResourceManager = resourceManager;
    m_UIManager = uiManager;
    m_AchievementManager = achievementManager;
    m_AudioManager = audioManager;
    m_EventManager = eventManager;
    Type = cargo;
    Value = amount;
    // Shows just the icon whose index equals the cargo; a cargo beyond the icons hides them all.
    for (std::size_t kind = 0; kind < m_CargoIcons.size(); ++kind)
        if (m_CargoIcons[kind] != nullptr)
            m_CargoIcons[kind]->SetActive(static_cast<int>(kind) == cargo);
}

void Drone::FixedUpdate()
{
    if (m_RB == nullptr)
        return;
    const Vector3 up = transform().up();
    // Set again at each physics step, so a turned drone changes course at once. Facing straight up
    // at Speed 3 it moves at (0, 3).
    m_RB->SetVelocity(Vector2{up.x, up.y} * Speed);
}

void Drone::Hit()
{
    if (m_IsShotDown || gameObject().IsDestroyed())
        return;
    // Marked before paying, so a second hit on the same drone pays nothing.
    m_IsShotDown = true;
    switch (Type) {
    case Transmute: StartTransmute(); break;
    case Gems: PayGems(); break;
    // Any cargo other than Transmute or Gems pays coins.
    default: PayCoins(); break;
    }
    if (m_AchievementManager != nullptr)
        m_AchievementManager->UpdateAchievement(AchievementId::DronesAndPerks, 1.0f);
    if (m_AudioManager != nullptr && m_AudioManager->AudioLibrary.DroneHit)
        m_AudioManager->PlaySound(m_AudioManager->AudioLibrary.DroneHit, 0.5f);
    // Comes last, as the payouts still read this object's position.
    gameObject().Destroy();
}

void Drone::PayGems()
{
    m_ResourceManager->AddGems(Value, false);
    if (m_UIManager != nullptr)
        m_UIManager->SpawnFloatingText(m_UIManager->formatter().General(Value), &transform(), FloatingTextStyle::e_Style::DroneGems);
    LeaveBehind(m_ExplosionGems);
}

void Drone::PayCoins()
{
    m_ResourceManager->AddMoney(Value, true);
    // Shows the amount CalculateCoinGain derives from Value, not Value itself as the gem text
    // does.
    if (m_UIManager != nullptr)
        m_UIManager->SpawnFloatingText(m_UIManager->FormatNumber(m_ResourceManager->CalculateCoinGain(Value), false, 2),
                                       &transform(), FloatingTextStyle::e_Style::DroneCoins);
    LeaveBehind(m_ExplosionCoins);
}

void Drone::StartTransmute()
{
    // Without a wave template nothing is spawned, yet the drone still counts as shot down.
    if (!m_Transmute)
        return;
    const Vector3 at = transform().position();
    Transform* parent = m_EventManager != nullptr ? m_EventManager->TransmuteParentObject : nullptr;
    GameObject& wave = scene().Instantiate(m_Transmute, parent);
    wave.transform().SetPosition({at.x, at.y, 0.0f});
}

void Drone::LeaveBehind(const Template& effect)
{
    if (!effect)
        return;
    const Vector3 at = transform().position();
    // Given no parent, so the effect outlives the drone that is about to be destroyed.
    scene().Instantiate(effect, {at.x, at.y, 0.0f}, 0.0f, nullptr);
}
