/*
 * Plays clips on SDL_mixer channels once Open has succeeded. Play converts a clip on its first use
 * through ChunkFor, starts it on a free channel and returns a voice number that packs the channel
 * with its generation. The other calls unpack that number with ChannelOf and do nothing for a
 * voice whose channel has since been reused. A voice of 0 means that nothing was started.
 */
#include "SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Engine {

SdlAudioDevice::~SdlAudioDevice()
{
    if (!m_Open)
        return;
    // Channels stop first because they read the chunks, and the chunks go before the mixer closes.
    // The samples themselves belong to each Converted and are released with the map.
    Mix_HaltChannel(-1);
    for (auto& [clip, converted] : m_Chunks)
        if (converted.chunk != nullptr)
            Mix_FreeChunk(converted.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioDevice::Open()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        // Undone here because the destructor skips its clean-up when m_Open is false.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Uint16 format = 0;
    // The device may run at another rate or channel count than requested, and ChunkFor converts to
    // what is reported here.
    Mix_QuerySpec(&m_Frequency, &format, &m_OutputChannels);
    Mix_AllocateChannels(Channels);
    m_Open = true;
    return true;
}

Mix_Chunk* SdlAudioDevice::ChunkFor(const AudioClipPtr& clip)
{
    auto it = m_Chunks.find(clip.get());
    if (it != m_Chunks.end())
        return it->second.chunk;
    // Resample (linear) to the output rate and spread the mono clip over every channel.
    Converted converted;
    converted.clip = clip;
    // Source samples per output frame: a 22050 Hz clip on a 44100 Hz output gives 0.5, so 1000
    // samples become 2000 frames and frame 3 lies halfway between samples 1 and 2.
    const double step = static_cast<double>(clip->sampleRate) / m_Frequency;
    const std::size_t frames = static_cast<std::size_t>(static_cast<double>(clip->samples.size()) / step);
    converted.pcm.reserve(frames * static_cast<std::size_t>(m_OutputChannels));
    for (std::size_t i = 0; i < frames; ++i) {
        const double at = static_cast<double>(i) * step;
        const std::size_t a = static_cast<std::size_t>(at);
        // The last frames may have no right neighbour, so the final sample is held.
        const std::size_t b = std::min(a + 1, clip->samples.size() - 1);
        const double v = clip->samples[a] + (clip->samples[b] - clip->samples[a]) * (at - static_cast<double>(a));
        const auto sample = static_cast<std::int16_t>(std::clamp(v, -1.0, 1.0) * 32767.0);
        for (int c = 0; c < m_OutputChannels; ++c)
            converted.pcm.push_back(sample);
    }
    // The chunk points into pcm without copying it. Moving the vector into the map keeps its
    // buffer, so the pointer stays valid, but pcm must not be resized afterwards.
    converted.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(converted.pcm.data()),
                                        static_cast<Uint32>(converted.pcm.size() * sizeof(std::int16_t)));
    Mix_Chunk* chunk = converted.chunk;
    m_Chunks.emplace(clip.get(), std::move(converted));
    return chunk;
}

int SdlAudioDevice::Play(const AudioClipPtr& clip, float volume, bool loop)
{
    if (!m_Open || clip == nullptr || clip->Ready().empty())
        return 0;
    Mix_Chunk* chunk = ChunkFor(clip);
    if (chunk == nullptr)
        return 0;
    // The first -1 asks for any free channel, and a loop count of -1 repeats until halted. With
    // every channel busy the call fails and Play returns 0.
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= Channels)
        return 0;
    Mix_Volume(channel, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    ++m_Generation[channel];
    // Channel 2 in generation 5 gives 5 * 256 + 3 = 1283. Adding 1 to the channel keeps 0 free to
    // mean no voice.
    return (m_Generation[channel] << 8) | (channel + 1);
}

int SdlAudioDevice::ChannelOf(int voice) const
{
    // Reverses the packing in Play: 1283 gives channel 2 and generation 5. Once channel 2 has
    // started another sound its generation is 6, and the old voice yields -1.
    const int channel = (voice & 0xff) - 1;
    if (channel < 0 || channel >= Channels || m_Generation[channel] != (voice >> 8))
        return -1;
    return channel;
}

void SdlAudioDevice::Stop(int voice)
{
    if (int c = ChannelOf(voice); c >= 0)
        Mix_HaltChannel(c);
}

void SdlAudioDevice::Pause(int voice)
{
    if (int c = ChannelOf(voice); c >= 0)
        Mix_Pause(c);
}

void SdlAudioDevice::Resume(int voice)
{
    if (int c = ChannelOf(voice); c >= 0)
        Mix_Resume(c);
}

void SdlAudioDevice::SetVolume(int voice, float volume)
{
    if (int c = ChannelOf(voice); c >= 0)
        Mix_Volume(c, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

bool SdlAudioDevice::IsPlaying(int voice) const
{
    const int c = ChannelOf(voice);
    // The mixer counts a paused channel as playing, so pausing is tested separately.
    return c >= 0 && Mix_Playing(c) != 0 && Mix_Paused(c) == 0;
}

} // namespace Engine
