/*
 * Keeps the scene's enabled world renderers, canvases and pointer targets in lists, and uses them
 * both to draw a frame and to find what lies under the pointer. Renderers and canvases stay sorted
 * from back to front: drawing walks the canvases forwards, while hit-testing walks them backwards
 * so that the topmost answers first. Pointer targets are unsorted and are ranked by hierarchy when
 * tested. Both paths refresh the root canvases for the given screen size before using their
 * layout.
 */
#include "UISystem.h"

#include "../GameObject.h"
#include "../Runtime.h"
#include "../Scene.h"
#include "Button.h"
#include "Camera.h"
#include "Canvas.h"
#include "CanvasItems.h"
#include "Fonts.h"
#include "Graphic.h"
#include "GroupFade.h"
#include "InputState.h"
#include "Painter.h"
#include "Screen.h"
#include "UIRect.h"
#include "WorldRenderer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Engine {

namespace {
ClipRect ToClip(const Rect& viewport)
{
    ClipRect clip;
    clip.x = static_cast<int>(std::lround(viewport.x));
    clip.y = static_cast<int>(std::lround(viewport.y));
    clip.width = static_cast<int>(std::lround(viewport.width));
    clip.height = static_cast<int>(std::lround(viewport.height));
    clip.enabled = true;
    return clip;
}

// Canvas units to window pixels: x' = vx + x s, y' = vy + (H - y) s.
Affine2D CanvasToWindow(const Letterbox& box)
{
    // The negative y scale turns the canvas's upward y into the window's downward y. With scale 2,
    // height 100 and a viewport top of 10, canvas y 0 lands at 210 and y 100 at 10.
    Affine2D m = Affine2D::Scale({box.scale(), -box.scale()});
    m.tx = box.viewport().x;
    m.ty = box.viewport().y + box.reference().y * box.scale();
    return m;
}

// Whether a listed pointer target takes hits: a graphic or button flagged raycastTarget.
bool TakesHits(const Component& target)
{
    if (target.Is(Component::Kind::Graphic))
        return static_cast<const Graphic&>(target).raycastTarget();
    // This cast is unchecked, so AddPointerTarget must be given nothing but graphics and buttons.
    return static_cast<const Button&>(target).raycastTarget();
}

// The root canvas an object is drawn in, or null when a disabled nested canvas, a group fade
// that lets the pointer through or a destroyed object hides it from hit-testing.
const Canvas* HitTestedIn(const GameObject& object)
{
    const Canvas* root = nullptr;
    for (const Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
        const GameObject& o = t->gameObject();
        if (o.IsDestroyed())
            return nullptr;
        for (const auto& c : o.components()) {
            if (c->Is(Component::Kind::Canvas)) {
                if (!c->enabled())
                    return nullptr;
                // Overwritten at each canvas on the way up, so the outermost one remains; it stays
                // null for an object under no canvas.
                root = static_cast<const Canvas*>(c.get());
            } else if (c->Is(Component::Kind::GroupFade) && c->enabled() &&
                       !static_cast<const GroupFade*>(c.get())->blocksRaycasts()) {
                return nullptr;
            }
        }
    }
    return root;
}

// Whether `a` is drawn after `b` in their canvas (later in hierarchy order: children after
// their parents, later siblings after earlier ones).
bool DrawnAfter(const GameObject& a, const GameObject& b)
{
    std::vector<const Transform*> pathA, pathB; // root first
    for (const Transform* t = &a.transform(); t != nullptr; t = t->parent())
        pathA.push_back(t);
    for (const Transform* t = &b.transform(); t != nullptr; t = t->parent())
        pathB.push_back(t);
    std::reverse(pathA.begin(), pathA.end());
    std::reverse(pathB.begin(), pathB.end());
    // Finds where the two paths part. For root/A/x and root/B that is index 1, so the sibling
    // order of A and B decides, however deep x lies.
    std::size_t i = 0;
    while (i < pathA.size() && i < pathB.size() && pathA[i] == pathB[i])
        ++i;
    if (i == pathB.size())
        return i < pathA.size(); // b contains a
    if (i == pathA.size())
        return false; // a contains b
    if (i == 0)
        return false; // different roots: the caller compares within one canvas
    return pathA[i]->GetSiblingIndex() > pathB[i]->GetSiblingIndex();
}
} // namespace

