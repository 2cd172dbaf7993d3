/*
 * Fills the overlay layer with the developer panel, the key component for it and a frame rate
 * label, and gives the interface manager the objects of the panel and the label.
 */
#include "scene/OverlayBuilder.h"

#include "interface/DevPanel.h"
#include "interface/DevPanelKey.h"
#include "interface/FPSCounter.h"
#include "interface/UIManager.h"
#include "interface/UiKit.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIRect.h"

using namespace Engine;

void OverlayBuilder::Build(Scene& scene, Transform& overlay, UIManager& ui, Vantor::Gameplay::Balls::BallManager& balls,
                           ResourceManager& resources)
{
    // The key component sits on the layer and not on the panel, so it does not depend on the
    // panel's object being active.
    overlay.gameObject().AddComponent<DevPanelKey>().m_UIManager = &ui;
    ui.m_DebugButtons = &DevPanel::Build(scene, overlay, balls, &resources).gameObject();

    TextLabel& label = UiKit::Label(scene, overlay, "FPSCounter", "FPS", UiKit::Type::Caption, UiKit::Palette::TextMuted,
                                    HorizontalAlignment::Left);
    UIRect& rect = UIRect::Of(label.gameObject());
    rect.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    rect.SetPivot({0.0f, 1.0f});
    rect.SetSize({240.0f, 50.0f});
    rect.SetAnchoredPosition({UiKit::Margin, -196.0f});
    auto& counter = label.gameObject().AddComponent<FPSCounter>();
    counter.m_AverageFPSDisplay = &label;
    // Label and counter share this one object, so switching it off hides the text and stops the
    // counter together.
    ui.m_FPSCounter = &label.gameObject();
}
