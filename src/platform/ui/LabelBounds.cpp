/*
 * Measures laid-out text, label rects and panel rects as boxes in canvas units and reports where
 * one reaches past another. The scene check goes through the roots, the check of a root collects
 * the shown labels below it, and CheckLabel makes two tests for each: the text against the label's
 * rect, then that rect against the panel. Both boxes of a test pass through Bounds first, which is
 * what makes them comparable.
 */
#include "LabelBounds.h"

#include "../GameObject.h"
#include "../ObjectPath.h"
#include "../Scene.h"
#include "../Transform.h"
#include "Canvas.h"
#include "GroupFade.h"
#include "Image.h"
#include "TextLabel.h"
#include "TextureRegistry.h"
#include "UIRect.h"

#include <algorithm>
#include <cstdio>

namespace Engine {

namespace {
// The box around the points of a local rect mapped to canvas units.
Rect Bounds(const Affine2D& toCanvas, const Rect& local)
{
    // All four corners are mapped, since under a rotation any of them can be the outermost: a unit
    // square turned by 45 degrees gets a box about 1.41 wide.
    const Vector2 corners[] = {toCanvas.Apply({local.xMin(), local.yMin()}), toCanvas.Apply({local.xMax(), local.yMin()}),
                               toCanvas.Apply({local.xMin(), local.yMax()}), toCanvas.Apply({local.xMax(), local.yMax()})};
    float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
    for (const Vector2& p : corners) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Affine2D ToCanvas(const GameObject& object)
{
    // Without a root canvas the identity is used, so the result stays in the object's own local
    // units.
    const Canvas* canvas = Canvas::Root(object);
    return canvas != nullptr ? canvas->LocalToCanvas(object.transform()) : Affine2D{};
}

// How far `inner` reaches past each edge of `outer`; false when it stays within the
// tolerance everywhere.
bool Past(const Rect& inner, const Rect& outer, LabelOverflow* overflow)
{
    // The tolerance decides whether an edge counts but is not subtracted: 0.4 becomes 0, while 0.7
    // is reported as 0.7.
    auto beyond = [](float d) { return d > LabelBounds::c_Tolerance ? d : 0.0f; };
    // All four edges are written on each call, so a record used for an earlier test keeps none of
    // its old distances.
    overflow->left = beyond(outer.xMin() - inner.xMin());
    overflow->right = beyond(inner.xMax() - outer.xMax());
    overflow->bottom = beyond(outer.yMin() - inner.yMin());
    overflow->top = beyond(inner.yMax() - outer.yMax());
    return overflow->Worst() > 0.0f;
}

// The laid-out text's box in the label's local space (its rect's space, y up): every run's
// advance and line box.
bool TextBox(TextLabel& label, Rect* box)
{
    // The layout counts y down from the rect's top while the box counts up, so the lowest text
    // edge becomes the box's y. With yMax at 100 and runs from 10 to 30, the box starts at 70 and
    // is 20 high.
    const TextLayoutResult& layout = label.layout();
    const Rect rect = label.rectTransform().rect();
    bool any = false;
    float x0 = 0.0f, x1 = 0.0f, top = 0.0f, bottom = 0.0f; // layout space: from the rect's top-left, y down
    for (const PlacedRun& run : layout.runs) {
        const float runTop = run.top;
        const float runBottom = run.top + run.height;
        // The first run sets the box. Growing it from the zeros above would pull the rect's
        // top-left corner into the box even when the text lies elsewhere.
        if (!any) {
            x0 = run.x;
            x1 = run.x + run.width;
            top = runTop;
            bottom = runBottom;
            any = true;
            continue;
        }
        x0 = std::min(x0, run.x);
        x1 = std::max(x1, run.x + run.width);
        top = std::min(top, runTop);
        bottom = std::max(bottom, runBottom);
    }
    // Without a run there is nothing to measure; the caller then skips the text test and still
    // checks the rect.
    if (!any)
        return false;
    *box = {rect.x + x0, rect.yMax() - bottom, x1 - x0, bottom - top};
    return true;
}

bool IsPanel(const GameObject& object)
{
    // The presence of the component is enough here; whether it is enabled is not asked.
    if (object.ComponentOfKind<GroupFade>() != nullptr)
        return true;
    const Image* image = object.ComponentOfKind<Image>();
    if (image == nullptr || !image->sprite().HasPicture())
        return false;
    // The generated panel picture, as ProceduralArt registers it (found, never painted here).
    return image->sprite().texture == TextureRegistry::Shared().Find("art/panel");
}

std::string Cut(const std::string& text)
{
    constexpr std::size_t c_Longest = 40;
    // The length is counted in bytes: 40 stay whole, 41 are cut to 40 and followed by the dots.
    return text.size() <= c_Longest ? text : text.substr(0, c_Longest) + "...";
}

std::string Units(float value)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", static_cast<double>(value));
    return buffer;
}

// Adds an object's labels before those of its children, which gives the scene order. An inactive
// object cuts off its whole branch, so activeSelf is enough on the way down, provided the caller
// has checked the ancestors of the first object.
void CollectLabels(GameObject& object, std::vector<TextLabel*>& out)
{
    if (!object.activeSelf() || object.IsDestroyed())
        return;
    for (const auto& component : object.components())
        if (auto* label = dynamic_cast<TextLabel*>(component.get()); label != nullptr && label->enabled())
            out.push_back(label);
    for (Transform* child : object.transform().children())
        CollectLabels(child->gameObject(), out);
}
} // namespace

// After Past each edge is either 0 or above the tolerance, so a result above 0 means that at least
// one edge is over.
float LabelOverflow::Worst() const { return std::max({left, right, bottom, top}); }

std::string LabelOverflow::Describe() const
{
    std::string edges;
    auto edge = [&](float by, const char* side) {
        // Edges at 0 are left out and the comma comes only before later entries: 12.5 right and 3
        // top read "12.5 on the right, 3.0 on the top".
        if (by > 0.0f)
            edges += (edges.empty() ? "" : ", ") + Units(by) + " on the " + side;
    };
    edge(left, "left");
    edge(right, "right");
    edge(bottom, "bottom");
    edge(top, "top");
    if (kind == Kind::TextOutsideRect)
        return label + ": the text \"" + Cut(text) + "\" runs past its rect by " + edges;
    return label + ": its rect runs past its panel " + panel + " by " + edges + " (the text \"" + Cut(text) + "\")";
}

Rect LabelBounds::CanvasRect(const GameObject& object)
{
    const UIRect* rect = object.ComponentOfKind<UIRect>();
    return Bounds(ToCanvas(object), rect != nullptr ? rect->rect() : Rect{});
}

GameObject* LabelBounds::PanelOf(const GameObject& label)
{
    // The search starts at the parent, so a label whose own object carries a group fade is still
    // measured against something above it.
    for (const Transform* up = label.transform().parent(); up != nullptr; up = up->parent())
        if (IsPanel(up->gameObject()))
            return &up->gameObject();
    Canvas* canvas = Canvas::Root(label);
    return canvas != nullptr ? &canvas->gameObject() : nullptr;
}

std::vector<LabelOverflow> LabelBounds::CheckLabel(TextLabel& label)
{
    std::vector<LabelOverflow> found;
    const GameObject& object = label.gameObject();
    const Affine2D toCanvas = ToCanvas(object);
    const Rect own = Bounds(toCanvas, label.rectTransform().rect());
    // One record serves both tests. The list receives a copy, so the second test can overwrite the
    // edges without changing an entry already stored.
    LabelOverflow overflow;
    overflow.label = ObjectPath::Of(object);
    overflow.text = label.text();
    Rect text;
    if (TextBox(label, &text) && Past(Bounds(toCanvas, text), own, &overflow)) {
        overflow.kind = LabelOverflow::Kind::TextOutsideRect;
        found.push_back(overflow);
    }
    if (const GameObject* panel = PanelOf(object); panel != nullptr && Past(own, CanvasRect(*panel), &overflow)) {
        overflow.kind = LabelOverflow::Kind::RectOutsidePanel;
        overflow.panel = ObjectPath::Of(*panel);
        found.push_back(overflow);
    }
    return found;
}

std::vector<LabelOverflow> LabelBounds::Check(GameObject& root)
{
    std::vector<LabelOverflow> found;
    // This looks at the ancestors of the root as well, which CollectLabels does not do.
    if (!root.activeInHierarchy())
        return found;
    std::vector<TextLabel*> labels;
    CollectLabels(root, labels);
    for (TextLabel* label : labels)
        for (LabelOverflow& overflow : CheckLabel(*label))
            found.push_back(std::move(overflow));
    return found;
}

std::vector<LabelOverflow> LabelBounds::Check(Scene& scene)
{
    std::vector<LabelOverflow> found;
    for (GameObject* root : scene.RootObjects())
        for (LabelOverflow& overflow : Check(*root))
            found.push_back(std::move(overflow));
    return found;
}

} // namespace Engine
