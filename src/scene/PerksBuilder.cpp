#include "scene/PerksBuilder.h"

#include "content/GameContent.h"
#include "foundation/RollTable.h"
#include "interface/Popup.h"
#include "interface/UIManager.h"
#include "interface/UiKit.h"
#include "items/ActivePerk.h"
#include "items/Perk.h"
#include "items/PerkManager.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIRect.h"
#include "rewards/AchievementManager.h"
#include "scene/GameSceneParts.h"

#include <algorithm>
#include <cstddef>
#include <string>

using namespace Engine;
using UiKit::Place;
namespace Palette = UiKit::Palette;

namespace {
// Canvas units of the portrait 1080 x 1920 canvas.
// The notice sits in the strip between the status bar and the first row of blocks, at the
// right, clear of the blocks and of the frame-rate read-out at the left.
constexpr float c_StatusBarHeight = 190.0f;
constexpr float c_NoticeGap = 14.0f;
constexpr Vector2 c_NoticeSize{310.0f, 80.0f};
constexpr float c_BadgeSize = 52.0f;

constexpr float c_PopupWidth = 920.0f;
constexpr float c_PopupHeight = 820.0f;
constexpr float c_Padding = UiKit::PopupFrame::Padding;
constexpr float c_TitleTop = UiKit::PopupFrame::TitleTop;
constexpr float c_TitleHeight = UiKit::PopupFrame::TitleHeight;
constexpr float c_CloseSize = UiKit::PopupFrame::CloseSize;
constexpr float c_CloseInset = UiKit::PopupFrame::CloseInset;
constexpr float c_CardTop = c_TitleTop + c_TitleHeight + 80.0f; // under the title and the hint
constexpr float c_CardIcon = 170.0f;

// The owned list: two columns of rows under the card's title, room for every perk (and for
// the hint of an empty list).
constexpr float c_ListTitleHeight = 90.0f;
constexpr float c_RowHeight = 100.0f;
float ListHeight(std::size_t perks)
{
    const auto rows = static_cast<float>(std::max<std::size_t>(2, (perks + 1) / 2));
    return c_ListTitleHeight + rows * (c_RowHeight + UiKit::Gap) + UiKit::Gap;
}

// The notice over the play field: a clear button that opens the waiting offer, with a badge
// of how many wait. Hidden while none does.
Button& BuildNotice(Scene& scene, Transform& layer, PerkManager& manager)
{
    Button& button = UiKit::TextButton(scene, layer, "PerkNotice", "Perk offer", UiKit::ButtonStyle::Accent, UiKit::Type::Body);
    GameObject& notice = button.gameObject();
    Place(notice, {1.0f, 1.0f}, {1.0f, 1.0f}, c_NoticeSize,
          {-(UiKit::Margin + c_BadgeSize), -(c_StatusBarHeight + c_NoticeGap)});
    GameObject& badge = UiKit::Panel(scene, notice.transform(), "Badge", Palette::Badge);
    Place(badge, {1.0f, 1.0f}, {0.5f, 0.5f}, {c_BadgeSize, c_BadgeSize}, {-8.0f, -8.0f});
    badge.GetComponent<Image>()->SetRaycastTarget(false);
    manager.m_PerkNoticeCount = &UiKit::Label(scene, badge.transform(), "Count", "0", UiKit::Type::Small);
    PerkManager* perks = &manager;
    button.AddListener([perks] { perks->SpawnPerks(); });
    manager.m_PerkNotice = &notice;
    notice.SetActive(false);
    return button;
}

// An offered perk: a raised card with the perk's picture and what one level gives; pressing
// it picks the perk.
Template PerkCard(float width, float height)
{
    return [width, height](Scene& scene, Transform* parent) -> GameObject& {
        GameObject& card = UiKit::Panel(scene, *parent, "Perk", Palette::PanelRaised);
        // Three in a row, in the order they were added.
        const int index = parent->childCount() - 1;
        const float step = width + UiKit::Margin;
        Place(card, {0.5f, 1.0f}, {0.5f, 1.0f}, {width, height},
              {static_cast<float>(index - 1) * step, 0.0f});
        Image& icon = UiKit::Icon(scene, card.transform(), "Icon", Sprite{});
        Place(icon.gameObject(), {0.5f, 1.0f}, {0.5f, 1.0f}, {c_CardIcon, c_CardIcon}, {0.0f, -UiKit::Margin});
        icon.SetRaycastTarget(false);
        TextLabel& text = UiKit::Label(scene, card.transform(), "Description", "", UiKit::Type::Body);
        text.SetWordWrap(true);
        UIRect::Of(text.gameObject()).Stretch(UiKit::Gap, UiKit::Margin, UiKit::Gap, c_CardIcon + 2.0f * UiKit::Margin);
        auto& button = card.AddComponent<Button>();
        UiKit::AddPressFeedback(button);
        auto& perk = card.AddComponent<Perk>();
        perk.m_PerkDescription = &text;
        perk.m_PerkImage = &icon;
        button.AddListener([&perk] { perk.SelectPerk(); });
        return card;
    };
}

// The offer: a typed popup with its title, a hint and the row of three cards, PerkList.
void BuildOffer(Scene& scene, Transform& popups, UIManager& ui, PerkManager& manager)
{
    GameObject& panel = UiKit::Panel(scene, popups, "PerkOffer", Palette::Panel);
    Place(panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {c_PopupWidth, c_PopupHeight}, {0.0f, 0.0f});
    auto& popup = panel.AddComponent<Popup>();
    popup.m_UIManager = &ui;
    ui.m_PopupList.push_back(&popup);
    manager.m_PerkOfferPopup = &popup;

    TextLabel& title = UiKit::Label(scene, panel.transform(), "Title", "Choose a perk", UiKit::Type::Title);
    Place(title.gameObject(), {0.5f, 1.0f}, {0.5f, 1.0f},
          {c_PopupWidth - 2.0f * (c_CloseSize + c_CloseInset + 2.0f * UiKit::Margin), c_TitleHeight}, {0.0f, -c_TitleTop});
    TextLabel& hint = UiKit::Label(scene, panel.transform(), "Hint", "Kept for good, through every prestige",
                                   UiKit::Type::Small, Palette::TextMuted);
    Place(hint.gameObject(), {0.5f, 1.0f}, {0.5f, 1.0f}, {c_PopupWidth - 2.0f * c_Padding, 50.0f},
          {0.0f, -(c_TitleTop + c_TitleHeight + 10.0f)});
    // Closing it leaves the offer waiting behind the notice.
    Button& close = UiKit::TextButton(scene, panel.transform(), "CloseButton", "X", UiKit::ButtonStyle::Secondary,
                                      UiKit::Type::Heading);
    Place(close.gameObject(), {1.0f, 1.0f}, {1.0f, 1.0f}, {c_CloseSize, c_CloseSize}, {-c_CloseInset, -c_CloseInset});
    close.AddListener([&ui] { ui.HideAllPopups(); });

    GameObject& list = scene.CreateObject("PerkList", &panel.transform());
    UIRect::Of(list).Stretch(c_Padding, c_Padding, c_Padding, c_CardTop);
    manager.PerkList = &list;
    const float width = (c_PopupWidth - 2.0f * c_Padding - 2.0f * UiKit::Margin) / 3.0f;
    manager.m_Perk = PerkCard(width, c_PopupHeight - c_CardTop - c_Padding);

    panel.transform().SetLocalScale(1.0f);
    panel.SetActive(false);
}

// An owned perk: a row with its picture and its bonus over all its levels, placed in two
// columns in the order the entries are added.
Template ActivePerkRow()
{
    return [](Scene& scene, Transform* parent) -> GameObject& {
        GameObject& row = UiKit::Panel(scene, *parent, "ActivePerk", Palette::PanelRaised);
        const int index = parent->childCount() - 3; // after the card's title and its hint
        const int column = index % 2;
        const int line = index / 2;
        UIRect& rect = UIRect::Of(row);
        rect.SetAnchors({0.5f * static_cast<float>(column), 1.0f}, {0.5f * static_cast<float>(column + 1), 1.0f});
        rect.SetPivot({0.5f, 1.0f});
        rect.SetSizeDelta({-2.0f * UiKit::Gap, c_RowHeight});
        rect.SetAnchoredPosition({0.0f, -(c_ListTitleHeight + static_cast<float>(line) * (c_RowHeight + UiKit::Gap))});
        row.GetComponent<Image>()->SetRaycastTarget(false);
        Image& icon = UiKit::Icon(scene, row.transform(), "Icon", Sprite{});
        Place(icon.gameObject(), {0.0f, 0.5f}, {0.0f, 0.5f}, {c_RowHeight - UiKit::Gap, c_RowHeight - UiKit::Gap},
              {UiKit::Gap, 0.0f});
        TextLabel& text = UiKit::Label(scene, row.transform(), "Description", "", UiKit::Type::Caption, Palette::Text,
                                       HorizontalAlignment::Left, VerticalAlignment::Middle);
        UIRect::Of(text.gameObject()).Stretch(c_RowHeight + UiKit::Gap, 0.0f, UiKit::Gap, 0.0f);
        auto& entry = row.AddComponent<ActivePerk>();
        entry.m_Description = &text;
        entry.m_PerkImage = &icon;
        return row;
    };
}

// The "Perks" card at the top of the profile page, where its "Coming soon" was; the room
// under it is left for what the page shows later.
void BuildOwnedList(Scene& scene, PerkManager& manager)
{
    GameObject* page = scene.Find("UI/Screens/PlayerScreen/Content/Tabs/Tab0");
    if (page == nullptr) {
        // A scene without the player screen still lists the perks somewhere.
        manager.m_ActivePerkList = &scene.CreateObject("Perks", &scene.Find("PerkManager")->transform());
        scene.CreateObject("Title", &manager.m_ActivePerkList->transform());
        manager.m_NoPerksHint = &scene.CreateObject("Hint", &manager.m_ActivePerkList->transform());
        manager.m_ActivePerkTemplate = ActivePerkRow();
        return;
    }
    if (Transform* placeholder = page->transform().Find("ComingSoon"))
        placeholder->gameObject().Destroy();
    GameObject& card = UiKit::Panel(scene, page->transform(), "Perks", Palette::Panel);
    UIRect& rect = UIRect::Of(card);
    rect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    rect.SetSizeDelta({0.0f, ListHeight(manager.PerkData->size())});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    TextLabel& title = UiKit::Label(scene, card.transform(), "Title", "Perks", UiKit::Type::Heading);
    UIRect& titleRect = UIRect::Of(title.gameObject());
    titleRect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    titleRect.SetPivot({0.5f, 1.0f});
    titleRect.SetSizeDelta({-2.0f * UiKit::Margin, c_ListTitleHeight});
    titleRect.SetAnchoredPosition({0.0f, 0.0f});
    // What the card says while no perk is owned.
    TextLabel& hint = UiKit::Label(scene, card.transform(), "Hint",
                                   "Perk offers come at " + std::to_string(manager.LevelsForOffer(1)) + ", " +
                                       std::to_string(manager.LevelsForOffer(2)) + ", " +
                                       std::to_string(manager.LevelsForOffer(3)) +
                                       " ... levels completed: pick one perk of each to keep for good",
                                   UiKit::Type::Caption, Palette::TextMuted);
    hint.SetWordWrap(true);
    UIRect& hintRect = UIRect::Of(hint.gameObject());
    hintRect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    hintRect.SetPivot({0.5f, 1.0f});
    hintRect.SetSizeDelta({-2.0f * UiKit::Margin, 2.0f * c_RowHeight});
    hintRect.SetAnchoredPosition({0.0f, -c_ListTitleHeight});
    manager.m_NoPerksHint = &hint.gameObject();
    manager.m_ActivePerkList = &card;
    manager.m_ActivePerkTemplate = ActivePerkRow();
}
} // namespace

