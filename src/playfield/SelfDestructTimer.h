#pragma once
// Sits on a short-lived effect (the coins or stars a broken block leaves behind, a detached
// burst) and destroys its object a countdown after it is activated: at once at start, or
// once the object has no parent, or once its own sound has stopped, as authored.
//
// Lifecycle: authored on an effect template; at start it activates when no activator is set
// (and finds the object's sound when it waits for one); every frame it checks its
// activators; the first activation starts the countdown, later ones change nothing; the
// object is destroyed when the countdown ends (at once for a countdown of 0).
#include "platform/Component.h"

namespace Engine {
class AudioSource;
}

class SelfDestructTimer : public Engine::Component {
public:
    float countdown = 0.0f;             // seconds of scaled time from activation to destruction
    bool NullParentActivator = false;   // activate when the object has no parent
    bool SoundStoppedActivator = false; // activate when the object's sound has stopped
    Engine::AudioSource* Sound = nullptr;

    bool IsCounting() const { return m_Activated; }

protected:
    void Start() override;
    void Update() override;

private:
    void Activate();

    bool m_Activated = false;
};
