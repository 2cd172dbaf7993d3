/*
 * Opens the game services with the authored data, then attaches the analytics, leaderboard and
 * sign-in components to scene objects, builds the leaderboard popup and adds the buttons that lead
 * to them. A press on a button goes straight to its component through a pointer captured in the
 * listener. The player screen's pages must already hold their statistics card and version line,
 * because the buttons are hung on objects found by path. Build belongs to a single run per scene:
 * it adds the analytics and sign-in components without looking for existing ones.
 */
#include "scene/ServicesBuilder.h"

#include "content/GameContent.h"
#include "interface/Popup_Leaderboard.h"
#include "interface/UIManager.h"
#include "interface/UiKit.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIRect.h"
#include "scene/GameSceneParts.h"
#include "services/AnalyticsBootstrap.h"
#include "services/CrossPromo.h"
#include "services/GameServices.h"
#include "services/GoogleLeaderboards.h"
#include "services/GooglePlayServices.h"

using namespace Engine;
using UiKit::Place;
namespace Palette = UiKit::Palette;

namespace {
// The popup, in canvas units of the portrait canvas: the title, the row slots, the note and
// the close button, from the top down.
constexpr float c_Width = 920.0f;
constexpr float c_Padding = 40.0f;
constexpr float c_Inner = c_Width - 2.0f * c_Padding;
constexpr float c_TitleHeight = 110.0f;
constexpr float c_RowHeight = 92.0f;
constexpr float c_RowGap = 12.0f;
// 40 + 110 + 20 = 170 units from the panel's top edge to the first row.
constexpr float c_RowsTop = c_Padding + c_TitleHeight + 20.0f;
constexpr float c_NoteHeight = 56.0f;
constexpr float c_RankWidth = 110.0f;
constexpr float c_ScoreWidth = 260.0f;
// Sums the same pieces the placements below use, so a changed row count resizes the panel by 104
// units a row. The gap counted after the last row is what separates it from the note.
constexpr float c_Height = c_RowsTop + Popup_Leaderboard::c_Rows * (c_RowHeight + c_RowGap) + c_NoteHeight +
                           UiKit::Gap + UiKit::ButtonHeight + c_Padding;

// Builds the popup hidden and registers it in the interface manager's popup list. The row labels
// and the note start empty; the title starts as "Levels". The returned reference is to the
// component on the panel.
Popup_Leaderboard& BuildPopup(Scene& scene, Transform& popups, UIManager& ui)
{
    GameObject& panel = UiKit::Panel(scene, popups, "LeaderboardPopup", Palette::Panel);
    Place(panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {c_Width, c_Height}, {0.0f, 0.0f});
    auto& popup = panel.AddComponent<Popup_Leaderboard>();
    popup.m_UIManager = &ui;
    ui.m_PopupList.push_back(&popup);

    popup.m_Title = &UiKit::Label(scene, panel.transform(), "Title", "Levels", UiKit::Type::Title);
    Place(popup.m_Title->gameObject(), {0.5f, 1.0f}, {0.5f, 1.0f}, {c_Inner, c_TitleHeight}, {0.0f, -c_Padding});

    // Covers the whole panel, so the row offsets below can be measured from the panel's own top
    // edge.
    GameObject& rows = scene.CreateObject("Rows", &panel.transform());
    UIRect::Of(rows).Stretch();
    for (int i = 0; i < Popup_Leaderboard::c_Rows; ++i) {
        Popup_Leaderboard::Row row;
        GameObject& object = UiKit::Panel(scene, rows.transform(), "Row" + std::to_string(i + 1), Palette::PanelRaised);
        // Each row starts 92 + 12 = 104 units below the previous one: row 0 at -170, row 1 at
        // -274, row 2 at -378.
        Place(object, {0.5f, 1.0f}, {0.5f, 1.0f}, {c_Inner, c_RowHeight},
              {0.0f, -(c_RowsTop + static_cast<float>(i) * (c_RowHeight + c_RowGap))});
        row.object = &object;
        row.background = object.GetComponent<Image>();
        row.rank = &UiKit::Label(scene, object.transform(), "Rank", "", UiKit::Type::Heading, Palette::TextMuted);
        Place(row.rank->gameObject(), {0.0f, 0.5f}, {0.0f, 0.5f}, {c_RankWidth, c_RowHeight}, {UiKit::Margin, 0.0f});
        row.name = &UiKit::Label(scene, object.transform(), "Name", "", UiKit::Type::Body, Palette::Text,
                                 HorizontalAlignment::Left);
        // The name takes the width left between the fixed columns: it starts one margin after the
        // rank ends, and stops half a margin before the score, which is itself inset by one and a
        // half margins.
        UIRect::Of(row.name->gameObject())
            .Stretch(2.0f * UiKit::Margin + c_RankWidth, 0.0f, 2.0f * UiKit::Margin + c_ScoreWidth, 0.0f);
        row.score = &UiKit::Label(scene, object.transform(), "Score", "", UiKit::Type::Body, Palette::Accent,
                                  HorizontalAlignment::Right);
        Place(row.score->gameObject(), {1.0f, 0.5f}, {1.0f, 0.5f}, {c_ScoreWidth, c_RowHeight},
              {-1.5f * UiKit::Margin, 0.0f});
        // The row is stored by value, so its pointers have to be filled in before this point.
        popup.m_Rows.push_back(row);
    }

    popup.m_Note = &UiKit::Label(scene, panel.transform(), "Note", "", UiKit::Type::Caption, Palette::TextMuted);
    // Measured from the bottom edge: above the padding, the close button and one gap.
    Place(popup.m_Note->gameObject(), {0.5f, 0.0f}, {0.5f, 0.0f}, {c_Inner, c_NoteHeight},
          {0.0f, c_Padding + UiKit::ButtonHeight + UiKit::Gap});
    Button& close = UiKit::TextButton(scene, panel.transform(), "CloseButton", "Close", UiKit::ButtonStyle::Secondary);
    Place(close.gameObject(), {0.5f, 0.0f}, {0.5f, 0.0f}, {420.0f, UiKit::ButtonHeight}, {0.0f, c_Padding});
    // The listener keeps a copy of this pointer, which stays usable after the function's locals
    // are gone.
    Popup_Leaderboard* owner = &popup;
    close.AddListener([owner] { owner->HidePopup(); });

    // Starts both shrunk to nothing and inactive, so the panel is not seen until it is shown.
    panel.transform().SetLocalScale(0.0f);
    panel.SetActive(false);
    return popup;
}

// A small button pinned to one side of a row of `parent` (its left or right end).
Button& SideButton(Scene& scene, Transform& parent, const char* name, const char* caption, UiKit::ButtonStyle style,
                   bool right, float fromTop, float rowHeight)
{
    Button& button = UiKit::TextButton(scene, parent, name, caption, style, UiKit::Type::Small);
    // Anchor and pivot share this x, so the button's outer edge sits one margin inside the chosen
    // side.
    const float x = right ? 1.0f : 0.0f;
    // The vertical pivot is the button's middle, hence the half row: with fromTop 0 and a row
    // height of 100 the centre would lie 50 units below the parent's top.
    Place(button.gameObject(), {x, 1.0f}, {x, 0.5f}, ServicesBuilder::c_ButtonSize,
          {(right ? -1.0f : 1.0f) * UiKit::Margin, -fromTop - 0.5f * rowHeight});
    return button;
}

// The sign-in and leaderboard buttons at either end of the statistics card's title row on
// the profile page (the levels completed are what the leaderboard ranks), and the
// cross-promotion button at the right end of the version line on the options page.
void BuildButtons(Scene& scene, GooglePlayServices& signIn, GoogleLeaderboards& leaderboards, const ServicesData& authored)
{
    // "Tab0" is the name ScreensBuilder gives the first carousel page. If the card is not found,
    // both buttons are left out and the sign-in's m_Caption is not set here.
    if (GameObject* card = scene.Find("UI/Screens/PlayerScreen/Content/Tabs/Tab0/Statistics")) {
        Button& in = SideButton(scene, card->transform(), "SignInButton", GooglePlayServices::c_SignIn,
                                UiKit::ButtonStyle::Primary, false, 0.0f, ServicesBuilder::c_TitleRowHeight);
        GooglePlayServices* services = &signIn;
        in.AddListener([services] { services->ManualSignInButton(); });
        // Hands the button's label to the sign-in component. The lookup depends on
        // UiKit::TextButton naming its label child "Text".
        signIn.m_Caption = in.transform().Find("Text")->gameObject().GetComponent<TextLabel>();
        Button& board = SideButton(scene, card->transform(), "LeaderboardButton", "Leaderboard",
                                   UiKit::ButtonStyle::Secondary, true, 0.0f, ServicesBuilder::c_TitleRowHeight);
        GoogleLeaderboards* owner = &leaderboards;
        board.AddListener([owner] { owner->ShowLeaderboard(); });
    }
    // The second page, "Tab1", is handled on its own, so a missing version line does not affect
    // the buttons above.
    if (GameObject* version = scene.Find("UI/Screens/PlayerScreen/Content/Tabs/Tab1/Version")) {
        Button& more = UiKit::TextButton(scene, version->transform(), "MoreGamesButton", "More games",
                                         UiKit::ButtonStyle::Accent, UiKit::Type::Small);
        Place(more.gameObject(), {1.0f, 0.5f}, {1.0f, 0.5f}, ServicesBuilder::c_ButtonSize, {0.0f, 0.0f});
        // The link component lives on the button's own object, so the pointer its listener
        // captures refers to a neighbour on that same object.
        auto& promo = more.gameObject().AddComponent<CrossPromo>();
        promo.URL = authored.CrossPromoURL;
        CrossPromo* link = &promo;
        more.AddListener([link] { link->OpenLink(); });
    }
}
} // namespace

