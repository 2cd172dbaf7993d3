/*
 * Tracks presses by pointer id and sends every release or cancellation through one ending path.
 * Route opens a press on Down, refreshes the pressed-over state on Move and hands Up to End, which
 * CancelAll also uses with clicks disallowed. Each press keeps a weak life token beside the raw
 * button pointer, and the token has to be checked before the pointer is used.
 */
#include "PointerRouter.h"

#include "../GameObject.h"
#include "Button.h"

namespace Engine {

Button* PointerRouter::ReceiverOf(GameObject* object)
{
    for (Transform* t = object != nullptr ? &object->transform() : nullptr; t != nullptr; t = t->parent())
        for (Button* b : t->gameObject().GetComponents<Button>())
            if (b->isActiveAndEnabled())
                return b;
    return nullptr;
}

void PointerRouter::Route(const PointerEvent& event, const HitTest& hitTest)
{
    std::size_t index = m_Presses.size();
    for (std::size_t i = 0; i < m_Presses.size(); ++i)
        if (m_Presses[i].pointer == event.id)
            index = i;

    switch (event.kind) {
    case PointerEvent::Kind::Down: {
        // A repeated Down for the same id ends the old press without a click, so a pointer never
        // holds two presses.
        if (index < m_Presses.size())
            End(index, false, nullptr);
        Button* button = ReceiverOf(hitTest(event.position));
        if (button == nullptr || !button->IsInteractable())
            return;
        m_Presses.push_back({event.id, button, button->gameObject().LifeToken()});
        button->NotifyPressedOver(true);
        button->NotifyPointerDown();
        return;
    }
    case PointerEvent::Kind::Move: {
        if (index >= m_Presses.size())
            return;
        Press& press = m_Presses[index];
        if (press.life.expired() || press.button->gameObject().IsDestroyed()) {
            m_Presses.erase(m_Presses.begin() + static_cast<std::ptrdiff_t>(index));
            return;
        }
        press.button->NotifyPressedOver(ReceiverOf(hitTest(event.position)) == press.button);
        return;
    }
    case PointerEvent::Kind::Up:
        if (index < m_Presses.size())
            End(index, true, hitTest(event.position));
        return;
    }
}

void PointerRouter::End(std::size_t index, bool clickAllowed, GameObject* hit)
{
    // Copied and erased before any notification, so a handler that calls back into the router
    // finds this press gone and cannot end it twice.
    const Press press = m_Presses[index];
    m_Presses.erase(m_Presses.begin() + static_cast<std::ptrdiff_t>(index));
    auto alive = [&] { return !press.life.expired() && !press.button->gameObject().IsDestroyed(); };
    if (!alive())
        return;
    press.button->NotifyPressedOver(false);
    press.button->NotifyPointerUp();
    // Checked again because the pointer-up handler may have destroyed the button's object.
    if (clickAllowed && alive() && ReceiverOf(hit) == press.button)
        press.button->NotifyClick();
}

void PointerRouter::CancelAll()
{
    while (!m_Presses.empty())
        End(m_Presses.size() - 1, false, nullptr);
}

} // namespace Engine
