#pragma once
// What the managers below the interface call to make a sound: the clip set and PlaySound.
// AudioManager is the one implementation; the scene builder hands it to them through this
// face.
#include "content/AudioLibrary.h"

class IAudioManager {
public:
    ::AudioLibrary AudioLibrary;

    // Plays `sound` at `volume` (0..1) on a voice of its own, unless effects are off.
    virtual void PlaySound(const Engine::AudioClipPtr& sound, float volume) = 0;
    // Whether effects are played at all (a source of its own, such as the tap's, asks).
    virtual bool EffectsEnabled() const { return true; }

protected:
    ~IAudioManager() = default;
};
