/*
 * Adds the way to restart the game: a card on the options page whose button opens a confirmation
 * popup. Pressing that button shows the popup and plays a sound; Cancel and the cross hide it
 * again. Nothing is deleted here: the confirmation button comes back in the result without a
 * listener, so its action is up to the caller. The popup has to be built before the card's
 * listener is added, because the listener copies the popup's address.
 */
#include "scene/RestartGameBuilder.h"

#include "interface/AudioManager.h"
#include "interface/Popup.h"
#include "interface/UIManager.h"
#include "interface/UiKit.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIRect.h"
#include "scene/DisplayOptionsBuilder.h"
#include "scene/GameSceneParts.h"

#include <functional>
#include <string>

using namespace Engine;
using UiKit::Place;
namespace Palette = UiKit::Palette;

namespace {
// Canvas units of the portrait 1080 x 1920 canvas.
// The card sits under the display card of the options page, above the version line.
constexpr float c_CardTop = DisplayOptionsBuilder::c_FromPageTop + 516.0f;
constexpr float c_CardHeight = 160.0f;
constexpr Vector2 c_OpenSize{300.0f, 100.0f};
// A muted red: plainly the button that deletes, without the pull of a bright one.
constexpr Color c_OpenColor{0.34f, 0.11f, 0.15f, 1.0f};
constexpr Color c_OpenText{1.0f, 0.62f, 0.64f, 1.0f};

constexpr float c_PopupWidth = 920.0f;
constexpr float c_PopupHeight = 880.0f;
constexpr float c_Padding = UiKit::PopupFrame::Padding;
constexpr float c_TitleTop = UiKit::PopupFrame::TitleTop;
constexpr float c_TitleHeight = UiKit::PopupFrame::TitleHeight;
constexpr float c_CloseSize = UiKit::PopupFrame::CloseSize;
constexpr float c_CloseInset = UiKit::PopupFrame::CloseInset;
constexpr float c_BodyTop = c_TitleTop + c_TitleHeight + 24.0f;
constexpr float c_ButtonsBottom = 48.0f;
// The top of the button row plus a gap of 32. The backup note stands on this height, and the body
// text ends above the note.
constexpr float c_ButtonsTop = c_ButtonsBottom + UiKit::ButtonHeight + 32.0f;
constexpr float c_BackupHeight = 110.0f;

// The card on the options page: what the button does, and the button that asks first.
Button& BuildCard(Scene& scene, Transform& page)
{
    GameObject& card = UiKit::Panel(scene, page, "RestartGame", Palette::Panel);
    card.GetComponent<Image>()->SetRaycastTarget(false);
    UIRect& rect = UIRect::Of(card);
    rect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    // The anchors span the page's width, so the x value is a difference: the card is two margins
    // narrower than the page, one at each side. Vertically the anchors meet, so the y value is the
    // height itself.
    rect.SetSizeDelta({-2.0f * UiKit::Margin, c_CardHeight});
    rect.SetAnchoredPosition({0.0f, -c_CardTop});

    // Room kept free at the right for the button: its 300 units, the margin outside it and one
    // more margin between it and the text.
    const float textRight = c_OpenSize.x + 2.0f * UiKit::Margin;
    TextLabel& label = UiKit::Label(scene, card.transform(), "Label", "Restart game", UiKit::Type::Body,
                                    Palette::Text, HorizontalAlignment::Left);
    // The label takes the upper half of the card, from 80 to 146 above its bottom edge; the hint
    // below runs from 18 to 76, so the two never overlap.
    UIRect::Of(label.gameObject()).Stretch(UiKit::Margin, 0.5f * c_CardHeight, textRight, 14.0f);
    TextLabel& hint = UiKit::Label(scene, card.transform(), "Hint", "Deletes all progress for a new game",
                                   UiKit::Type::Small, Palette::TextMuted, HorizontalAlignment::Left);
    UIRect::Of(hint.gameObject()).Stretch(UiKit::Margin, 18.0f, textRight, 0.5f * c_CardHeight + 4.0f);

    Button& open = UiKit::TextButton(scene, card.transform(), "RestartButton", "Restart...",
                                     UiKit::ButtonStyle::Danger, UiKit::Type::Caption);
    open.gameObject().GetComponent<Image>()->SetColor(c_OpenColor);
    // Relies on TextButton keeping its caption in a child named "Text"; the result of Find is used
    // without a check.
    open.transform().Find("Text")->gameObject().GetComponent<TextLabel>()->SetColor(c_OpenText);
    Place(open.gameObject(), {1.0f, 0.5f}, {1.0f, 0.5f}, c_OpenSize, {-UiKit::Margin, 0.0f});
    return open;
}

// A button of the popup's row: Cancel at the left, the confirmation at the right.
Button& RowButton(Scene& scene, GameObject& panel, const char* name, const std::string& caption,
                  UiKit::ButtonStyle style, bool right)
{
    Button& button = UiKit::TextButton(scene, panel.transform(), name, caption, style);
    // Half of the row after taking off both paddings and the margin between the buttons. Shifting
    // each by half of its width plus half a margin, left or right of the centre, makes the pair
    // fill the padded width.
    const float half = 0.5f * (c_PopupWidth - 2.0f * c_Padding - UiKit::Margin);
    Place(button.gameObject(), {0.5f, 0.0f}, {0.5f, 0.0f}, {half, UiKit::ButtonHeight},
          {(right ? 0.5f : -0.5f) * (half + UiKit::Margin), c_ButtonsBottom});
    return button;
}

// The confirmation: a typed popup saying plainly what goes, that a backup is kept, and the
// two ways out. Returns the confirm button.
Button& BuildPopup(Scene& scene, Transform& popups, UIManager& ui, Popup*& shown)
{
    GameObject& panel = UiKit::Panel(scene, popups, "RestartGamePopup", Palette::Panel);
    Place(panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {c_PopupWidth, c_PopupHeight}, {0.0f, 0.0f});
    auto& popup = panel.AddComponent<Popup>();
    popup.m_UIManager = &ui;
    // The list holds the address of a component owned by its panel, so the panel has to live as
    // long as the interface manager uses the list.
    ui.m_PopupList.push_back(&popup);
    shown = &popup;

    TextLabel& title = UiKit::Label(scene, panel.transform(), "Title", "Restart the game?", UiKit::Type::Title);
    // The title is centred, so the room the cross needs at the right is taken off at both sides;
    // otherwise a long title could run under it.
    Place(title.gameObject(), {0.5f, 1.0f}, {0.5f, 1.0f},
          {c_PopupWidth - 2.0f * (c_CloseSize + c_CloseInset + 2.0f * UiKit::Margin), c_TitleHeight},
          {0.0f, -c_TitleTop});
    Button& close = UiKit::TextButton(scene, panel.transform(), "CloseButton", "X", UiKit::ButtonStyle::Secondary,
                                      UiKit::Type::Heading);
    Place(close.gameObject(), {1.0f, 1.0f}, {1.0f, 1.0f}, {c_CloseSize, c_CloseSize}, {-c_CloseInset, -c_CloseInset});

    TextLabel& text = UiKit::Label(scene, panel.transform(), "Text",
                                   "All your progress will be deleted: coins, gems, gold, balls, cards, perks, "
                                   "achievements and levels. The game starts again as new.",
                                   UiKit::Type::Body, Palette::Text);
    text.SetWordWrap(true);
    // The text fills what the fixed parts leave: from one gap above the backup note up to the line
    // under the title. A taller note or title shrinks it, so check that the wrapped text still
    // fits.
    UIRect::Of(text.gameObject()).Stretch(c_Padding, c_ButtonsTop + c_BackupHeight + UiKit::Gap, c_Padding, c_BodyTop);
    TextLabel& backup = UiKit::Label(scene, panel.transform(), "Backup",
                                     "A backup of this saved game is kept, so it can be brought back.",
                                     UiKit::Type::Caption, Palette::TextMuted);
    backup.SetWordWrap(true);
    Place(backup.gameObject(), {0.5f, 0.0f}, {0.5f, 0.0f}, {c_PopupWidth - 2.0f * c_Padding, c_BackupHeight},
          {0.0f, c_ButtonsTop});

    Button& cancel = RowButton(scene, panel, "CancelButton", "Cancel", UiKit::ButtonStyle::Secondary, false);
    Button& confirm = RowButton(scene, panel, "ConfirmButton", "Delete all", UiKit::ButtonStyle::Danger, true);
    // Cancel and the cross only close the popup: the options page stays open under it.
    Popup* target = &popup;
    UIManager* manager = &ui;
    for (Button* button : {&cancel, &close})
        button->AddListener([target, manager] {
            // The flag is set after the hide, so it ends true whatever HidePopup does to it.
            target->HidePopup();
            manager->IsUIActive = true;
        });

    // Starts at full scale, unlike the plain panels of the popups builder, which start at 0.
    panel.transform().SetLocalScale(1.0f);
    panel.SetActive(false);
    return confirm;
}
} // namespace

RestartGameBuilder::Result RestartGameBuilder::Build(const GameSceneParts& parts)
{
    // The scene and the interface manager must be set, as they are used unchecked. The page and
    // the popups' parent are tested before anything is created, so there is never a card without
    // its popup.
    Scene& scene = *parts.scene;
    GameObject* page = scene.Find("UI/Screens/PlayerScreen/Content/Tabs/Tab1");
    if (page == nullptr || parts.popups == nullptr)
        return {}; // a scene without the options page has nothing to restart from
    // Filled in by BuildPopup through its last parameter.
    Popup* popup = nullptr;
    Result result;
    result.confirm = &BuildPopup(scene, *parts.popups, *parts.ui, popup);
    Button& open = BuildCard(scene, page->transform());
    AudioManager* audio = parts.audio;
    // Both pointers are copied, since the locals are gone when the button is pressed. Without an
    // audio manager the popup opens silently.
    open.AddListener([popup, audio] {
        popup->ShowPopup(true);
        if (audio != nullptr)
            audio->PlaySound(audio->AudioLibrary.PopupShown, 1.0f);
    });
    return result;
}
