#pragma once
// Plays the game's clips through SDL_mixer: each clip becomes a mixer chunk the first
// time it plays; a voice is a mixer channel plus a generation count, so a finished voice
// never answers for a later sound that reuses its channel. Opened by the window backend;
// when no audio device can be opened the game stays silent and the headless device serves.
#include "../audio/AudioDevice.h"

#include <unordered_map>
#include <vector>

struct Mix_Chunk;

namespace Engine {

class SdlAudioDevice final : public AudioDevice {
public:
    SdlAudioDevice() = default;
    ~SdlAudioDevice() override;

    // Returns false (and stays closed) when the mixer cannot open an output.
    bool Open();

    int Play(const AudioClipPtr& clip, float volume, bool loop) override;
    void Stop(int voice) override;
    void Pause(int voice) override;
    void Resume(int voice) override;
    void SetVolume(int voice, float volume) override;
    bool IsPlaying(int voice) const override;

private:
    static constexpr int Channels = 32;
    Mix_Chunk* ChunkFor(const AudioClipPtr& clip);
    int ChannelOf(int voice) const;

    struct Converted {
        AudioClipPtr clip; // keeps the clip alive as long as its chunk
        std::vector<std::int16_t> pcm;
        Mix_Chunk* chunk = nullptr;
    };
    std::unordered_map<const AudioClip*, Converted> m_Chunks;
    int m_Generation[Channels] = {};
    bool m_Open = false;
    int m_Frequency = 44100;
    int m_OutputChannels = 2;
};

} // namespace Engine
