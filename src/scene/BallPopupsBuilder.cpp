/*
 * Builds the ball popups as hidden object trees, points the public fields of their components at
 * the labels, images and buttons made here, and registers the results with the UI manager and the
 * roster. Small helpers place cards, titles, rows and bottom buttons; one builder per popup uses
 * them, and Build runs those builders in a fixed order. The info popup comes first, because each
 * choice panel of the unlock popup stores a pointer to it. Button listeners capture raw pointers,
 * so the manager and the components must live as long as the buttons can be pressed.
 */
#include "scene/BallPopupsBuilder.h"

#include "content/BallData.h"
#include "interface/UIManager.h"
#include "interface/UiKit.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIRect.h"
#include "roster/BallManager.h"
#include "roster/BallUnlockUI.h"
#include "roster/GUIBall.h"
#include "roster/Popup_BallInfo.h"
#include "roster/Popup_BallUnlocked.h"
#include "scene/BallCardParts.h"
#include "tutorial/ITutorial.h"

#include <string>

using namespace Engine;
using Vantor::Gameplay::Balls::BallManager;
using Part = BallCardParts;

namespace {
// A popup's card, centred on the canvas, hidden.
GameObject& Card(Scene& scene, Transform& popups, const char* name, Vector2 size)
{
    GameObject& root = UiKit::Panel(scene, popups, name, UiKit::Palette::Panel);
    Part::Place(root, {0.5f, 0.5f}, size, {0.0f, 0.0f});
    // Callers add children and components after this, while the card is already inactive, so no
    // half-built popup shows.
    root.SetActive(false);
    return root;
}

// A heading stretched along the card's top edge. Its anchors sit at both ends, so the size delta
// is added to the card's width and -2 * Margin leaves one Margin free at each side. It covers 16
// to 116 units below the top, so content has to start lower, as the info popup's picture does at
// 120.
TextLabel& Title(Scene& scene, Transform& card, const std::string& text, Color color = UiKit::Palette::Text)
{
    TextLabel& title = UiKit::Label(scene, card, "Title", text, UiKit::Type::Heading, color);
    UIRect& rect = UIRect::Of(title.gameObject());
    rect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    rect.SetSizeDelta({-2.0f * UiKit::Margin, 100.0f});
    rect.SetAnchoredPosition({0.0f, -16.0f});
    return title;
}

// A row `y` below the top of `card`, `margin` in from both sides.
Transform& Row(Scene& scene, Transform& card, const char* name, float y, float height, float margin)
{
    GameObject& row = scene.CreateObject(name, &card);
    UIRect::Of(row).SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    UIRect::Of(row).SetPivot({0.5f, 1.0f});
    // The row's width is the card's plus this delta: on the 900 wide info card a margin of 300
    // leaves 300 for the picture.
    UIRect::Of(row).SetSizeDelta({-2.0f * margin, height});
    // Offsets grow upwards from the top anchor, so `y` is negated. Nothing here stacks the rows;
    // the caller has to keep them apart.
    UIRect::Of(row).SetAnchoredPosition({0.0f, -y});
    return row.transform();
}

// A button 100 high, centred, with its lower side `fromBottom` above the card's bottom edge. The
// caller attaches the listener through the returned reference.
Button& BottomButton(Scene& scene, Transform& card, const char* name, const char* caption, UiKit::ButtonStyle style,
                     float width, float fromBottom)
{
    Button& button = UiKit::TextButton(scene, card, name, caption, style);
    Part::Place(button.gameObject(), {0.5f, 0.0f}, {width, 100.0f}, {0.0f, fromBottom});
    return button;
}

// One choice panel, wired to the roster, the manager and the info popup. Its place comes from
// anchors that give each slot an equal share of the parent, so the number of slots can change
// without new sizes.
BallUnlockUI& BuildChoice(Scene& scene, Transform& choices, int slot, int slots, UIManager& ui, BallManager& roster,
                          Popup_BallInfo& info)
{
    GameObject& root = scene.CreateObject("BallUnlockUI", &choices);
    UIRect& rect = UIRect::Of(root);
    // With three slots, slot 1 runs from 1/3 to 2/3 of the width. The casts are needed because 1 /
    // 3 and 2 / 3 as integers would both be 0.
    rect.SetAnchors({static_cast<float>(slot) / static_cast<float>(slots), 0.0f},
                    {static_cast<float>(slot + 1) / static_cast<float>(slots), 1.0f});
    // Takes 28 units off the slot's width and 12 off its height, which leaves a gap between
    // neighbours.
    rect.SetSizeDelta({-28.0f, -12.0f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    auto& panel = root.AddComponent<BallUnlockUI>();
    panel.m_BallManager = &roster;
    panel.m_UIManager = &ui;
    panel.m_SpriteData = &ui.m_SpriteData;
    // The panel starts on the roster's first kind. front() needs at least one record, so the
    // roster has to be filled before the popups are built.
    panel.BallData = roster.BallData.front();
    panel.m_Popup_BallInfo = &info;

    // The highlight rings the card until the kind's information was opened.
    GameObject& focus = UiKit::Panel(scene, root.transform(), "Focus", UiKit::Palette::Accent);
    // Negative insets push the ring 6 units past the panel on each side. The card is created after
    // it and so drawn over it, leaving that edge visible; in the other order the ring would cover
    // the card.
    UIRect::Of(focus).Stretch(-6.0f, -6.0f, -6.0f, -6.0f);
    focus.GetComponent<Image>()->SetRaycastTarget(false);
    panel.m_Focus = &focus;
    GameObject& card = UiKit::Panel(scene, root.transform(), "Card", UiKit::Palette::PanelRaised);

    // The rows are spaced by hand: picture 16 to 216 below the top, name 226 to 286, damage 296 to
    // 340, speed 344 to 388. A change to one height means moving the rows under it.
    Transform& picture = Row(scene, card.transform(), "Picture", 16.0f, 200.0f, 40.0f);
    const Part::Picture art = Part::BallPicture(scene, picture, ui.m_SpriteData, 0.6f);
    panel.m_GlowImage = art.glow;
    panel.m_BallImage = art.ball;
    panel.m_BallName = &UiKit::Label(scene, Row(scene, card.transform(), "Name", 226.0f, 60.0f, 12.0f), "Text", "",
                                     UiKit::Type::Caption);
    panel.m_BallDamage = &Part::CaptionedValue(scene, Row(scene, card.transform(), "Damage", 296.0f, 44.0f, 24.0f),
                                               "Value", "Damage", UiKit::Type::Small);
    panel.m_BallSpeed = &Part::CaptionedValue(scene, Row(scene, card.transform(), "Speed", 344.0f, 44.0f, 24.0f),
                                              "Value", "Speed", UiKit::Type::Small);
    // Both buttons are children of the panel root, not of the card, so their scene paths have no
    // Card step. Info covers 124 to 208 units from the bottom and Unlock 24 to 108.
    Button& infoButton = UiKit::TextButton(scene, root.transform(), "InfoButton", "Info", UiKit::ButtonStyle::Secondary,
                                           UiKit::Type::Caption);
    Part::Place(infoButton.gameObject(), {0.5f, 0.0f}, {220.0f, 84.0f}, {0.0f, 124.0f});
    Button& unlockButton = UiKit::TextButton(scene, root.transform(), "UnlockButton", "Unlock",
                                             UiKit::ButtonStyle::Primary, UiKit::Type::Caption);
    Part::Place(unlockButton.gameObject(), {0.5f, 0.0f}, {220.0f, 84.0f}, {0.0f, 24.0f});
    BallUnlockUI* self = &panel;
    infoButton.AddListener([self] { self->ShowBallInfo(); });
    unlockButton.AddListener([self] { self->UnlockBall(); });
    return panel;
}

// This popup has no popup component of its own, so it is not added to m_PopupList; the manager
// reaches it through m_BallUnlockPopup, and the roster reaches the choice panels.
void BuildUnlockPopup(Scene& scene, Transform& popups, UIManager& ui, BallManager& roster, Popup_BallInfo& info)
{
    GameObject& root = Card(scene, popups, "BallUnlockPopup", {1020.0f, 980.0f});
    // Zero scale hides the popup as well as the inactive flag does, so showing it takes both
    // activating the object and raising the scale.
    root.transform().SetLocalScale(0.0f); // it scales in as it opens
    Title(scene, root.transform(), "Choose a new ball");
    GameObject& choices = scene.CreateObject("Choices", &root.transform());
    // The close button reaches up to 128 units from the bottom, so the inset of 150 keeps the
    // choices 22 above it.
    UIRect::Of(choices).Stretch(UiKit::Margin, 150.0f, UiKit::Margin, 130.0f);
    // A selection of zero or less still gives one panel. The number is read here once, so a later
    // change to it adds no panels.
    const int slots = std::max(1, roster.BallUnlockSelection);
    // Emptied first so that the index stays equal to the slot even if the popup is built again.
    roster.m_BallUnlockUI.clear();
    for (int slot = 0; slot < slots; ++slot)
        roster.m_BallUnlockUI.push_back(&BuildChoice(scene, choices.transform(), slot, slots, ui, roster, info));
    UIManager* manager = &ui;
    BottomButton(scene, root.transform(), "CloseButton", "Close", UiKit::ButtonStyle::Secondary, 320.0f, 28.0f)
        .AddListener([manager] { manager->HideAllPopups(); });
    ui.m_BallUnlockPopup = &root;
}

// Puts Popup_BallInfo on the card and points its fields at the widgets made here. No kind is
// chosen yet, so the name and the description start blank.
Popup_BallInfo& BuildInfoPopup(Scene& scene, Transform& popups, UIManager& ui, BallManager& roster, ITutorial& tutorial)
{
    GameObject& root = Card(scene, popups, "BallInfoPopup", {900.0f, 1180.0f});
    auto& popup = root.AddComponent<Popup_BallInfo>();
    popup.m_UIManager = &ui;
    popup.m_BallManager = &roster;
    popup.m_Tutorial = &tutorial;
    popup.m_SpriteData = &ui.m_SpriteData;
    popup.m_BallName = &Title(scene, root.transform(), "");
    const Part::Picture art = Part::BallPicture(scene, Row(scene, root.transform(), "Picture", 120.0f, 230.0f, 300.0f),
                                                ui.m_SpriteData, 0.62f);
    popup.m_BallGlow = art.glow;
    popup.m_BallImage = art.ball;
    TextLabel& description = UiKit::Label(scene, Row(scene, root.transform(), "Description", 364.0f, 200.0f, 56.0f),
                                          "Text", "", UiKit::Type::Caption, UiKit::Palette::TextMuted);
    description.SetWordWrap(true);
    popup.m_BallDescription = &description;
    popup.m_BallDamage = &Part::CaptionedValue(scene, Row(scene, root.transform(), "Damage", 584.0f, 56.0f, 90.0f),
                                               "Value", "Damage", UiKit::Type::Caption);
    popup.m_BallSpeed = &Part::CaptionedValue(scene, Row(scene, root.transform(), "Speed", 644.0f, 56.0f, 90.0f),
                                              "Value", "Speed", UiKit::Type::Caption);
    popup.m_BallDamageType = &Part::CaptionedValue(scene, Row(scene, root.transform(), "DamageType", 704.0f, 56.0f, 90.0f),
                                                   "Value", "Damage type", UiKit::Type::Caption);
    // The count label is handed to the UI manager, not to the popup, so code that updates the
    // number goes through m_NumberOfBalls.
    ui.m_NumberOfBalls = &UiKit::Label(scene, Row(scene, root.transform(), "Count", 772.0f, 60.0f, 90.0f), "Text", "",
                                       UiKit::Type::Body, UiKit::Palette::Accent);

    // Both buttons get the same rect, 150 to 250 units from the bottom, so just one may be active
    // at a time. The popup receives each one's object beside its button so that they can be
    // switched.
    Button& unlock = BottomButton(scene, root.transform(), "UnlockButton", "Unlock", UiKit::ButtonStyle::Primary, 480.0f, 150.0f);
    Button& destroy = BottomButton(scene, root.transform(), "DestroyButton", "Remove one", UiKit::ButtonStyle::Danger, 480.0f, 150.0f);
    popup.m_UnlockButtonObject = &unlock.gameObject();
    popup.m_UnlockButton = &unlock;
    popup.m_DestroyButtonObject = &destroy.gameObject();
    popup.m_DestroyButton = &destroy;
    // Closing shrinks it away and lifts the dimming it brought (the screen or popup it
    // opened over stays as it was).
    UIManager* manager = &ui;
    BottomButton(scene, root.transform(), "CloseButton", "Close", UiKit::ButtonStyle::Secondary, 320.0f, 30.0f)
        .AddListener([manager] {
            manager->HideBallInfoPopup();
            manager->DimEverything(false);
        });
    ui.m_BallInfoPopup = &root;
    ui.m_PopupList.push_back(&popup);
    return popup;
}

// Two components share this popup: GUIBall on the inner card holds the picture and the texts of
// the kind, and Popup_BallUnlocked on the root points at that card. The roster keeps a pointer to
// the popup.
void BuildDiscoveryPopup(Scene& scene, Transform& popups, UIManager& ui, BallManager& roster, IAudioManager* audio)
{
    GameObject& root = Card(scene, popups, "BallUnlockedPopup", {900.0f, 1060.0f});
    auto& popup = root.AddComponent<Popup_BallUnlocked>();
    popup.popupType = Popup::PopupType::BallUnlockedPopup;
    popup.m_UIManager = &ui;
    popup.m_BallManager = &roster;
    popup.m_AudioManager = audio;
    Title(scene, root.transform(), "New ball discovered!", UiKit::Palette::Accent);

    GameObject& cardObject = UiKit::Panel(scene, root.transform(), "GUIBall", UiKit::Palette::PanelRaised);
    // Leaves a card 1060 - 170 - 130 = 760 high; its last row ends at 622 + 52 = 674.
    UIRect::Of(cardObject).Stretch(UiKit::Margin * 2.0f, 170.0f, UiKit::Margin * 2.0f, 130.0f);
    auto& card = cardObject.AddComponent<GUIBall>();
    card.m_UIManager = &ui;
    card.m_SpriteData = &ui.m_SpriteData;
    Transform& cardRoot = cardObject.transform();
    const Part::Picture art = Part::BallPicture(scene, Row(scene, cardRoot, "Picture", 20.0f, 220.0f, 250.0f),
                                                ui.m_SpriteData, 0.62f);
    // The card component is given the ball image but not the glow, so the glow's colour is set
    // here.
    art.glow->SetColor(UiKit::Palette::Accent);
    card.m_BallImage = art.ball;
    card.m_BallName = &UiKit::Label(scene, Row(scene, cardRoot, "Name", 250.0f, 70.0f, 24.0f), "Text", "", UiKit::Type::Body);
    TextLabel& description = UiKit::Label(scene, Row(scene, cardRoot, "Description", 326.0f, 170.0f, 40.0f), "Text", "",
                                          UiKit::Type::Caption, UiKit::Palette::TextMuted);
    description.SetWordWrap(true);
    card.m_BallDescription = &description;
    card.m_BallDamage = &Part::CaptionedValue(scene, Row(scene, cardRoot, "Damage", 510.0f, 52.0f, 70.0f), "Value",
                                              "Damage", UiKit::Type::Caption);
    card.m_BallSpeed = &Part::CaptionedValue(scene, Row(scene, cardRoot, "Speed", 566.0f, 52.0f, 70.0f), "Value",
                                             "Speed", UiKit::Type::Caption);
    card.m_BallDamageType = &Part::CaptionedValue(scene, Row(scene, cardRoot, "DamageType", 622.0f, 52.0f, 70.0f),
                                                  "Value", "Damage type", UiKit::Type::Caption);
    popup.m_GUIBall = &card;
    Popup_BallUnlocked* self = &popup;
    // OK hides this popup alone, unlike the unlock popup's Close, which asks the manager to hide
    // all of them.
    BottomButton(scene, root.transform(), "ConfirmButton", "OK", UiKit::ButtonStyle::Primary, 360.0f, 30.0f)
        .AddListener([self] { self->HidePopup(); });
    roster.m_Popup_DiscoveredBall = &popup;
    ui.m_PopupList.push_back(&popup);
}
} // namespace

Popup_BallInfo& BallPopupsBuilder::Build(Scene& scene, Transform& popups, UIManager& ui, BallManager& roster,
                                         ITutorial& tutorial, IAudioManager* audio)
{
    Popup_BallInfo& info = BuildInfoPopup(scene, popups, ui, roster, tutorial);
    BuildUnlockPopup(scene, popups, ui, roster, info);
    // The info popup opens over the unlock popup's choices.
    info.transform().SetAsLastSibling();
    // Built after the reordering above, so it ends up last among the siblings and is drawn over
    // both other popups.
    BuildDiscoveryPopup(scene, popups, ui, roster, audio);
    return info;
}
