/*
 * Shows and hides a group by fade, by slide or at once, with each route ending in
 * ShowGroupImmediately, which sets opacity, input and nested canvas together. InitializeGroup has
 * to run first, because it finds those components and records the rest position that slides start
 * from or return to. The slide distance is one value shared through the engine's services, taken
 * from the first group that finds a canvas with a width.
 */
#include "interface/GUIGroup.h"

#include "interface/DisplaySettings.h"
#include "platform/Ease.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "platform/Transform.h"
#include "platform/TweenService.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GroupFade.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UITweens.h"

using namespace Engine;

namespace Vantor::Core::GUI {

namespace {
// The width every group slides by, one per running engine.
struct SharedScreenWidth {
    float width = 0.0f;
};

SharedScreenWidth& Shared() { return Runtime::Require("the interface groups").services().Get<SharedScreenWidth>(); }

bool ReducedMotion() { return DisplaySettings::Current().ReducedMotion; }
} // namespace

float GUIGroup::ScreenWidth() { return Shared().width; }

void GUIGroup::Awake() { InitializeGroup(false); }

void GUIGroup::Start() { TakeScreenWidth(); }

void GUIGroup::TakeScreenWidth()
{
    SharedScreenWidth& shared = Shared();
    // The first non-zero width is kept, so later changes of the canvas size are not followed;
    // without a canvas it stays 0 and the next group tries again.
    if (shared.width != 0.0f)
        return;
    if (Canvas* canvas = Canvas::Nearest(gameObject()))
        shared.width = canvas->rectTransform().size().x;
}

// Changes only the live fade, not the remembered m_Interactable, so the next change of state
// overwrites it.
void GUIGroup::EnableGroupInteractions(bool state)
{
    if (m_CanvasGroup != nullptr)
        m_CanvasGroup->SetInteractable(state);
}

void GUIGroup::InitializeGroup(bool skipCheck)
{
    if (m_IsInitialized && !skipCheck)
        return;
    m_CanvasGroup = gameObject().GetComponent<GroupFade>();
    m_Canvas = gameObject().GetComponent<Canvas>();
    // Only an opaque fade still holds the authored input settings: hiding writes false to both,
    // and remembering those would leave the group unresponsive when shown again.
    if (m_CanvasGroup != nullptr && m_CanvasGroup->alpha() == 1.0f) {
        m_Interactable = m_CanvasGroup->interactable();
        m_BlocksRaycast = m_CanvasGroup->blocksRaycasts();
    }
    m_HasCanvas = m_Canvas != nullptr;
    m_HasAnimations = static_cast<bool>(m_Animations);
    if (!m_IsInitialized) {
        m_RestX = transform().localPosition().x;
        ShowGroupImmediately(true);
        m_IsInitialized = true;
    }
}

void GUIGroup::ShowGroupImmediately(bool state)
{
    if (state == m_IsEnabled)
        return;
    m_IsEnabled = state;
    if (m_CanvasGroup != nullptr) {
        m_CanvasGroup->SetAlpha(state ? 1.0f : 0.0f);
        m_CanvasGroup->SetInteractable(state && m_Interactable);
        m_CanvasGroup->SetBlocksRaycasts(state && m_BlocksRaycast);
    }
    if (m_HasCanvas)
        m_Canvas->SetEnabled(state);
    if (state && m_HasAnimations)
        m_Animations();
}

void GUIGroup::ShowGroup(bool state)
{
    if (state == m_IsEnabled)
        return;
    if (ReducedMotion() || m_CanvasGroup == nullptr) {
        ShowGroupImmediately(state);
        return;
    }
    // m_IsEnabled keeps its old value until the fade completes; set any earlier, it would make the
    // final ShowGroupImmediately return without doing anything.
    UITweens::FadeTo(*m_CanvasGroup, state ? 1.0f : 0.0f, c_TransitionDuration)
        .SetEase(Ease::OutQuad)
        .SetDelay(m_TransitionDelay)
        .OnComplete([this, state] { ShowGroupImmediately(state); });
}

void GUIGroup::ShowGroupSlideTransition(bool state, bool fromLeft, bool instant)
{
    TakeScreenWidth(); // a page asked to slide before its first frame still knows the width
    const float side = (fromLeft ? -1.0f : 1.0f) * ScreenWidth();
    const float offset = instant ? 0.0f : side;
    // A new slide replaces one still running (its end state included).
    Tweens::Service().Kill(gameObject());
    if (!m_IsEnabled)
        ShowGroupImmediately(true);
    Vector3 at = transform().localPosition();
    if (ReducedMotion()) {
        at.x = m_RestX;
        transform().SetLocalPosition(at);
        ShowGroupImmediately(state);
        return;
    }
    // With a width of 1080 and a rest x of 0, showing from the left starts at -1080 and ends at 0,
    // while hiding to the left runs from 0 to -1080. An instant call moves nowhere, but a hide
    // still takes effect only when the 0.15 s tween completes.
    at.x = m_RestX + (state ? offset : 0.0f);
    transform().SetLocalPosition(at);
    Tweens::Service()
        .LocalMoveX(transform(), m_RestX + (state ? 0.0f : offset), c_TransitionDuration)
        .SetEase(Ease::OutQuad)
        .OnComplete([this, state] {
            // A page slid out waits at its rest place, hidden, for its next turn.
            Vector3 rest = transform().localPosition();
            rest.x = m_RestX;
            transform().SetLocalPosition(rest);
            ShowGroupImmediately(state);
        });
}

} // namespace Vantor::Core::GUI
