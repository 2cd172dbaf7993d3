/*
 * Builds the object tree of one achievement row and hands its parts to the Achievement component
 * on the row's own object. Build makes the frame first, then the description over the progress bar
 * on the left, then the rewards and the claim button or completed mark on the right. The right
 * side has fixed widths and the left takes what remains of the row. The texts start as
 * placeholders and both the button and the mark start inactive, so the row shows no real state
 * until something updates its Achievement.
 */
#include "scene/AchievementRowView.h"

#include "content/AchievementsData.h"
#include "interface/UIManager.h"
#include "interface/UiKit.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ProceduralArt.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/TextureRegistry.h"
#include "platform/ui/UIRect.h"
#include "rewards/Achievement.h"
#include "rewards/AchievementManager.h"
#include "scene/BallCardParts.h"
#include "scene/GameSceneParts.h"

#include <string>

using namespace Engine;
using Part = BallCardParts;
namespace Palette = UiKit::Palette;

namespace {
// Canvas units of a row, from its edges.
constexpr float c_Pad = 18.0f;
// The completed mark uses the same box as the button, and the reward column is placed from this
// width, so a wider button moves the rewards inward and narrows the description and the bar.
constexpr float c_ButtonWidth = 170.0f;
constexpr float c_ButtonHeight = 66.0f;
constexpr float c_RewardWidth = 130.0f;
constexpr float c_RewardIcon = 34.0f;
constexpr float c_ProgressWidth = 210.0f;
constexpr float c_BarHeight = 22.0f;
constexpr float c_LineHeight = 42.0f;
// A claimable row glows green; one in progress sits like the other rows of the screens.
constexpr Color c_ReadyTint{0.13f, 0.42f, 0.30f, 1.0f};

// Pinned to the row's left edge, `bottom` up from its foot.
GameObject& AtLeft(GameObject& object, float left, float bottom, Vector2 size)
{
    // Anchors and pivot are all the lower left corner, so the position is simply the distance
    // between the parent's corner and the object's. The parent need not be the row: the tick and
    // its text are placed this way inside the completed mark.
    UIRect& rect = UIRect::Of(object);
    rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rect.SetPivot({0.0f, 0.0f});
    rect.SetSize(size);
    rect.SetAnchoredPosition({left, bottom});
    return object;
}

// Pinned to the row's right edge, `right` in from it, centred at `middle` of its height.
GameObject& AtRight(GameObject& object, float right, float middle, Vector2 size)
{
    UIRect& rect = UIRect::Of(object);
    // `middle` is a share of the parent's height, not units: 0.72 of a 92 unit row puts the centre
    // about 66 units up.
    rect.SetAnchors({1.0f, middle}, {1.0f, middle});
    rect.SetPivot({1.0f, 0.5f});
    rect.SetSize(size);
    // The pivot is on the right edge, so going inward takes a negative x: 18 units in is -18.
    rect.SetAnchoredPosition({-right, 0.0f});
    return object;
}

// An amount with its icon before it, at `middle` of the reward column.
TextLabel& Reward(Scene& scene, Transform& row, const char* name, const Sprite& icon, float middle, Color tone)
{
    // The column ends where the claim button begins, 18 + 170 = 188 units in from the row's edge,
    // plus the gap.
    const float right = c_Pad + c_ButtonWidth + UiKit::Gap;
    GameObject& picture = UiKit::Icon(scene, row, std::string(name) + "Icon", icon).gameObject();
    // The icon's right edge is 130 - 34 = 96 units from the column's right end and the amount is
    // 88 wide, which leaves 8 units between them.
    AtRight(picture, right + c_RewardWidth - c_RewardIcon, middle, {c_RewardIcon, c_RewardIcon});
    TextLabel& value = UiKit::Label(scene, row, name, "0", UiKit::Type::Caption, tone, HorizontalAlignment::Left);
    AtRight(value.gameObject(), right, middle, {c_RewardWidth - c_RewardIcon - 8.0f, c_LineHeight});
    return value;
}
} // namespace

