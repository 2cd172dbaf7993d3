#include "RosterData.h"

#include "content/ContentReader.h"

RosterData RosterData::Read(ContentReader& reader)
{
    RosterData roster;
    roster.CriticalStrikeChance = reader.Required<float>("critical_strike_chance", Range::Between(0, 1));
    roster.CriticalStrikeDamage = reader.Required<float>("critical_strike_damage", Range::AtLeast(1));
    roster.MaxBalls = reader.Required<float>("max_balls", Range::Between(1, 10000));
    return roster;
}
