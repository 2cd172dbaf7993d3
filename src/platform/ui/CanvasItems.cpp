/*
 * Walks the hierarchy below a canvas once, depth first, and flattens it into a list whose order is
 * the drawing order. Group effects are handed down by value, so a fade reaches an object's
 * descendants but not its siblings. Hit reads the same list backwards, so that what is drawn last
 * is hit first.
 */
#include "CanvasItems.h"

#include "../GameObject.h"
#include "Button.h"
#include "Canvas.h"
#include "Graphic.h"
#include "Image.h"
#include "UIRect.h"

namespace Engine {

CanvasItems::CanvasItems(Canvas& canvas) : m_Canvas(&canvas)
{
    GameObject& root = canvas.gameObject();
    // Visit checks only each object's own active flag, so the objects above the root have to be
    // checked here.
    if (!root.activeInHierarchy() || !canvas.enabled())
        return;
    m_WorldToCanvas = canvas.WorldToCanvas();
    // The walk starts at the root, so fades on objects above it must be gathered beforehand.
    GroupFade::Effect above;
    if (const Transform* parent = root.transform().parent())
        above = GroupFade::Above(parent->gameObject());
    Visit(root, above);
}

void CanvasItems::Visit(GameObject& object, GroupFade::Effect effect)
{
    if (!object.activeSelf() || object.IsDestroyed())
        return;
    Button* button = nullptr;
    // An object has a graphic or two; more than this many are left out.
    constexpr std::size_t MostGraphics = 8;
    Graphic* graphics[MostGraphics];
    std::size_t graphicCount = 0;
    for (const auto& component : object.components()) {
        Component* c = component.get();
        // Returning before anything is added leaves out this object and everything below it.
        if (c->Is(Component::Kind::Canvas) && !c->enabled())
            return; // a hidden part of the interface
        if (c->Is(Component::Kind::GroupFade))
            effect = static_cast<GroupFade*>(c)->Combine(effect);
        else if (c->Is(Component::Kind::Graphic) && c->enabled() && graphicCount < MostGraphics)
            graphics[graphicCount++] = static_cast<Graphic*>(c);
        else if (c->Is(Component::Kind::Button) && c->enabled() && button == nullptr)
            button = static_cast<Button*>(c);
    }

    // Recorded before this object's graphics and children are collected, since a tint is looked up
    // when its graphic is added. If several buttons target one graphic, the last recorded tint
    // wins.
    if (button != nullptr)
        if (const Image* target = button->targetImage())
            m_Tints.push_back({target, button->CurrentTint()});
    const bool buttonHit = button != nullptr && button->raycastTarget();
    if (graphicCount > 0 || buttonHit) {
        Item base;
        base.object = &object;
        base.localToCanvas = m_WorldToCanvas * Canvas::WorldOf(object.transform());
        base.effect = effect;
        if (const UIRect* rect = object.ComponentOfKind<UIRect>())
            base.rect = rect->rect();
        // A button without a graphic still needs an entry to take hits; nothing is drawn for it.
        if (graphicCount == 0) {
            base.hitTarget = true;
            m_Items.push_back(base);
        }
        for (std::size_t i = 0; i < graphicCount; ++i) {
            Graphic* g = graphics[i];
            Item item = base;
            item.graphic = g;
            // A button makes each graphic on its object a hit target, even one that does not take
            // hits itself.
            item.hitTarget = g->raycastTarget() || buttonHit;
            for (const auto& [target, tint] : m_Tints)
                if (target == g)
                    item.tint = tint;
            m_Items.push_back(item);
        }
    }
    for (Transform* child : object.transform().children())
        Visit(child->gameObject(), effect);
}

GameObject* CanvasItems::Hit(Vector2 canvasPoint) const
{
    for (auto it = m_Items.rbegin(); it != m_Items.rend(); ++it) {
        // Entries whose group lets pointers through are passed over, so the search goes on to what
        // lies below them.
        if (!it->hitTarget || !it->effect.blocksRaycasts)
            continue;
        // A map flattened to zero scale has no inverse, and its object covers no area to hit.
        if (it->localToCanvas.Determinant() == 0.0f)
            continue;
        if (it->rect.Contains(it->localToCanvas.Inverse().Apply(canvasPoint)))
            return it->object;
    }
    return nullptr;
}

} // namespace Engine
