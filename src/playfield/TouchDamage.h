#pragma once
// The tap attack on the play field: every touch-down strikes all blocks within a radius of
// the touched point for a fixed damage, shows a splash where it struck blocks (or a small
// puff where it struck nothing) and plays an impact sound per block struck, each on a voice
// of its own. A held finger strikes once; a finger lifted in one frame and put down in the
// next strikes again (a lifted finger counts as off the screen in the frame it ends in).
// Nothing strikes while an interface layer is active, nor where the finger comes down on an
// interface element (a button, the status bar) over the field. Damage and radius are stats,
// so cards, modules and boosters raise them. One per scene.
//
// Lifecycle: the scene builder sets the mask, the effects, the sound and the base values; in
// its enable phase it publishes the two stats for the ModifierManager, at start it
// calculates both; every frame tick it looks at the touches. A touch also shoots down every
// drone it covers (its mask names the drones' layer); one that covers only drones shows the
// puff of a touch that struck nothing.
#include "foundation/PublishedStat.h"
#include "foundation/Stat.h"
#include "foundation/IWired.h"
#include "foundation/StatPublication.h"
#include "platform/Component.h"
#include "platform/Scene.h"
#include "platform/Vector.h"
#include "platform/audio/AudioClip.h"

#include <cstdint>
#include <vector>

class IAudioManager;
class IUIManager;
namespace Engine {
class AudioSource;
}

class TouchDamage : public Engine::Component, public IWired {
public:
    // The references the scene builder must have set (see Wiring).
    void CheckWiring(Wiring& wiring) const override;

    static constexpr PublishedStat TouchDamageValue{StatEffect::e_StatType::TouchDamage};
    static constexpr PublishedStat TouchRadius{StatEffect::e_StatType::TouchRadius};

    IUIManager* m_UIManager = nullptr;
    std::uint32_t m_CollMask = 0;
    Engine::Template m_SplashAnimation; // at a strike that hit blocks, scaled to the radius
    Engine::Template m_EmptyTouchFX;    // at a strike that hit nothing
    Engine::AudioSource* m_AudioSource = nullptr;
    IAudioManager* m_AudioManager = nullptr;            // the library's clips; says whether effects are on
    std::vector<Engine::AudioClipPtr> BasicBlockImpact; // one is picked per block struck

    bool IsTouching = false;
    bool IsBlockHit = false;

    // Authored base values.
    void SetTouchDamageBase(float value) { m_TouchDamage.BaseValue = value; }
    void SetTouchRadiusBase(float value) { m_TouchRadius.BaseValue = value; }

    // Strikes at a world point, shooting down the drones it covers; returns the number of
    // blocks struck.
    int SpawnDamageToPosition(Engine::Vector3 touchPosition);

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    Stat m_TouchDamage;
    Stat m_TouchRadius;
    StatPublication m_PublishedStats{{TouchDamageValue, &m_TouchDamage}, {TouchRadius, &m_TouchRadius}};
};
