/*
 * Creates the booster manager and, for each authored record, a Booster object with a separate
 * widget over the play field, then one information popup for them together. The builder lays out
 * the interface parts and hands the components pointers to them; showing, hiding and filling them
 * in is left to Booster and PopupBoosterInfo. A press on a widget goes to its Booster, while the
 * popup's buttons go to the UIManager. The scene parts have to exist before Build runs, and so
 * does the object named TimeManager if the boosters are to have a clock.
 */
#include "scene/BoostersBuilder.h"

#include "content/GameContent.h"
#include "foundation/TimeManager.h"
#include "interface/UIManager.h"
#include "interface/UiKit.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ProceduralArt.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/TextureRegistry.h"
#include "platform/ui/UIRect.h"
#include "rewards/Booster.h"
#include "rewards/BoosterManager.h"
#include "rewards/PopupBoosterInfo.h"
#include "scene/GameSceneParts.h"

#include <string>

using namespace Engine;
using UiKit::Place;
namespace Palette = UiKit::Palette;

namespace {
// Canvas units of the portrait 1080 x 1920 canvas.
// The widgets stand at the lower left of the play field, over the skill bar (which stands
// on the bottom bar) and left of the left bumper: the strip under the status bar is the
// tutorial's frame and the perk notice's. Further boosters stack upwards.
constexpr float c_BottomBarHeight = 170.0f;
// Adds up to 170 + 8 + 140 = 318, so the lowest widget starts at 330. A change to the height of
// either bar has to be carried into this sum.
constexpr float c_SkillBarTop = c_BottomBarHeight + 8.0f + 140.0f;
constexpr float c_Bottom = c_SkillBarTop + 12.0f;
constexpr Vector2 c_WidgetSize{210.0f, 72.0f};
constexpr float c_WidgetStep = c_WidgetSize.y + UiKit::Gap;
constexpr float c_IconSize = 60.0f;
constexpr Color c_Pill{0.09f, 0.1f, 0.19f, 0.92f};

constexpr float c_PopupWidth = 860.0f;
constexpr float c_PopupHeight = 880.0f;
constexpr float c_Padding = UiKit::PopupFrame::Padding;
constexpr float c_TitleTop = UiKit::PopupFrame::TitleTop;
constexpr float c_TitleHeight = UiKit::PopupFrame::TitleHeight;
constexpr float c_CloseSize = UiKit::PopupFrame::CloseSize;
constexpr float c_CloseInset = UiKit::PopupFrame::CloseInset;
constexpr float c_PictureSize = 200.0f;
// Each top is derived from the one above it, measured downwards from the panel's upper edge, so a
// taller picture or description moves whatever follows. c_PopupHeight is fixed and has to leave
// room for the sum and the OK button.
constexpr float c_PictureTop = c_TitleTop + c_TitleHeight + 16.0f;
constexpr float c_DescriptionTop = c_PictureTop + c_PictureSize + 24.0f;
constexpr float c_DescriptionHeight = 150.0f;
constexpr float c_DurationTop = c_DescriptionTop + c_DescriptionHeight + 16.0f;

// The widget over the play field: a dark pill with the booster's picture and its remaining
// time; a press opens the information popup. Hidden while the booster does not run.
void BuildWidget(Scene& scene, Transform& layer, Booster& booster, int index, const Sprite& icon)
{
    GameObject& pill = UiKit::Panel(scene, layer, "Booster" + std::to_string(index), c_Pill);
    // Anchored to the layer's lower left corner. Index 0 stands at a height of 330 and index 1 at
    // 330 + 72 + Gap, so widgets stack upwards without touching.
    Place(pill, {0.0f, 0.0f}, {0.0f, 0.0f}, c_WidgetSize,
          {UiKit::Margin, c_Bottom + static_cast<float>(index) * c_WidgetStep});
    auto& button = pill.AddComponent<Button>();
    UiKit::AddPressFeedback(button);
    // The listener keeps a bare pointer. The Booster lives on an object of its own under the
    // manager, not on the pill, so it must stay alive as long as the pill can be pressed.
    Booster* owner = &booster;
    button.AddListener([owner] { owner->ShowBoosterInfo(); });

    Image& picture = UiKit::Icon(scene, pill.transform(), "Icon", icon);
    Place(picture.gameObject(), {0.0f, 0.5f}, {0.0f, 0.5f}, {c_IconSize, c_IconSize}, {0.5f * UiKit::Gap, 0.0f});
    TextLabel& time = UiKit::Label(scene, pill.transform(), "Time", Booster::WidgetTime(0.0f), UiKit::Type::Caption,
                                   Palette::Accent);
    // The icon starts half a Gap from the left and ends at 60 + Gap / 2; the text starts at 60 +
    // Gap, which leaves half a Gap between them.
    UIRect::Of(time.gameObject()).Stretch(c_IconSize + UiKit::Gap, 0.0f, UiKit::Gap, 0.0f);

    booster.m_BoosterWidget = &pill;
    booster.m_TimeText = &time;
    // Only the pill is switched off. The Booster holds the pointer with which it can show it
    // again.
    pill.SetActive(false);
}

// The information popup: the first booster's name over its picture, its bonus and the time
// it has left, with the close button in the corner.
void BuildPopup(Scene& scene, Transform& popups, UIManager& ui, BoosterManager& manager, const Sprite& icon)
{
    GameObject& panel = UiKit::Panel(scene, popups, "BoosterInfoPopup", Palette::Panel);
    Place(panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {c_PopupWidth, c_PopupHeight}, {0.0f, 0.0f});
    auto& popup = panel.AddComponent<PopupBoosterInfo>();
    popup.popupType = Popup::PopupType::Booster_Info;
    popup.m_UIManager = &ui;
    popup.m_BoosterManager = &manager;
    // Enters the popup in the UIManager's own list, next to the other popups it handles.
    ui.m_PopupList.push_back(&popup);

    const float inner = c_PopupWidth - 2.0f * c_Padding;
    TextLabel& name = UiKit::Label(scene, panel.transform(), "Name", "", UiKit::Type::Title);
    // The close button's room is taken off both sides, not just the right, so that the name stays
    // centred on the panel and still clear of the button.
    Place(name.gameObject(), {0.5f, 1.0f}, {0.5f, 1.0f},
          {c_PopupWidth - 2.0f * (c_CloseSize + c_CloseInset + UiKit::Margin), c_TitleHeight}, {0.0f, -c_TitleTop});
    // The popup gets no pointer to this picture, so it keeps the icon given here, whereas the
    // name, description and duration start empty and are handed over below.
    Image& picture = UiKit::Icon(scene, panel.transform(), "Icon", icon);
    Place(picture.gameObject(), {0.5f, 1.0f}, {0.5f, 1.0f}, {c_PictureSize, c_PictureSize}, {0.0f, -c_PictureTop});
    TextLabel& description = UiKit::Label(scene, panel.transform(), "Description", "", UiKit::Type::Body,
                                          Palette::TextMuted);
    description.SetWordWrap(true);
    Place(description.gameObject(), {0.5f, 1.0f}, {0.5f, 1.0f}, {inner, c_DescriptionHeight},
          {0.0f, -c_DescriptionTop});
    TextLabel& duration = UiKit::Label(scene, panel.transform(), "Duration", "", UiKit::Type::Body);
    Place(duration.gameObject(), {0.5f, 1.0f}, {0.5f, 1.0f}, {inner, 80.0f}, {0.0f, -c_DurationTop});
    Button& close = UiKit::TextButton(scene, panel.transform(), "CloseButton", "X", UiKit::ButtonStyle::Secondary,
                                      UiKit::Type::Heading);
    Place(close.gameObject(), {1.0f, 1.0f}, {1.0f, 1.0f}, {c_CloseSize, c_CloseSize}, {-c_CloseInset, -c_CloseInset});
    // Captures the manager itself, not a local, so the UIManager must outlive the panel. Closing
    // goes through the manager instead of switching the panel off here.
    close.AddListener([&ui] { ui.HideAllPopups(); });
    Button& ok = UiKit::TextButton(scene, panel.transform(), "OkButton", "OK", UiKit::ButtonStyle::Primary);
    Place(ok.gameObject(), {0.5f, 0.0f}, {0.5f, 0.0f}, {420.0f, UiKit::ButtonHeight}, {0.0f, c_Padding});
    ok.AddListener([&ui] { ui.HideAllPopups(); });

    popup.m_NameText = &name;
    popup.m_DescriptionText = &description;
    popup.m_BoosterDurationText = &duration;
    // Closed means both a scale of zero and inactive, so opening the popup takes both: activating
    // it alone would show nothing.
    panel.transform().SetLocalScale(0.0f);
    panel.SetActive(false);
}
} // namespace

