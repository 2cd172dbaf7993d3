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
    m_Voice = clip != nullptr ? device.Play(clip, m_Volume, loop) : 0;
}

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

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

} // namespace Engine
