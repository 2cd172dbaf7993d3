#pragma once
// One numbered hint of the tutorial: a gold arrow with a few words, standing at the control
// it points at and following it. The hint object is shown and hidden by the tutorial; while
// shown, its pointer (child "Pointer") is up only while the control is: a hint at a button of
// a screen shows only while that screen is open. A control in the lower half of the canvas
// is pointed at from above, one in the upper half from below; a large area (the play field)
// from above at its middle. Every frame it checks the control's
// visibility and, while up, stands at the control again (the control may scroll or slide).
// The arrow bobs towards the control and back, except with reduced motion.
//
// Lifecycle: built inactive under the hints' layer by the tutorial's views builder, its
// control resolved once the scene stands (null when the path named nothing: the hint never
// shows); the tutorial switches the object on and off.
#include "platform/Component.h"
#include "platform/Vector.h"

#include <string>

namespace Engine {
class GameObject;
class Transform;
} // namespace Engine

class TutorialHint : public Engine::Component {
public:
    std::string m_TargetPath;                // the scene path the content names
    Engine::Transform* m_Target = nullptr;   // the control pointed at, or null
    Engine::GameObject* m_Pointer = nullptr; // the arrow and its words
    Engine::Transform* m_Arrow = nullptr;    // bobs towards the control
    Engine::Transform* m_Words = nullptr;    // the label's panel, beyond the arrow's tail
    // The screens' layer: a hint at a thing of the play field (an object without a rect on
    // the canvas, placed where the camera shows it) hides while a screen covers the field.
    Engine::Transform* m_Screens = nullptr;

    // Canvas units: how far the arrow's tip stays off the control's edge, and the bob.
    static constexpr float c_TipGap = 6.0f;
    static constexpr float c_BobDistance = 18.0f;
    static constexpr float c_BobPeriod = 1.1f; // seconds, one down-and-back
    static constexpr float c_ArrowSize = 110.0f;
    static constexpr float c_WordsGap = 8.0f;    // between the arrow's tail and the words
    static constexpr float c_SideMargin = 16.0f; // the words from the canvas' sides
    // A control taller than this share of the canvas is an area: pointed at in its middle.
    static constexpr float c_AreaShare = 0.4f;

    // Whether the arrow points down at the control (it stands above it) or up (below it).
    bool PointsDown() const { return m_PointsDown; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    // Shows the pointer while the control is shown and puts it at the control's edge.
    void Follow();

    bool m_PointsDown = true;
    float m_Bob = 0.0f; // seconds into the bob
};
