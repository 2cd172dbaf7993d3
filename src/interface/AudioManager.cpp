#include "interface/AudioManager.h"

#include "foundation/SavedKeys.h"
#include "foundation/Wiring.h"
#include "interface/GUIToggle.h"
#include "platform/GameObject.h"
#include "platform/audio/AudioSource.h"

using namespace Engine;

void AudioManager::Start()
{
    // The music plays from the start; music turned off by the saved game stays paused.
    if (MusicAudioSource != nullptr) {
        MusicAudioSource->loop = true;
        MusicAudioSource->Play();
        if (!IsMusicPlaying)
            MusicAudioSource->Pause();
    }
    // A press turns the switch over and calls back with its new state; the callback makes
    // the setting follow (and does nothing when it already does, as at initialization).
    if (ToggleMusic != nullptr)
        ToggleMusic->InitializeToggle(IsMusicPlaying, [this](bool on) {
            if (on != IsMusicPlaying)
                MuteMusic();
        });
    if (ToggleSFX != nullptr)
        ToggleSFX->InitializeToggle(IsSFXPlaying, [this](bool on) {
            if (on != IsSFXPlaying)
                MuteSFX();
        });
}

void AudioManager::PlaySound(const AudioClipPtr& sound, float volume)
{
    if (!IsSFXPlaying || sound == nullptr || !m_AudioSource)
        return;
    GameObject& clone = scene().Instantiate(m_AudioSource, m_AudioParent);
    auto* source = clone.GetComponent<AudioSource>();
    if (source == nullptr)
        return;
    source->clip = sound;
    source->SetVolume(volume);
    source->Play();
}

void AudioManager::MuteMusic()
{
    IsMusicPlaying = !IsMusicPlaying;
    if (ToggleMusic != nullptr)
        ToggleMusic->SetWithoutNotify(IsMusicPlaying);
    SavedKeys::MusicOn.Set(IsMusicPlaying ? 1 : 0);
    if (MusicAudioSource == nullptr)
        return;
    if (IsMusicPlaying)
        MusicAudioSource->UnPause();
    else
        MusicAudioSource->Pause();
}

void AudioManager::MuteSFX()
{
    IsSFXPlaying = !IsSFXPlaying;
    if (ToggleSFX != nullptr)
        ToggleSFX->SetWithoutNotify(IsSFXPlaying);
    SavedKeys::SoundEffectsOn.Set(IsSFXPlaying ? 1 : 0);
}

void AudioManager::CheckWiring(Wiring& wiring) const
{
    wiring.Require("AudioManager", "m_AudioParent", m_AudioParent);
    wiring.Require("AudioManager", "MusicAudioSource", MusicAudioSource);
    wiring.Require("AudioManager", "ToggleMusic", ToggleMusic);
    wiring.Require("AudioManager", "ToggleSFX", ToggleSFX);
}
