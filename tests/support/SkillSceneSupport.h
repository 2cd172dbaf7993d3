#pragma once
// The scene "Game" with a skill bar to press: the shipped content plus one hand-made skill
// of each kind (and their summons), the mana pool's values of a test, on a seeded headless
// run whose frames the test steps. Until a card's equip shows them, a test shows a button
// as the equip does (SkillManager::ShowSkill) and presses it through its Button.
#include "content/CardsData.h"
#include "content/GameContent.h"
#include "foundation/ModifierManager.h"
#include "items/ManaManager.h"
#include "items/Skill.h"
#include "items/SkillManager.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "scene/GameScene.h"
#include "support/GameSceneSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace TestSupport {

// The ids of the hand-made skills, one per kind.
enum SkillId { Overdrive = 0, Precision = 1, Meteor = 2, BlackHole = 3, BlockMoney = 4 };

inline SkillData SkillRecord(int id, SkillData::SkillKind kind, std::vector<float> cooldown)
{
    SkillData skill;
    skill.ID = id;
    skill.Name = "Skill " + std::to_string(id);
    skill.Kind = kind;
    skill.CooldownLevel = std::move(cooldown);
    skill.DurationLevel = {10, 11, 12, 13, 15};
    skill.PrimaryEffectLevel = {0.5f, 0.6f, 0.7f, 0.8f, 1.0f};
    skill.SecondaryEffectLevel = {0, 0, 0, 0, 0};
    return skill;
}

inline SummonData SummonRecord(SummonData::Kind kind)
{
    SummonData summon;
    summon.kind = kind;
    summon.Ball = BasicBall();
    summon.Lives = 3;
    return summon;
}

// The shipped content with the five skills: a speed boost (+50 % at level 1) and a
// critical-chance boost (+0.5), both 10 s at level 1, and the three summons, every one with
// a 30 s cooldown at level 1 (25 s at level 2) unless `cooldown` says otherwise.
inline GameContent SkillContent(std::vector<float> cooldown = {30, 25, 20, 15, 10}, float manaPool = 100,
                                float manaRate = 1)
{
    GameContent content = ShippedContent();
    CardsData& cards = content.Cards;
    cards.Skills.clear();
    cards.Skills.push_back(SkillRecord(Overdrive, SkillData::SkillKind::StatModifier, cooldown));
    cards.Skills.back().StatEffect = {StatEffect::e_StatType::SpeedAll, StatEffect::e_Cal::Multiply, 0.0f};
    cards.Skills.push_back(SkillRecord(Precision, SkillData::SkillKind::CriticalStrike, cooldown));
    cards.Skills.back().StatEffect = {StatEffect::e_StatType::CriticalStrikeChance, StatEffect::e_Cal::Add, 0.0f};
    cards.Skills.push_back(SkillRecord(Meteor, SkillData::SkillKind::MeteorBall, cooldown));
    cards.Skills.push_back(SkillRecord(BlackHole, SkillData::SkillKind::BlackHole, cooldown));
    cards.Skills.push_back(SkillRecord(BlockMoney, SkillData::SkillKind::BlockMoneyBall, cooldown));
    cards.Summons = {SummonRecord(SummonData::Kind::MeteorBall), SummonRecord(SummonData::Kind::BlackHole),
                     SummonRecord(SummonData::Kind::BlockMoneyBall)};
    cards.ManaPool = manaPool;
    cards.ManaRechargeRate = manaRate;
    return content;
}

// The running scene of `content` (which must outlive it), after its first frame.
class SkillScene {
public:
    static constexpr double c_Frame = 1.0 / 60.0;

    explicit SkillScene(const GameContent& content, std::uint64_t seed = 7) : runtime(HeadlessOptions(seed))
    {
        GameScene::Register(content);
        TestSupport::SeedFinishedTutorial(runtime);
        EXPECT_TRUE(runtime.LoadScene(GameScene::Name));
        runtime.Frame(c_Frame);
    }

    Engine::Runtime runtime;

    SkillManager& skills() { return Find<SkillManager>(runtime, "SkillManager"); }
    ManaManager& mana() { return Find<ManaManager>(runtime, "ManaManager"); }
    Skill& skill(int id) { return *skills().Skills.at(static_cast<std::size_t>(id)); }
    // The button as a card's equip leaves it: full size, at the card's level.
    Skill& Show(int id, int level)
    {
        skills().ShowSkill(id, level);
        return skill(id);
    }
    // A finger's press on the button (nothing when it is not interactable).
    void Press(int id) { skill(id).m_Button->NotifyClick(); }
    // Frames of c_Frame real seconds until `seconds` have passed.
    void Run(double seconds)
    {
        for (double t = 0.0; t < seconds - 1e-9; t += c_Frame)
            runtime.Frame(c_Frame);
    }
    // Real seconds (in frames) until `done` holds, up to `most`; -1 when it never does.
    template <class Done>
    double Until(Done done, double most)
    {
        for (double t = 0.0; t <= most; t += c_Frame) {
            if (done())
                return t;
            runtime.Frame(c_Frame);
        }
        return -1.0;
    }
    static float StatNow(StatEffect::e_StatType type) { return ModifierManager::PublishedStat(type)->CalculatedValue; }
};

} // namespace TestSupport
