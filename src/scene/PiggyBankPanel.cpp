/*
 * Lays out one fixed-height panel and hands its changeable parts to the bank. Build creates the
 * backdrop first, then hangs labels, badge, notice, bar and button under it, and last stores
 * pointers to them in the PiggyBank. The amounts are left as empty texts here, since no number is
 * worked out in this code. Upper parts are placed from the panel's top edge, the button and its
 * note from the bottom.
 */
#include "scene/PiggyBankPanel.h"

#include "interface/UIManager.h"
#include "interface/UiKit.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIRect.h"
#include "rewards/PiggyBank.h"
#include "scene/BallCardParts.h"
#include "scene/GameSceneParts.h"

using namespace Engine;
using Part = BallCardParts;
namespace Palette = UiKit::Palette;

namespace {
// Canvas units inside the panel, from its top.
constexpr float c_Height = 600.0f;
constexpr float c_TitleHeight = 72.0f;
constexpr float c_TotalTop = 100.0f;
constexpr float c_TotalHeight = 130.0f;
constexpr float c_ValueWidth = 260.0f;
constexpr float c_BadgeSize[2] = {150.0f, 60.0f};
constexpr float c_NoticeSize[2] = {230.0f, 76.0f};
// The total ends at 100 + 130 = 230, which leaves 32 units above the bar.
constexpr float c_BarTop = 262.0f;
constexpr float c_BarHeight = 48.0f;
constexpr float c_EndsHeight = 50.0f;
// Follows the bar and its end labels: 262 + 48 + 50 = 360, plus the gap. Changing the bar's place
// or height moves this text along.
constexpr float c_AboutTop = c_BarTop + c_BarHeight + c_EndsHeight + UiKit::Gap;
constexpr float c_AboutHeight = 100.0f;
constexpr float c_BreakWidth = 300.0f;

// A label that draws "<sprite=0>" as the gem icon.
TextLabel& GemLabel(const GameSceneParts& parts, Transform& parent, const char* name, float size, Color color,
                    HorizontalAlignment align)
{
    // The sprite list has a single entry, so index 0 is the one a text may name.
    TextLabel& label = UiKit::Label(*parts.scene, parent, name, "", size, color, align);
    label.SetInlineSprites({parts.ui->m_SpriteData.Gem});
    return label;
}
} // namespace

