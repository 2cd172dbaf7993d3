#pragma once
// The cards, the skills some of them carry and the balls those skills summon, as authored in
// content/cards.toml, with the card screen's prices and the mana pool's base values. Read
// once at start and shared read-only by the card manager, every card and slot view, the
// skill bar and the summoned balls.
#include "content/BallData.h"
#include "foundation/StatEffect.h"

#include <cstdint>
#include <string>
#include <vector>

class ContentReader;

// One card. While equipped it applies its effect at the value of its level; a card with a
// skill also shows and levels that skill's button.
struct CardData {
    enum class Rarity : std::int32_t { Uncommon = 0, Rare = 1, Epic = 2, Legendary = 3 };
    static constexpr int c_Levels = 5; // every card has five levels

    // Its Value is overwritten with the level's entry before every application (the card
    // view holds the copy it hands to the modifier manager).
    ::StatEffect StatEffect;
    int ID = 0; // index in CardsData::Cards; suffix of "CL" and "CE"
    std::string Name;
    std::string Description;
    std::string Image;              // the card's generated picture (a name of the card art)
    std::vector<float> EffectLevel; // entry k - 1 for level k; five entries
    int SkillID = -1;               // index in CardsData::Skills; -1 for a passive card
    Rarity rarity = Rarity::Uncommon;

    bool HasSkill() const { return SkillID >= 0; }
};

// One active skill: its button's icons and texts, and its values by card level.
struct SkillData {
    // Which description layout the card information panel uses.
    enum class SkillType : std::int32_t { Description_Primary_Duration_Cooldown = 0, Description_Cooldown = 1 };
    // What firing it does: which kind of skill button the skill bar builds for it.
    enum class SkillKind : std::int32_t { StatModifier, CriticalStrike, MeteorBall, BlackHole, BlockMoneyBall };

    ::StatEffect StatEffect; // the timed kinds' effect; its Value is overwritten at every firing
    int ID = 0;              // index in CardsData::Skills and SkillManager.Skills
    std::string Name;
    std::string SkillImage;         // the button's icon (a name of the skill art)
    std::string SkillCooldownImage; // the cooldown overlay's picture
    std::string SkillDescription;
    float ManaCost = 0; // shown, not spent
    std::vector<float> CooldownLevel;      // seconds, per level
    std::vector<float> DurationLevel;      // seconds of a timed skill, per level
    std::vector<float> PrimaryEffectLevel; // the timed skill's effect value, per level
    std::vector<float> SecondaryEffectLevel;
    SkillType descriptionFormat = SkillType::Description_Primary_Duration_Cooldown;
    SkillKind Kind = SkillKind::StatModifier;
};

// A ball that a summoning skill releases: its ball record (look, speed, damage, the circle
// it sweeps and the layers it meets) plus its lives and the radius of the blocks "around" it.
struct SummonData {
    enum class Kind : std::int32_t { MeteorBall = 0, BlackHole = 1, BlockMoneyBall = 2 };
    static constexpr int c_KindCount = 3;

    Kind kind = Kind::MeteorBall;
    ::BallData Ball;        // speed and damage straight from here: roster bonuses do not apply
    float Lives = 1;        // wall contacts (meteor, black hole) or block contacts (block-money ball)
    float AreaRadius = 1;   // m_CollRadius: the blocks this close to the ball are around it
};

// Everything cards.toml holds.
struct CardsData {
    std::vector<CardData> Cards;    // index = ID
    std::vector<SkillData> Skills;  // index = ID
    std::vector<SummonData> Summons; // index = SummonData::Kind, all three
    float CardCost = 50;            // gems per draw
    float EquipSlotCost = 100;      // the step of the slot price (50, 50 + step, ...)
    int EquipSlotCount = 6;         // slot objects on the card screen, slot 0 free
    std::vector<int> NewPlayerCardRollTable; // card indexes of a new player's first draws
    float ManaPool = 100;           // the mana pool's base capacity
    float ManaRechargeRate = 1;     // its base mana per second

    const SkillData* SkillOf(const CardData& card) const { return SkillOf(Skills, card); }
    // The skill among `skills` that `card` carries, or null for a passive card.
    static const SkillData* SkillOf(const std::vector<SkillData>& skills, const CardData& card)
    {
        return card.HasSkill() && static_cast<std::size_t>(card.SkillID) < skills.size()
                   ? &skills[static_cast<std::size_t>(card.SkillID)]
                   : nullptr;
    }
    const SummonData* Summon(SummonData::Kind kind) const
    {
        for (const SummonData& summon : Summons)
            if (summon.kind == kind)
                return &summon;
        return nullptr;
    }

    static CardsData Read(ContentReader& reader);
};