Achievement& AchievementRowView::Build(const GameSceneParts& parts, Transform& list, const AchievementData& data, float width)
{
    Scene& scene = *parts.scene;
    const SpriteData& sprites = parts.ui->m_SpriteData;
    GameObject& row = UiKit::Panel(scene, list, "Achievement" + std::to_string(data.AchievementID), Palette::PanelRaised);
    Part::Place(row, {0.5f, 1.0f}, {width, c_Height}, {0.0f, 0.0f});
    Image& frame = *row.GetComponent<Image>();
    frame.SetRaycastTarget(false);
    auto& achievement = row.AddComponent<Achievement>();
    // The row keeps the record's address, not a copy, so the record has to outlive the row and
    // must not move in memory.
    achievement.AchievementData = &data;
    achievement.m_AchievementManager = parts.achievements;
    achievement.m_UIManager = parts.ui;
    achievement.m_Frame = &frame;
    achievement.m_InProgressSprite = ProceduralArt::Ensure(TextureRegistry::Shared()).panel;
    // Both states share one sprite, so only the colour of the frame tells them apart.
    achievement.m_ReadyToClaimSprite = achievement.m_InProgressSprite;
    achievement.m_InProgressColor = Palette::PanelRaised;
    achievement.m_ReadyToClaimColor = c_ReadyTint;

    // Left: the description over the bar and its count.
    const float left = width - 2.0f * c_Pad - c_ButtonWidth - UiKit::Gap - c_RewardWidth - UiKit::Gap;
    TextLabel& description = UiKit::Label(scene, row.transform(), "Description", "", UiKit::Type::Caption, Palette::Text,
                                          HorizontalAlignment::Left);
    // 92 - 42 - 6 puts the text 44 units up, clear of the bar, whose top is at 16 + 22 = 38.
    AtLeft(description.gameObject(), c_Pad, c_Height - c_LineHeight - 6.0f, {left, c_LineHeight});
    achievement.m_Description = &description;

    // This comes to the row's width less 546 units and three gaps; a narrower row would give the
    // bar a negative width.
    const float barWidth = left - c_ProgressWidth - UiKit::Gap;
    GameObject& track = AtLeft(scene.CreateObject("Bar", &row.transform()), c_Pad, 16.0f, {barWidth, c_BarHeight});
    auto& back = track.AddComponent<Image>();
    back.SetSprite(ProceduralArt::Ensure(TextureRegistry::Shared()).panel);
    back.SetSliced(true);
    back.SetColor(Palette::Bar);
    back.SetRaycastTarget(false);
    GameObject& fillObject = scene.CreateObject("Fill", &track.transform());
    UIRect::Of(fillObject).Stretch();
    auto& fill = fillObject.AddComponent<Image>();
    fill.SetColor(Palette::Accent);
    fill.SetRaycastTarget(false);
    auto& bar = track.AddComponent<ProgressBar>();
    bar.SetFillImage(&fill);
    bar.SetValueWithoutNotify(0.0f);
    achievement.m_Slider = &bar;
    TextLabel& progress = UiKit::Label(scene, row.transform(), "Progress", "0 / 0", UiKit::Type::Small, Palette::TextMuted,
                                       HorizontalAlignment::Left);
    // The label sits lower than the bar because it is taller: 6 + 42 / 2 and 16 + 22 / 2 both give
    // a centre of 27, so the count lines up with the bar.
    AtLeft(progress.gameObject(), c_Pad + barWidth + UiKit::Gap, 6.0f, {c_ProgressWidth, c_LineHeight});
    achievement.m_ObjectiveValue = &progress;

    // Right: what a claim pays, then the claim button or the completed mark.
    achievement.m_GemValue = &Reward(scene, row.transform(), "Gems", sprites.Gem, 0.72f, Palette::Gem);
    achievement.m_PointsValue = &Reward(scene, row.transform(), "Points", sprites.Star, 0.28f, Palette::Gold);

    Button& claim = UiKit::TextButton(scene, row.transform(), "ClaimButton", "Claim", UiKit::ButtonStyle::Primary,
                                      UiKit::Type::Caption);
    AtRight(claim.gameObject(), c_Pad, 0.5f, {c_ButtonWidth, c_ButtonHeight});
    Achievement* owner = &achievement;
    // The listener holds a plain pointer to the Achievement, which sits on the row the button is a
    // child of.
    claim.AddListener([owner] { owner->ClaimButton(); });
    claim.gameObject().SetActive(false);
    achievement.m_ClaimButton = &claim.gameObject();

    GameObject& completed = scene.CreateObject("Completed", &row.transform());
    // This is the very place of the claim button, so the two must not be active together.
    AtRight(completed, c_Pad, 0.5f, {c_ButtonWidth, c_ButtonHeight});
    Image& tick = UiKit::Icon(scene, completed.transform(), "Tick", sprites.Tick);
    // Half of 66 - 52 leaves 7 units below the tick and 7 above.
    AtLeft(tick.gameObject(), 0.0f, 0.5f * (c_ButtonHeight - 52.0f), {52.0f, 52.0f});
    TextLabel& done = UiKit::Label(scene, completed.transform(), "Text", "Done", UiKit::Type::Caption, Palette::Primary,
                                   HorizontalAlignment::Left);
    AtLeft(done.gameObject(), 60.0f, 0.0f, {c_ButtonWidth - 60.0f, c_ButtonHeight});
    completed.SetActive(false);
    achievement.m_ObjectiveCompleted = &completed;
    return achievement;
}
