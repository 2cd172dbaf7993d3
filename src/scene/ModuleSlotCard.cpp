/*
 * Lays out one card in three columns and hands back plain pointers to the widgets it made. Build
 * takes the middle column's width from the parent's current size, then places the picture, the
 * texts, the level bar and the price button against the card's edges at mostly fixed sizes.
 * LevelBar assembles the bar from a track, a fill and a counter label. The parent must have its
 * final width before Build runs, because the middle column is computed once and does not follow a
 * later resize.
 */
#include "scene/ModuleSlotCard.h"

#include "interface/UiKit.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIRect.h"
#include "scene/BallCardParts.h"

#include <algorithm>

using namespace Engine;
using Part = BallCardParts;
namespace Palette = UiKit::Palette;

namespace {
constexpr float c_Pad = ModuleSlotCard::c_Pad;
constexpr float c_Picture = 180.0f;
constexpr float c_RightColumn = 270.0f; // level and buy button
constexpr float c_TitleHeight = 58.0f;
constexpr float c_ButtonHeight = 104.0f;
constexpr float c_BarHeight = 34.0f;
constexpr float c_Gap = 4.0f; // between the title, the description and the bar

// The level bar: a dark track, a fill stretched from its left, the "n / max" on top.
ProgressBar& LevelBar(Scene& scene, Transform& parent, float width, Color tone, TextLabel** count)
{
    // The track starts 22 + 180 + 22 = 224 units across and 22 up, so its bottom is level with
    // that of the buy button.
    GameObject& track = Part::Box(scene, parent, "Slider", {0.0f, 0.0f}, {width, c_BarHeight},
                                  {ModuleSlotCard::MiddleLeft(), c_Pad});
    auto& back = track.AddComponent<Image>();
    back.SetColor(Palette::Bar);
    back.SetRaycastTarget(false);
    GameObject& fillObject = scene.CreateObject("Fill", &track.transform());
    UIRect::Of(fillObject).Stretch();
    auto& fill = fillObject.AddComponent<Image>();
    fill.SetColor(tone);
    fill.SetRaycastTarget(false);
    auto& bar = track.AddComponent<ProgressBar>();
    // The fill has to exist before the bar can take it. The count label comes last among the
    // track's children, so it is drawn over the fill.
    bar.SetFillImage(&fill);
    bar.SetValueWithoutNotify(0.0f);
    *count = &UiKit::Label(scene, track.transform(), "MinMax", "0 / 0", UiKit::Type::Small);
    return bar;
}
} // namespace

float ModuleSlotCard::MiddleLeft() { return c_Pad + c_Picture + c_Pad; }

ModuleSlotCard::Widgets ModuleSlotCard::Build(Scene& scene, Transform& parent, const std::string& name, float top,
                                              float height, const SpriteData& sprites, Tint tint)
{
    Widgets widgets;
    GameObject& card = UiKit::Panel(scene, parent, name, Palette::Panel);
    widgets.card = &card;
    UIRect& rect = UIRect::Of(card);
    rect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    // The anchors span the parent, so a zero width delta means exactly the parent's width; only
    // the height is fixed.
    rect.SetSizeDelta({0.0f, height});
    rect.SetAnchoredPosition({0.0f, -top});
    const float width = UIRect::Of(parent.gameObject()).size().x;
    const float left = MiddleLeft();
    // Takes off 224 at the left and 270 + 44 at the right: a parent 1000 wide leaves 462. A parent
    // of 538 or less leaves nothing for the middle.
    const float middle = width - left - (c_RightColumn + 2.0f * c_Pad);

    // A short card shrinks the picture rather than letting it spill over the edges.
    const float picture = std::min(c_Picture, height - 2.0f * c_Pad);
    // Half of what the picture loses goes into its offset, which keeps it centred in its column:
    // at a height of 200 it is 156 wide and starts at 34, so its centre stays at 112.
    GameObject& frame = Part::Box(scene, card.transform(), "Picture", {0.0f, 0.5f}, {picture, picture},
                                  {c_Pad + 0.5f * (c_Picture - picture), 0.0f});
    widgets.picture = &UiKit::Icon(scene, frame.transform(), "Image", Sprite{});

    GameObject& title = Part::Box(scene, card.transform(), "Title", {0.0f, 1.0f}, {middle, c_TitleHeight}, {left, -c_Pad});
    widgets.title = &UiKit::Label(scene, title.transform(), "Text", "", UiKit::Type::Body, Palette::Text,
                                  HorizontalAlignment::Left);
    // The description gets the rest, height - 148. At a height of 240 it is 92 tall and ends 176
    // down, two gaps above the bar at 184.
    GameObject& description =
        Part::Box(scene, card.transform(), "Description", {0.0f, 1.0f},
                  {middle, height - c_TitleHeight - c_BarHeight - 2.0f * c_Pad - 3.0f * c_Gap},
                  {left, -(c_Pad + c_TitleHeight + c_Gap)});
    widgets.description = &UiKit::Label(scene, description.transform(), "Text", "", UiKit::Type::Small,
                                        Palette::TextMuted, HorizontalAlignment::Left, VerticalAlignment::Top);
    widgets.description->SetWordWrap(true);
    widgets.slider = &LevelBar(scene, card.transform(), middle, tint.fill, &widgets.sliderText);

    GameObject& level =
        Part::Box(scene, card.transform(), "Level", {1.0f, 1.0f}, {c_RightColumn, c_TitleHeight}, {-c_Pad, -c_Pad});
    widgets.level = &UiKit::Label(scene, level.transform(), "Text", "LVL 0", UiKit::Type::Caption, tint.level,
                                  HorizontalAlignment::Center);
    widgets.buy = &Part::PriceButton(scene, card.transform(), "UpgradeButton", sprites, UiKit::Type::Caption,
                                     &widgets.price);
    // The level label and this button share the right column; they stay apart only if the card is
    // at least 58 + 104 + 44 = 206 tall.
    Part::Place(widgets.buy->gameObject(), {1.0f, 0.0f}, {c_RightColumn, c_ButtonHeight}, {-c_Pad, c_Pad});
    return widgets;
}
