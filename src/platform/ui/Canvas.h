#pragma once
// The root of an interface: a portrait reference area (1080 x 1920 canvas units unless set
// otherwise) shown letterboxed in the window, whatever its size and shape. Every widget
// below it is laid out in canvas units through the UIRect hierarchy.
//
// The canvas drives its own object: a UIRect of the reference size, and a transform that
// puts the canvas over the main camera's view (ScreenSpaceCamera, the default), so that an
// interface object's world position is the world point it covers and interface and play
// field objects can be placed at each other's positions. Without a camera, or in Overlay
// mode, one world unit is one canvas unit, origin at the canvas' bottom left.
//
// Lifecycle: at wake it makes sure the object has a UIRect and the scene a UISystem; it
// places itself at wake and again at start (a camera built after it is then known to the
// game's own start code), and the UISystem refreshes it every frame before routing pointers
// and drawing. A Canvas below
// another canvas is a nested one: it only shows or hides its part of the interface with its
// enabled flag.
#include "../Component.h"
#include "Affine2D.h"
#include "Letterbox.h"

#include <cstdint>

namespace Engine {

class Camera;
class Transform;
class GameObject;
class UIRect;

class Canvas : public Component {
public:
    static constexpr Kind c_Kind = Kind::Canvas;
    Canvas() { AddKind(c_Kind); }

    enum class RenderMode { ScreenSpaceCamera, Overlay };

    Vector2 referenceResolution() const { return m_Reference; }
    void SetReferenceResolution(Vector2 reference);
    RenderMode renderMode() const { return m_Mode; }
    void SetRenderMode(RenderMode mode) { m_Mode = mode; }
    // Root canvases draw in increasing order (ties: hierarchy order); higher is on top.
    int sortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order);

    // The interface canvas width and height, in canvas units.
    float width() const { return m_Reference.x; }
    float height() const { return m_Reference.y; }

    // The placement for the current window (Screen::size()) or a given one.
    Letterbox letterbox() const;
    Letterbox letterbox(Vector2 screen) const { return Letterbox(m_Reference, screen); }
    Vector2 WindowToCanvas(Vector2 window) const { return letterbox().WindowToCanvas(window); }
    Vector2 CanvasToWindow(Vector2 canvas) const { return letterbox().CanvasToWindow(canvas); }

    // The canvas' own rect, made (at the reference size) on first use, so that objects laid
    // out below it while the scene is still being built already see its size.
    UIRect& rectTransform() const;

    // Maps points of `object`'s local space (its UIRect's rect space) to canvas units.
    Affine2D LocalToCanvas(const Transform& object) const;
    // The same in two steps, for many objects at once: the map from the world to canvas
    // units (worked out once), then LocalToCanvas(object) == WorldToCanvas() * WorldOf(object).
    Affine2D WorldToCanvas() const;
    static Affine2D WorldOf(const Transform& object);

    // True when no canvas sits above this one.
    bool isRootCanvas() const;
    // The nearest canvas at or above the object, and the root canvas above it.
    static Canvas* Nearest(const GameObject& object);
    static Canvas* Root(const GameObject& object);

    // Sets the canvas' rect to the reference size and, in ScreenSpaceCamera mode, places its
    // transform over the main camera's view of a window of `screen` pixels.
    void Refresh(Vector2 screen);

protected:
    void Awake() override;
    void Start() override;
    // While enabled the scene's UISystem lists it (see UISystem).
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class UISystem;
    mutable UIRect* m_Rect = nullptr;
    std::uint64_t m_DrawSequence = 0; // its place among canvases of one sorting order
    Vector2 m_Reference{1080.0f, 1920.0f};
    RenderMode m_Mode = RenderMode::ScreenSpaceCamera;
    int m_SortingOrder = 0;
};

} // namespace Engine
