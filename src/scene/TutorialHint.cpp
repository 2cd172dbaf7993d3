#include "scene/TutorialHint.h"

#include "interface/DisplaySettings.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UIRect.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace Engine;

namespace {
// The edge of the control's rect, at the middle, in its own space: the top or the bottom.
Vector2 EdgeOf(const Transform& target, bool top)
{
    const auto* rect = target.gameObject().GetComponent<UIRect>();
    if (rect == nullptr)
        return {};
    const Rect r = rect->rect();
    return {r.center().x, top ? r.yMax() : r.yMin()};
}
} // namespace

void TutorialHint::OnEnable()
{
    m_Bob = 0.0f;
    Follow();
}

void TutorialHint::Update()
{
    m_Bob = std::fmod(m_Bob + Time::unscaledDeltaTime(), c_BobPeriod);
    Follow();
}

void TutorialHint::Follow()
{
    const bool world = m_Target != nullptr && m_Target->gameObject().GetComponent<UIRect>() == nullptr;
    bool shown = m_Target != nullptr && m_Target->gameObject().activeInHierarchy();
    // A thing of the play field is hidden under an open screen.
    if (shown && world && m_Screens != nullptr)
        for (const Transform* screen : m_Screens->children())
            shown = shown && !screen->gameObject().activeSelf();
    Transform* layer = transform().parent();
    const auto* layerRect = layer != nullptr ? layer->gameObject().GetComponent<UIRect>() : nullptr;
    Vector2 top;
    Vector2 bottom;
    if (shown && layerRect != nullptr && world) {
        // Where the camera shows it on the canvas (origin at the canvas' bottom left), in
        // the layer's space.
        const Camera* camera = Camera::main();
        const Canvas* canvas = layer->root().gameObject().GetComponent<Canvas>();
        shown = camera != nullptr && canvas != nullptr;
        if (shown)
            top = bottom = canvas->WindowToCanvas(camera->WorldToScreenPoint(m_Target->position())) +
                           layerRect->rect().min();
    } else if (shown && layer != nullptr) {
        top = layer->InverseTransformPoint(m_Target->TransformPoint(EdgeOf(*m_Target, true)));
        bottom = layer->InverseTransformPoint(m_Target->TransformPoint(EdgeOf(*m_Target, false)));
    }
    if (m_Pointer != nullptr && m_Pointer->activeSelf() != shown)
        m_Pointer->SetActive(shown);
    if (!shown || layer == nullptr)
        return;

    // A control in the lower half of the canvas is pointed at from above, one in the upper
    // half from below, so that the words stay on the canvas.
    const Vector2 centre = (top + bottom) * 0.5f;
    m_PointsDown = centre.y <= 0.0f;
    // A thing of the play field, or a large area, is pointed at in its middle; a control at
    // its edge.
    const bool area = world || (layerRect != nullptr && top.y - bottom.y > c_AreaShare * layerRect->rect().height);
    if (area)
        m_PointsDown = true;
    const Vector2 edge = area ? centre : m_PointsDown ? top : bottom;
    const float away = m_PointsDown ? 1.0f : -1.0f; // from the control towards the arrow's tail
    transform().SetLocalPosition(Vector3{edge.x, edge.y + away * c_TipGap, 0.0f});

    if (m_Arrow != nullptr) {
        m_Arrow->SetLocalRotationZ(m_PointsDown ? 0.0f : 180.0f);
        float bob = 0.0f;
        if (!DisplaySettings::Current().ReducedMotion)
            bob = 0.5f * (1.0f - std::cos(2.0f * std::numbers::pi_v<float> * m_Bob / c_BobPeriod)) * c_BobDistance;
        m_Arrow->SetLocalPosition(Vector3{0.0f, away * bob, 0.0f});
    }
    if (m_Words != nullptr) {
        // The words beyond the arrow's tail, kept inside the canvas at the sides.
        auto* wordsRect = m_Words->gameObject().GetComponent<UIRect>();
        if (layerRect != nullptr && wordsRect != nullptr) {
            const Rect canvas = layerRect->rect();
            const float half = 0.5f * wordsRect->size().x + c_SideMargin;
            const float x = std::clamp(0.0f, canvas.xMin() + half - edge.x, canvas.xMax() - half - edge.x);
            wordsRect->SetPivot({0.5f, m_PointsDown ? 0.0f : 1.0f});
            wordsRect->SetAnchoredPosition({x, away * (c_ArrowSize + c_WordsGap)});
        }
    }
}
