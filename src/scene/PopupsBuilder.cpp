#include "scene/PopupsBuilder.h"

#include "interface/GUIFloatingText.h"
#include "interface/Popup.h"
#include "interface/Popup_Prestige.h"
#include "interface/UIManager.h"
#include "interface/UiKit.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIRect.h"

#include <array>
#include <functional>
#include <string>
#include <utility>

using namespace Engine;
using UiKit::Place;

namespace {
// Canvas units of the portrait 1080 x 1920 canvas; every panel stays clear of its edges.
constexpr float c_Width = 920.0f;
constexpr float c_Padding = UiKit::PopupFrame::Padding;     // inside a panel, to its content
constexpr float c_TitleTop = UiKit::PopupFrame::TitleTop;    // from the panel's top to its title
constexpr float c_TitleHeight = UiKit::PopupFrame::TitleHeight;
constexpr float c_CloseSize = UiKit::PopupFrame::CloseSize;
constexpr float c_CloseInset = UiKit::PopupFrame::CloseInset;  // from the panel's top right corner
constexpr float c_BodyTop = c_TitleTop + c_TitleHeight + 24.0f; // from the panel's top to its text
constexpr float c_ButtonsBottom = 48.0f;
constexpr float c_ButtonsTop = c_ButtonsBottom + UiKit::ButtonHeight + 32.0f; // what the button row takes

// A panel centred on the canvas with its title and its close button, which runs `close`
// (when given).
GameObject& Frame(Scene& scene, Transform& popups, const char* name, const std::string& title, float height,
                  std::function<void()> close)
{
    GameObject& root = UiKit::Panel(scene, popups, name, UiKit::Palette::Panel);
    Place(root, {0.5f, 0.5f}, {0.5f, 0.5f}, {c_Width, height}, {0.0f, 0.0f});

    // The title keeps clear of the close button: a long one is set smaller to fit between.
    const float titleWidth = c_Width - 2.0f * (c_CloseSize + c_CloseInset + 2.0f * UiKit::Margin);
    TextLabel& label = UiKit::Label(scene, root.transform(), "Title", title, UiKit::Type::Title);
    Place(label.gameObject(), {0.5f, 1.0f}, {0.5f, 1.0f}, {titleWidth, c_TitleHeight}, {0.0f, -c_TitleTop});
    const float wide = label.preferredSize().x;
    if (wide > titleWidth)
        label.SetFontSize(UiKit::Type::Title * titleWidth / wide);

    Button& button = UiKit::TextButton(scene, root.transform(), "CloseButton", "X", UiKit::ButtonStyle::Secondary,
                                       UiKit::Type::Heading);
    Place(button.gameObject(), {1.0f, 1.0f}, {1.0f, 1.0f}, {c_CloseSize, c_CloseSize}, {-c_CloseInset, -c_CloseInset});
    if (close)
        button.AddListener(std::move(close));
    return root;
}

// Wrapped text between the title and `bottom` units above the panel's lower edge.
TextLabel& Body(Scene& scene, GameObject& panel, const char* name, const std::string& text, float bottom)
{
    TextLabel& label = UiKit::Label(scene, panel.transform(), name, text, UiKit::Type::Body, UiKit::Palette::TextMuted,
                                    HorizontalAlignment::Center, VerticalAlignment::Middle);
    label.SetWordWrap(true);
    UIRect::Of(label.gameObject()).Stretch(c_Padding, bottom, c_Padding, c_BodyTop);
    return label;
}

// A button of the row at the panel's bottom: the only one (centred) or one of two; it runs
// `action` (when given).
enum class Slot { Centre, Left, Right };
Button& RowButton(Scene& scene, GameObject& panel, const char* name, const std::string& caption,
                  UiKit::ButtonStyle style, Slot slot, std::function<void()> action)
{
    Button& button = UiKit::TextButton(scene, panel.transform(), name, caption, style);
    const float half = 0.5f * (c_Width - 2.0f * c_Padding - UiKit::Margin);
    const float width = slot == Slot::Centre ? 480.0f : half;
    const float x = slot == Slot::Centre ? 0.0f : (slot == Slot::Left ? -1.0f : 1.0f) * 0.5f * (half + UiKit::Margin);
    Place(button.gameObject(), {0.5f, 0.0f}, {0.5f, 0.0f}, {width, UiKit::ButtonHeight}, {x, c_ButtonsBottom});
    if (action)
        button.AddListener(std::move(action));
    return button;
}

// Every panel waits unseen, at scale 0, until it is opened.
void Stow(GameObject& panel)
{
    panel.transform().SetLocalScale(0.0f);
    panel.SetActive(false);
}

void BuildGemPurchase(Scene& scene, Transform& popups, UIManager& ui)
{
    auto hide = [&ui] { ui.HideAllPopups(); };
    GameObject& panel = Frame(scene, popups, "GemPurchasePopup", "Gems received", 800.0f, hide);
    GameObject& icon = UiKit::Icon(scene, panel.transform(), "GemIcon", ui.m_SpriteData.Gem).gameObject();
    Place(icon, {0.5f, 1.0f}, {0.5f, 1.0f}, {220.0f, 220.0f}, {0.0f, -c_BodyTop});
    TextLabel& amount = UiKit::Label(scene, panel.transform(), "GemAmount", "0", UiKit::Type::Title, UiKit::Palette::Gem);
    Place(amount.gameObject(), {0.5f, 1.0f}, {0.5f, 1.0f}, {c_Width - 2.0f * c_Padding, 110.0f},
          {0.0f, -(c_BodyTop + 220.0f + 24.0f)});
    RowButton(scene, panel, "CollectButton", "Collect", UiKit::ButtonStyle::Primary, Slot::Centre, hide);
    ui.m_GemPurchasePopup = &panel;
    ui.m_GemAmount = &amount;
    Stow(panel);
}

// The prestige popup, from its bottom up: the button to the confirmation, the fragment bar
// with its caption, the gold in storage, the income bonus, and what a prestige does.
void BuildPrestige(Scene& scene, Transform& popups, UIManager& ui)
{
    constexpr float c_Height = 1180.0f;
    constexpr float c_Inner = c_Width - 2.0f * c_Padding;
    constexpr float c_BarBottom = c_ButtonsTop + 16.0f;
    constexpr float c_BarHeight = 52.0f;
    constexpr float c_CaptionBottom = c_BarBottom + c_BarHeight + 8.0f;
    constexpr float c_CaptionHeight = 56.0f;
    constexpr float c_StorageBottom = c_CaptionBottom + c_CaptionHeight + 24.0f;
    constexpr float c_StorageHeight = 100.0f;
    constexpr float c_BonusBottom = c_StorageBottom + c_StorageHeight + 24.0f;
    constexpr float c_BonusHeight = 90.0f;

    auto hide = [&ui] { ui.HideAllPopups(); };
    GameObject& panel = Frame(scene, popups, "PrestigePopup", "Prestige", c_Height, hide);
    auto& popup = panel.AddComponent<Popup_Prestige>();
    popup.m_UIManager = &ui;
    popup.m_Interface = &ui;
    Body(scene, panel, "Text",
         "Every completed level adds a fragment to the bar below, and a full bar stores one gold. Prestige to "
         "start the run over and move the stored gold into your gold: each gold raises all coin income for good.",
         c_BonusBottom + c_BonusHeight + 16.0f);

    TextLabel& bonus = UiKit::Label(scene, panel.transform(), "PrestigeIncomeBonus", "", UiKit::Type::Heading);
    Place(bonus.gameObject(), {0.5f, 0.0f}, {0.5f, 0.0f}, {c_Inner, c_BonusHeight}, {0.0f, c_BonusBottom});
    popup.PrestigeIncomeBonus = &bonus;

    // The gold in storage: a raised row with the star, what it is, and how much.
    GameObject& storage = UiKit::Panel(scene, panel.transform(), "GoldStorage", UiKit::Palette::PanelRaised);
    Place(storage, {0.5f, 0.0f}, {0.5f, 0.0f}, {c_Inner, c_StorageHeight}, {0.0f, c_StorageBottom});
    GameObject& star = UiKit::Icon(scene, storage.transform(), "Icon", ui.m_SpriteData.Star).gameObject();
    Place(star, {0.0f, 0.5f}, {0.0f, 0.5f}, {72.0f, 72.0f}, {UiKit::Margin, 0.0f});
    TextLabel& what = UiKit::Label(scene, storage.transform(), "Caption", "Gold in storage", UiKit::Type::Body,
                                   UiKit::Palette::Text, HorizontalAlignment::Left);
    UIRect::Of(what.gameObject()).Stretch(2.0f * UiKit::Margin + 72.0f, 0.0f, 260.0f, 0.0f);
    TextLabel& stored = UiKit::Label(scene, storage.transform(), "GoldStorageValue", "", UiKit::Type::Heading,
                                     UiKit::Palette::Text, HorizontalAlignment::Right);
    UIRect::Of(stored.gameObject()).Stretch(c_Inner - 240.0f - UiKit::Margin, 0.0f, UiKit::Margin, 0.0f);
    ui.GoldStorageValue = &stored;

    TextLabel& caption = UiKit::Label(scene, panel.transform(), "FragmentsCaption", "Fragments to the next gold",
                                      UiKit::Type::Caption, UiKit::Palette::TextMuted);
    Place(caption.gameObject(), {0.5f, 0.0f}, {0.5f, 0.0f}, {c_Inner, c_CaptionHeight}, {0.0f, c_CaptionBottom});
    GameObject& track = UiKit::Panel(scene, panel.transform(), "PrestigeFragmentsSlider", UiKit::Palette::Bar);
    Place(track, {0.5f, 0.0f}, {0.5f, 0.0f}, {c_Inner, c_BarHeight}, {0.0f, c_BarBottom});
    track.GetComponent<Image>()->SetRaycastTarget(false);
    GameObject& fill = UiKit::Panel(scene, track.transform(), "Fill", UiKit::Palette::Gold);
    fill.GetComponent<Image>()->SetRaycastTarget(false);
    auto& bar = track.AddComponent<ProgressBar>();
    bar.SetFillImage(fill.GetComponent<Image>());
    popup.m_PrestigeFragmentsSlider = &bar;

    popup.m_PrestigeButton = &RowButton(scene, panel, "PrestigeButton", "Prestige", UiKit::ButtonStyle::Primary,
                                        Slot::Centre, [&ui] { ui.ShowPrestigeConfirmation(); });
    ui.m_PrestigePopup = &panel;
    Stow(panel);
}

// Greets each gold that reaches the storage until the player has once opened the prestige
// popup with gold stored: what gold is and where to trade the run for it.
void BuildPrestigeGained(Scene& scene, Transform& popups, UIManager& ui)
{
    constexpr float c_IconSize = 160.0f;
    GameObject& panel = Frame(scene, popups, "PrestigeGainedPopup", "Gold gained!", 820.0f, {});
    auto& popup = panel.AddComponent<Popup>();
    popup.m_UIManager = &ui;
    popup.popupType = Popup::PopupType::Prestige_Gained;
    GameObject& star = UiKit::Icon(scene, panel.transform(), "Icon", ui.m_SpriteData.Star).gameObject();
    Place(star, {0.5f, 1.0f}, {0.5f, 1.0f}, {c_IconSize, c_IconSize}, {0.0f, -c_BodyTop});
    TextLabel& text = Body(scene, panel, "Text",
                           "A full prestige bar stored one gold. Stored gold waits for your next prestige: press "
                           "the gold in the status bar to see it, and prestige there to make it yours. Every gold "
                           "raises all coin income for good.",
                           c_ButtonsTop);
    UIRect::Of(text.gameObject()).Stretch(c_Padding, c_ButtonsTop, c_Padding, c_BodyTop + c_IconSize + 16.0f);
    Button& ok = RowButton(scene, panel, "OkButton", "OK", UiKit::ButtonStyle::Primary, Slot::Centre, {});
    Button& close = *panel.transform().Find("CloseButton")->gameObject().GetComponent<Button>();
    Popup* shown = &popup;
    for (Button* button : {&ok, &close})
        button->AddListener([shown] { shown->HidePopup(); });
    ui.m_PopupList.push_back(&popup);
    Stow(panel);
}

void BuildPrestigeConfirmation(Scene& scene, Transform& popups, UIManager& ui)
{
    auto hide = [&ui] { ui.HideAllPopups(); };
    GameObject& panel = Frame(scene, popups, "PrestigeConfirmation", "Prestige?", 860.0f, hide);
    constexpr float c_GainHeight = 90.0f;
    constexpr float c_GainBottom = c_ButtonsTop;
    Body(scene, panel, "Text",
         "Your coins, level, balls and coin modules start again from zero. Gold stays for good and raises all "
         "coin income.",
         c_GainBottom + c_GainHeight + 16.0f);
    TextLabel& gain = UiKit::Label(scene, panel.transform(), "GoldGainValue", "", UiKit::Type::Heading, UiKit::Palette::Text);
    Place(gain.gameObject(), {0.5f, 0.0f}, {0.5f, 0.0f}, {c_Width - 2.0f * c_Padding, c_GainHeight}, {0.0f, c_GainBottom});
    RowButton(scene, panel, "CancelButton", "Cancel", UiKit::ButtonStyle::Secondary, Slot::Left, hide);
    // Its listeners are set each time the confirmation opens.
    Button& confirm = RowButton(scene, panel, "ConfirmButton", "Prestige", UiKit::ButtonStyle::Primary, Slot::Right, {});
    ui.m_PrestigeConfirmation = &panel;
    ui.m_PrestigeButton = &confirm;
    ui.GoldGainValue = &gain;
    Stow(panel);
}

void BuildSoftReset(Scene& scene, Transform& popups, UIManager& ui)
{
    auto hide = [&ui] { ui.HideAllPopups(); };
    GameObject& panel = Frame(scene, popups, "SoftResetPopup", "Soft reset", 860.0f, hide);
    Body(scene, panel, "Text",
         "Start this run over from the first level: your coins, balls, level and coin modules go back to the "
         "start. Gold, gems, cards and achievements stay, and no gold is gained.",
         c_ButtonsTop);
    RowButton(scene, panel, "CancelButton", "Cancel", UiKit::ButtonStyle::Secondary, Slot::Left, hide);
    // The reset itself comes with the saved game's resets; until then the button says so.
    Button& confirm = RowButton(scene, panel, "ConfirmButton", "Reset", UiKit::ButtonStyle::Danger, Slot::Right, {});
    // The notice rises from the middle of the panel, just over the buttons, so it stays on it.
    GameObject& notice = scene.CreateObject("NoticeAnchor", &panel.transform());
    Place(notice, {0.5f, 0.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, c_ButtonsTop + 30.0f});
    Transform* at = &notice.transform();
    confirm.AddListener([&ui, at] {
        ui.SpawnFloatingText("Not available yet", at, GUIFloatingText::e_TextColor::Yellow, GUIFloatingText::e_Icon::Info,
                             56.0f, 1.0f, 100.0f, 0.0f, 0.0f, false, true, false, true);
    });
    ui.m_SoftResetPopup = &panel;
    Stow(panel);
}

// The card information popup, from its top: the card's name (the title), its rarity, its
// framed picture with the level under it, the passive bonus, the skill section of a skill
// card, and the equip button (its label and actions set each time it opens).
void BuildCardInfo(Scene& scene, Transform& popups, UIManager& ui)
{
    constexpr float c_Height = 1500.0f;
    constexpr float c_Inner = c_Width - 2.0f * c_Padding;
    constexpr float c_RarityHeight = 56.0f;
    constexpr float c_PictureWidth = 380.0f;
    constexpr float c_PictureHeight = 380.0f;
    constexpr float c_PictureTop = c_BodyTop + c_RarityHeight + 16.0f;
    constexpr float c_LevelTop = c_PictureTop + c_PictureHeight + 12.0f;
    constexpr float c_LevelHeight = 64.0f;
    constexpr float c_PassiveTop = c_LevelTop + c_LevelHeight + 16.0f;
    constexpr float c_PassiveHeight = 170.0f;
    constexpr float c_SkillTop = c_PassiveTop + c_PassiveHeight + 16.0f;
    constexpr float c_SkillHeight = 300.0f;
    constexpr float c_SectionTitle = 50.0f;

    auto hide = [&ui] { ui.HideAllPopups(); };
    GameObject& panel = Frame(scene, popups, "CardInfoPopup", "Card", c_Height, hide);
    ui.m_CardInfoName = panel.transform().Find("Title")->gameObject().GetComponent<TextLabel>();

    // One label per rarity in the rarity's own colour, each naming it, so the word tells it too.
    const std::array<std::pair<const char*, Color>, 4> rarities = {
        std::pair{"Uncommon", Color{0.55f, 0.85f, 0.55f, 1.0f}}, std::pair{"Rare", Color{0.40f, 0.70f, 1.0f, 1.0f}},
        std::pair{"Epic", Color{0.78f, 0.50f, 1.0f, 1.0f}}, std::pair{"Legendary", Color{1.0f, 0.72f, 0.22f, 1.0f}}};
    GameObject& rarity = scene.CreateObject("Rarity", &panel.transform());
    Place(rarity, {0.5f, 1.0f}, {0.5f, 1.0f}, {c_Inner, c_RarityHeight}, {0.0f, -c_BodyTop});
    for (const auto& [name, color] : rarities) {
        TextLabel& label = UiKit::Label(scene, rarity.transform(), name, name, UiKit::Type::Body, color);
        label.gameObject().SetActive(false);
        ui.m_RarityLabels.push_back(&label.gameObject());
    }

    GameObject& picture = scene.CreateObject("Picture", &panel.transform());
    Place(picture, {0.5f, 1.0f}, {0.5f, 1.0f}, {c_PictureWidth, c_PictureHeight}, {0.0f, -c_PictureTop});
    // The square picture with its rarity's frame over its edge.
    Image& image = UiKit::Icon(scene, picture.transform(), "Image", {});
    image.SetRaycastTarget(false);
    Image& frame = UiKit::Icon(scene, picture.transform(), "Frame", {});
    frame.SetRaycastTarget(false);
    ui.m_CardInfoFrame = &frame;
    ui.m_CardInfoImage = &image;

    TextLabel& level = UiKit::Label(scene, panel.transform(), "Level", "", UiKit::Type::Heading, UiKit::Palette::Accent);
    Place(level.gameObject(), {0.5f, 1.0f}, {0.5f, 1.0f}, {c_Inner, c_LevelHeight}, {0.0f, -c_LevelTop});
    ui.m_CardInfoLevel = &level;

    // A raised section with its title and its wrapped text (and, for the skill, the mana line).
    auto section = [&](const char* name, const char* title, float top, float height) -> GameObject& {
        GameObject& box = UiKit::Panel(scene, panel.transform(), name, UiKit::Palette::PanelRaised);
        Place(box, {0.5f, 1.0f}, {0.5f, 1.0f}, {c_Inner, height}, {0.0f, -top});
        box.GetComponent<Image>()->SetRaycastTarget(false);
        TextLabel& heading = UiKit::Label(scene, box.transform(), "Title", title, UiKit::Type::Caption,
                                          UiKit::Palette::TextMuted);
        UIRect::Of(heading.gameObject()).Stretch(UiKit::Margin, height - c_SectionTitle - 8.0f, UiKit::Margin, 8.0f);
        return box;
    };
    GameObject& passive = section("PassiveEffect", "Passive bonus while equipped", c_PassiveTop, c_PassiveHeight);
    TextLabel& description = UiKit::Label(scene, passive.transform(), "Description", "", UiKit::Type::Body);
    description.SetWordWrap(true);
    UIRect::Of(description.gameObject()).Stretch(UiKit::Margin, 12.0f, UiKit::Margin, c_SectionTitle + 8.0f);
    ui.m_PassiveEffect = &passive;
    ui.m_CardInfoDescription = &description;

    GameObject& skill = section("ActiveSkill", "Active skill", c_SkillTop, c_SkillHeight);
    constexpr float c_ManaHeight = 56.0f;
    TextLabel& skillText = UiKit::Label(scene, skill.transform(), "Description", "", UiKit::Type::Body);
    skillText.SetWordWrap(true);
    UIRect::Of(skillText.gameObject()).Stretch(UiKit::Margin, c_ManaHeight + 12.0f, UiKit::Margin, c_SectionTitle + 8.0f);
    TextLabel& mana = UiKit::Label(scene, skill.transform(), "ManaCost", "", UiKit::Type::Caption,
                                   Color{0.45f, 0.70f, 1.0f, 1.0f});
    UIRect::Of(mana.gameObject()).Stretch(UiKit::Margin, 12.0f, UiKit::Margin, c_SkillHeight - c_ManaHeight - 12.0f);
    skill.SetActive(false);
    ui.m_ActiveSkill = &skill;
    ui.m_ActiveSkillDescription = &skillText;
    ui.m_ManaCost = &mana;

    Button& equip = RowButton(scene, panel, "EquipButton", "Equip", UiKit::ButtonStyle::Primary, Slot::Centre, {});
    ui.m_CardInfoEquipButton = &equip;
    ui.m_CardInfoEquipButtonText = equip.transform().Find("Text")->gameObject().GetComponent<TextLabel>();
    ui.m_CardInfoPopup = &panel;
    Stow(panel);
}

// The slot purchase popup: what a slot is for, the price with a gem and the buy button
// (bound each time it opens to the slot that opened it).
void BuildEquipSlotPurchase(Scene& scene, Transform& popups, UIManager& ui)
{
    constexpr float c_Height = 820.0f;
    constexpr float c_PriceHeight = 110.0f;
    constexpr float c_PriceBottom = c_ButtonsTop + 16.0f;
    auto hide = [&ui] { ui.HideAllPopups(); };
    GameObject& panel = Frame(scene, popups, "EquipSlotPopup", "Equip slot", c_Height, hide);
    Body(scene, panel, "Text",
         "One more slot to equip a card in: its bonus works while it sits there. Slots stay yours through a "
         "prestige.",
         c_PriceBottom + c_PriceHeight + 16.0f);
    GameObject& price = scene.CreateObject("Price", &panel.transform());
    Place(price, {0.5f, 0.0f}, {0.5f, 0.0f}, {360.0f, c_PriceHeight}, {0.0f, c_PriceBottom});
    GameObject& gem = UiKit::Icon(scene, price.transform(), "Gem", ui.m_SpriteData.Gem).gameObject();
    Place(gem, {0.0f, 0.5f}, {0.0f, 0.5f}, {90.0f, 90.0f}, {0.0f, 0.0f});
    TextLabel& cost = UiKit::Label(scene, price.transform(), "Cost", "", UiKit::Type::Title, UiKit::Palette::Gem,
                                   HorizontalAlignment::Left);
    UIRect::Of(cost.gameObject()).Stretch(110.0f, 0.0f, 0.0f, 0.0f);
    Button& buy = RowButton(scene, panel, "BuyButton", "Buy", UiKit::ButtonStyle::Primary, Slot::Centre, {});
    ui.m_EquipSlotPurchaseButton = &buy;
    ui.m_EquipSlotCost = &cost;
    ui.m_EquipSlotPopup = &panel;
    Stow(panel);
}

// A frame of a feature still to come: its title, a line on what it will hold, its close button.
GameObject& BuildFrame(Scene& scene, Transform& popups, UIManager& ui, const char* name, const std::string& title,
                       const std::string& text)
{
    GameObject& panel = Frame(scene, popups, name, title, 640.0f, [&ui] { ui.HideAllPopups(); });
    Body(scene, panel, "Text", text, c_Padding);
    Stow(panel);
    return panel;
}

// A typed popup of `type`: a title, a line of text and an "OK" button, both buttons hiding it.
void BuildBasicPopup(Scene& scene, Transform& popups, UIManager& ui, const char* name, Popup::PopupType type,
                     const std::string& title, const std::string& text)
{
    GameObject& panel = Frame(scene, popups, name, title, 760.0f, {});
    Popup* popup = &panel.AddComponent<Popup>();
    popup->m_UIManager = &ui;
    popup->popupType = type;
    Body(scene, panel, "Text", text, c_ButtonsTop);
    Button& ok = RowButton(scene, panel, "OkButton", "OK", UiKit::ButtonStyle::Primary, Slot::Centre, {});
    Button& close = *panel.transform().Find("CloseButton")->gameObject().GetComponent<Button>();
    for (Button* button : {&ok, &close})
        button->AddListener([popup] { popup->HidePopup(); });
    ui.m_PopupList.push_back(popup);
    Stow(panel);
}
} // namespace

void PopupsBuilder::Build(Scene& scene, Transform& popups, UIManager& ui)
{
    BuildGemPurchase(scene, popups, ui);
    BuildPrestige(scene, popups, ui);
    BuildPrestigeConfirmation(scene, popups, ui);
    BuildPrestigeGained(scene, popups, ui);
    BuildSoftReset(scene, popups, ui);
    ui.m_DailyRewardPopup = &BuildFrame(scene, popups, ui, "DailyRewardPopup", "Daily reward",
                                        "A new reward waits here every day.");
    BuildCardInfo(scene, popups, ui);
    BuildEquipSlotPurchase(scene, popups, ui);
    BuildBasicPopup(scene, popups, ui, "TutorialCompletedPopup", Popup::PopupType::Tutorial_Completed,
                    "Tutorial complete",
                    "You know the basics now: break blocks, buy balls, upgrade them and see how far they take you.");
    BuildBasicPopup(scene, popups, ui, "UpgradesUnlockedPopup", Popup::PopupType::Upgrades_Unlocked,
                    "Upgrades unlocked",
                    "The Upgrades screen is open: spend coins on modules that raise your income and your ball "
                    "capacity.");
}
