/*
 * Keeps a switch's look, callback and press handling in step. A press, like initialization, goes
 * through SwitchToggle, which stores the state, redraws through Show, calls the owner and then
 * pulses; SetWithoutNotify stops after the redraw.
 */
#include "interface/GUIToggle.h"

#include "interface/DisplaySettings.h"
#include "platform/Ease.h"
#include "platform/GameObject.h"
#include "platform/TweenService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIRect.h"

#include <cmath>

using namespace Engine;

void GUIToggle::InitializeToggle(bool state, std::function<void(bool)> onToggle)
{
    // Zero means no listener yet; a second initialization drops the old one, or a single press
    // would switch twice.
    if (m_ClickListener != 0)
        m_Button->onClick.RemoveListener(m_ClickListener);
    m_ClickListener = m_Button->AddListener([this] { SwitchToggle(!State, true); });
    SetUpHandle();
    m_OnToggle = std::move(onToggle);
    SwitchToggle(state, true);
}

void GUIToggle::SetUpHandle()
{
    m_HandleRect = &UIRect::Of(m_Handle->gameObject());
    // The absolute value makes the side it was built on irrelevant: a handle built at -20 gives
    // 20, so on is drawn at 20 and off at -20.
    m_StartHandlePosX = std::fabs(m_HandleRect->anchoredPosition().x);
}

void GUIToggle::Show()
{
    const std::size_t entry = State ? 0 : 1;
    m_Toggle->SetColor(m_ToggleColors[entry]);
    m_Handle->SetColor(m_HandleColors[entry]);
    if (m_Text != nullptr)
        m_Text->SetText(m_HandleTexts[entry]);
    if (m_HandleRect == nullptr)
        SetUpHandle();
    const Vector2 at = m_HandleRect->anchoredPosition();
    m_HandleRect->SetAnchoredPosition({State ? m_StartHandlePosX : -m_StartHandlePosX, at.y});
}

void GUIToggle::SwitchToggle(bool state, bool animate)
{
    State = state;
    Show();
    if (m_OnToggle)
        m_OnToggle(State);
    if (!animate || DisplaySettings::Current().ReducedMotion)
        return;
    // A pulse still running stops where it is; the new one starts from 1.
    Tweens::Service().Kill(gameObject());
    Transform& t = transform();
    const Vector3 scale = t.localScale();
    // A pulse cut off at 1.2 would otherwise leave that as the height the next one starts from.
    t.SetLocalScale(Vector3{scale.x, 1.0f, scale.z});
    Tweens::Service().ScaleY(t, c_PulseScale, c_PulseHalf).SetLoops(2).SetEase(Ease::InOutQuad);
}

void GUIToggle::SetWithoutNotify(bool state)
{
    State = state;
    Show();
}
