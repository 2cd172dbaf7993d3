/*
 * Turns router notifications into listener calls and derives the tint from the button's state.
 * Enabling and disabling add it to and remove it from the scene's pointer targets.
 */
#include "Button.h"

#include "../GameObject.h"
#include "GroupFade.h"
#include "Image.h"
#include "UISystem.h"

namespace Engine {

bool Button::IsInteractable() const
{
    return m_Interactable && isActiveAndEnabled() && GroupFade::Above(gameObject()).interactable;
}

// An image set explicitly wins even when it is null, which leaves the button without a target to
// tint.
Image* Button::targetImage() const { return m_TargetSet ? m_Target : gameObject().ComponentOfKind<Image>(); }

void Button::OnEnable()
{
    if (UISystem* system = UISystem::Find(scene()))
        system->AddPointerTarget(*this);
}

void Button::OnDisable()
{
    if (UISystem* system = UISystem::Find(scene()))
        system->RemovePointerTarget(*this);
}

Color Button::CurrentTint() const
{
    if (!IsInteractable())
        return disabledTint;
    return m_PressedOver ? pressedTint : normalTint;
}

void Button::NotifyPointerDown() { onPointerDown.Invoke(); }
void Button::NotifyPointerUp() { onPointerUp.Invoke(); }

void Button::NotifyClick()
{
    // Asked at the moment of the click, so a button disabled while held does not run its click
    // listeners.
    if (IsInteractable())
        OnClick();
}

void Button::OnClick() { onClick.Invoke(); }

} // namespace Engine
