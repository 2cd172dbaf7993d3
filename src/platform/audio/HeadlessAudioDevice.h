#pragma once
// The silent audio device of headless runs: keeps each voice's clip, start time and pause
// state against the run's real time, so that "is it playing" answers as on a speaker.
// It also counts what was played, for tests.
#include "AudioDevice.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {

class HeadlessAudioDevice final : public AudioDevice {
public:
    int Play(const AudioClipPtr& clip, float volume, bool loop) override;
    void Stop(int voice) override;
    void Pause(int voice) override;
    void Resume(int voice) override;
    void SetVolume(int voice, float volume) override;
    bool IsPlaying(int voice) const override;

    // Names of the clips played, in order.
    const std::vector<std::string>& played() const { return m_Played; }

private:
    struct Voice {
        AudioClipPtr clip;
        bool loop = false;
        bool paused = false;
        double startedAt = 0.0; // real time at which the clip would have started
        double pausedAt = 0.0;
    };
    static double Now();

    std::unordered_map<int, Voice> m_Voices;
    std::vector<std::string> m_Played;
    int m_Next = 1;
};

} // namespace Engine
