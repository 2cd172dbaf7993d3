#pragma once
// A part of the interface that shows and hides as one: a tab page, a panel. It fades its
// group (0.15 s, quadratic ease-out, after its own delay) or slides it sideways by the width
// of the interface canvas (a tab carousel), and at the end of either sets the group's final
// state at once: opacity, whether its buttons react and catch the pointer, its own nested
// canvas if it has one, and plays its animation set when shown. With reduced motion every
// change happens at once, without fading or sliding.
//
// Lifecycle: at wake it initializes itself (finds its fade and canvas and shows itself at
// once, the first time only; a builder may initialize it earlier to start it hidden); at
// start it takes the canvas width for every group of the running engine, if no group has
// taken it yet.
#include "platform/Component.h"

#include <functional>

namespace Engine {
class Canvas;
class GroupFade;
} // namespace Engine

namespace Vantor::Core::GUI {

class GUIGroup : public Engine::Component {
public:
    static constexpr float c_TransitionDuration = 0.15f;

    // The interface canvas width shared by every group of the running engine (0 until the
    // first group starts).
    static float ScreenWidth();

    float m_TransitionDelay = 0.0f; // authored: before a fade starts
    Engine::Canvas* m_Canvas = nullptr;
    Engine::GroupFade* m_CanvasGroup = nullptr;
    // The group's animation set: played each time the group is shown (empty: none).
    std::function<void()> m_Animations;
    bool m_IsEnabled = false;
    bool m_HasCanvas = false;
    bool m_HasAnimations = false;
    bool m_IsInitialized = false;
    // The fade's input settings while shown (remembered from a fully opaque fade).
    bool m_Interactable = true;
    bool m_BlocksRaycast = true;

    bool IsEnabled() const { return m_IsEnabled; }
    void EnableGroupInteractions(bool state);
    // Finds the fade, canvas and animations; the first time also shows the group at once.
    // Does nothing once initialized unless `skipCheck`.
    void InitializeGroup(bool skipCheck);
    // Fades in or out, then sets the state at once.
    void ShowGroup(bool state);
    void HideGroup() { ShowGroup(false); }
    void ShowGroupImmediately(bool state);
    void HideGroupImmediately() { ShowGroupImmediately(false); }
    // Slides in from (or out to) one side by the canvas width, then sets the state at once;
    // `instant` stays in place. A hidden group is shown first, so it is seen while it slides.
    void ShowGroupSlideTransition(bool state, bool fromLeft, bool instant);

protected:
    void Awake() override;
    void Start() override;

private:
    void TakeScreenWidth();
    float m_RestX = 0.0f; // the local x the group slides to when shown
};

} // namespace Vantor::Core::GUI
