#pragma once
// What a ball reads of its kind's stats, held by address: the roster hands every ball it
// spawns the speed and damage stats of the ball's kind and the two critical-strike stats.
// The ball reads the calculated speed and damage when it starts and whenever the roster
// tells it they changed (UpdateStats), and the critical strikes at every hit. A ball that no
// roster spawned has none of them: it keeps the speed and damage it was given and never
// strikes critically.
struct Stat;

namespace Vantor::Gameplay::Balls {

struct BallStats {
    const Stat* Speed = nullptr;
    // The kind's damage with the bonuses to all damage: what a shotgun's pellets share out.
    const Stat* Damage = nullptr;
    // The kind's physical or elemental damage, as it deals: what the ball hits for.
    const Stat* TypedDamage = nullptr;
    const Stat* CriticalStrikeChance = nullptr;
    const Stat* CriticalStrikeDamage = nullptr;
};

} // namespace Vantor::Gameplay::Balls
