/*
 * Sets up the timed ad offers by filling in the manager and building the two things it shows: a
 * small box over the field and a popup with the watch button. Build first gives the manager its
 * collaborators, its own roll table and the authored numbers, then creates the box and the popup.
 * The order matters because both views read the coin or gem icons from the manager. Box and popup
 * end up inactive at scale 0, with pointers to their parts stored in the manager and the popup
 * component.
 */
#include "scene/AdOffersBuilder.h"

#include "content/GameContent.h"
#include "foundation/RollTable.h"
#include "foundation/RollTableData.h"
#include "foundation/TimeManager.h"
#include "interface/UIManager.h"
#include "interface/UiKit.h"
#include "monetization/AdOfferDraws.h"
#include "monetization/AdOfferManager.h"
#include "monetization/Popup_Ad_Offer.h"
#include "monetization/VideoAdManager.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "platform/ServiceStore.h"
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
// Canvas units of the portrait 1080 x 1920 canvas.
// The box sits at the field's lower right, above the skill bar (whose top is 318 units up)
// and clear of the status bar, facing the booster widgets at the lower left; narrow enough
// to leave the right bumper beside it in sight.
constexpr float c_BoxBottom = 330.0f;
// With its foot at 330 the box reaches 422 units up, and the tag, centred on its top edge, adds 20
// more.
constexpr Vector2 c_BoxSize{210.0f, 92.0f};
constexpr float c_BoxIcon = 56.0f;
constexpr Color c_BoxColor{0.20f, 0.15f, 0.38f, 0.95f};
constexpr float c_TagHeight = 40.0f;
constexpr Vector2 c_TagSize{130.0f, c_TagHeight};

constexpr float c_Width = 860.0f;
constexpr float c_Padding = UiKit::PopupFrame::Padding;
// The reward rows, the hint and the note share this width, the panel less the padding on both
// sides.
constexpr float c_Inner = c_Width - 2.0f * c_Padding;
constexpr float c_TitleTop = UiKit::PopupFrame::TitleTop;
constexpr float c_TitleHeight = UiKit::PopupFrame::TitleHeight;
constexpr float c_CloseSize = UiKit::PopupFrame::CloseSize;
constexpr float c_CloseInset = UiKit::PopupFrame::CloseInset;
constexpr float c_NoteBottom = 36.0f;
constexpr float c_NoteHeight = 52.0f;
// The popup is stacked from its foot upward, each bottom derived from the part below. The button
// starts at 36 + 52 + 4 = 92, so a change to the note's height moves everything above it.
constexpr float c_WatchBottom = c_NoteBottom + c_NoteHeight + 4.0f;
constexpr float c_WatchWidth = 520.0f;
constexpr float c_RewardBottom = c_WatchBottom + UiKit::ButtonHeight + 40.0f;
constexpr float c_RewardHeight = 170.0f;
constexpr float c_HintBottom = c_RewardBottom + c_RewardHeight + 16.0f;
constexpr float c_HintHeight = 64.0f;
// The height is the sum of the stack, not a free choice: 398 units plus the button's height, the
// title's height and the title's distance from the top. A new part in the stack has to be added
// here too, or it runs into the title.
constexpr float c_Height = c_HintBottom + c_HintHeight + 16.0f + c_TitleHeight + c_TitleTop;
constexpr float c_RewardIcon = 120.0f;

// What the watch button's note says while no video can be shown.
constexpr const char* c_NoVideo = "No video to watch right now";

// The offer box: a small raised button with the reward's icon and amount under a "Free"
// tag. Waits inactive at scale 0.
void BuildBox(Scene& scene, Transform& layer, AdOfferManager& manager)
{
    // The manager's coin icon must be set before this runs, since the box takes its first picture
    // from it.
    GameObject& box = UiKit::Panel(scene, layer, "AdOfferBox", c_BoxColor);
    // Anchor and pivot are the lower right corner, so the negative x keeps the box one margin
    // inside the right edge.
    Place(box, {1.0f, 0.0f}, {1.0f, 0.0f}, c_BoxSize, {-UiKit::Margin, c_BoxBottom});
    auto& button = box.AddComponent<Button>();
    UiKit::AddPressFeedback(button);
    Image& icon = UiKit::Icon(scene, box.transform(), "Icon", manager.m_CoinIcon);
    Place(icon.gameObject(), {0.0f, 0.5f}, {0.0f, 0.5f}, {c_BoxIcon, c_BoxIcon}, {0.75f * UiKit::Gap, -6.0f});
    icon.SetRaycastTarget(false);
    TextLabel& amount = UiKit::Label(scene, box.transform(), "Amount", "", UiKit::Type::Caption, Palette::Accent);
    // The 12 units kept free at the top lower the text's centre by 6, matching the icon's offset
    // of -6, so both sit level below the overlapping tag.
    UIRect::Of(amount.gameObject()).Stretch(c_BoxIcon + 1.25f * UiKit::Gap, 0.0f, 0.5f * UiKit::Gap, 12.0f);
    GameObject& tag = UiKit::Panel(scene, box.transform(), "Tag", Palette::Primary);
    // The tag's centre is pinned to the box's top edge, so half of its 40 units stands above the
    // box and half covers it.
    Place(tag, {0.5f, 1.0f}, {0.5f, 0.5f}, c_TagSize, {0.0f, 0.0f});
    tag.GetComponent<Image>()->SetRaycastTarget(false);
    UiKit::Label(scene, tag.transform(), "Text", "Free", UiKit::Type::Small);

    manager.m_AdOfferBox = &box;
    manager.m_ShowAdOfferPopupButton = &button;
    manager.m_AdOfferBoxIcon = &icon;
    manager.m_AdOfferBoxAmount = &amount;
    box.transform().SetLocalScale(0.0f);
    box.SetActive(false);
}

