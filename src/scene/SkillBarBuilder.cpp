/*
 * Sets up the skill and mana managers and, where the scene has field controls, the bar that shows
 * them. The managers come first because every button is linked to the mana manager as it is built.
 * Each skill record yields one button, stored in the skill manager at the record's position in the
 * content, and the mana pool is added last at the right end. Buttons and pool both start at scale
 * 0, so the bar is there from the start but nothing on it can be seen until they are scaled up.
 */
#include "scene/SkillBarBuilder.h"

#include "content/CardsData.h"
#include "content/GameContent.h"
#include "interface/UiKit.h"
#include "items/ManaManager.h"
#include "items/Skill.h"
#include "items/SkillManager.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIRect.h"
#include "scene/GameSceneParts.h"
#include "scene/SkillButtonView.h"

using namespace Engine;

namespace {
// The bar stands on the bottom bar (170 canvas units tall), over the lowest stretch of the
// field: the buttons in a row from the left, the mana pool on the right.
constexpr float c_BottomBarHeight = 170.0f;
constexpr float c_BarHeight = 140.0f;
constexpr float c_Lift = 8.0f;   // between the bottom bar and the bar
constexpr float c_Inset = 40.0f; // from the canvas' sides: clear of the field's walls
// 112 for the button plus 14 between neighbours: 126 from centre to centre.
constexpr float c_ButtonPitch = SkillButtonView::c_Size + 14.0f;
constexpr float c_ManaWidth = 240.0f;
constexpr float c_ManaBarHeight = 34.0f;
constexpr float c_ManaLabelHeight = 48.0f;
constexpr Color c_ManaTone{0.36f, 0.55f, 1.0f, 1.0f};

// The pool: its bar with the capacity over it and the rate under it.
Transform& BuildMana(Scene& scene, Transform& bar, ManaManager& mana)
{
    GameObject& object = scene.CreateObject("Mana", &bar);
    UIRect& rect = UIRect::Of(object);
    rect.SetAnchors({1.0f, 0.5f}, {1.0f, 0.5f});
    rect.SetPivot({1.0f, 0.5f});
    rect.SetSize({c_ManaWidth, c_BarHeight});
    rect.SetAnchoredPosition({-c_Inset, 0.0f});

    GameObject& track = scene.CreateObject("Bar", &object.transform());
    UIRect& trackRect = UIRect::Of(track);
    trackRect.SetAnchors({0.0f, 0.5f}, {1.0f, 0.5f});
    trackRect.SetPivot({0.5f, 0.5f});
    // The anchors span the parent's width, so a width delta of 0 means the pool's full 240 units.
    trackRect.SetSizeDelta({0.0f, c_ManaBarHeight});
    trackRect.SetAnchoredPosition({0.0f, 0.0f});
    auto& back = track.AddComponent<Image>();
    back.SetColor(UiKit::Palette::Bar);
    back.SetRaycastTarget(false);
    GameObject& fillObject = scene.CreateObject("Fill", &track.transform());
    UIRect::Of(fillObject).Stretch();
    auto& fill = fillObject.AddComponent<Image>();
    fill.SetColor(c_ManaTone);
    fill.SetRaycastTarget(false);
    auto& slider = track.AddComponent<ProgressBar>();
    slider.SetFillImage(&fill);
    // The pool is shown full at first, set without notifying so that no listener takes it for a
    // change.
    slider.SetValueWithoutNotify(1.0f);

    auto label = [&](const char* name, float y, HorizontalAlignment side, Color color) -> TextLabel& {
        GameObject& holder = scene.CreateObject(name, &object.transform());
        UIRect& place = UIRect::Of(holder);
        place.SetAnchors({0.0f, 0.5f}, {1.0f, 0.5f});
        place.SetPivot({0.5f, 0.5f});
        place.SetSizeDelta({0.0f, c_ManaLabelHeight});
        place.SetAnchoredPosition({0.0f, y});
        TextLabel& text = UiKit::Label(scene, holder.transform(), "Text", "", UiKit::Type::Small, color, side);
        return text;
    };
    // (34 + 48) / 2 = 41 from the middle. A label's near edge then lies at 41 - 24 = 17, exactly
    // on the edge of the bar, and its far edge at 65, within the 70 units that half the bar's
    // height allows.
    const float above = 0.5f * (c_ManaBarHeight + c_ManaLabelHeight);
    mana.m_ManaPoolText = &label("Capacity", above, HorizontalAlignment::Left, UiKit::Palette::Text);
    mana.m_ManaRechargeRateText = &label("Rate", -above, HorizontalAlignment::Right, UiKit::Palette::TextMuted);
    mana.m_Slider = &slider;
    object.transform().SetLocalScale(0.0f); // until a button is in view
    return object.transform();
}
} // namespace

SkillBarBuilder::Result SkillBarBuilder::Build(const GameSceneParts& parts)
{
    Scene& scene = *parts.scene;
    Result result;
    result.skills = &scene.CreateObject("SkillManager").AddComponent<SkillManager>();
    result.mana = &scene.CreateObject("ManaManager").AddComponent<ManaManager>();
    result.mana->SetManaPoolBase(parts.content->Cards.ManaPool);
    result.mana->SetManaRechargeRateBase(parts.content->Cards.ManaRechargeRate);
    // Without field controls there is nothing to hang the bar on. Both managers are still returned
    // with the base mana values set, but the skill manager gets no buttons and no mana display.
    if (parts.fieldControls == nullptr)
        return result;

    GameObject& bar = scene.CreateObject("SkillBar", parts.fieldControls);
    UIRect& rect = UIRect::Of(bar);
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    rect.SetPivot({0.5f, 0.0f});
    rect.SetSizeDelta({0.0f, c_BarHeight});
    // 170 + 8 puts the lower edge at 178 canvas units, clear of the bottom bar.
    rect.SetAnchoredPosition({0.0f, c_BottomBarHeight + c_Lift});

    SkillManager& skills = *result.skills;
    // 40 + 56 = 96 is the centre of the first button; the next ones stand at 222, 348 and so on.
    skills.FirstButtonX = c_Inset + 0.5f * SkillButtonView::c_Size;
    skills.ButtonPitch = c_ButtonPitch;
    // Has to stay a reference: each skill keeps a pointer to its record, which a local copy would
    // leave dangling. For the same reason the content's list must not grow or move afterwards.
    const std::vector<SkillData>& records = parts.content->Cards.Skills;
    skills.Skills.assign(records.size(), nullptr);
    for (std::size_t id = 0; id < records.size(); ++id) {
        const float x = skills.FirstButtonX + static_cast<float>(id) * c_ButtonPitch;
        Skill& skill = SkillButtonView::Build(parts, bar.transform(), records[id], {x, 0.0f});
        // The button's builder links only the managers found in parts; the mana manager was made
        // above, so it is linked here.
        skill.m_ManaManager = result.mana;
        // The slot is the position in the content's list, not the ID written in the record, which
        // only names the button's object.
        skills.Skills[id] = &skill;
    }
    skills.m_ManaDisplay = &BuildMana(scene, bar.transform(), *result.mana);
    return result;
}
