#pragma once
// Turns pointer events into button presses and clicks, one press per pointer: a press
// starts on the button under the pointer when it goes down, the button hears pointer down
// and, at release, pointer up; the release is a click only if the pointer is over the same
// button again and the button is still interactable. Owned by the UISystem; presses on
// buttons that go away are dropped quietly.
#include "Touch.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {

class Button;
class GameObject;

class PointerRouter {
public:
    // The object hit at a window point (the topmost raycast target), or null.
    using HitTest = std::function<GameObject*(Vector2 window)>;

    void Route(const PointerEvent& event, const HitTest& hitTest);
    // Ends every press without a click (the interface went away or lost focus).
    void CancelAll();
    std::size_t PressCount() const { return m_Presses.size(); }

    // The button that receives events hit on `object`: the nearest at or above it.
    static Button* ReceiverOf(GameObject* object);

private:
    struct Press {
        int pointer = 0;
        Button* button = nullptr;
        std::weak_ptr<void> life; // the button's object
    };
    void End(std::size_t index, bool clickAllowed, GameObject* hit);

    std::vector<Press> m_Presses;
};

} // namespace Engine
