/*
 * Turns pointer down and up into state that Update reads each frame, so the action runs from
 * Update and not from the pointer events.
 */
#include "interface/HoldButton.h"

#include "platform/Time.h"
#include "platform/ui/Button.h"

void HoldButton::Start()
{
    if (m_Button == nullptr)
        return;
    m_Button->onPointerDown.AddListener([this] { OnPointerDown(); });
    m_Button->onPointerUp.AddListener([this] { OnPointerUp(); });
}

void HoldButton::OnPointerDown() { m_PointerDown = true; }

void HoldButton::OnPointerUp()
{
    m_PointerDown = false;
    m_AutoClickTimer = 0.0f;
    m_ClickIntervalTimer = 0.0f;
    m_IsReady = true;
}

// A button hidden while held is let go: it would not hear the pointer come up.
void HoldButton::OnDisable() { OnPointerUp(); }

void HoldButton::Update()
{
    if (!m_PointerDown)
        return;
    const float delta = Engine::Time::deltaTime();
    m_AutoClickTimer += delta;
    if (m_IsReady) {
        onHoldButton.Invoke();
        m_IsReady = false;
    }
    if (m_AutoClickTimer >= m_AutoClickDelay) {
        // Counting starts in the frame that reaches the delay, so at 0.02 s a frame the first
        // repeat comes near 0.58 s, not at 0.5 s.
        m_ClickIntervalTimer += delta;
        if (m_ClickIntervalTimer >= m_AutoClickInverval) {
            onHoldButton.Invoke();
            // Time beyond the interval is dropped: with 0.03 s frames, repeats come every 0.12 s.
            m_ClickIntervalTimer = 0.0f;
        }
    }
}
