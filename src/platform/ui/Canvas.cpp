/*
 * Keeps a canvas' rect at the reference size and, for a root canvas, its transform where the
 * window or the main camera needs it. Widgets then reach canvas units through the world: their own
 * world map, followed by the inverse of the canvas' map. Enabling, disabling and reordering are
 * passed on to the scene's UISystem, which lists the canvases.
 */
#include "Canvas.h"

#include "../GameObject.h"
#include "Camera.h"
#include "Screen.h"
#include "UIRect.h"
#include "UISystem.h"

namespace Engine {

namespace {
Affine2D WorldOf(const Transform& t)
{
    const Vector3 p = t.position();
    const Vector3 s = t.lossyScale();
    return Affine2D::TRS({p.x, p.y}, t.rotationZ(), {s.x, s.y});
}
} // namespace

UIRect& Canvas::rectTransform() const
{
    // The rect found or made is remembered, so the component search runs only until the first
    // success. Only a newly made rect gets the reference size here; an existing one waits for
    // Refresh.
    if (m_Rect != nullptr)
        return *m_Rect;
    if (UIRect* existing = gameObject().ComponentOfKind<UIRect>())
        return *(m_Rect = existing);
    UIRect& rect = gameObject().AddComponent<UIRect>();
    rect.SetSizeDelta(m_Reference);
    return *(m_Rect = &rect);
}

void Canvas::OnEnable()
{
    if (UISystem* system = UISystem::Find(scene()))
        system->Add(*this);
}

void Canvas::OnDisable()
{
    if (UISystem* system = UISystem::Find(scene()))
        system->Remove(*this);
}

void Canvas::SetSortingOrder(int order)
{
    if (order == m_SortingOrder)
        return;
    m_SortingOrder = order;
    // A canvas that is not active is not listed, so only the stored order changes.
    if (UISystem* system = UISystem::Find(scene()); system != nullptr && isActiveAndEnabled())
        system->Reorder(*this);
}

void Canvas::Awake()
{
    rectTransform();
    // Of is called for its effect: it makes sure the scene has a UISystem before the canvas is
    // enabled or drawn.
    UISystem::Of(scene());
    Refresh(Screen::size());
}

void Canvas::Start() { Refresh(Screen::size()); }

void Canvas::SetReferenceResolution(Vector2 reference)
{
    if (reference.x > 0.0f && reference.y > 0.0f)
        m_Reference = reference;
}

Letterbox Canvas::letterbox() const { return Letterbox(m_Reference, Screen::size()); }

bool Canvas::isRootCanvas() const
{
    for (const Transform* t = transform().parent(); t != nullptr; t = t->parent())
        if (t->gameObject().ComponentOfKind<Canvas>() != nullptr)
            return false;
    return true;
}

Canvas* Canvas::Nearest(const GameObject& object)
{
    for (const Transform* t = &object.transform(); t != nullptr; t = t->parent())
        if (Canvas* c = t->gameObject().ComponentOfKind<Canvas>())
            return c;
    return nullptr;
}

Canvas* Canvas::Root(const GameObject& object)
{
    // The walk does not stop at the first canvas: each one found higher up replaces the last,
    // leaving the topmost.
    Canvas* root = nullptr;
    for (const Transform* t = &object.transform(); t != nullptr; t = t->parent())
        if (Canvas* c = t->gameObject().ComponentOfKind<Canvas>())
            root = c;
    return root;
}

Affine2D Canvas::LocalToCanvas(const Transform& object) const { return WorldToCanvas() * WorldOf(object); }

Affine2D Canvas::WorldToCanvas() const
{
    // Shifts the origin from the pivot to the rect's bottom left corner: with a centred pivot and
    // 1080 x 1920 units, local (0, 0) becomes (540, 960).
    const Rect root = rectTransform().rect();
    return Affine2D::Translation({-root.x, -root.y}) * Engine::WorldOf(transform()).Inverse();
}

Affine2D Canvas::WorldOf(const Transform& object) { return Engine::WorldOf(object); }

void Canvas::Refresh(Vector2 screen)
{
    UIRect& rect = rectTransform();
    if (rect.anchorMin() != rect.anchorMax())
        rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetSize(m_Reference);
    // A nested canvas takes the size but keeps its own transform; only the root is placed.
    if (!isRootCanvas())
        return;

    Transform& t = transform();
    const Vector2 pivotOffset{(rect.pivot().x - 0.5f) * m_Reference.x, (rect.pivot().y - 0.5f) * m_Reference.y};
    float scale = 1.0f;
    // Without a camera this puts the bottom left corner at the world's origin: a centred pivot
    // stands at (540, 960).
    Vector3 position{rect.pivot().x * m_Reference.x, rect.pivot().y * m_Reference.y, t.position().z};
    const Camera* camera = m_Mode == RenderMode::ScreenSpaceCamera ? Camera::main() : nullptr;
    if (camera != nullptr) {
        // The canvas' centre sits at the window's centre, which the camera looks at.
        scale = Letterbox(m_Reference, screen).scale() / camera->PixelsPerUnit(screen);
        const Vector3 eye = camera->transform().position();
        position = {eye.x + pivotOffset.x * scale, eye.y + pivotOffset.y * scale, position.z};
    }
    t.SetRotationZ(0.0f);
    // The parent's scale is divided out so that the canvas' world scale comes to `scale`; a zero
    // parent scale is left out of the division.
    const Vector3 parentScale = t.parent() != nullptr ? t.parent()->lossyScale() : Vector3::One();
    auto divide = [](float a, float b) { return b != 0.0f ? a / b : a; };
    t.SetLocalScale({divide(scale, parentScale.x), divide(scale, parentScale.y), t.localScale().z});
    t.SetPosition(position);
}

} // namespace Engine
