/*
 * Lays out the ball screen inside a content rect that already has its size: a header line, then a
 * stacked list with an upgrade panel per record of the roster and a last panel for buying a new
 * kind. Each upgrade panel is assembled from three alike purchase columns, whose labels and
 * buttons are handed to its BallUpgradeUI component. Presses and holds on the buy buttons pass
 * through one shared helper into that component's purchase methods. The roster and the UI manager
 * receive the panels in the same order, while the list sorts them by the roster's unlock order.
 */
#include "scene/BallScreenBuilder.h"

#include "content/BallData.h"
#include "interface/HoldButton.h"
#include "interface/StackLayout.h"
#include "interface/UIManager.h"
#include "interface/UiKit.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIRect.h"
#include "roster/BallManager.h"
#include "roster/BallUpgradeUI.h"
#include "scene/BallCardParts.h"
#include "tutorial/ITutorial.h"

#include <functional>
#include <memory>
#include <string>

using namespace Engine;
using Vantor::Gameplay::Balls::BallManager;
using Part = BallCardParts;

namespace {
constexpr float c_HeaderHeight = 72.0f;
// The fixed offsets in BuildColumn rely on this height: at 150 the value line ends 76 below the
// top and the buy button begins at 84.
constexpr float c_PanelHeight = 150.0f;
constexpr float c_UnlockHeight = 130.0f;
// This width and c_InfoWidth also set where the purchase columns begin and end, so widening either
// one narrows all three columns.
constexpr float c_PictureWidth = 170.0f; // the picture and the name, at the panel's left
constexpr float c_InfoWidth = 76.0f;     // the info button, at its right
constexpr float c_Pad = 8.0f;
// Sorted together with the roster's BallUnlockOrder values, so those must stay below 1000 for the
// unlock panel to remain last.
constexpr int c_UnlockObjectOrder = 1000; // after every panel

// One purchase column: caption and level, the value line, the buy button.
struct Column {
    TextLabel* level = nullptr;
    TextLabel* value = nullptr;
    TextLabel* price = nullptr;
    Button* button = nullptr;
    GameObject* focus = nullptr;
};

// `buy` on a press of `button`, repeated while it is held: the hold acts at once and then
// every interval; the click as the finger lifts buys only when the hold had not acted yet
// (a press too quick for a frame, or a script's press).
void BuyWhileHeld(Button& button, std::function<void()> buy)
{
    auto& hold = button.gameObject().AddComponent<HoldButton>();
    hold.m_Button = &button;
    // Shared by the three listeners below, which outlive this call; a local captured by reference
    // would dangle. It starts false, so a first click that comes without a pointer-down still
    // buys.
    auto acted = std::make_shared<bool>(false);
    Button* target = &button;
    // Each touch starts afresh. Without this, a quick tap after an earlier hold would find the
    // flag still true and buy nothing.
    button.onPointerDown.AddListener([acted] { *acted = false; });
    hold.onHoldButton.AddListener([acted, target, buy] {
        *acted = true;
        // The flag is already set at this point, so a hold on a button that cannot be used does
        // not buy on release either.
        if (target->IsInteractable()) // out of coins part way through the hold: it stops buying
            buy();
    });
    button.AddListener([acted, buy] {
        // A quick tap finds the flag false and buys once. A hold that fired four times has made
        // its purchases, and the release adds no fifth.
        if (!*acted)
            buy();
    });
}

// Column `index` of three between `left` and `right` insets of the panel, for any width
// of the panel: its rect spans the column's third of that stretch, less a gap.
void InColumn(GameObject& object, int index, float left, float right, float top, float height, bool fromTop)
{
    // The anchors hand out thirds of the whole panel, but the columns share just the stretch
    // between the insets, so each column gives up a third of both insets. On a 1000 wide panel
    // with insets 180 and 76 a column is 333.3 - 85.3 - 16 = 232 wide.
    const float share = (left + right) / 3.0f;
    UIRect& rect = UIRect::Of(object);
    // `top` counts from the edge chosen here: with `fromTop` false it is the gap above the panel's
    // bottom.
    const float y = fromTop ? 1.0f : 0.0f;
    rect.SetAnchors({static_cast<float>(index) / 3.0f, y}, {static_cast<float>(index + 1) / 3.0f, y});
    rect.SetPivot({0.5f, y});
    rect.SetSizeDelta({-share - 2.0f * c_Pad, height});
    // Shifts the centre from the middle of the anchored third to the middle of the column. In the
    // same example column 0 lands at 166.7 + 180 - 42.7 = 304, halfway between 180 and 428, and
    // column 2 at 833.3 + 180 - 213.3 = 800, halfway between 676 and 924.
    rect.SetAnchoredPosition({left - (2.0f * static_cast<float>(index) + 1.0f) * (left + right) / 6.0f, fromTop ? -top : top});
}

// One purchase column, straight under the panel (so its button's path is the panel's and
// the button's name): caption and level, the value line, the buy button.
Column BuildColumn(Scene& scene, GameObject& panel, int index, const std::string& name, const char* caption,
                   const SpriteData& sprites)
{
    using UiKit::Type::Small;
    // The extra 10 units keep the columns clear of the 4 wide line that stands at c_PictureWidth.
    constexpr float left = c_PictureWidth + 10.0f, right = c_InfoWidth;
    Column result;
    GameObject& line = scene.CreateObject(name + "Level", &panel.transform());
    InColumn(line, index, left, right, 6.0f, 34.0f, true);
    result.level = &Part::CaptionedValue(scene, line.transform(), "Value", caption, Small);
    GameObject& second = scene.CreateObject(name + "Value", &panel.transform());
    InColumn(second, index, left, right, 42.0f, 34.0f, true);
    result.value = &UiKit::Label(scene, second.transform(), "Text", "", Small, UiKit::Palette::Text);
    result.button = &Part::PriceButton(scene, panel.transform(), name + "Button", sprites, UiKit::Type::Caption, &result.price);
    InColumn(result.button->gameObject(), index, left, right, 8.0f, 58.0f, false);
    // The ring is a sibling of the button, not a child, so it does not inherit the button's rect;
    // the button is put in its column first.
    result.focus = &Part::Focus(scene, result.button->gameObject(), 6.0f);
    return result;
}

// Makes the panel of one kind and fills its component's fields. The record is kept by address, so
// it must outlive the panel.
BallUpgradeUI& BuildUpgradePanel(Scene& scene, Transform& list, const BallData& kind, UIManager& ui,
                                 BallManager& roster, ResourceManager& resources, ITutorial& tutorial,
                                 Popup_BallInfo& info, float width)
{
    GameObject& root = UiKit::Panel(scene, list, "BallUpgradeUI", UiKit::Palette::Panel);
    // Every panel is given the same position at the top; the StackLayout on the list sets them
    // below one another.
    Part::Place(root, {0.5f, 1.0f}, {width, c_PanelHeight}, {0.0f, 0.0f});
    root.GetComponent<Image>()->SetRaycastTarget(true);
    auto& panel = root.AddComponent<BallUpgradeUI>();
    panel.m_BallManager = &roster;
    panel.m_UIManager = &ui;
    panel.m_ResourceManager = &resources;
    panel.m_Tutorial = &tutorial;
    panel.m_SpriteData = &ui.m_SpriteData;
    panel.m_BallData = &kind;
    panel.m_BallDisplay = &root;
    panel.m_Popup_BallInfo = &info;

    // The picture and the name, at the left.
    GameObject& picture = Part::Box(scene, root.transform(), "Picture", {0.0f, 1.0f}, {c_PictureWidth, 92.0f},
                                    {0.0f, -6.0f});
    const Part::Picture art = Part::BallPicture(scene, picture.transform(), ui.m_SpriteData, 0.72f);
    panel.m_Glow = art.glow;
    panel.m_BallImage = art.ball;
    // Starts 10 from the left and is 158 wide, so the name ends at 168, just before the line at
    // 170.
    GameObject& name = Part::Box(scene, root.transform(), "Name", {0.0f, 0.0f}, {c_PictureWidth - 12.0f, 52.0f},
                                 {10.0f, 4.0f});
    panel.m_BallName = &UiKit::Label(scene, name.transform(), "Text", kind.BallName, UiKit::Type::Small);
    panel.m_BallName->SetWordWrap(true);
    GameObject& line = Part::Box(scene, root.transform(), "NeonLine", {0.0f, 0.5f}, {4.0f, c_PanelHeight - 36.0f},
                                 {c_PictureWidth, 0.0f});
    panel.m_NeonLine = &line.AddComponent<Image>();
    panel.m_NeonLine->SetRaycastTarget(false);

    // The three purchases between the picture and the info button.
    const Column spawn = BuildColumn(scene, root, 0, "Spawn", "Balls", ui.m_SpriteData);
    const Column speed = BuildColumn(scene, root, 1, "Speed", "Speed", ui.m_SpriteData);
    const Column damage = BuildColumn(scene, root, 2, "Damage", "Damage", ui.m_SpriteData);
    panel.m_SpawnLevel = spawn.level;
    // The panel is given no pointer to this label, unlike the value labels of the other two
    // columns, so its text and colour are set here for good.
    spawn.value->SetText("+1 ball");
    spawn.value->SetColor(UiKit::Palette::TextMuted);
    panel.m_BallCost = spawn.price;
    panel.m_SpawnButton = spawn.button;
    panel.m_SpawnButtonFocus = spawn.focus;
    panel.m_SpeedLevel = speed.level;
    panel.m_SpeedValue = speed.value;
    panel.m_BallSpeedCost = speed.price;
    panel.m_SpeedButton = speed.button;
    panel.m_SpeedButtonFocus = speed.focus;
    panel.m_DamageLevel = damage.level;
    panel.m_DamageValue = damage.value;
    panel.m_BallDamageCost = damage.price;
    panel.m_DamageButton = damage.button;
    panel.m_DamageButtonFocus = damage.focus;

    Button& infoButton = UiKit::TextButton(scene, root.transform(), "InfoButton", "", UiKit::ButtonStyle::Secondary);
    // 60 wide and 8 in from the right edge, so it takes up 8 to 68 of the 76 units the columns
    // leave free.
    Part::Place(infoButton.gameObject(), {1.0f, 0.5f}, {c_InfoWidth - 16.0f, c_PanelHeight - 28.0f}, {-8.0f, 0.0f});
    GameObject& icon = Part::Box(scene, infoButton.transform(), "Icon", {0.5f, 0.5f}, {44.0f, 44.0f}, {0.0f, 0.0f});
    auto& infoIcon = icon.AddComponent<Image>();
    infoIcon.SetSprite(ui.m_SpriteData.Info);
    infoIcon.SetPreserveAspect(true);
    infoIcon.SetRaycastTarget(false);

    BallUpgradeUI* self = &panel;
    BuyWhileHeld(*panel.m_SpawnButton, [self] { self->PurchaseBallButton(); });
    BuyWhileHeld(*panel.m_SpeedButton, [self] { self->UpgradeSpeedButton(); });
    BuyWhileHeld(*panel.m_DamageButton, [self] { self->UpgradeDamageButton(); });
    // A plain listener without the hold helper, since opening the information should not repeat
    // while the button is held.
    infoButton.AddListener([self] { self->ShowBallInfo(); });
    return panel;
}

// The panel that buys the next kind, after the upgrade panels.
void BuildUnlockObject(Scene& scene, Transform& list, UIManager& ui, float width)
{
    // This object gets no BallUpgradeUI component, and that is how the list's Order function tells
    // it from the upgrade panels.
    GameObject& root = UiKit::Panel(scene, list, "BallUnlockObject", UiKit::Palette::PanelRaised);
    Part::Place(root, {0.5f, 1.0f}, {width, c_UnlockHeight}, {0.0f, 0.0f});
    GameObject& icon = Part::Box(scene, root.transform(), "Icon", {0.0f, 0.5f}, {92.0f, 92.0f}, {24.0f, 0.0f});
    Part::BallPicture(scene, icon.transform(), ui.m_SpriteData, 0.7f).glow->SetColor(UiKit::Palette::Accent);
    GameObject& title = Part::Box(scene, root.transform(), "Title", {0.0f, 1.0f}, {400.0f, 64.0f}, {136.0f, -12.0f});
    UiKit::Label(scene, title.transform(), "Text", "New ball", UiKit::Type::Body, UiKit::Palette::Text,
                 HorizontalAlignment::Left);
    GameObject& hint = Part::Box(scene, root.transform(), "Hint", {0.0f, 0.0f}, {400.0f, 44.0f}, {136.0f, 14.0f});
    UiKit::Label(scene, hint.transform(), "Text", "Choose a new kind", UiKit::Type::Small, UiKit::Palette::TextMuted,
                 HorizontalAlignment::Left);
    TextLabel* price = nullptr;
    Button& button = Part::PriceButton(scene, root.transform(), "UnlockButton", ui.m_SpriteData, UiKit::Type::Body, &price);
    button.gameObject().GetComponent<Image>()->SetColor(UiKit::Palette::Accent);
    // The texts end at 136 + 400 = 536 from the left and the button takes the last 360 units, so
    // the panel must be at least 896 wide to keep them apart.
    Part::Place(button.gameObject(), {1.0f, 0.5f}, {340.0f, 92.0f}, {-20.0f, 0.0f});
    UIManager* manager = &ui;
    button.AddListener([manager] { manager->ShowUnlockBallPopup(); });
    // With no component of its own on the panel, the manager keeps its object, button and price
    // label.
    ui.BallUnlockObject = &root;
    ui.m_BallUnlockButton = &button;
    ui.m_BallPurchasePrice = price;
}
} // namespace

