#pragma once
// A sound source on a scene object: a clip, a volume and a loop flag, played through the
// current audio device. Pause keeps the place; UnPause carries on from it (the music
// uses this). Clone makes a new object with a source of the same settings, which is how
// several effects play over each other. The voice stops with the object.
#include "AudioClip.h"
#include "../Component.h"

namespace Engine {

class AudioSource : public Component {
public:
    AudioClipPtr clip;
    bool loop = false;

    float volume() const { return m_Volume; }
    void SetVolume(float volume);

    void Play();
    void Pause();
    void UnPause();
    void Stop();
    bool isPlaying() const;

    // A new object (under `parent`, or beside this one) with a source of the same clip,
    // volume and loop flag.
    AudioSource& Clone(Transform* parent = nullptr) const;

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    float m_Volume = 1.0f;
    int m_Voice = 0;
};

} // namespace Engine
