/*
 * Puts a card with three switches and a version line on the options page and returns the widgets,
 * so that the caller can connect them to the settings; no setting is read or changed here. Build
 * first gets the page from OptionsPage, which finds an existing one or makes a simple screen
 * around a new one. Row then lays out each setting and calls Switch for its control, adding the
 * state text to the toggle that comes back. Rows are positioned by index from the card's top, so
 * the card's height has to be kept in step with their number.
 */
#include "scene/OptionsBuilder.h"

#include "interface/GUIToggle.h"
#include "interface/UiKit.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ProceduralArt.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/TextureRegistry.h"
#include "platform/ui/UIRect.h"

#include <string>

using namespace Engine;

namespace {
constexpr float c_RowHeight = 110.0f;
constexpr float c_TitleHeight = 90.0f;
constexpr Vector2 c_TrackSize{170.0f, 84.0f};
constexpr float c_HandleSize = 68.0f;

// The options page, where the screens put it. Until the player screen is built with the
// other screens, a bare one stands in for it here: hidden, opened and closed by a button
// "Player" at the bottom right (UI/BottomBar/ScreenButton4), between the status bar and the
// bottom bar, with its one tab button (TabButtons/TabButton1, "Options") and the page under
// it (Content/Tabs/Tab1).
Transform& OptionsPage(Scene& scene, Transform& screens, Transform& bottomBar)
{
    // A page found under this path is used as it is, and neither a screen nor a button is added. A
    // player screen built elsewhere must therefore be in the scene before this runs, or there
    // would be two of them.
    if (GameObject* page = scene.Find("UI/Screens/PlayerScreen/Content/Tabs/Tab1"))
        return page->transform();
    GameObject& screen = UiKit::Panel(scene, screens, "PlayerScreen", UiKit::Palette::Backdrop);
    // The 170 units left free at the bottom clear the button that opens the screen, which reaches
    // 20 + 130 = 150 units up.
    UIRect::Of(screen).Stretch(0.0f, 170.0f, 0.0f, 190.0f);
    TextLabel& title = UiKit::Label(scene, screen.transform(), "Title", "Player", UiKit::Type::Title);
    UIRect& titleRect = UIRect::Of(title.gameObject());
    titleRect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    titleRect.SetPivot({0.5f, 1.0f});
    titleRect.SetSizeDelta({0.0f, 110.0f});
    titleRect.SetAnchoredPosition({0.0f, -10.0f});
    GameObject& tabButtons = scene.CreateObject("TabButtons", &screen.transform());
    UIRect& tabsRect = UIRect::Of(tabButtons);
    tabsRect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    tabsRect.SetPivot({0.5f, 1.0f});
    tabsRect.SetSizeDelta({-2.0f * UiKit::Margin, UiKit::ButtonHeight});
    // The title takes 10 to 120 units below the screen's top, so the tab row starts 5 units under
    // it. The content further down leaves the top 250 units to both.
    tabsRect.SetAnchoredPosition({0.0f, -125.0f});
    UiKit::TextButton(scene, tabButtons.transform(), "TabButton1", "Options", UiKit::ButtonStyle::Secondary);
    GameObject& content = scene.CreateObject("Content", &screen.transform());
    UIRect::Of(content).Stretch(0.0f, 0.0f, 0.0f, 250.0f);
    GameObject& tabs = scene.CreateObject("Tabs", &content.transform());
    UIRect::Of(tabs).Stretch();
    GameObject& page = scene.CreateObject("Tab1", &tabs.transform());
    UIRect::Of(page).Stretch();
    // Hidden only once its parts are in place; the button below is on the bottom bar, outside this
    // screen, so it can still be pressed to show it.
    screen.SetActive(false);

    Button& open = UiKit::TextButton(scene, bottomBar, "ScreenButton4", "Player", UiKit::ButtonStyle::Secondary,
                                     UiKit::Type::Caption);
    UIRect& openRect = UIRect::Of(open.gameObject());
    openRect.SetAnchors({1.0f, 0.0f}, {1.0f, 0.0f});
    openRect.SetPivot({1.0f, 0.0f});
    openRect.SetSize({220.0f, 130.0f});
    openRect.SetAnchoredPosition({-UiKit::Margin, 20.0f});
    // Each press flips the screen's own active flag, so one button both opens and closes it. The
    // listener holds a reference to the screen object, which must live as long as the button.
    open.AddListener([&screen] { screen.SetActive(!screen.activeSelf()); });
    return page.transform();
}

// A switch: a rounded track with a round handle that slides to either end.
GUIToggle& Switch(Scene& scene, Transform& row)
{
    const ProceduralArt::Sprites art = ProceduralArt::Ensure(TextureRegistry::Shared());
    GameObject& object = scene.CreateObject("Toggle", &row);
    UIRect& rect = UIRect::Of(object);
    rect.SetAnchors({1.0f, 0.5f}, {1.0f, 0.5f});
    rect.SetSize(c_TrackSize);
    // The offset is meant for the middle of the track: half its width, 85, plus a margin puts its
    // right edge one margin inside the row.
    rect.SetAnchoredPosition({-UiKit::Margin - c_TrackSize.x / 2.0f, 0.0f});
    auto& track = object.AddComponent<Image>();
    track.SetSprite(art.panel);
    track.SetSliced(true);
    // The track takes the presses for the button on the same object, while the handle lets them
    // through; otherwise the handle would cover part of the switch.
    track.SetRaycastTarget(true);
    auto& button = object.AddComponent<Button>();

    GameObject& handleObject = scene.CreateObject("Handle", &object.transform());
    UIRect& handleRect = UIRect::Of(handleObject);
    handleRect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    handleRect.SetSize({c_HandleSize, c_HandleSize});
    // (170 - 68) / 2 = 51 would touch the track's right end; less 8 it is 43, which leaves the
    // same 8 units there as above and below the handle, (84 - 68) / 2.
    handleRect.SetAnchoredPosition({(c_TrackSize.x - c_HandleSize) / 2.0f - 8.0f, 0.0f});
    auto& handle = handleObject.AddComponent<Image>();
    handle.SetSprite(art.ball);
    handle.SetRaycastTarget(false);

    // The toggle is given the parts made above, but its text is still unset: Row makes that label
    // and assigns it.
    auto& toggle = object.AddComponent<GUIToggle>();
    toggle.m_Toggle = &track;
    toggle.m_Handle = &handle;
    toggle.m_Button = &button;
    toggle.m_ToggleColors = {UiKit::Palette::Primary, UiKit::Palette::Unselected};
    toggle.m_HandleColors = {UiKit::Palette::Text, UiKit::Palette::TextMuted};
    return toggle;
}

// One row of the card: the setting's name on the left, its switch on the right and the
// switch's "On" / "Off" before it.
GUIToggle& Row(Scene& scene, Transform& card, const char* name, const std::string& caption, int index)
{
    GameObject& row = UiKit::Panel(scene, card, name, UiKit::Palette::PanelRaised);
    UIRect& rect = UIRect::Of(row);
    rect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    rect.SetSizeDelta({-2.0f * UiKit::Margin, c_RowHeight});
    // Row 0 starts right under the 90 unit title, and each further row is 110 plus a gap lower.
    // Three rows need 420 units and two gaps, which must stay within the card's 480; a fourth
    // would need a taller card.
    rect.SetAnchoredPosition({0.0f, -c_TitleHeight - static_cast<float>(index) * (c_RowHeight + UiKit::Gap)});

    TextLabel& label = UiKit::Label(scene, row.transform(), "Label", caption, UiKit::Type::Body, UiKit::Palette::Text,
                                    HorizontalAlignment::Left);
    // The 380 units kept free at the right are for the state text and the switch, 140 + 170 plus
    // two margins, so a long caption cannot run under them.
    UIRect::Of(label.gameObject()).Stretch(UiKit::Margin * 1.5f, 0.0f, 380.0f, 0.0f);

    TextLabel& state = UiKit::Label(scene, row.transform(), "State", "On", UiKit::Type::Caption,
                                    UiKit::Palette::TextMuted, HorizontalAlignment::Right);
    UIRect& stateRect = UIRect::Of(state.gameObject());
    stateRect.SetAnchors({1.0f, 0.0f}, {1.0f, 1.0f});
    stateRect.SetPivot({1.0f, 0.5f});
    stateRect.SetSizeDelta({140.0f, 0.0f});
    // The switch's left edge is one margin plus 170 in from the row's right edge; the second
    // margin separates the text from it.
    stateRect.SetAnchoredPosition({-2.0f * UiKit::Margin - c_TrackSize.x, 0.0f});

    GUIToggle& toggle = Switch(scene, row.transform());
    toggle.m_Text = &state;
    return toggle;
}
} // namespace