// One reward row of the popup: the icon and the amount beside it; inactive until an offer
// of its kind opens the popup.
TextLabel& BuildReward(Scene& scene, Transform& panel, const char* name, const Sprite& sprite, Color color,
                       GameObject** row)
{
    // The coin and gem rows are built at the same place on the panel, so only one should be active
    // at a time. The row's object goes back through `row`, which must not be null, and the label
    // is the return value.
    GameObject& reward = UiKit::Panel(scene, panel, name, Palette::PanelRaised);
    Place(reward, {0.5f, 0.0f}, {0.5f, 0.0f}, {c_Inner, c_RewardHeight}, {0.0f, c_RewardBottom});
    Image& icon = UiKit::Icon(scene, reward.transform(), "Icon", sprite);
    Place(icon.gameObject(), {0.0f, 0.5f}, {0.0f, 0.5f}, {c_RewardIcon, c_RewardIcon}, {2.0f * UiKit::Margin, 0.0f});
    TextLabel& amount = UiKit::Label(scene, reward.transform(), "Amount", "0", UiKit::Type::Title, color);
    // The same space is kept free on the right as the icon needs on the left, so the amount is
    // centred in the row and not just in what the icon leaves. The icon ends at two margins plus
    // 120, one margin before the text.
    UIRect::Of(amount.gameObject()).Stretch(3.0f * UiKit::Margin + c_RewardIcon, 0.0f, 3.0f * UiKit::Margin + c_RewardIcon, 0.0f);
    reward.SetActive(false);
    *row = &reward;
    return amount;
}

// Builds the popup, adds it to the interface manager's popup list and returns its component. The
// manager's coin and gem icons must already be set, because the reward rows are made from them.
// The popup keeps plain pointers to the managers passed in, so those have to outlive it.
Popup_Ad_Offer& BuildPopup(Scene& scene, Transform& popups, UIManager& ui, AdOfferManager& manager,
                           const VideoAdManager& videos)
{
    GameObject& panel = UiKit::Panel(scene, popups, "AdOfferPopup", Palette::Panel);
    Place(panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {c_Width, c_Height}, {0.0f, 0.0f});
    auto& popup = panel.AddComponent<Popup_Ad_Offer>();
    popup.m_UIManager = &ui;
    popup.m_AdOfferManager = &manager;
    popup.m_VideoAdManager = &videos;
    ui.m_PopupList.push_back(&popup);

    TextLabel& title = UiKit::Label(scene, panel.transform(), "Title", "Free reward", UiKit::Type::Title);
    // The width leaves out the close button's room on both sides, though the button is only on the
    // right, so the title stays centred on the panel without running under it.
    Place(title.gameObject(), {0.5f, 1.0f}, {0.5f, 1.0f},
          {c_Width - 2.0f * (c_CloseSize + c_CloseInset + UiKit::Margin), c_TitleHeight}, {0.0f, -c_TitleTop});
    Button& close = UiKit::TextButton(scene, panel.transform(), "CloseButton", "X", UiKit::ButtonStyle::Secondary,
                                      UiKit::Type::Heading);
    Place(close.gameObject(), {1.0f, 1.0f}, {1.0f, 1.0f}, {c_CloseSize, c_CloseSize}, {-c_CloseInset, -c_CloseInset});
    // Only the popup goes: the offer waits in its box.
    Popup_Ad_Offer* shown = &popup;
    // The lambda takes a pointer to the component, not a reference to the local name, and the
    // button it hangs on is a child of that component's panel.
    close.AddListener([shown] { shown->HidePopup(); });

    TextLabel& hint = UiKit::Label(scene, panel.transform(), "Hint", "Watch a short video to get", UiKit::Type::Body,
                                   Palette::TextMuted);
    Place(hint.gameObject(), {0.5f, 0.0f}, {0.5f, 0.0f}, {c_Inner, c_HintHeight}, {0.0f, c_HintBottom});

    GameObject* coins = nullptr;
    GameObject* gems = nullptr;
    popup.m_AdOfferMoneyValue = &BuildReward(scene, panel.transform(), "Coins", manager.m_CoinIcon, Palette::Accent, &coins);
    popup.m_AdOfferGemValue = &BuildReward(scene, panel.transform(), "Gems", manager.m_GemIcon, Palette::Gem, &gems);
    // Both pointers were filled by the BuildReward calls above. The coins row is at index 0 and
    // the gems row at index 1.
    popup.m_AdOfferPopupContent = {coins, gems};

    Button& watch = UiKit::TextButton(scene, panel.transform(), "WatchButton", "Watch video", UiKit::ButtonStyle::Accent);
    Place(watch.gameObject(), {0.5f, 0.0f}, {0.5f, 0.0f}, {c_WatchWidth, UiKit::ButtonHeight}, {0.0f, c_WatchBottom});
    // The label starts with the text for having no video; the popup gets hold of it through
    // m_WatchNote.
    TextLabel& note = UiKit::Label(scene, panel.transform(), "WatchNote", c_NoVideo, UiKit::Type::Small, Palette::TextMuted);
    Place(note.gameObject(), {0.5f, 0.0f}, {0.5f, 0.0f}, {c_Inner, c_NoteHeight}, {0.0f, c_NoteBottom});
    popup.m_AdOfferButton = &watch;
    popup.m_WatchNote = &note;

    panel.transform().SetLocalScale(0.0f);
    panel.SetActive(false);
    return popup;
}
} // namespace

