/*
 * Asks the current input state on every call; nothing is cached here.
 */
#include "Screen.h"

#include "InputState.h"

namespace Engine {

Vector2 Screen::size()
{
    const InputState* s = InputState::Current();
    return s != nullptr ? s->screenSize() : Vector2{1080.0f, 1920.0f};
}

} // namespace Engine