void ServicesBuilder::Build(GameSceneParts& parts)
{
    Scene& scene = *parts.scene;
    const ServicesData& authored = parts.content->Services;
    // Comes first, ahead of the components added below.
    GameServices::Shared().Open(Application::dataPath(), authored);
    // The bootstrap stands with the analytics manager and the sign-in with the leaderboards,
    // on the objects the scene already has for them.
    GameObject* analytics = scene.Find("AnalyticsManager");
    (analytics != nullptr ? *analytics : scene.CreateObject("AnalyticsManager"))
        .AddComponent<AnalyticsBootstrap>()
        .ProjectId = authored.AnalyticsProject;
    // Reuses the named object when the scene has one and creates it otherwise; the sign-in
    // component joins it either way.
    GameObject* boardObject = scene.Find("GoogleLeaderboards");
    GameObject& services = boardObject != nullptr ? *boardObject : scene.CreateObject("GoogleLeaderboards");
    // Looks for an existing component first, so one that is already there is wired up instead of
    // being doubled.
    GoogleLeaderboards* leaderboards = services.GetComponent<GoogleLeaderboards>();
    if (leaderboards == nullptr)
        leaderboards = &services.AddComponent<GoogleLeaderboards>();
    auto& signIn = services.AddComponent<GooglePlayServices>();
    // The popup needs both a parent layer and the interface manager. Without either, m_Screen is
    // left untouched while the buttons are still built.
    if (parts.popups != nullptr && parts.ui != nullptr)
        leaderboards->m_Screen = &BuildPopup(scene, *parts.popups, *parts.ui);
    BuildButtons(scene, signIn, *leaderboards, authored);
}