// Dereferences parts.scene and parts.ui without a check, so both must be set. The gem sprite is
// read from the interface manager during the build and has to be there beforehand.
void PiggyBankPanel::Build(const GameSceneParts& parts, PiggyBank& bank, Transform& content, float top, float width)
{
    Scene& scene = *parts.scene;
    // The width between the side margins. It must exceed 260 + 230 = 490, or the total label is
    // left with no width.
    const float inner = width - 2.0f * UiKit::Margin;
    GameObject& panel = UiKit::Panel(scene, content, "PiggyBank", Palette::Panel);
    // `top` counts downwards while y grows upwards, hence the minus sign.
    Part::Place(panel, {0.0f, 1.0f}, {width, c_Height}, {0.0f, -top});
    panel.GetComponent<Image>()->SetRaycastTarget(false);
    Transform& inside = panel.transform();

    TextLabel& title = UiKit::Label(scene, inside, "Title", "Piggy bank", UiKit::Type::Heading, Palette::Text,
                                    HorizontalAlignment::Left);
    Part::Place(title.gameObject(), {0.0f, 1.0f}, {inner - c_BadgeSize[0], c_TitleHeight}, {UiKit::Margin, -UiKit::Gap});

    // The full badge at the title's right.
    GameObject& badge = UiKit::Panel(scene, inside, "FullBadge", Palette::Badge);
    // Centres the badge on the title's line: 0.5 * (72 - 60) puts it 6 units below the title's
    // top.
    Part::Place(badge, {1.0f, 1.0f}, {c_BadgeSize[0], c_BadgeSize[1]},
                {-UiKit::Margin, -(UiKit::Gap + 0.5f * (c_TitleHeight - c_BadgeSize[1]))});
    badge.GetComponent<Image>()->SetRaycastTarget(false);
    UiKit::Label(scene, badge.transform(), "Text", "FULL", UiKit::Type::Caption);
    badge.SetActive(false);

    TextLabel& total = GemLabel(parts, inside, "Total", UiKit::Type::Title, Palette::Gem, HorizontalAlignment::Left);
    Part::Place(total.gameObject(), {0.0f, 1.0f}, {inner - c_ValueWidth - c_NoticeSize[0], c_TotalHeight},
                {UiKit::Margin, -c_TotalTop});
    TextLabel& value = UiKit::Label(scene, inside, "Value", "", UiKit::Type::Body, Palette::Accent,
                                    HorizontalAlignment::Right);
    Part::Place(value.gameObject(), {1.0f, 1.0f}, {c_ValueWidth, c_TotalHeight}, {-UiKit::Margin, -c_TotalTop});

    // The notice between the total and the multiplier; it swells in and out as gems come.
    GameObject& notice = UiKit::Panel(scene, inside, "Notice", Palette::PanelRaised);
    // Shares the total's centre line: 100 + 0.5 * (130 - 76) = 127 from the top, so its middle
    // lies at 165, as the total's does.
    Part::Place(notice, {1.0f, 1.0f}, {c_NoticeSize[0], c_NoticeSize[1]},
                {-(UiKit::Margin + c_ValueWidth), -(c_TotalTop + 0.5f * (c_TotalHeight - c_NoticeSize[1]))});
    notice.GetComponent<Image>()->SetRaycastTarget(false);
    TextLabel& noticeText = GemLabel(parts, notice.transform(), "Text", UiKit::Type::Body, Palette::Gem,
                                     HorizontalAlignment::Center);
    // Showing the notice takes two steps, activating it and raising its scale, because either one
    // alone leaves it unseen.
    notice.transform().SetLocalScale(0.0f);
    notice.SetActive(false);

    // The bar from the starting amount to the cap, its ends under it.
    GameObject& track = UiKit::Panel(scene, inside, "Bar", Palette::Bar);
    Part::Place(track, {0.0f, 1.0f}, {inner, c_BarHeight}, {UiKit::Margin, -c_BarTop});
    track.GetComponent<Image>()->SetRaycastTarget(false);
    GameObject& fill = UiKit::Panel(scene, track.transform(), "Fill", Palette::Gem);
    fill.GetComponent<Image>()->SetRaycastTarget(false);
    auto& bar = track.AddComponent<ProgressBar>();
    bar.SetFillImage(fill.GetComponent<Image>());
    const float endsTop = c_BarTop + c_BarHeight;
    TextLabel& min = UiKit::Label(scene, inside, "Min", "", UiKit::Type::Caption, Palette::TextMuted,
                                  HorizontalAlignment::Left);
    // Each end label takes half the inner width, so the two meet in the middle without
    // overlapping.
    Part::Place(min.gameObject(), {0.0f, 1.0f}, {0.5f * inner, c_EndsHeight}, {UiKit::Margin, -endsTop});
    TextLabel& max = UiKit::Label(scene, inside, "Max", "", UiKit::Type::Caption, Palette::TextMuted,
                                  HorizontalAlignment::Right);
    Part::Place(max.gameObject(), {1.0f, 1.0f}, {0.5f * inner, c_EndsHeight}, {-UiKit::Margin, -endsTop});

    TextLabel& about = UiKit::Label(scene, inside, "About",
                                    "Every level completed drops a few gems in. Break the bank to take them all.",
                                    UiKit::Type::Caption, Palette::TextMuted, HorizontalAlignment::Left);
    about.SetWordWrap(true);
    Part::Place(about.gameObject(), {0.0f, 1.0f}, {inner, c_AboutHeight}, {UiKit::Margin, -c_AboutTop});

    // The payout is the store's piggy bank product: the button shows its price and buys it
    // (the store builder wires it as the store's last entry).
    Button& breakButton = UiKit::TextButton(scene, inside, "BreakButton", "", UiKit::ButtonStyle::Accent,
                                            UiKit::Type::Heading);
    // Anchored to the bottom, so a change of c_Height moves the button and its note but not the
    // rows above.
    Part::Place(breakButton.gameObject(), {1.0f, 0.0f}, {c_BreakWidth, UiKit::ButtonHeight},
                {-UiKit::Margin, UiKit::Margin});
    TextLabel& what = UiKit::Label(scene, inside, "BreakNote", "Break the bank and take every gem in it",
                                   UiKit::Type::Caption, Palette::TextMuted, HorizontalAlignment::Left);
    what.SetWordWrap(true);
    Part::Place(what.gameObject(), {0.0f, 0.0f}, {inner - c_BreakWidth - UiKit::Gap, UiKit::ButtonHeight},
                {UiKit::Margin, UiKit::Margin});

    // The two value lists are appended to while the other fields are overwritten, so a second
    // build would leave the earlier labels listed. The pointers hold only as long as the panel's
    // objects exist.
    bank.BalanceValue.push_back(&total);
    bank.BonusValue.push_back(&value);
    bank.MinValue = &min;
    bank.MaxValue = &max;
    bank.FullBadge = &badge;
    bank.GemsAddedNotification = &notice;
    bank.GemsAddedNotificationText = &noticeText;
    bank.Slider = &bar;
}
