/*
 * Lays out the card of display settings and connects it to DisplayOptions in both directions. A
 * press on a row's button calls a method of the options, and the options receive pointers to the
 * labels they have to keep up to date. The button captions and the example amount are created
 * empty and are not filled here, so they stay blank until the options write them. The page that
 * holds the card is looked up level by level and created only where a level does not exist yet.
 */
#include "scene/DisplayOptionsBuilder.h"

#include "interface/DisplayOptions.h"
#include "interface/UiKit.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIRect.h"

#include <functional>

using namespace Engine;

namespace {
constexpr float c_TitleHeight = 90.0f;
constexpr float c_RowHeight = 130.0f;
// Only sizes the card; it has to be kept equal to the number of Row calls in Build.
constexpr int c_Rows = 3;
constexpr float c_ButtonWidth = 380.0f;

// The child of that name, or (only where the screens are not built) a new full-size one,
// switched off as a closed screen is.
Transform& Child(Scene& scene, Transform& parent, const char* name, bool closed)
{
    // Looks at direct children only and takes the first match, so a screen that is already built
    // is reused as it is, including whether it is open or closed.
    for (Transform* child : parent.children())
        if (child->gameObject().name() == name)
            return *child;
    GameObject& object = scene.CreateObject(name, &parent);
    UIRect::Of(object).Stretch();
    if (closed)
        object.SetActive(false);
    return object.transform();
}

// A row of the card: its name on the left, its button on the right; returns the button's
// caption.
TextLabel& Row(Scene& scene, Transform& card, const char* name, const char* text, int index,
               std::function<void()> onPress)
{
    GameObject& row = UiKit::Panel(scene, card, name, UiKit::Palette::PanelRaised);
    UIRect& rect = UIRect::Of(row);
    // Anchored along the card's whole top edge, so the size delta's width is relative: minus two
    // margins means the card's width less a margin on each side.
    rect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    rect.SetSizeDelta({-2.0f * UiKit::Margin, c_RowHeight - UiKit::Gap});
    // Rows are stacked below the title: index 0 starts 90 units down, 1 at 220 and 2 at 350. Each
    // is one gap shorter than its 130 unit step, which makes the space between rows.
    rect.SetAnchoredPosition({0.0f, -(c_TitleHeight + static_cast<float>(index) * c_RowHeight)});
    TextLabel& label = UiKit::Label(scene, row.transform(), "Label", text, UiKit::Type::Body, UiKit::Palette::Text,
                                    HorizontalAlignment::Left);
    // The right inset covers the button, its margin to the row's edge and one more margin between
    // text and button.
    UIRect::Of(label.gameObject()).Stretch(UiKit::Margin, 0.0f, c_ButtonWidth + 2.0f * UiKit::Margin, 0.0f);
    Button& button = UiKit::TextButton(scene, row.transform(), "Button", "", UiKit::ButtonStyle::Secondary,
                                       UiKit::Type::Caption);
    UIRect& buttonRect = UIRect::Of(button.gameObject());
    buttonRect.SetAnchors({1.0f, 0.5f}, {1.0f, 0.5f});
    buttonRect.SetPivot({1.0f, 0.5f});
    // The row's height less one gap above and one below the button.
    buttonRect.SetSize({c_ButtonWidth, c_RowHeight - UiKit::Gap - 2.0f * UiKit::Gap});
    buttonRect.SetAnchoredPosition({-UiKit::Margin, 0.0f});
    button.AddListener(std::move(onPress));
    // Relies on UiKit::TextButton naming its label "Text".
    return *button.transform().Find("Text")->gameObject().GetComponent<TextLabel>();
}
} // namespace

Transform& DisplayOptionsBuilder::Build(Scene& scene, Transform& screens, DisplayOptions& options)
{
    // The page of the options. Until the screens are built, the page is made here, with the
    // player screen closed as the screens leave it.
    Transform& page = Child(scene, Child(scene, Child(scene, Child(scene, screens, "PlayerScreen", true), "Content", false),
                                        "Tabs", false),
                            "Tab1", false);

    GameObject& card = UiKit::Panel(scene, page, "Display", UiKit::Palette::Panel);
    UIRect& rect = UIRect::Of(card);
    rect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    // Title, three rows and a closing gap: 90 + 3 * 130 = 480 units plus the gap, so the card ends
    // 1000 units plus a gap below the page's top.
    rect.SetSizeDelta({-2.0f * UiKit::Margin, c_TitleHeight + c_Rows * c_RowHeight + UiKit::Gap});
    rect.SetAnchoredPosition({0.0f, -c_FromPageTop});

    TextLabel& title = UiKit::Label(scene, card.transform(), "Title", "Display", UiKit::Type::Heading,
                                    UiKit::Palette::Text, HorizontalAlignment::Left);
    UIRect& titleRect = UIRect::Of(title.gameObject());
    titleRect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    titleRect.SetPivot({0.5f, 1.0f});
    titleRect.SetSizeDelta({-2.0f * UiKit::Margin, c_TitleHeight});
    titleRect.SetAnchoredPosition({0.0f, 0.0f});

    // The listeners copy this pointer, so the options must outlive the card's buttons.
    DisplayOptions* target = &options;
    options.NotationCaption = &Row(scene, card.transform(), "NumbersRow", "Numbers", 0, [target] { target->CycleNotation(); });
    options.TextScaleCaption =
        &Row(scene, card.transform(), "TextSizeRow", "Text size", 1, [target] { target->CycleTextScale(); });
    options.ReducedMotionCaption = &Row(scene, card.transform(), "ReducedMotionRow", "Reduced motion", 2,
                                        [target] { target->ToggleReducedMotion(); });

    // The example amount beside the row's name, in the chosen notation.
    Transform& numbers = *card.transform().Find("NumbersRow");
    TextLabel& example = UiKit::Label(scene, numbers, "Example", "", UiKit::Type::Caption, UiKit::Palette::Accent,
                                      HorizontalAlignment::Right);
    // Takes the same rectangle as the row's own label. That one is aligned left and this one
    // right, so both share the space beside the button and need texts short enough not to meet.
    UIRect::Of(example.gameObject()).Stretch(UiKit::Margin, 0.0f, c_ButtonWidth + 2.0f * UiKit::Margin, 0.0f);
    options.NotationExample = &example;
    return card.transform();
}
