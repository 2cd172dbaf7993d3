#pragma once
// The scene's interface service, one per scene (found, or created by the first Canvas).
// Every frame tick it routes the frame's pointer events from the current InputState to the
// buttons under them; on request it builds the frame's draw list.
//
// What a backend does each frame:
//     input.BeginFrame(); ...PointerDown/Move/Up...; input.SetScreenSize(w, h);
//     runtime.Frame(dt);                                   // clicks are routed in here
//     UISystem::Of(runtime.scene()).BuildDrawList(list, {w, h});
//     draw list.clearColor, then each command of the list.
// Building a draw list starts the font's frame (GlyphSource::BeginFrame): the glyphs of the
// list keep their atlas pixels until the next list is built, so draw a list before that.
//
// Hit-testing goes through the hierarchy of every root canvas, topmost first: the first
// active raycast target (an Image or a Button flagged raycastTarget) under the pointer
// takes the event, and the nearest Button at or above it receives it. A GroupFade that does
// not block raycasts hides its subtree from hit-testing; one that is not interactable keeps
// it hit-testable (it still blocks what lies below) but its buttons do not react.
//
// Drawing order: world sprites first (by sorting order, then hierarchy order) through the
// main camera, then the root canvases by sorting order, each in hierarchy order (parents
// before children, siblings in order), clipped to the canvas' letterbox area.
#include "../Component.h"
#include "DrawList.h"
#include "PointerRouter.h"
#include "Touch.h"

#include <cstdint>
#include <span>

namespace Engine {

class Scene;
class GameObject;

class UISystem : public Component {
public:
    static UISystem* Find(const Scene& scene);
    // Finds the scene's UISystem, or creates it on a root object named "UISystem".
    static UISystem& Of(Scene& scene);

    void BuildDrawList(DrawList& out, Vector2 screen);
    void BuildDrawList(DrawList& out);

    // The topmost raycast target under a window point, or null (the play field).
    GameObject* Raycast(Vector2 windowPoint, Vector2 screen);
    GameObject* Raycast(Vector2 windowPoint);
    bool IsPointerOverInterface(Vector2 windowPoint) { return Raycast(windowPoint) != nullptr; }

    // Routes events at once (Update does this with the current input state's events).
    void RoutePointerEvents(std::span<const PointerEvent> events, Vector2 screen);

protected:
    void Update() override;
    void OnDisable() override;

private:
    void RefreshCanvases(Vector2 screen);

    PointerRouter m_Router;
    std::uint64_t m_RoutedFrame = 0;
    bool m_HasRouted = false;
};

} // namespace Engine