OptionsBuilder::Result OptionsBuilder::Build(Scene& scene, Transform& screens, Transform& bottomBar)
{
    Transform& page = OptionsPage(scene, screens, bottomBar);
    GameObject& card = UiKit::Panel(scene, page, "General", UiKit::Palette::Panel);
    UIRect& rect = UIRect::Of(card);
    rect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    // The negative width delta is taken off the parent's width, which leaves one margin at each
    // side; the rows inside the card use the same scheme.
    rect.SetSizeDelta({-2.0f * UiKit::Margin, c_CardHeight});
    rect.SetAnchoredPosition({0.0f, -c_CardTop});

    TextLabel& title = UiKit::Label(scene, card.transform(), "Title", "General", UiKit::Type::Heading,
                                    UiKit::Palette::Text, HorizontalAlignment::Left);
    UIRect& titleRect = UIRect::Of(title.gameObject());
    titleRect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    titleRect.SetPivot({0.5f, 1.0f});
    titleRect.SetSizeDelta({-3.0f * UiKit::Margin, c_TitleHeight});
    titleRect.SetAnchoredPosition({0.0f, 0.0f});

    Result result;
    // The last argument is the row's place from the top, so the indices must be distinct and
    // without holes, or rows would overlap or leave a space.
    result.frameRate = &Row(scene, card.transform(), "FrameRate", "60 FPS", 0);
    result.music = &Row(scene, card.transform(), "Music", "Music", 1);
    result.effects = &Row(scene, card.transform(), "SoundEffects", "Sound effects", 2);

    // The version line is a child of the page, not of the card, so it stays at the page's bottom
    // whatever the card's height. Its text is put together once, here.
    TextLabel& version = UiKit::Label(scene, page, "Version", "Game version: " + Application::version(),
                                      UiKit::Type::Small, UiKit::Palette::TextMuted);
    UIRect& versionRect = UIRect::Of(version.gameObject());
    versionRect.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    versionRect.SetPivot({0.5f, 0.0f});
    versionRect.SetSizeDelta({-2.0f * UiKit::Margin, 60.0f});
    versionRect.SetAnchoredPosition({0.0f, UiKit::Margin});
    result.version = &version;
    return result;
}
