#pragma once
// A sound source on a scene object: a clip, a volume and a loop flag, played through the
// current audio device. Pause keeps the place; UnPause carries on from it (the music
// uses this). Play restarts the source's one voice; PlayOneShot plays a clip on a voice of
// its own over whatever already sounds (impacts that come several at once). Clone makes a
// new object with a source of the same settings. Every voice stops with the object.
#include "AudioClip.h"
#include "../Component.h"

#include <vector>

namespace Engine {

class AudioSource : public Component {
public:
    AudioClipPtr clip;
    bool loop = false;

    float volume() const { return m_Volume; }
    void SetVolume(float volume);

    void Play();
    // `clip` once at `volume` (0..1) on a new voice, leaving the others sounding.
    void PlayOneShot(const AudioClipPtr& clip, float volume);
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
    void StopOneShots();

    float m_Volume = 1.0f;
    int m_Voice = 0;
    std::vector<int> m_OneShots; // voices of PlayOneShot that may still sound
};

} // namespace Engine
