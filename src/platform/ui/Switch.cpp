/*
 * Both setters end in ShowGraphic, so the graphic follows the state even when listeners are not
 * told; a click runs the button's own handling first, then turns the state over.
 */
#include "Switch.h"

#include "../GameObject.h"

namespace Engine {

void Switch::SetIsOn(bool on)
{
    if (on == m_IsOn)
        return;
    SetIsOnWithoutNotify(on);
    onValueChanged.Invoke(m_IsOn);
}

void Switch::SetIsOnWithoutNotify(bool on)
{
    m_IsOn = on;
    ShowGraphic();
}

void Switch::SetGraphic(GameObject* graphic)
{
    m_Graphic = graphic;
    ShowGraphic();
}

void Switch::ShowGraphic()
{
    if (m_Graphic != nullptr && !m_Graphic->IsDestroyed())
        m_Graphic->SetActive(m_IsOn);
}

void Switch::OnClick()
{
    Button::OnClick();
    SetIsOn(!m_IsOn);
}

} // namespace Engine
