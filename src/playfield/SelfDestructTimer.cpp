/*
 * Start and Update only decide when to call Activate, which latches m_Activated and then destroys
 * the object directly or through a delayed Invoke.
 */
#include "playfield/SelfDestructTimer.h"

#include "platform/GameObject.h"
#include "platform/audio/AudioSource.h"

void SelfDestructTimer::Start()
{
    if (!NullParentActivator && !SoundStoppedActivator)
        Activate();
    if (SoundStoppedActivator)
        Sound = gameObject().GetComponent<Engine::AudioSource>();
}

void SelfDestructTimer::Update()
{
    if (m_Activated)
        return;
    // With both activators set, whichever holds first is enough; while Sound is null the second
    // cannot fire.
    if (NullParentActivator && transform().parent() == nullptr)
        Activate();
    else if (SoundStoppedActivator && Sound != nullptr && !Sound->isPlaying())
        Activate();
}

void SelfDestructTimer::Activate()
{
    if (m_Activated)
        return;
    m_Activated = true;
    if (countdown <= 0.0f)
        gameObject().Destroy();
    else
        Invoke("SelfDestruct", [this] { gameObject().Destroy(); }, countdown);
}
