/*
 * Builds one skill button from its record: the round face, the icon, the cooldown shade, the
 * seconds label and the ring, then the skill component that drives them. The record's kind picks
 * the component's class, and the summoning kinds also get the field's area and the template of the
 * ball they release. The widgets are made before the component because it is handed pointers to
 * them, and the click listener is added last, once the skill is fully linked. The button ends at
 * scale 0 and stays out of sight until something scales it up.
 */
#include "scene/SkillButtonView.h"

#include "content/CardsData.h"
#include "content/GameContent.h"
#include "content/WallData.h"
#include "economy/ResourceManager.h"
#include "interface/AudioManager.h"
#include "interface/UIManager.h"
#include "interface/UiKit.h"
#include "items/SkillBlackHole.h"
#include "items/SkillBlockMoneyBall.h"
#include "items/SkillCriticalStrike.h"
#include "items/SkillMeteorBall.h"
#include "items/SkillStatModifier.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ProceduralArt.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/TextureRegistry.h"
#include "platform/ui/UIRect.h"
#include "rewards/AchievementManager.h"
#include "roster/BallManager.h"
#include "scene/GameSceneParts.h"
#include "scene/SummonTemplates.h"

using namespace Engine;

namespace {
constexpr Color c_Rim{0.20f, 0.22f, 0.40f, 1.0f};
constexpr Color c_Shade{0.02f, 0.02f, 0.06f, 0.72f};
constexpr Color c_Ring{1.0f, 0.92f, 0.016f, 0.55f};
constexpr float c_IconShare = 0.64f; // of the button's diameter

// The skill's generated icon; a record without one shows an interface icon that tells the
// kinds apart.
Sprite IconOf(const SkillData& record)
{
    TextureRegistry& textures = TextureRegistry::Shared();
    if (!record.SkillImage.empty())
        return ProceduralArt::EnsureSkillIcon(textures, record.SkillImage);
    const ProceduralArt::Sprites& art = ProceduralArt::Ensure(textures);
    switch (record.Kind) {
    case SkillData::SkillKind::StatModifier: return art.star;
    case SkillData::SkillKind::CriticalStrike: return art.criticalStrike;
    case SkillData::SkillKind::MeteorBall: return art.flame;
    case SkillData::SkillKind::BlackHole: return art.hexagon;
    case SkillData::SkillKind::BlockMoneyBall: return art.coin;
    }
    // Catches a kind that no case above names.
    return art.star;
}

// Anchors and pivot both sit in the middle, so the ring, the icon and the shade stay concentric
// with the button whatever their size.
GameObject& Centred(Scene& scene, Transform& parent, const char* name, float size)
{
    GameObject& object = scene.CreateObject(name, &parent);
    UIRect& rect = UIRect::Of(object);
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSize({size, size});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    return object;
}

// The inside of the field's walls, in world units: where a summon may appear.
Aabb FieldArea(const GameContent& content)
{
    // The box grows by every outline point of every wall, so it is the axis-aligned rectangle
    // around all of them, even where the walls form another shape. With no walls it stays as
    // constructed.
    Aabb area;
    for (const WallData& wall : content.PlayField.Walls)
        for (const Vector2& point : wall.Outline())
            area.Add(point);
    return area;
}

SummonData::Kind SummonKind(SkillData::SkillKind kind)
{
    switch (kind) {
    case SkillData::SkillKind::BlackHole: return SummonData::Kind::BlackHole;
    case SkillData::SkillKind::BlockMoneyBall: return SummonData::Kind::BlockMoneyBall;
    // Stands for the meteor here. Kinds that summon nothing would land here too, but only the
    // three summoning cases of KindOf lead to this function.
    default: return SummonData::Kind::MeteorBall;
    }
}

// The member pointer lets one function fill a differently named template field in each class, and
// Kind is deduced from it. The field therefore has to be declared in the concrete skill class
// itself: for an inherited one the deduced type would be the base, and the wrong component would
// be added.
template <class Kind>
Kind& Summoner(const GameSceneParts& parts, GameObject& object, const SkillData& record, Template Kind::*ball)
{
    auto& skill = object.AddComponent<Kind>();
    skill.m_BallManager = parts.balls;
    skill.m_ResourceManager = parts.resources;
    skill.m_UIManager = parts.ui;
    // The play field has to exist by now; otherwise the skill is built without it.
    if (GameObject* field = parts.scene->Find("PlayField"))
        skill.m_PlayField = &field->transform();
    skill.m_FieldArea = FieldArea(*parts.content);
    // Content without a summon of this kind leaves the ball's template as constructed; the button
    // is built all the same.
    if (const SummonData* summon = parts.content->Cards.Summon(SummonKind(record.Kind)))
        skill.*ball = SummonTemplates::For(*summon, parts.audio);
    return skill;
}

Skill& KindOf(const GameSceneParts& parts, GameObject& object, const SkillData& record, GameObject& ring)
{
    switch (record.Kind) {
    case SkillData::SkillKind::StatModifier: {
        auto& skill = object.AddComponent<SkillStatModifier>();
        skill.m_BallManager = parts.balls;
        // Only a stat modifier is given the ring. On the other kinds it stays inactive, as it was
        // created.
        skill.m_ActiveIndicator = &ring;
        return skill;
    }
    case SkillData::SkillKind::CriticalStrike: return object.AddComponent<SkillCriticalStrike>();
    case SkillData::SkillKind::MeteorBall: return Summoner(parts, object, record, &SkillMeteorBall::m_MeteorBall);
    case SkillData::SkillKind::BlackHole: return Summoner(parts, object, record, &SkillBlackHole::m_BlackHoleBall);
    case SkillData::SkillKind::BlockMoneyBall:
        return Summoner(parts, object, record, &SkillBlockMoneyBall::m_BlockMoneyBall);
    }
    // A kind outside the cases still needs a component, since the caller fills in the returned
    // skill without a check.
    return object.AddComponent<SkillCriticalStrike>();
}
} // namespace