PerkManager& PerksBuilder::Build(const GameSceneParts& parts)
{
    Scene& scene = *parts.scene;
    GameObject& object = scene.CreateObject("PerkManager");
    PerkManager& manager = object.AddComponent<PerkManager>();
    // The offers roll on the scene's roll table, the block supply's (a stateless one of its
    // own where the field has none).
    GameObject* blocks = scene.Find("PlayField/BlockManager");
    RollTable* roller = blocks != nullptr ? blocks->GetComponent<RollTable>() : nullptr;
    if (roller == nullptr)
        roller = &object.AddComponent<RollTable>();
    const PerksData& perks = parts.content->Perks;
    manager.PerkData = &perks.Perks;
    manager.OfferEveryLevels = perks.OfferEveryLevels;
    manager.PerkRollTable.clear();
    for (const PerkData& perk : perks.Perks)
        manager.PerkRollTable.push_back(perk.Weight);
    manager.m_RollTable = roller;
    manager.m_UIManager = parts.ui;
    manager.m_AchievementManager = parts.achievements;
    manager.m_LevelManager = parts.levels;

    BuildNotice(scene, *parts.fieldControls, manager);
    BuildOffer(scene, *parts.popups, *parts.ui, manager);
    BuildOwnedList(scene, manager);
    return manager;
}