// Needs the scene, the content, the interface manager and its sprites in `parts`; these are used
// without a check. The manager and the video manager must have been made earlier.
void AdOffersBuilder::Build(GameSceneParts& parts)
{
    AdOfferManager* manager = parts.adOffers;
    VideoAdManager* videos = parts.videos;
    // Without one of these four there are no offers: the return comes before anything is created
    // or written, so the scene is left as it was.
    if (manager == nullptr || videos == nullptr || parts.fieldControls == nullptr || parts.popups == nullptr)
        return;
    Scene& scene = *parts.scene;
    const AdOffersData& offers = parts.content->AdOffers;

    // The roll's columns, shared with the other rolls of the scene.
    RollTableData& rolls = scene.runtime().services().Get<RollTableData>();
    rolls.AdOfferRollTable = offers.RollWeights;
    rolls.GemAdOffers = offers.GemAmounts;
    // The offers roll on a roll table of their own, over their own draws: the play of a
    // seed is the same with or without them.
    AdOfferDraws& draws = scene.runtime().services().Get<AdOfferDraws>();
    // The seed comes from the runtime's options and has to be in place before the first roll draws
    // from this source.
    draws.SeedOnce(scene.runtime().options().seed);
    AdOfferDraws* source = &draws;
    // The table sits on the manager's object and gets its random numbers through this callback:
    // for weights that sum to 10 it is handed a number between 0 and 10. The callback keeps a
    // pointer to the shared draws, which must live as long as the table.
    RollTable* roller = &manager->gameObject().AddComponent<RollTable>(
        [source](float totalWeight) { return source->Range(0.0f, totalWeight); });

    manager->m_ResourceManager = parts.resources;
    manager->m_UIManager = parts.ui;
    manager->m_VideoAdManager = videos;
    manager->m_RollTable = roller;
    manager->m_RollTableAdOffers = &rolls;
    manager->m_Draws = &draws;
    manager->m_Tutorial = parts.tutorial;
    // The clock is looked up by its object's name, so renaming that object breaks the link; when
    // it is not found, m_TimeManager keeps the value it had.
    if (GameObject* clock = scene.Find("TimeManager"))
        manager->m_TimeManager = clock->GetComponent<TimeManager>();
    manager->m_TimeToNextOffer = offers.IntervalMinutes;
    manager->m_MinOfferValue = offers.MinCoins;
    manager->m_OfferMultiplierMin = offers.MultiplierMin;
    manager->m_OfferMultiplierMax = offers.MultiplierMax;
    manager->GemOffersLimit = offers.GemLimitPerDay;
    // Both icons have to be set before the two calls below, which build their pictures from them.
    manager->m_CoinIcon = parts.ui->m_SpriteData.Coin;
    manager->m_GemIcon = parts.ui->m_SpriteData.Gem;

    BuildBox(scene, *parts.fieldControls, *manager);
    manager->m_Popup_Ad_Offer = &BuildPopup(scene, *parts.popups, *parts.ui, *manager, *videos);
}
