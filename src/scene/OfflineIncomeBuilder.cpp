/*
 * Creates the offline income manager, fills in what it depends on and its tuning values, and
 * builds the popup that shows its result. The manager and the popup refer to each other: the
 * popup's buttons call the manager, and the manager keeps a pointer to the popup. So the manager
 * is created first, passed to BuildPopup, and given the popup at the end. The popup's layout is a
 * chain of constants counted up from its bottom edge, from which its total height follows.
 */
#include "scene/OfflineIncomeBuilder.h"

#include "content/GameContent.h"
#include "economy/OfflineIncomeManager.h"
#include "foundation/TimeManager.h"
#include "interface/Popup_Offline_Income.h"
#include "interface/UIManager.h"
#include "interface/UiKit.h"
#include "monetization/VideoAdManager.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIRect.h"
#include "scene/GameSceneParts.h"
#include "tutorial/Tutorial.h"

using namespace Engine;
using UiKit::Place;
namespace Palette = UiKit::Palette;

namespace {
// Canvas units of the portrait 1080 x 1920 canvas, as the other popups: from the bottom up,
// the note under the double button, the two buttons, the coins, the time counted and the
// time away, under the title.
constexpr float c_Width = 920.0f;
constexpr float c_Padding = UiKit::PopupFrame::Padding;
constexpr float c_Inner = c_Width - 2.0f * c_Padding;
constexpr float c_TitleTop = UiKit::PopupFrame::TitleTop;
constexpr float c_TitleHeight = UiKit::PopupFrame::TitleHeight;
constexpr float c_NoteBottom = 36.0f;
constexpr float c_NoteHeight = 52.0f;
// 36 + 52 + 4 = 92. Each bottom below builds on the one before it, so changing one height shifts
// everything above it and the height of the whole popup.
constexpr float c_ButtonsBottom = c_NoteBottom + c_NoteHeight + 4.0f;
constexpr float c_IncomeBottom = c_ButtonsBottom + UiKit::ButtonHeight + 40.0f;
constexpr float c_IncomeHeight = 150.0f;
constexpr float c_CountedBottom = c_IncomeBottom + c_IncomeHeight + 16.0f;
constexpr float c_CountedHeight = 56.0f;
constexpr float c_AwayBottom = c_CountedBottom + c_CountedHeight;
constexpr float c_AwayHeight = 72.0f;
// The title is placed from the top edge and the rest from the bottom, so the height must hold
// both; the 16 units keep the title off the time away.
constexpr float c_Height = c_AwayBottom + c_AwayHeight + 16.0f + c_TitleHeight + c_TitleTop;
constexpr float c_IconSize = 104.0f;
// Two buttons and the one margin between them fill the inner width exactly.
constexpr float c_ButtonWidth = 0.5f * (c_Inner - UiKit::Margin);

Popup_Offline_Income& BuildPopup(Scene& scene, Transform& popups, UIManager& ui, OfflineIncomeManager& manager)
{
    GameObject& panel = UiKit::Panel(scene, popups, "OfflineIncomePopup", Palette::Panel);
    Place(panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {c_Width, c_Height}, {0.0f, 0.0f});
    auto& popup = panel.AddComponent<Popup_Offline_Income>();
    popup.popupType = Popup::PopupType::Offline_Income;
    popup.m_UIManager = &ui;
    // The popup enters the interface manager's list before its text and button fields are set;
    // they are all filled in before this function returns.
    ui.m_PopupList.push_back(&popup);

    TextLabel& title = UiKit::Label(scene, panel.transform(), "Title", "Welcome back!", UiKit::Type::Title);
    Place(title.gameObject(), {0.5f, 1.0f}, {0.5f, 1.0f}, {c_Inner, c_TitleHeight}, {0.0f, -c_TitleTop});

    TextLabel& away = UiKit::Label(scene, panel.transform(), "Away", "", UiKit::Type::Body);
    Place(away.gameObject(), {0.5f, 0.0f}, {0.5f, 0.0f}, {c_Inner, c_AwayHeight}, {0.0f, c_AwayBottom});
    TextLabel& counted = UiKit::Label(scene, panel.transform(), "Counted", "", UiKit::Type::Caption, Palette::TextMuted);
    Place(counted.gameObject(), {0.5f, 0.0f}, {0.5f, 0.0f}, {c_Inner, c_CountedHeight}, {0.0f, c_CountedBottom});

    // The coins on a raised row: the coin and the amount beside it.
    GameObject& income = UiKit::Panel(scene, panel.transform(), "Income", Palette::PanelRaised);
    Place(income, {0.5f, 0.0f}, {0.5f, 0.0f}, {c_Inner, c_IncomeHeight}, {0.0f, c_IncomeBottom});
    Image& coin = UiKit::Icon(scene, income.transform(), "Icon", ui.m_SpriteData.Coin);
    Place(coin.gameObject(), {0.0f, 0.5f}, {0.0f, 0.5f}, {c_IconSize, c_IconSize}, {2.0f * UiKit::Margin, 0.0f});
    TextLabel& amount = UiKit::Label(scene, income.transform(), "Amount", "0", UiKit::Type::Title, Palette::Accent);
    // The icon ends at two margins plus 104, and a third margin separates it from the amount. The
    // same inset at the right keeps the amount centred on the row instead of on the space beside
    // the coin.
    UIRect::Of(amount.gameObject()).Stretch(3.0f * UiKit::Margin + c_IconSize, 0.0f, 3.0f * UiKit::Margin + c_IconSize, 0.0f);

    // The listeners copy this pointer, so the manager has to exist for as long as the buttons can
    // be pressed.
    OfflineIncomeManager* owner = &manager;
    Button& take = UiKit::TextButton(scene, panel.transform(), "TakeButton", "Take", UiKit::ButtonStyle::Primary);
    // Half a button plus half a margin to either side of the centre leaves exactly one margin
    // between the two buttons.
    Place(take.gameObject(), {0.5f, 0.0f}, {0.5f, 0.0f}, {c_ButtonWidth, UiKit::ButtonHeight},
          {-0.5f * (c_ButtonWidth + UiKit::Margin), c_ButtonsBottom});
    take.AddListener([owner] { owner->ClaimOfflineIncome(false); });
    Button& twice = UiKit::TextButton(scene, panel.transform(), "DoubleButton", "Double", UiKit::ButtonStyle::Accent);
    Place(twice.gameObject(), {0.5f, 0.0f}, {0.5f, 0.0f}, {c_ButtonWidth, UiKit::ButtonHeight},
          {0.5f * (c_ButtonWidth + UiKit::Margin), c_ButtonsBottom});
    // Unlike the take button, this one does not claim directly: it asks the manager to show a
    // video.
    twice.AddListener([owner] { owner->ShowVideoAd(); });
    TextLabel& note = UiKit::Label(scene, panel.transform(), "DoubleNote", VideoAdManager::c_NotAvailable,
                                   UiKit::Type::Small, Palette::TextMuted);
    // Same width and horizontal offset as the double button, so the note stays right under it;
    // move the two together.
    Place(note.gameObject(), {0.5f, 0.0f}, {0.5f, 0.0f}, {c_ButtonWidth, c_NoteHeight},
          {0.5f * (c_ButtonWidth + UiKit::Margin), c_NoteBottom});

    popup.m_OfflineIncome = &amount;
    popup.m_AwayText = &away;
    popup.m_CountedText = &counted;
    popup.m_DoubleButton = &twice;
    popup.m_DoubleNote = &note;
    // Starts hidden in two ways, scaled to zero and inactive, so whatever opens the popup has to
    // undo both.
    panel.transform().SetLocalScale(0.0f);
    panel.SetActive(false);
    return popup;
}
} // namespace