void BallScreenBuilder::Build(Scene& scene, Transform& content, UIManager& ui, BallManager& roster,
                              ResourceManager& resources, ITutorial& tutorial, Popup_BallInfo& info)
{
    // Read once and given to the panels as a fixed width, so the content must have its final size
    // before this call. The header follows the content by its anchors instead.
    const float width = UIRect::Of(content.gameObject()).size().x;
    GameObject& header = scene.CreateObject("Header", &content);
    UIRect::Of(header).SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    UIRect::Of(header).SetPivot({0.5f, 1.0f});
    UIRect::Of(header).SetSizeDelta({-2.0f * UiKit::Margin, c_HeaderHeight});
    UIRect::Of(header).SetAnchoredPosition({0.0f, 0.0f});
    ui.m_BallCountText = &Part::CaptionedValue(scene, header.transform(), "BallCount", "Balls in play", UiKit::Type::Heading);

    GameObject& listObject = scene.CreateObject("List", &content);
    // Starts the list one Gap below the header, so a taller header moves it down.
    UIRect::Of(listObject).Stretch(0.0f, 0.0f, 0.0f, c_HeaderHeight + UiKit::Gap);
    auto& list = listObject.AddComponent<StackLayout>();
    list.Spacing = 10.0f;

    ui.m_BallManager = &roster;
    // Both arrays are emptied and then filled in the same loop, so one index means the same kind
    // in either of them and in roster.BallData.
    ui.BallUpgradeUIArray.clear();
    roster.m_BallUpgradeUI.clear();
    // Locked kinds get a panel here too. The entries are dereferenced, so none may be null.
    for (const ::BallData* kind : roster.BallData) {
        BallUpgradeUI& panel =
            BuildUpgradePanel(scene, listObject.transform(), *kind, ui, roster, resources, tutorial, info, width);
        ui.BallUpgradeUIArray.push_back(&panel);
        roster.m_BallUpgradeUI.push_back(&panel.gameObject());
    }
    BuildUnlockObject(scene, listObject.transform(), ui, width);

    // Panels in the order their kinds were unlocked, the unlock panel last.
    const BallManager* order = &roster;
    // Looks the order up through the roster pointer on each call, so unlocks made after the build
    // count. The index is the kind's BallID, not its place in the list, so BallUnlockOrder needs
    // an entry for the id of every panel, and the roster must outlive the list.
    list.Order = [order](const Transform& child) {
        const auto* panel = child.gameObject().GetComponent<BallUpgradeUI>();
        if (panel == nullptr)
            return c_UnlockObjectOrder;
        return order->BallUnlockOrder[static_cast<std::size_t>(panel->m_BallData->BallID)];
    };
}
