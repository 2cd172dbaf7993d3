#pragma once
// Plays every sound of the game and owns the music and effects switches of the options
// screen. Each effect plays on a clone of the sound template (so effects overlap freely),
// parented under one object; the template carries a self-destruct that removes its clone
// once the sound has stopped. The music is one looping source that starts with the scene
// and pauses and resumes where it was. Both switches are saved ("MSC", "SFX": 1 on, 0 off).
//
// Lifecycle: the scene builder sets the clips, the template, the parent, the music source
// and the two switches; the saved game's loader (PlayerData) applies the saved switches
// before any start (a 0 turns its setting off: effects stop being played); at start the
// music starts (and pauses at once when it is off) and the switches are initialized.
#include "foundation/IWired.h"
#include "interface/IAudioManager.h"
#include "platform/Component.h"
#include "platform/Scene.h"

namespace Engine {
class AudioSource;
class Transform;
} // namespace Engine
class GUIToggle;

class AudioManager : public Engine::Component, public IAudioManager, public IWired {
public:
    void CheckWiring(Wiring& wiring) const override;

    Engine::Template m_AudioSource; // an object with an AudioSource, cloned for every effect
    Engine::Transform* m_AudioParent = nullptr;
    Engine::AudioSource* MusicAudioSource = nullptr;
    bool IsMusicPlaying = true;
    bool IsSFXPlaying = true;
    GUIToggle* ToggleMusic = nullptr;
    GUIToggle* ToggleSFX = nullptr;

    void PlaySound(const Engine::AudioClipPtr& sound, float volume) override;
    bool EffectsEnabled() const override { return IsSFXPlaying; }
    // Each turns its setting over, shows it on its switch and saves it.
    void MuteMusic();
    void MuteSFX();

protected:
    void Start() override;
};