Skill& SkillButtonView::Build(const GameSceneParts& parts, Transform& bar, const SkillData& record, Vector2 centre)
{
    Scene& scene = *parts.scene;
    const ProceduralArt::Sprites& art = ProceduralArt::Ensure(TextureRegistry::Shared());
    GameObject& object = scene.CreateObject("Skill" + std::to_string(record.ID), &bar);
    UIRect& rect = UIRect::Of(object);
    // Anchored to the middle of the bar's left side, so centre counts from there: {222, 0} stands
    // 222 units in, at half the bar's height.
    rect.SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSize({c_Size, c_Size});
    rect.SetAnchoredPosition(centre);

    // Behind everything, the ring that pulses while a boost runs.
    GameObject& ring = Centred(scene, object.transform(), "ActiveIndicator", c_Size);
    auto& ringImage = ring.AddComponent<Image>();
    ringImage.SetSprite(art.glow);
    ringImage.SetColor(c_Ring);
    ringImage.SetRaycastTarget(false);
    ring.SetActive(false);

    auto& rim = object.AddComponent<Image>();
    rim.SetSprite(art.ball);
    rim.SetColor(c_Rim);
    auto& button = object.AddComponent<Button>();
    button.SetTargetImage(&rim);

    // 112 * 0.64 gives an icon of about 72 units, which leaves the rim visible around it.
    GameObject& iconObject = Centred(scene, object.transform(), "Icon", c_Size * c_IconShare);
    auto& icon = iconObject.AddComponent<Image>();
    icon.SetSprite(IconOf(record));
    icon.SetPreserveAspect(true);
    icon.SetRaycastTarget(false);

    GameObject& shadeObject = Centred(scene, object.transform(), "Cooldown", c_Size);
    auto& shade = shadeObject.AddComponent<Image>();
    // The same sprite and size as the rim, so a full shade covers the whole button.
    shade.SetSprite(art.ball);
    shade.SetColor(c_Shade);
    shade.SetFillMethod(FillMethod::Radial360);
    // An empty fill: no cooldown is running yet.
    shade.SetFillAmount(0.0f);
    shade.SetRaycastTarget(false);

    TextLabel& seconds = UiKit::Label(scene, object.transform(), "Value", "", UiKit::Type::Body);

    Skill& skill = KindOf(parts, object, record, ring);
    // Kept as a pointer into the content, so the record must outlive the button.
    skill.SkillData = &record;
    skill.SkillImage = icon.sprite();
    skill.SkillCooldownImage = art.ball;
    skill.m_AchievementManager = parts.achievements;
    skill.m_AudioManager = parts.audio;
    skill.m_Image = &icon;
    skill.m_CooldownImage = &shade;
    skill.m_Button = &button;
    skill.m_CooldownValue = &seconds;
    // The capture refers to the component itself, not to the local name, so it remains valid after
    // this function returns, for as long as the component lives.
    button.AddListener([&skill] { skill.SkillButton(); });
    // Hidden by scale alone; the object itself stays active.
    object.transform().SetLocalScale(0.0f);
    return skill;
}
