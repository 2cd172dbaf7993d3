#pragma once
// A button that repeats its action while it is held: a press acts once in the first frame
// after the pointer went down, then, once it has been held for the delay, once every
// interval (at most once a frame) until it is let go. Purchase buttons use it, so holding
// one keeps buying.
//
// Lifecycle: the scene builder sets the button, the timings and the action's listeners; at
// start it listens to the button's pointer down and up; every frame tick it acts while
// held. Every release (and hiding it) re-arms it.
#include "platform/Component.h"
#include "platform/ui/UIEvent.h"

namespace Engine {
class Button;
}

class HoldButton : public Engine::Component {
public:
    Engine::Button* m_Button = nullptr;
    float m_AutoClickDelay = 0.5f;    // held this long before repeating starts
    float m_AutoClickInverval = 0.1f; // then once every this long
    Engine::UIEvent<> onHoldButton;   // the action

    void OnPointerDown();
    void OnPointerUp();

    bool IsHeld() const { return m_PointerDown; }

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    bool m_PointerDown = false;
    float m_AutoClickTimer = 0.0f;
    float m_ClickIntervalTimer = 0.0f;
    bool m_IsReady = true;
};
