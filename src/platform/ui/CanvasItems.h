#pragma once
// What one root canvas shows this frame, in drawing order: every active, enabled graphic
// below it (parents before children, siblings in order) and every object that takes pointer
// hits, each with the map from its local space to canvas units and the combined effect of
// the group fades above it. Collected afresh by the UISystem for drawing each frame;
// not kept across frames (objects may come and go).
#include "Affine2D.h"
#include "GroupFade.h"
#include "Rect.h"
#include "Sprite.h"

#include <vector>

namespace Engine {

class Canvas;
class GameObject;
class Graphic;

class CanvasItems {
public:
    struct Item {
        GameObject* object = nullptr;
        Graphic* graphic = nullptr; // null: a button without a graphic of its own
        bool hitTarget = false;     // takes pointer hits (its rect blocks what lies below)
        Rect rect;                  // the object's rect, local space
        Affine2D localToCanvas;
        GroupFade::Effect effect;
        Color tint = Color::White(); // from a button targeting the graphic
    };

    explicit CanvasItems(Canvas& canvas);

    const std::vector<Item>& items() const { return m_Items; }
    Canvas& canvas() const { return *m_Canvas; }
    // The topmost hit target containing a canvas point, or null.
    GameObject* Hit(Vector2 canvasPoint) const;

private:
    void Visit(GameObject& object, GroupFade::Effect effect);

    Canvas* m_Canvas;
    Affine2D m_WorldToCanvas;
    std::vector<Item> m_Items;
    std::vector<std::pair<const Graphic*, Color>> m_Tints; // images tinted by a button above
};

} // namespace Engine
