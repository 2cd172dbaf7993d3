#include "scene/ScreensBuilder.h"

#include "interface/GUIGroup.h"
#include "interface/GUIScreenButton.h"
#include "interface/UIManager.h"
#include "interface/UiKit.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/GroupFade.h"
#include "platform/ui/Image.h"
#include "platform/ui/ProceduralArt.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/TextureRegistry.h"
#include "platform/ui/UIRect.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

using namespace Engine;
using Vantor::Core::GUI::GUIGroup;
namespace Palette = UiKit::Palette;

namespace ScreensBuilder {

namespace {
// Canvas units of the portrait 1080 x 1920 canvas. The bars frame the play field: its walls
// run from 168 units above the bottom to 192 below the top.
constexpr float c_CanvasWidth = 1080.0f;
constexpr float c_StatusBarHeight = 190.0f;
constexpr float c_BottomBarHeight = 170.0f;
constexpr float c_TitleHeight = 130.0f;
constexpr float c_CloseSize = 96.0f;
constexpr float c_TabRowHeight = 110.0f;
constexpr float c_IndicatorHeight = 10.0f;
constexpr float c_ButtonWidth = 164.0f;
constexpr float c_ButtonHeight = 150.0f;
constexpr float c_IconSize = 84.0f;
constexpr float c_LockIconSize = 64.0f;
constexpr float c_BadgeSize = 60.0f;

// The bottom bar's captions by screen id, and the order of the buttons from left to right
// (the player's own screen last, at the right edge).
constexpr std::array<const char*, UIManager::c_ScreenCount> c_Captions = {"Balls", "Cards", "Upgrades",
                                                                          "Shop", "Player", "Trophies"};
constexpr std::array<int, UIManager::c_ScreenCount> c_BarOrder = {0, 1, 2, 3, 5, 4};

// The tab captions of the two carousels.
constexpr std::array<const char*, 2> c_UpgradeTabs = {"Coin modules", "Gem modules"};
constexpr std::array<const char*, 2> c_PlayerTabs = {"Profile", "Options"};

constexpr int c_UpgradeScreen = 2;
constexpr int c_PlayerScreen = 4;

// What a screen that a later part of the game fills shows until then.
void ComingSoon(Scene& scene, Transform& parent)
{
    GameObject& card = UiKit::Panel(scene, parent, "ComingSoon", Palette::Panel);
    UIRect& rect = UIRect::Of(card);
    rect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    rect.SetSizeDelta({0.0f, 180.0f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    UiKit::Label(scene, card.transform(), "Text", "Coming soon", UiKit::Type::Body, Palette::TextMuted);
}

// A page of a carousel: a group that fades and slides as one.
GUIGroup& BuildPage(Scene& scene, Transform& tabs, int index, bool frameOnly)
{
    GameObject& page = scene.CreateObject("Tab" + std::to_string(index), &tabs);
    UIRect::Of(page).Stretch();
    page.AddComponent<GroupFade>();
    auto& group = page.AddComponent<GUIGroup>();
    if (frameOnly)
        ComingSoon(scene, page.transform());
    // Initialized now, so the page that is not selected starts hidden when its screen first
    // opens.
    group.InitializeGroup(false);
    if (index != 0)
        group.HideGroupImmediately();
    return group;
}

// The two tab buttons under a screen's title (each with its indicator, shown under the
// selected one) and the two pages in its content.
void BuildTabs(Scene& scene, GameObject& screen, Transform& content, const std::array<const char*, 2>& captions,
               const std::array<bool, 2>& frameOnly, std::vector<Button*>& buttons, std::vector<GUIGroup*>& pages)
{
    GameObject& row = scene.CreateObject("TabButtons", &screen.transform());
    UIRect& rowRect = UIRect::Of(row);
    rowRect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    rowRect.SetPivot({0.5f, 1.0f});
    rowRect.SetSizeDelta({-2.0f * UiKit::Margin, c_TabRowHeight - UiKit::Gap});
    rowRect.SetAnchoredPosition({0.0f, -c_TitleHeight});
    for (int i = 0; i < 2; ++i) {
        Button& button = UiKit::TextButton(scene, row.transform(), "TabButton" + std::to_string(i),
                                           captions[static_cast<std::size_t>(i)], UiKit::ButtonStyle::Secondary,
                                           UiKit::Type::Body);
        button.gameObject().GetComponent<Image>()->SetColor(Palette::PanelRaised);
        UIRect& rect = UIRect::Of(button.gameObject());
        rect.SetAnchors({0.5f * static_cast<float>(i), 0.0f}, {0.5f * static_cast<float>(i + 1), 1.0f});
        rect.SetSizeDelta({-UiKit::Gap, 0.0f});
        rect.SetAnchoredPosition({0.0f, 0.0f});
        GameObject& indicator = scene.CreateObject("Indicator", &button.transform());
        UIRect& bar = UIRect::Of(indicator);
        bar.SetAnchors({0.12f, 0.0f}, {0.88f, 0.0f});
        bar.SetPivot({0.5f, 0.0f});
        bar.SetSizeDelta({0.0f, c_IndicatorHeight});
        bar.SetAnchoredPosition({0.0f, 8.0f});
        auto& image = indicator.AddComponent<Image>();
        image.SetColor(Palette::Selected);
        image.SetRaycastTarget(false);
        indicator.transform().SetLocalScale(i == 0 ? 1.0f : 0.0f);
        buttons.push_back(&button);
    }
    GameObject& tabs = scene.CreateObject("Tabs", &content);
    UIRect::Of(tabs).Stretch();
    for (int i = 0; i < 2; ++i)
        pages.push_back(&BuildPage(scene, tabs.transform(), i, frameOnly[static_cast<std::size_t>(i)]));
}

// A screen between the bars: hidden, faded out, with its backdrop, title, close cross and
// content.
GameObject& BuildScreen(Scene& scene, Transform& layer, int id, UIManager& ui, const Sprite& close)
{
    const auto index = static_cast<std::size_t>(id);
    GameObject& screen = scene.CreateObject(ScreenNames[index], &layer);
    UIRect::Of(screen).Stretch(0.0f, c_BottomBarHeight, 0.0f, c_StatusBarHeight);
    auto& backdrop = screen.AddComponent<Image>();
    backdrop.SetColor(Palette::Backdrop);
    backdrop.SetRaycastTarget(true); // presses on a screen stay on it
    auto& fade = screen.AddComponent<GroupFade>();
    fade.SetAlpha(0.0f);

    // The title along the top, clear of the close cross at its right.
    TextLabel& label = UiKit::Label(scene, screen.transform(), "Title", ScreenTitles[index], UiKit::Type::Title);
    UIRect& labelRect = UIRect::Of(label.gameObject());
    labelRect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    labelRect.SetPivot({0.5f, 1.0f});
    labelRect.SetSizeDelta({-2.0f * (c_CloseSize + 2.0f * UiKit::Margin), c_TitleHeight});
    labelRect.SetAnchoredPosition({0.0f, 0.0f});

    GameObject& closeObject = scene.CreateObject("CloseButton", &screen.transform());
    UIRect& closeRect = UIRect::Of(closeObject);
    closeRect.SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
    closeRect.SetPivot({1.0f, 0.5f});
    closeRect.SetSize({c_CloseSize, c_CloseSize});
    closeRect.SetAnchoredPosition({-UiKit::Margin, -0.5f * c_TitleHeight});
    auto& closeImage = closeObject.AddComponent<Image>();
    closeImage.SetSprite(close);
    closeImage.SetPreserveAspect(true);
    auto& closeButton = closeObject.AddComponent<Button>();
    UiKit::AddPressFeedback(closeButton);
    UIManager* manager = &ui;
    closeButton.AddListener([manager, id] { manager->FocusToScreen(id); });

    const bool tabs = id == c_UpgradeScreen || id == c_PlayerScreen;
    GameObject& content = scene.CreateObject("Content", &screen.transform());
    UIRect::Of(content).Stretch(UiKit::Margin, UiKit::Margin, UiKit::Margin, c_TitleHeight + (tabs ? c_TabRowHeight : 0.0f));
    if (id == c_UpgradeScreen)
        BuildTabs(scene, screen, content.transform(), c_UpgradeTabs, {true, true}, ui.m_UpgradeScreenTabButtons,
                  ui.m_UpgradeScreenTabs);
    else if (id == c_PlayerScreen)
        // The options page is the options' own (their cards stack from its top).
        BuildTabs(scene, screen, content.transform(), c_PlayerTabs, {true, false}, ui.m_PlayerScreenTabButtons,
                  ui.m_PlayerScreenTabs);
    else if (id != 0)
        ComingSoon(scene, content.transform());

    ui.m_Screens.push_back(&screen);
    ui.m_ScreensCanvasGroups.push_back(&fade);
    screen.SetActive(false);
    return screen;
}

// One button of the bottom bar in its slot: icon and caption, and for the lockable ones a
// lock over it and a badge at its corner.
void BuildScreenButton(Scene& scene, Transform& bar, int id, int slot, UIManager& ui, const Sprite& icon,
                       const Sprite& lock)
{
    GameObject& object = UiKit::Panel(scene, bar, "ScreenButton" + std::to_string(id), ui.m_ColorData[0]);
    UIRect& rect = UIRect::Of(object);
    const float slotWidth = c_CanvasWidth / static_cast<float>(UIManager::c_ScreenCount);
    rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rect.SetSize({c_ButtonWidth, c_ButtonHeight});
    rect.SetAnchoredPosition({slotWidth * (static_cast<float>(slot) + 0.5f), 0.5f * c_BottomBarHeight});
    auto& button = object.AddComponent<Button>();
    UiKit::AddPressFeedback(button);
    UIManager* manager = &ui;
    button.AddListener([manager, id] { manager->FocusToScreen(id); });

    Image& picture = UiKit::Icon(scene, object.transform(), "Icon", icon);
    UIRect& iconRect = UIRect::Of(picture.gameObject());
    iconRect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    iconRect.SetPivot({0.5f, 1.0f});
    iconRect.SetSize({c_IconSize, c_IconSize});
    iconRect.SetAnchoredPosition({0.0f, -14.0f});
    TextLabel& caption = UiKit::Label(scene, object.transform(), "Caption", c_Captions[static_cast<std::size_t>(id)],
                                      UiKit::Type::Small, Palette::Text);
    UIRect& captionRect = UIRect::Of(caption.gameObject());
    captionRect.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    captionRect.SetPivot({0.5f, 0.0f});
    captionRect.SetSizeDelta({-8.0f, 40.0f});
    captionRect.SetAnchoredPosition({0.0f, 10.0f});
    ui.m_ScreenButtons.push_back(object.GetComponent<Image>());
    if (id >= UIManager::c_LockableScreenButtons)
        return;

    // Locked as built: the lock shows and the button does not react until it is unlocked.
    GameObject& lockObject = UiKit::Panel(scene, object.transform(), "Lock", Color{0.02f, 0.02f, 0.06f, 0.72f});
    lockObject.GetComponent<Image>()->SetRaycastTarget(false);
    Image& lockIcon = UiKit::Icon(scene, lockObject.transform(), "Icon", lock);
    UIRect& lockRect = UIRect::Of(lockIcon.gameObject());
    lockRect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    lockRect.SetSize({c_LockIconSize, c_LockIconSize});
    lockRect.SetAnchoredPosition({0.0f, 0.0f});
    button.SetInteractable(false);

    GameObject& badge = UiKit::Panel(scene, object.transform(), "Notification", Palette::Badge);
    UIRect& badgeRect = UIRect::Of(badge);
    badgeRect.SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
    badgeRect.SetSize({c_BadgeSize, c_BadgeSize});
    badgeRect.SetAnchoredPosition({-10.0f, -10.0f});
    badge.GetComponent<Image>()->SetRaycastTarget(false);
    TextLabel& count = UiKit::Label(scene, badge.transform(), "Count", "", UiKit::Type::Small);
    badge.transform().SetLocalScale({0.0f, 0.0f, 1.0f});

    auto& screenButton = object.AddComponent<GUIScreenButton>();
    screenButton.m_UIManager = &ui;
    screenButton.ID = id;
    screenButton.Notification = &badge;
    screenButton.Counter = &count;
    screenButton.Lock = &lockObject;
    screenButton.Button = &button;
    ui.ScreenButtons[static_cast<std::size_t>(id)] = &screenButton;
}

void BuildBottomBar(Scene& scene, Transform& layer, UIManager& ui)
{
    const ProceduralArt::ScreenIcons icons = ProceduralArt::EnsureScreenIcons(TextureRegistry::Shared());
    const std::array<Sprite, UIManager::c_ScreenCount> pictures = {icons.balls, icons.cards,  icons.upgrades,
                                                                   icons.shop,  icons.player, icons.trophy};
    GameObject& background = scene.CreateObject("Background", &layer);
    UIRect& rect = UIRect::Of(background);
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    rect.SetPivot({0.5f, 0.0f});
    rect.SetSizeDelta({0.0f, c_BottomBarHeight});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    auto& image = background.AddComponent<Image>();
    image.SetColor(Palette::Bar);
    image.SetRaycastTarget(true); // a press on the bar never strikes the field through it

    ui.ScreenButtons.assign(UIManager::c_LockableScreenButtons, nullptr);
    ui.ButtonNotifications.assign(UIManager::c_LockableScreenButtons, 0);
    std::array<Image*, UIManager::c_ScreenCount> byId{};
    for (std::size_t slot = 0; slot < c_BarOrder.size(); ++slot) {
        const int id = c_BarOrder[slot];
        BuildScreenButton(scene, layer, id, static_cast<int>(slot), ui, pictures[static_cast<std::size_t>(id)], icons.lock);
        byId[static_cast<std::size_t>(id)] = ui.m_ScreenButtons.back();
    }
    ui.m_ScreenButtons.assign(byId.begin(), byId.end());
}

// A dimming layer: a full-canvas shade behind a fade, off (clear, letting every press
// through) until a popup asks for it.
GroupFade* BuildDim(Transform* layer)
{
    if (layer == nullptr)
        return nullptr;
    GameObject& object = layer->gameObject();
    auto& image = object.AddComponent<Image>();
    image.SetColor(Palette::Dim);
    image.SetRaycastTarget(true);
    auto& fade = object.AddComponent<GroupFade>();
    fade.SetAlpha(0.0f);
    fade.SetInteractable(false);
    fade.SetBlocksRaycasts(false);
    return &fade;
}
} // namespace

void Build(const Layers& layers, UIManager& ui)
{
    Scene& scene = *layers.scene;
    ui.m_ColorData = {Palette::PanelRaised, Palette::Selected};
    const Sprite close = ProceduralArt::EnsureScreenIcons(TextureRegistry::Shared()).close;
    for (int id = 0; id < UIManager::c_ScreenCount; ++id)
        BuildScreen(scene, *layers.screens, id, ui, close);
    ui.m_ActiveScreen.assign(UIManager::c_ScreenCount, false);
    BuildBottomBar(scene, *layers.bottomBar, ui);
    ui.m_DimBackground = BuildDim(layers.dimBackground);
    ui.m_DimScreens = BuildDim(layers.dimScreens);
    ui.m_DimEverything = BuildDim(layers.dimEverything);
}

} // namespace ScreensBuilder
