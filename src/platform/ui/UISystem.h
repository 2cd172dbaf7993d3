#pragma once
// The scene's interface service, one per scene (found, or created by the first Canvas; the
// scene keeps a pointer to it).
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
// What it draws and hit-tests it keeps in lists, never walking the scene for them: world
// renderers and canvases add themselves when enabled and leave when disabled, each list in
// drawing order (sorting order, then the order they were first enabled), kept so as they
// come and go; the pointer targets (graphics and buttons) add themselves the same way. At
// its wake it lists what was enabled before it existed.
//
// Hit-testing goes through the root canvases, topmost first: of the active raycast targets
// (an Image or a Button flagged raycastTarget) under the pointer, the one drawn last in the
// canvas takes the event, and the nearest Button at or above it receives it. A GroupFade
// that does not block raycasts hides its subtree from hit-testing; one that is not
// interactable keeps it hit-testable (it still blocks what lies below) but its buttons do
// not react. A disabled nested canvas hides its part of the interface.
//
// Drawing order: world sprites first (by sorting order, then the order they were first
// enabled) through the main camera, then the root canvases by sorting order, each in
// hierarchy order (parents before children, siblings in order), clipped to the canvas'
// letterbox area.
#include "../Component.h"
#include "DrawList.h"
#include "PointerRouter.h"
#include "Touch.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

class Scene;
class GameObject;
class Canvas;
class WorldRenderer;

class UISystem : public Component {
public:
    UISystem() = default;
    ~UISystem() override;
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

    // Called by the renderers, canvases, graphics and buttons themselves (see above).
    void Add(WorldRenderer& renderer);
    void Remove(WorldRenderer& renderer);
    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);
    void Reorder(Canvas& canvas);
    void AddPointerTarget(Component& target);
    void RemovePointerTarget(Component& target);

    // What it lists now, in drawing order (tests and benchmarks read them).
    const std::vector<WorldRenderer*>& renderers() const { return m_Renderers; }
    const std::vector<Canvas*>& canvases() const { return m_Canvases; }
    std::size_t pointerTargetCount() const { return m_Targets.size(); }

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void RefreshCanvases(Vector2 screen);
    void ListEnabled(GameObject& object);
    GameObject* HitIn(Canvas& canvas, Vector2 canvasPoint) const;
    template <class T>
    static bool DrawsBefore(const T* a, const T* b);
    template <class T>
    void Insert(std::vector<T*>& list, T& item);
    template <class T>
    static void Erase(std::vector<T*>& list, T& item);

    PointerRouter m_Router;
    std::vector<WorldRenderer*> m_Renderers; // by sorting order, then first enabling
    std::vector<Canvas*> m_Canvases;         // likewise
    std::vector<Component*> m_Targets;       // graphics and buttons, in no order
    std::uint64_t m_Sequence = 0;
    std::uint64_t m_RoutedFrame = 0;
    bool m_HasRouted = false;
};

} // namespace Engine
