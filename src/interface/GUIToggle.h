#pragma once
// A two-state switch with a sliding handle: a rounded background, a handle that sits right
// when on and left when off, and an optional "On" / "Off" label. Pressing its button turns
// it over; every switch tells the owner's callback the new state and gives the switch a
// short vertical pulse (none with reduced motion). The switch keeps its state in memory
// only: the owner saves it.
//
// Lifecycle: the scene builder sets the images, the button and the label; the owner calls
// InitializeToggle once its saved state is known (that applies the state and calls the
// callback once with it); later SwitchToggle (with the callback) or SetWithoutNotify (the
// owner's own changes, shown without calling back).
#include "platform/Component.h"
#include "platform/Vector.h"

#include <array>
#include <functional>
#include <string>

namespace Engine {
class Button;
class Image;
class TextLabel;
class UIRect;
} // namespace Engine

class GUIToggle : public Engine::Component {
public:
    bool State = false;

    // Entry 0 when on, entry 1 when off.
    std::array<Engine::Color, 2> m_ToggleColors{Engine::Color{0.16f, 0.74f, 0.45f, 1.0f},
                                                Engine::Color{0.30f, 0.32f, 0.46f, 1.0f}};
    std::array<Engine::Color, 2> m_HandleColors{Engine::Color::White(), Engine::Color{0.78f, 0.80f, 0.90f, 1.0f}};
    std::array<std::string, 2> m_HandleTexts{"On", "Off"};

    Engine::Image* m_Toggle = nullptr;
    Engine::Image* m_Handle = nullptr;
    Engine::Button* m_Button = nullptr;
    Engine::TextLabel* m_Text = nullptr; // optional

    // The pulse of a switch: its y scale to this and back, each way over this long.
    static constexpr float c_PulseScale = 1.3f;
    static constexpr float c_PulseHalf = 0.1f;

    void InitializeToggle(bool state, std::function<void(bool)> onToggle);
    void SwitchToggle(bool state, bool animate);
    // Shows `state` without calling back and without a pulse (the owner's own change).
    void SetWithoutNotify(bool state);

    float StartHandlePosX() const { return m_StartHandlePosX; }

private:
    void SetUpHandle();
    void Show();

    Engine::UIRect* m_HandleRect = nullptr;
    float m_StartHandlePosX = 0.0f;
    std::function<void(bool)> m_OnToggle;
    int m_ClickListener = 0;
};
