/*
 * Turns the backend's pointer reports into touches with a phase for each frame and an ordered list
 * of events. BeginFrame drops what belonged to the last frame, and the pointer calls then update
 * what is left. m_EndNextFrame carries the end of a touch that began and went up in one frame over
 * to the next BeginFrame.
 */
#include "InputState.h"

#include "../Runtime.h"

#include <algorithm>

namespace Engine {

InputState* InputState::Current()
{
    Runtime* runtime = Runtime::Current();
    return runtime != nullptr ? runtime->devices().input : nullptr;
}

void InputState::SetCurrent(InputState* state)
{
    if (Runtime* runtime = Runtime::Current())
        runtime->devices().input = state;
}

Touch* InputState::FindTouch(int id)
{
    for (Touch& t : m_Touches)
        if (t.fingerId == id)
            return &t;
    return nullptr;
}

void InputState::BeginFrame()
{
    ++m_Frame;
    m_Events.clear();
    m_KeysDown = 0;
    // Ended touches must go before the loop below hands out phases; left in the list, they would
    // turn Stationary and stay down.
    std::erase_if(m_Touches, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
    for (Touch& t : m_Touches) {
        t.deltaPosition = {};
        const bool endsNow = std::find(m_EndNextFrame.begin(), m_EndNextFrame.end(), t.fingerId) != m_EndNextFrame.end();
        t.phase = endsNow ? TouchPhase::Ended : TouchPhase::Stationary;
    }
    m_EndNextFrame.clear();
}

void InputState::PointerDown(int id, float x, float y)
{
    const Vector2 p{x, y};
    m_Events.push_back({PointerEvent::Kind::Down, id, p});
    if (Touch* existing = FindTouch(id)) {
        if (existing->phase != TouchPhase::Ended) {
            // Down again without an up: the same finger, now here.
            std::erase(m_EndNextFrame, id);
            existing->deltaPosition += p - existing->position;
            existing->position = p;
            return;
        }
        // The earlier touch has ended but is still listed. Removing it keeps one touch per finger
        // id, and the new one joins at the back as the youngest.
        std::erase_if(m_Touches, [id](const Touch& t) { return t.fingerId == id; });
    }
    Touch touch;
    touch.fingerId = id;
    touch.position = p;
    touch.phase = TouchPhase::Began;
    m_Touches.push_back(touch);
}

void InputState::PointerMove(int id, float x, float y)
{
    Touch* t = FindTouch(id);
    if (t == nullptr || t->phase == TouchPhase::Ended)
        return;
    const Vector2 p{x, y};
    m_Events.push_back({PointerEvent::Kind::Move, id, p});
    // Moves add up within a frame: from x 10 to 14 and then to 20 gives a delta of 10.
    t->deltaPosition += p - t->position;
    t->position = p;
    // A touch in its first frame stays Began even when it moves.
    if (t->phase == TouchPhase::Stationary)
        t->phase = TouchPhase::Moved;
}

void InputState::PointerUp(int id, float x, float y)
{
    Touch* t = FindTouch(id);
    if (t == nullptr || t->phase == TouchPhase::Ended)
        return;
    const Vector2 p{x, y};
    m_Events.push_back({PointerEvent::Kind::Up, id, p});
    t->deltaPosition += p - t->position;
    t->position = p;
    if (t->phase == TouchPhase::Began) {
        // The phase stays Began after this, so a second up in the same frame gets here too; the
        // search keeps the id listed once.
        if (std::find(m_EndNextFrame.begin(), m_EndNextFrame.end(), id) == m_EndNextFrame.end())
            m_EndNextFrame.push_back(id);
    } else {
        t->phase = TouchPhase::Ended;
    }
}

void InputState::KeyDown(Key key) { m_KeysDown |= Bit(key); }

void InputState::ReleaseAll()
{
    const std::vector<Touch> held = m_Touches;
    for (const Touch& t : held)
        PointerUp(t.fingerId, t.position.x, t.position.y);
}

void InputState::SetScreenSize(int width, int height)
{
    // A zero or negative size is ignored and the last usable one stays.
    if (width > 0 && height > 0)
        m_ScreenSize = {static_cast<float>(width), static_cast<float>(height)};
}

} // namespace Engine
