/*
 * Arranges the active children in a column by measuring first and placing second: one pass sums
 * the heights and yields a common scale, the next anchors, sizes and places each child. As it runs
 * every frame, it writes a property only where it differs from the wanted value.
 */
#include "interface/StackLayout.h"

#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/ui/UIRect.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace Engine;

void StackLayout::Layout()
{
    std::vector<Transform*> shown;
    for (Transform* child : transform().children())
        if (child->gameObject().activeSelf())
            shown.push_back(child);
    if (Order)
        std::stable_sort(shown.begin(), shown.end(),
                         [this](const Transform* a, const Transform* b) { return Order(*a) < Order(*b); });

    const Vector2 area = UIRect::Of(gameObject()).size();
    float total = 0.0f;
    for (Transform* child : shown)
        total += UIRect::Of(child->gameObject()).size().y;
    if (shown.size() > 1)
        total += Spacing * static_cast<float>(shown.size() - 1);
    // Three children of 260 with two gaps of 10 need 800; in an area of 600 the scale is 0.75.
    // Content that fits is not enlarged.
    const float scale = total > area.y && total > 0.0f ? area.y / total : 1.0f;

    float cursor = 0.0f;
    for (Transform* child : shown) {
        UIRect& rect = UIRect::Of(child->gameObject());
        const float height = rect.size().y;
        if (rect.anchorMin() != Vector2{0.5f, 1.0f} || rect.anchorMax() != Vector2{0.5f, 1.0f})
            rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        if (rect.pivot() != Vector2{0.5f, 1.0f})
            rect.SetPivot({0.5f, 1.0f});
        // Widened by the inverse of the scale, so a shrunk child still spans the area: 300 / 0.75
        // = 400, drawn 300 wide.
        const Vector2 size{area.x / scale, height};
        if (std::fabs(rect.size().x - size.x) > 0.01f)
            rect.SetSize(size);
        if (child->localScale().x != scale)
            child->SetLocalScale(scale);
        const Vector2 at{0.0f, -cursor};
        const Vector2 now = rect.anchoredPosition();
        if (std::fabs(now.x - at.x) > 0.01f || std::fabs(now.y - at.y) > 0.01f)
            rect.SetAnchoredPosition(at);
        // The gap shrinks too, as it was part of the total.
        cursor += (height + Spacing) * scale;
    }
}