// Drawing order of renderers and canvases: sorting order, then the order of first enabling.
template <class T>
bool UISystem::DrawsBefore(const T* a, const T* b)
{
    return a->sortingOrder() != b->sortingOrder() ? a->sortingOrder() < b->sortingOrder()
                                                  : a->m_DrawSequence < b->m_DrawSequence;
}

template <class T>
void UISystem::Insert(std::vector<T*>& list, T& item)
{
    // Zero marks an item that was never listed. The number is kept after removal, so an item
    // enabled again returns to its old place among those of equal sorting order.
    if (item.m_DrawSequence == 0)
        item.m_DrawSequence = ++m_Sequence;
    auto at = std::lower_bound(list.begin(), list.end(), &item, DrawsBefore<T>);
    if (at != list.end() && *at == &item)
        return; // listed already (at the system's wake)
    list.insert(at, &item);
}

template <class T>
void UISystem::Erase(std::vector<T*>& list, T& item)
{
    // The binary search finds the item only while its sort key is the one it was inserted with,
    // hence the linear fallback by address.
    auto at = std::lower_bound(list.begin(), list.end(), &item, DrawsBefore<T>);
    if (at != list.end() && *at == &item)
        list.erase(at);
    else
        std::erase(list, &item); // its sorting order changed while listed
}

UISystem::~UISystem()
{
    // The scene may already point to another system, which must stay registered.
    if (scene().interfaceSystem() == this)
        scene().SetInterfaceSystem(nullptr);
}

UISystem* UISystem::Find(const Scene& scene) { return scene.interfaceSystem(); }

UISystem& UISystem::Of(Scene& scene)
{
    if (UISystem* system = Find(scene))
        return *system;
    UISystem& system = scene.CreateObject("UISystem").AddComponent<UISystem>();
    scene.SetInterfaceSystem(&system);
    return system;
}

void UISystem::Awake()
{
    scene().SetInterfaceSystem(this);
    // What was enabled before this system existed: one walk, at its wake only.
    for (GameObject* root : scene().RootObjects())
        ListEnabled(*root);
}

// Lists the enabled components of an object and of everything below it. Children are visited even
// when the object itself contributes nothing, and items that are already listed are left alone by
// Insert and AddPointerTarget.
void UISystem::ListEnabled(GameObject& object)
{
    for (const auto& component : object.components()) {
        Component* c = component.get();
        if (!c->isEnabledInScene())
            continue;
        if (c->Is(Kind::WorldRenderer))
            Add(*static_cast<WorldRenderer*>(c));
        if (c->Is(Kind::Canvas))
            Add(*static_cast<Canvas*>(c));
        if (c->Is(Kind::Graphic) || c->Is(Kind::Button))
            AddPointerTarget(*c);
    }
    for (Transform* child : object.transform().children())
        ListEnabled(child->gameObject());
}

void UISystem::OnDestroy()
{
    if (scene().interfaceSystem() == this)
        scene().SetInterfaceSystem(nullptr);
}

void UISystem::Add(WorldRenderer& renderer) { Insert(m_Renderers, renderer); }

void UISystem::Remove(WorldRenderer& renderer) { Erase(m_Renderers, renderer); }

void UISystem::Add(Canvas& canvas) { Insert(m_Canvases, canvas); }

void UISystem::Remove(Canvas& canvas) { Erase(m_Canvases, canvas); }

void UISystem::Reorder(Canvas& canvas)
{
    // Removes by address, since the canvas's sorting order may already have changed and a binary
    // search could miss it. Insert then places it by the new order with its old sequence number.
    std::erase(m_Canvases, &canvas);
    Insert(m_Canvases, canvas);
}

void UISystem::AddPointerTarget(Component& target)
{
    if (std::find(m_Targets.begin(), m_Targets.end(), &target) == m_Targets.end())
        m_Targets.push_back(&target);
}

void UISystem::RemovePointerTarget(Component& target)
{
    auto at = std::find(m_Targets.begin(), m_Targets.end(), &target);
    if (at == m_Targets.end())
        return;
    *at = m_Targets.back();
    // Filling the gap with the last entry changes the order of the list, which is harmless because
    // HitIn ranks hits by hierarchy and not by list position.
    m_Targets.pop_back();
}

void UISystem::RefreshCanvases(Vector2 screen)
{
    for (Canvas* canvas : m_Canvases)
        if (canvas->isRootCanvas())
            canvas->Refresh(screen);
}

void UISystem::BuildDrawList(DrawList& out) { BuildDrawList(out, Screen::size()); }

