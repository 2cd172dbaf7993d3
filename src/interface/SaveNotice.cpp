/*
 * Builds the notice for failing saves and keeps it in step with the preference store by polling.
 * Build makes a stretched root that carries the component, with the panel and its label below it,
 * and hands both to the component. Update uses them without a null test, so a notice made any
 * other way needs them set first.
 */
#include "interface/SaveNotice.h"

#include "interface/UiKit.h"

#include "foundation/Wiring.h"
#include "platform/GameObject.h"
#include "platform/PrefStore.h"
#include "platform/Runtime.h"
#include "platform/ui/Image.h"
#include "platform/ui/ProceduralArt.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/TextureRegistry.h"
#include "platform/ui/UIRect.h"

using namespace Engine;

namespace {
// Canvas units of the portrait 1080 x 1920 canvas: just under the status bar (24 units of
// margin and 140 of panel), as wide as the bar.
constexpr float c_Top = 24.0f + 140.0f + 12.0f;
constexpr float c_Margin = 24.0f;
constexpr float c_Padding = 16.0f;  // left and right of the text
constexpr float c_OneLine = 72.0f;  // panel height for a reason that fits one line
constexpr float c_TwoLines = 120.0f; // and for a longer one, wrapped
constexpr float c_FontSize = 36.0f;
const Color c_PanelColor{0.45f, 0.05f, 0.05f, 0.88f};
} // namespace

SaveNotice& SaveNotice::Build(Scene& scene, Transform& canvas)
{
    GameObject& root = scene.CreateObject("SaveNotice", &canvas);
    UIRect::Of(root).Stretch();
    auto& notice = root.AddComponent<SaveNotice>();

    GameObject& panel = scene.CreateObject("Panel", &root.transform());
    UIRect& rect = UIRect::Of(panel);
    rect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    // The anchors span the canvas from side to side, so the width here is relative: -48 leaves 24
    // units free at each side. The height is absolute, both anchors being at the top.
    rect.SetSizeDelta({-2.0f * c_Margin, c_OneLine});
    // With the pivot on its top edge the panel hangs 176 units below the canvas top and grows
    // downward when it takes two lines.
    rect.SetAnchoredPosition({0.0f, -c_Top});
    auto& background = panel.AddComponent<Image>();
    background.SetSprite(ProceduralArt::Ensure(TextureRegistry::Shared()).panel);
    background.SetSliced(true);
    background.SetColor(c_PanelColor);
    background.SetRaycastTarget(false);

    GameObject& text = scene.CreateObject("Text", &panel.transform());
    UIRect::Of(text).Stretch(c_Padding, 0.0f, c_Padding, 0.0f);
    auto& label = text.AddComponent<TextLabel>();
    label.SetFontSize(c_FontSize);
    label.SetWordWrap(true);
    label.SetAlignment(HorizontalAlignment::Center, VerticalAlignment::Middle);
    label.SetColor(Color::White());
    UiKit::FollowTextSize(label);

    notice.m_Panel = &panel;
    notice.m_Label = &label;
    panel.SetActive(false);
    return notice;
}

std::string SaveNotice::TextFor(const std::string& problem) { return "Progress is not being saved: " + problem; }

bool SaveNotice::shown() const { return m_Panel->activeSelf(); }

void SaveNotice::Update()
{
    const PrefStore& prefs = scene().runtime().prefs();
    const bool failing = prefs.SavingFails();
    if (failing) {
        std::string text = TextFor(prefs.SaveProblem());
        // The text is built every frame while saving fails, but the label and the panel height are
        // touched only when the reason changes.
        if (text != m_Label->text()) {
            m_Label->SetText(std::move(text));
            // A long reason (a system's error text) wraps onto a second line.
            UIRect& rect = UIRect::Of(*m_Panel);
            // On a canvas 1080 wide the panel is 1032 and the room 1000: a label that prefers 1200
            // gets the height of 120, one that prefers 900 gets 72.
            const float room = rect.rect().width - 2.0f * c_Padding;
            rect.SetSizeDelta({rect.sizeDelta().x, m_Label->preferredSize().x > room ? c_TwoLines : c_OneLine});
        }
    }
    // Switched after the text is set, so the panel does not appear with an earlier reason. Once
    // saving works again the old text stays on the hidden label.
    if (failing != m_Panel->activeSelf())
        m_Panel->SetActive(failing);
}

void SaveNotice::CheckWiring(Wiring& wiring) const
{
    wiring.Require("SaveNotice", "m_Panel", m_Panel);
    wiring.Require("SaveNotice", "m_Label", m_Label);
}
