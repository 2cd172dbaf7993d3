#pragma once
// The templates of the balls that the summoning skills release: a root with the summoned
// ball of the record's kind (MeteorBall, BlackHoleBall or BlockMoneyBall, with its lives and
// area radius), its trail, glow and graphic, and the effects it leaves (explosion, smoke,
// splash, coin burst) with their sounds. Stateless: the templates point at the records,
// which must outlive them.
#include "content/CardsData.h"
#include "platform/Scene.h"

class IAudioManager;

class SummonTemplates {
public:
    SummonTemplates() = delete;
    // The clone's root carries a component derived from Ball: the skill that clones it
    // calls InitializeBall and UpdateStats on it.
    static Engine::Template For(const SummonData& data, IAudioManager* audio);
};
