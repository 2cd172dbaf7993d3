#pragma once
// The frame-rate lock of the options screen: 60 or 30 frames per second, saved as "FPS60".
// The music and effects switches are the audio manager's.
//
// Lifecycle: the scene builder sets the switch; at start it reads the saved lock (60 when
// none is saved) and initializes the switch with it, which applies it and saves it.
#include "foundation/IWired.h"
#include "platform/Component.h"

class GUIToggle;

class Options : public Engine::Component, public IWired {
public:
    void CheckWiring(Wiring& wiring) const override;

    GUIToggle* m_FPSToggle = nullptr;

    // The switch's callback: the engine's target frame rate, and the saved lock.
    void SwitchFPSLock(bool Is60FPS);

protected:
    void Start() override;
};
