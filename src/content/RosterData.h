#pragma once
// The ball roster's own authored values (content/roster.toml): the base values of the
// stats that every ball shares, critical strikes and the ball cap. Read once at start; the
// scene hands them to the roster, whose stats start from them.
class ContentReader;

struct RosterData {
    float CriticalStrikeChance = 0.0f; // a hit's chance to be critical, 0..1
    float CriticalStrikeDamage = 1.0f; // a critical hit's damage as a multiple of a normal one
    float MaxBalls = 1.0f;             // the most balls in play at once

    static RosterData Read(ContentReader& reader);
};