void UISystem::BuildDrawList(DrawList& out, Vector2 screen)
{
    out.Clear();
    out.UseTextures(&scene().runtime().textures());
    Fonts::Glyphs().BeginFrame();
    RefreshCanvases(screen);

    // Without a main camera no world renderer is drawn and the clear colour is not set here, but
    // the canvases are still drawn. They come after the world and so lie on top of it.
    if (const Camera* camera = Camera::main()) {
        out.clearColor = camera->backgroundColor();
        const Affine2D worldToWindow = camera->WorldToWindow(screen);
        for (WorldRenderer* renderer : m_Renderers)
            renderer->Draw(out, worldToWindow);
    }

    for (Canvas* canvas : m_Canvases) {
        if (!canvas->isRootCanvas())
            continue;
        const Letterbox box = canvas->letterbox(screen);
        const Affine2D toWindow = CanvasToWindow(box);
        const ClipRect clip = ToClip(box.viewport());
        const CanvasItems items(*canvas);
        for (const CanvasItems::Item& item : items.items()) {
            if (item.graphic == nullptr)
                continue;
            // The right-hand transform applies first: from the graphic's local space to the
            // canvas, then to the window. The clip keeps the drawing inside the letterbox
            // viewport.
            Painter painter(out, toWindow * item.localToCanvas, clip, item.effect.alpha);
            item.graphic->Draw(painter, item.tint);
        }
    }
}

GameObject* UISystem::Raycast(Vector2 windowPoint) { return Raycast(windowPoint, Screen::size()); }

GameObject* UISystem::HitIn(Canvas& canvas, Vector2 canvasPoint) const
{
    GameObject* topmost = nullptr;
    for (Component* target : m_Targets) {
        GameObject& object = target->gameObject();
        // An object with both a graphic and a button is listed twice; once it is the topmost, its
        // second entry needs no test. Comparing the root canvas also ensures that DrawnAfter only
        // sees objects of one hierarchy.
        if (&object == topmost || !TakesHits(*target) || HitTestedIn(object) != &canvas)
            continue;
        const UIRect* rect = object.ComponentOfKind<UIRect>();
        const Affine2D toCanvas = canvas.LocalToCanvas(object.transform());
        // An object scaled to zero on an axis has no inverse transform, so the point cannot be
        // brought into its local space and it takes no hit.
        if (toCanvas.Determinant() == 0.0f)
            continue;
        if (!(rect != nullptr ? rect->rect() : Rect{}).Contains(toCanvas.Inverse().Apply(canvasPoint)))
            continue;
        if (topmost == nullptr || DrawnAfter(object, *topmost))
            topmost = &object;
    }
    return topmost;
}

GameObject* UISystem::Raycast(Vector2 windowPoint, Vector2 screen)
{
    // Goes from the last drawn canvas to the first. A canvas that has nothing under the point, or
    // whose viewport does not contain it, lets the search go on to the one behind.
    for (auto it = m_Canvases.rbegin(); it != m_Canvases.rend(); ++it) {
        Canvas& canvas = **it;
        if (!canvas.isRootCanvas())
            continue;
        canvas.Refresh(screen);
        const Letterbox box = canvas.letterbox(screen);
        if (!box.viewport().Contains(windowPoint))
            continue;
        if (GameObject* hit = HitIn(canvas, box.WindowToCanvas(windowPoint)))
            return hit;
    }
    return nullptr;
}

void UISystem::RoutePointerEvents(std::span<const PointerEvent> events, Vector2 screen)
{
    RefreshCanvases(screen);
    // The router receives a function and not a ready result, so each raycast it makes sees the
    // hierarchy as it is at that moment, including changes made by listeners of earlier events.
    for (const PointerEvent& e : events)
        m_Router.Route(e, [this, screen](Vector2 p) { return Raycast(p, screen); });
}

void UISystem::Update()
{
    const InputState* input = InputState::Current();
    // Events of one input frame are routed once, even if Update runs again before the input
    // advances. The flag is needed because a stored frame number alone cannot tell that nothing
    // has been routed yet.
    if (input == nullptr || (m_HasRouted && input->frame() == m_RoutedFrame))
        return;
    m_HasRouted = true;
    m_RoutedFrame = input->frame();
    RoutePointerEvents(input->events(), input->screenSize());
}

// No events are routed from Update while disabled, so presses still under way are cancelled here
// instead of waiting for their release.
void UISystem::OnDisable() { m_Router.CancelAll(); }

} // namespace Engine
