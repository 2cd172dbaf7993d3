#pragma once
// What a backend offers for sound: voices that play a clip at a volume, once or looped,
// and that can be paused and resumed where they stopped. The backend lends its device to
// its runtime; without one, the runtime's own headless device answers as a real one would
// (voices end when their clip's length has passed) but makes no sound.
#include "AudioClip.h"

namespace Engine {

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // Returns a voice id (> 0), or 0 when the clip cannot be played.
    virtual int Play(const AudioClipPtr& clip, float volume, bool loop) = 0;
    virtual void Stop(int voice) = 0;
    virtual void Pause(int voice) = 0;
    virtual void Resume(int voice) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    virtual bool IsPlaying(int voice) const = 0;

    // The current runtime's device (a current runtime is needed).
    static AudioDevice& Current();
    // Lends the backend's device to the current runtime, or null to fall back to its
    // silent one.
    static void SetCurrent(AudioDevice* device);
};

} // namespace Engine
