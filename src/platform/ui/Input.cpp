/*
 * Looks the current InputState up anew for each call and keeps nothing between calls, so a state
 * that is registered, replaced or taken back counts from the next call on.
 */
#include "Input.h"

#include "InputState.h"

namespace Engine {

int Input::touchCount()
{
    const InputState* s = InputState::Current();
    return s != nullptr ? static_cast<int>(s->touches().size()) : 0;
}

Touch Input::GetTouch(int index)
{
    const InputState* s = InputState::Current();
    // The index is compared as a signed int before the cast below, so -1 is refused here instead
    // of turning into a huge unsigned position.
    if (s == nullptr || index < 0 || index >= static_cast<int>(s->touches().size()))
        return {};
    return s->touches()[static_cast<std::size_t>(index)];
}

bool Input::GetKeyDown(Key key)
{
    const InputState* s = InputState::Current();
    return s != nullptr && s->WentDown(key);
}

void Input::BeginFrame()
{
    if (InputState* s = InputState::Current())
        s->BeginFrame();
}

void Input::PointerDown(int id, float x, float y)
{
    if (InputState* s = InputState::Current())
        s->PointerDown(id, x, y);
}

void Input::PointerMove(int id, float x, float y)
{
    if (InputState* s = InputState::Current())
        s->PointerMove(id, x, y);
}

void Input::PointerUp(int id, float x, float y)
{
    if (InputState* s = InputState::Current())
        s->PointerUp(id, x, y);
}

} // namespace Engine
