/*
 * Simulates playback by comparing each voice's start time with the runtime's unscaled time, and
 * holds the lookup of the current device. An ended voice stays in the map until Stop erases it.
 */
#include "HeadlessAudioDevice.h"

#include "../Runtime.h"

namespace Engine {

AudioDevice& AudioDevice::Current() { return Runtime::Require("playing a sound").audio(); }

void AudioDevice::SetCurrent(AudioDevice* device)
{
    // Without a current runtime this does nothing, whereas Current() requires one.
    if (Runtime* runtime = Runtime::Current())
        runtime->devices().audio = device;
}

double HeadlessAudioDevice::Now()
{
    Runtime* runtime = Runtime::Current();
    return runtime != nullptr ? runtime->time().unscaledTime : 0.0;
}

int HeadlessAudioDevice::Play(const AudioClipPtr& clip, float /*volume*/, bool loop)
{
    // Frames() knows the length of a clip made on first need, so this check does not make its
    // samples.
    if (clip == nullptr || clip->Frames() == 0)
        return 0;
    const int id = m_Next++;
    m_Voices[id] = Voice{clip, loop, false, Now(), 0.0};
    m_Played.push_back(clip->name);
    return id;
}

void HeadlessAudioDevice::Stop(int voice) { m_Voices.erase(voice); }

void HeadlessAudioDevice::Pause(int voice)
{
    auto it = m_Voices.find(voice);
    // A second Pause must not overwrite pausedAt, or Resume would lose part of the paused time.
    if (it == m_Voices.end() || it->second.paused || !IsPlaying(voice))
        return;
    it->second.paused = true;
    it->second.pausedAt = Now();
}

void HeadlessAudioDevice::Resume(int voice)
{
    auto it = m_Voices.find(voice);
    if (it == m_Voices.end() || !it->second.paused)
        return;
    // Carry on from where it stopped: move the start by the time spent paused.
    it->second.startedAt += Now() - it->second.pausedAt;
    it->second.paused = false;
}

void HeadlessAudioDevice::SetVolume(int /*voice*/, float /*volume*/) {}

bool HeadlessAudioDevice::IsPlaying(int voice) const
{
    auto it = m_Voices.find(voice);
    if (it == m_Voices.end() || it->second.paused)
        return false;
    return it->second.loop || Now() - it->second.startedAt < it->second.clip->Length();
}

} // namespace Engine