OfflineIncomeManager& OfflineIncomeBuilder::Build(const GameSceneParts& parts)
{
    Scene& scene = *parts.scene;
    const EconomyData& economy = parts.content->Economy;
    // The rewarded videos live with the ad offers, the other feature they pay.
    GameObject* offers = scene.Find("AdOfferManager");
    // With no ad offers object in the scene yet, the video manager gets an object of its own. To
    // share the offers' object, their builder must have run before this one.
    auto& videos = (offers != nullptr ? *offers : scene.CreateObject("VideoAdManager")).AddComponent<VideoAdManager>();
    auto& manager = scene.CreateObject("OfflineIncomeManager").AddComponent<OfflineIncomeManager>();
    manager.m_ResourceManager = parts.resources;
    manager.m_UIManager = parts.ui;
    manager.m_VideoAdManager = &videos;
    // Without a TimeManager object the field keeps its initial value, and building goes on.
    if (GameObject* keeper = scene.Find("TimeManager"))
        manager.m_TimeManager = keeper->GetComponent<TimeManager>();
    manager.m_Tutorial = parts.tutorial;
    manager.m_LevelManager = parts.levels;
    manager.m_IncomeBase = economy.OfflineIncomeBase;
    manager.m_MinMinsToTrigger = economy.OfflineMinMinutes;
    manager.SetIdleIncomeHoursBase(economy.OfflineIdleHours);
    // The popup layer and the interface manager are dereferenced here, so both must be set in the
    // parts, as the scene and the content must be above.
    manager.m_Popup_OfflineIncome = &BuildPopup(scene, *parts.popups, *parts.ui, manager);
    return manager;
}
