/*
 * Computes interface layout on demand from anchors, pivot and size delta, walking up the parents,
 * with no cached sizes. The transform's local position is the only stored position, so the
 * anchored position is that value minus a reference point in the parent. Every setter that changes
 * the layout therefore goes through KeepAnchoredPositions, which rewrites the local positions the
 * change would otherwise leave stale.
 */
#include "UIRect.h"

#include "../GameObject.h"
#include "Canvas.h"

#include <vector>

namespace Engine {

UIRect& UIRect::Of(GameObject& object)
{
    if (UIRect* existing = object.ComponentOfKind<UIRect>())
        return *existing;
    return object.AddComponent<UIRect>();
}

UIRect* UIRect::parentRect() const
{
    const Transform* parent = transform().parent();
    if (parent == nullptr)
        return nullptr;
    if (UIRect* rect = parent->gameObject().ComponentOfKind<UIRect>())
        return rect;
    // A canvas still being built has no rect yet: it makes its own now.
    const Canvas* canvas = parent->gameObject().ComponentOfKind<Canvas>();
    return canvas != nullptr ? &canvas->rectTransform() : nullptr;
}

Vector2 UIRect::size() const
{
    const UIRect* parent = parentRect();
    // Recurses to the topmost rect; without a parent the anchors span nothing and the size is the
    // size delta alone. Under a parent 800 wide, anchors 0 and 1 with a delta of -20 give 780.
    const Vector2 parentSize = parent != nullptr ? parent->size() : Vector2{};
    return {parentSize.x * (m_AnchorMax.x - m_AnchorMin.x) + m_SizeDelta.x,
            parentSize.y * (m_AnchorMax.y - m_AnchorMin.y) + m_SizeDelta.y};
}

Rect UIRect::rect() const
{
    const Vector2 s = size();
    return {-m_Pivot.x * s.x, -m_Pivot.y * s.y, s.x, s.y};
}

Vector2 UIRect::AnchorReference() const
{
    const UIRect* parent = parentRect();
    if (parent == nullptr)
        return {};
    const Rect pr = parent->rect();
    // The pivot picks a point between the anchors: anchors 0.2 and 0.6 with pivot 0.5 give 0.4 of
    // the parent's width.
    const Vector2 fraction{m_AnchorMin.x + (m_AnchorMax.x - m_AnchorMin.x) * m_Pivot.x,
                           m_AnchorMin.y + (m_AnchorMax.y - m_AnchorMin.y) * m_Pivot.y};
    return pr.PointAt(fraction);
}

Vector2 UIRect::anchoredPosition() const
{
    const Vector3 local = transform().localPosition();
    return Vector2{local.x, local.y} - AnchorReference();
}

void UIRect::SetAnchoredPosition(Vector2 position)
{
    const Vector2 p = AnchorReference() + position;
    const Vector3 local = transform().localPosition();
    transform().SetLocalPosition({p.x, p.y, local.z});
}

// Runs a change of this rect's layout while the rect and every rect below it (through
// objects that have one) keep their anchored positions.
template <class Change>
void UIRect::KeepAnchoredPositions(Change change)
{
    // The list grows while it is walked, so it is indexed; push_back would invalidate iterators.
    // All positions must be read before the change runs, because they depend on the old sizes and
    // pivots.
    std::vector<std::pair<UIRect*, Vector2>> kept{{this, anchoredPosition()}};
    for (std::size_t i = 0; i < kept.size(); ++i)
        for (Transform* child : kept[i].first->transform().children())
            if (UIRect* r = child->gameObject().ComponentOfKind<UIRect>())
                kept.push_back({r, r->anchoredPosition()});
    change();
    for (auto& [rect, position] : kept)
        rect->SetAnchoredPosition(position);
}

void UIRect::SetAnchorMin(Vector2 anchor)
{
    KeepAnchoredPositions([&] { m_AnchorMin = anchor; });
}

void UIRect::SetAnchorMax(Vector2 anchor)
{
    KeepAnchoredPositions([&] { m_AnchorMax = anchor; });
}

void UIRect::SetAnchors(Vector2 min, Vector2 max)
{
    KeepAnchoredPositions([&] {
        m_AnchorMin = min;
        m_AnchorMax = max;
    });
}

void UIRect::SetPivot(Vector2 pivot)
{
    KeepAnchoredPositions([&] { m_Pivot = pivot; });
}

void UIRect::SetSizeDelta(Vector2 sizeDelta)
{
    if (sizeDelta == m_SizeDelta)
        return;
    KeepAnchoredPositions([&] { m_SizeDelta = sizeDelta; });
}

void UIRect::SetSize(Vector2 size)
{
    const Vector2 current = this->size();
    // With the anchors unchanged, size and size delta differ by a constant, so the missing
    // difference can simply be added.
    SetSizeDelta(m_SizeDelta + (size - current));
}

void UIRect::Stretch(float left, float bottom, float right, float top)
{
    SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    const Vector2 delta{-(left + right), -(bottom + top)};
    SetSizeDelta(delta);
    // Insets of 10 left and 30 right with a centred pivot give a delta of -40 and a position of 10
    // - 20 = -10; in a parent 100 wide the rect then runs from 10 to 70.
    SetAnchoredPosition({left + delta.x * m_Pivot.x, bottom + delta.y * m_Pivot.y});
}

} // namespace Engine
