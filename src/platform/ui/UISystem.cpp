#include "UISystem.h"

#include "../GameObject.h"
#include "../Scene.h"
#include "Camera.h"
#include "Canvas.h"
#include "CanvasItems.h"
#include "Fonts.h"
#include "Graphic.h"
#include "InputState.h"
#include "Painter.h"
#include "Screen.h"
#include "WorldRenderer.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
// Root canvases and world renderers of the scene, in hierarchy order.
struct SceneDrawables {
    std::vector<Canvas*> canvases;
    std::vector<WorldRenderer*> renderers;
};

void Collect(GameObject& object, bool underCanvas, SceneDrawables& out)
{
    if (!object.activeSelf() || object.IsDestroyed())
        return;
    for (const auto& component : object.components()) {
        if (auto* r = dynamic_cast<WorldRenderer*>(component.get()); r != nullptr && r->enabled())
            out.renderers.push_back(r);
        else if (auto* c = dynamic_cast<Canvas*>(component.get()); c != nullptr && !underCanvas) {
            underCanvas = true; // the canvases below this one are nested ones
            if (c->enabled())
                out.canvases.push_back(c);
        }
    }
    for (Transform* child : object.transform().children())
        Collect(child->gameObject(), underCanvas, out);
}

SceneDrawables CollectDrawables(const Scene& scene)
{
    SceneDrawables out;
    for (GameObject* root : scene.RootObjects())
        Collect(*root, false, out);
    std::stable_sort(out.canvases.begin(), out.canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
    std::stable_sort(out.renderers.begin(), out.renderers.end(), [](const WorldRenderer* a, const WorldRenderer* b) {
        return a->sortingOrder() < b->sortingOrder();
    });
    return out;
}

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
    Affine2D m = Affine2D::Scale({box.scale(), -box.scale()});
    m.tx = box.viewport().x;
    m.ty = box.viewport().y + box.reference().y * box.scale();
    return m;
}
} // namespace

UISystem* UISystem::Find(const Scene& scene)
{
    for (GameObject* root : scene.RootObjects())
        if (!root->IsDestroyed())
            if (UISystem* system = root->GetComponent<UISystem>())
                return system;
    return nullptr;
}

UISystem& UISystem::Of(Scene& scene)
{
    if (UISystem* system = Find(scene))
        return *system;
    return scene.CreateObject("UISystem").AddComponent<UISystem>();
}

void UISystem::RefreshCanvases(Vector2 screen)
{
    for (Canvas* canvas : CollectDrawables(scene()).canvases)
        canvas->Refresh(screen);
}

void UISystem::BuildDrawList(DrawList& out) { BuildDrawList(out, Screen::size()); }

void UISystem::BuildDrawList(DrawList& out, Vector2 screen)
{
    out.Clear();
    Fonts::Glyphs().BeginFrame();
    const SceneDrawables drawables = CollectDrawables(scene());
    for (Canvas* canvas : drawables.canvases)
        canvas->Refresh(screen);

    if (const Camera* camera = Camera::main()) {
        out.clearColor = camera->backgroundColor();
        const Affine2D worldToWindow = camera->WorldToWindow(screen);
        for (WorldRenderer* renderer : drawables.renderers)
            renderer->Draw(out, worldToWindow);
    }

    for (Canvas* canvas : drawables.canvases) {
        const Letterbox box = canvas->letterbox(screen);
        const Affine2D toWindow = CanvasToWindow(box);
        const ClipRect clip = ToClip(box.viewport());
        const CanvasItems items(*canvas);
        for (const CanvasItems::Item& item : items.items()) {
            if (item.graphic == nullptr)
                continue;
            Painter painter(out, toWindow * item.localToCanvas, clip, item.effect.alpha);
            item.graphic->Draw(painter, item.tint);
        }
    }
}

GameObject* UISystem::Raycast(Vector2 windowPoint) { return Raycast(windowPoint, Screen::size()); }

GameObject* UISystem::Raycast(Vector2 windowPoint, Vector2 screen)
{
    const SceneDrawables drawables = CollectDrawables(scene());
    for (auto it = drawables.canvases.rbegin(); it != drawables.canvases.rend(); ++it) {
        Canvas& canvas = **it;
        canvas.Refresh(screen);
        const Letterbox box = canvas.letterbox(screen);
        if (!box.viewport().Contains(windowPoint))
            continue;
        if (GameObject* hit = CanvasItems(canvas).Hit(box.WindowToCanvas(windowPoint)))
            return hit;
    }
    return nullptr;
}

void UISystem::RoutePointerEvents(std::span<const PointerEvent> events, Vector2 screen)
{
    RefreshCanvases(screen);
    for (const PointerEvent& e : events)
        m_Router.Route(e, [this, screen](Vector2 p) { return Raycast(p, screen); });
}

void UISystem::Update()
{
    const InputState* input = InputState::Current();
    if (input == nullptr || (m_HasRouted && input->frame() == m_RoutedFrame))
        return;
    m_HasRouted = true;
    m_RoutedFrame = input->frame();
    RoutePointerEvents(input->events(), input->screenSize());
}

void UISystem::OnDisable() { m_Router.CancelAll(); }

} // namespace Engine
