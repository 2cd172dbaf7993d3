/*
 * Plays clips through the current device, with one main voice in m_Voice (0 for none) and a list
 * of one-shot voices. Play, Pause, UnPause and Stop act on the main voice alone; disabling or
 * destroying the component stops both kinds.
 */
#include "AudioSource.h"

#include "AudioDevice.h"
#include "../GameObject.h"
#include "../Scene.h"

namespace Engine {

void AudioSource::SetVolume(float volume)
{
    m_Volume = volume < 0.0f ? 0.0f : (volume > 1.0f ? 1.0f : volume);
    if (m_Voice != 0)
        AudioDevice::Current().SetVolume(m_Voice, m_Volume);
}

void AudioSource::Play()
{
    AudioDevice& device = AudioDevice::Current();
    if (m_Voice != 0)
        device.Stop(m_Voice);
    // Without a clip, or when the device refuses it, the id is 0 and the other methods skip the
    // device.
    m_Voice = clip != nullptr ? device.Play(clip, m_Volume, loop) : 0;
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShot, float volume)
{
    AudioDevice& device = AudioDevice::Current();
    // The voices that have ended are let go, so the list stays as short as what sounds.
    std::erase_if(m_OneShots, [&device](int voice) {
        if (device.IsPlaying(voice))
            return false;
        // An ended voice is still stopped so the device can drop its record; the headless device
        // keeps one until then.
        device.Stop(voice);
        return true;
    });
    const float clamped = volume < 0.0f ? 0.0f : (volume > 1.0f ? 1.0f : volume);
    // The source's own volume does not scale a one-shot, nor does a later SetVolume reach it. A
    // refused clip returns 0 and is not stored.
    if (const int voice = oneShot != nullptr ? device.Play(oneShot, clamped, false) : 0; voice != 0)
        m_OneShots.push_back(voice);
}

void AudioSource::StopOneShots()
{
    AudioDevice& device = AudioDevice::Current();
    for (int voice : m_OneShots)
        device.Stop(voice);
    m_OneShots.clear();
}

// The voice id is kept, since UnPause needs it to resume.
void AudioSource::Pause()
{
    if (m_Voice != 0)
        AudioDevice::Current().Pause(m_Voice);
}

void AudioSource::UnPause()
{
    if (m_Voice != 0)
        AudioDevice::Current().Resume(m_Voice);
}

void AudioSource::Stop()
{
    if (m_Voice != 0)
        AudioDevice::Current().Stop(m_Voice);
    m_Voice = 0;
}

bool AudioSource::isPlaying() const { return m_Voice != 0 && AudioDevice::Current().IsPlaying(m_Voice); }

// The copy takes the settings but no voice, so it stays silent until its own Play.
AudioSource& AudioSource::Clone(Transform* parent) const
{
    Transform* under = parent != nullptr ? parent : gameObject().transform().parent();
    GameObject& copy = scene().CreateObject(gameObject().name(), under);
    AudioSource& source = copy.AddComponent<AudioSource>();
    source.clip = clip;
    source.loop = loop;
    source.m_Volume = m_Volume;
    return source;
}

void AudioSource::OnDisable()
{
    Stop();
    StopOneShots();
}

void AudioSource::OnDestroy()
{
    Stop();
    StopOneShots();
}

} // namespace Engine
