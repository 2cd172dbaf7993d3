#pragma once
// The moment of a level-up: a band with "Level N" and a glow behind it sweeps in across the
// play field from the left, holds a moment and sweeps out to the right, fading, with the
// level-up chime. With reduced motion it only fades in and out where it stands. Only seen:
// it changes nothing in the game and takes no presses.
//
// Lifecycle: built inactive by the interface builder over the play field (under the screens
// and popups); the interface manager shows it when the level manager reports a level-up; it
// switches itself off when its moment is over. A level-up during one starts it again.
#include "platform/Component.h"
#include "platform/Scene.h"
#include "platform/audio/AudioClip.h"

namespace Engine {
class GroupFade;
class TextLabel;
class Transform;
} // namespace Engine
class IAudioManager;

class LevelUpBanner : public Engine::Component {
public:
    // Seconds of the moment: in, hold, out.
    static constexpr float c_In = 0.35f;
    static constexpr float c_Hold = 0.9f;
    static constexpr float c_Out = 0.35f;

    Engine::GroupFade* m_Fade = nullptr;
    Engine::TextLabel* m_Text = nullptr;
    Engine::Transform* m_Glow = nullptr;
    IAudioManager* m_AudioManager = nullptr; // optional: no chime without it
    Engine::AudioClipPtr m_Chime;

    static LevelUpBanner& Build(Engine::Scene& scene, Engine::Transform& layer);

    void Show(int level);

private:
    Engine::Routine SwitchOffAfter(float seconds);
    void PlaceAt(float x);
};
