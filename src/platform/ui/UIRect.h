#pragma once
// Where an interface object sits in its parent's rectangle, in canvas units:
//   anchors (min, max): fractions of the parent's rect; equal anchors pin a point, unequal
//     ones stretch the rect with the parent;
//   pivot: the point of the rect (fractions of its size) that the position refers to, and
//     the origin of the object's local space;
//   anchoredPosition: the pivot's offset from the anchor point (the anchors' rect at the
//     pivot's fractions);
//   sizeDelta: the rect's size minus the anchors' span (its size, when the anchors meet).
// The transform's local position is the one truth for where the object is (so tweens and
// SetPosition move interface objects like any other); anchoredPosition is read from it.
// Changing anchors, pivot or size keeps the anchored positions of the object and of the
// objects below it, as in the usual layout model. Objects without a UIRect count as a rect
// of size zero at their pivot.
#include "../Component.h"
#include "Rect.h"

namespace Engine {

class GameObject;

class UIRect : public Component {
public:
    static constexpr Kind c_Kind = Kind::UIRect;
    UIRect() { AddKind(c_Kind); }

    // The object's UIRect, added when it has none.
    static UIRect& Of(GameObject& object);

    Vector2 anchorMin() const { return m_AnchorMin; }
    Vector2 anchorMax() const { return m_AnchorMax; }
    Vector2 pivot() const { return m_Pivot; }
    Vector2 sizeDelta() const { return m_SizeDelta; }
    void SetAnchorMin(Vector2 anchor);
    void SetAnchorMax(Vector2 anchor);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 pivot);
    void SetSizeDelta(Vector2 sizeDelta);

    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);

    // The rect's size, and sizeDelta set so that the size is `size` with the current anchors.
    Vector2 size() const;
    void SetSize(Vector2 size);
    // Anchors stretched over the parent with the given insets from its edges.
    void Stretch(float left = 0.0f, float bottom = 0.0f, float right = 0.0f, float top = 0.0f);
    // The rect in the object's local space (origin at the pivot).
    Rect rect() const;

    // The parent's UIRect, or null.
    UIRect* parentRect() const;

private:
    Vector2 AnchorReference() const; // in the parent's local space
    template <class Change>
    void KeepAnchoredPositions(Change change);

    Vector2 m_AnchorMin{0.5f, 0.5f};
    Vector2 m_AnchorMax{0.5f, 0.5f};
    Vector2 m_Pivot{0.5f, 0.5f};
    Vector2 m_SizeDelta{100.0f, 100.0f};
};

} // namespace Engine
