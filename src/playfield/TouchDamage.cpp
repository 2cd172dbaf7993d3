#include "playfield/TouchDamage.h"

#include "foundation/Wiring.h"
#include "foundation/ModifierManager.h"
#include "interface/IAudioManager.h"
#include "interface/IUIManager.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Input.h"
#include "platform/ui/UISystem.h"
#include "playfield/Block.h"
#include "playfield/Drone.h"

#include <optional>

using namespace Engine;
using Vantor::Gameplay::Balls::Block;

void TouchDamage::OnEnable() { m_PublishedStats.Publish(*this); }

void TouchDamage::Start()
{
    ModifierManager::CalculateStat(m_TouchDamage);
    ModifierManager::CalculateStat(m_TouchRadius);
}

namespace {
// The first finger on the screen, if any. A finger that came up this frame is still
// reported, in its Ended phase, but it is off the screen: the next touch-down, even in the
// very next frame, strikes again.
std::optional<Touch> FirstFingerDown()
{
    for (int i = 0; i < Input::touchCount(); ++i)
        if (const Touch touch = Input::GetTouch(i); touch.phase != TouchPhase::Ended)
            return touch;
    return std::nullopt;
}
} // namespace

void TouchDamage::Update()
{
    const std::optional<Touch> touch = FirstFingerDown();
    if (!touch) {
        IsTouching = false;
        return;
    }
    if (IsTouching || m_UIManager->IsUIActive)
        return;
    Camera* camera = Camera::main();
    if (camera == nullptr)
        return;
    IsTouching = true;
    // A press on a button or panel over the field belongs to the interface alone; the
    // finger is still counted as down, so sliding it off the element strikes nothing.
    const Vector2 at = touch->position;
    if (UISystem* interface = UISystem::Find(scene()); interface != nullptr && interface->IsPointerOverInterface(at))
        return;
    SpawnDamageToPosition(camera->ScreenToWorldPoint(at));
}

int TouchDamage::SpawnDamageToPosition(Vector3 touchPosition)
{
    const float radius = m_TouchRadius.CalculatedValue;
    const Vector2 at{touchPosition.x, touchPosition.y};
    int struck = 0;
    for (Collider2D* collider : Physics2D::OverlapCircleAll(at, radius, m_CollMask)) {
        GameObject& struckObject = collider->gameObject();
        if (Block* block = struckObject.GetComponent<Block>()) {
            block->BlockHit(m_TouchDamage.CalculatedValue);
            IsBlockHit = true;
            ++struck;
            // Each block struck sounds its own impact, over the others, unless effects are
            // off (the pick is drawn either way, so the switch never changes how the game
            // plays).
            if (!BasicBlockImpact.empty()) {
                const auto pick = static_cast<std::size_t>(Random::Range(0, static_cast<int>(BasicBlockImpact.size())));
                if (m_AudioManager == nullptr || m_AudioManager->EffectsEnabled())
                    m_AudioSource->PlayOneShot(BasicBlockImpact[pick], 1.0f);
            }
        }
        // One object may be both a block and a drone.
        if (Drone* drone = struckObject.GetComponent<Drone>())
            drone->Hit();
    }
    const Vector3 point{touchPosition.x, touchPosition.y, 0.0f};
    if (IsBlockHit) {
        if (m_SplashAnimation) {
            GameObject& splash = scene().Instantiate(m_SplashAnimation, nullptr);
            splash.transform().SetPosition(point);
            splash.transform().SetLocalScale({radius, radius, radius});
        }
        IsBlockHit = false;
    } else if (m_EmptyTouchFX) {
        scene().Instantiate(m_EmptyTouchFX, nullptr).transform().SetPosition(point);
    }
    return struck;
}

void TouchDamage::CheckWiring(Wiring& wiring) const
{
    wiring.Require("TouchDamage", "m_UIManager", m_UIManager);
    wiring.Require("TouchDamage", "m_AudioSource", m_AudioSource);
    wiring.Require("TouchDamage", "m_AudioManager", m_AudioManager);
}