BoosterManager& BoostersBuilder::Build(const GameSceneParts& parts)
{
    Scene& scene = *parts.scene;
    GameObject& root = scene.CreateObject("BoosterManager");
    auto& manager = root.AddComponent<BoosterManager>();
    // Found by object name. If no such object exists yet, the boosters are built with a null
    // clock.
    TimeManager* clock = nullptr;
    if (GameObject* keeper = scene.Find("TimeManager"))
        clock = keeper->GetComponent<TimeManager>();
    const Sprite icon = ProceduralArt::EnsureCoinBoosterIcon(TextureRegistry::Shared());

    int index = 0;
    for (const BoosterData& data : parts.content->Economy.Boosters) {
        // Its own object, always active: the countdown runs while the widget is hidden.
        GameObject& object = scene.CreateObject("Booster" + std::to_string(index), &root.transform());
        auto& booster = object.AddComponent<Booster>();
        booster.m_UIManager = parts.ui;
        booster.m_TimeManager = clock;
        booster.BoosterData = data;
        booster.ID = data.ID;
        booster.BaseDurationMinutes = data.BaseDurationMinutes;
        booster.boosterType = data.boosterType;
        BuildWidget(scene, *parts.fieldControls, booster, index, icon);
        // Pushed in record order, so a booster's place in the list matches the number in its
        // object name and its widget's place in the stack.
        manager.Booster.push_back(&booster);
        ++index;
    }
    // Built once, after the loop, whatever the number of records.
    BuildPopup(scene, *parts.popups, *parts.ui, manager, icon);
    return manager;
}
