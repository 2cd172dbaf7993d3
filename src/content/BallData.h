#pragma once
// One kind of ball as authored in content/balls.toml: its id, name and description, which
// kind of ball it is (plain, fire, frost ...) with the values of that kind, how it looks
// (sprite or tint, trail), the circle it sweeps and the layers it meets, its speed and
// damage with what each upgrade level adds, and its prices. Read once at start and shared
// read-only by the roster and by every ball of the kind.
#include "platform/Vector.h"
#include "platform/ui/ColorGradient.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class ContentReader;

struct BallData {
    enum class DamageType { Physical = 0, Elemental = 1 };
    // What the ball does besides flying and hitting: which class its template builds.
    enum class BallKind { Basic, Fire, Frost, Money, Splash, Static, Void, Shotgun };

    // The roster keeps one list of balls per kind, nine in all.
    static constexpr int c_MaxKinds = 9;

    int BallID = 0; // the kind's place in the file, counting from 0
    std::string BallName;
    std::string BallDescription; // shown on the info panels
    std::string BallSprite; // a generated picture ("ball", "glow" ...); empty: the default picture tinted with BallColor
    // The mark drawn into the ball's picture ("ring", "flame" ...: ProceduralArt::BallMarks),
    // so that the kind is told apart by its shape where its colour does not tell it.
    std::string BallMark = "plain";
    Engine::Color BallColor;
    Engine::ColorGradient BallTrailColor; // from the ball (time 0) to the end of its trail (time 1)
    float CollisionRadius = 0.38f;        // world units
    std::uint32_t CollisionMask = 0;      // bit n set: the ball meets layer n
    DamageType damageType = DamageType::Physical;
    BallKind ballKind = BallKind::Basic;
    // The kind's own values, read only for the kind that uses them.
    float SplashRadius = 1.0f;   // Splash: every block this close to the ball takes the hit
    float DamageInterval = 0.25f; // Void: seconds inside blocks between two hits
    int NumberOfPellets = 3;      // Shotgun: pellets fired at every block hit
    float PelletLives = 1.0f;     // Shotgun: block hits a pellet takes before it vanishes
    float PelletRadius = 0.18f;   // Shotgun: a pellet's collision radius, world units
    float BallCost = 0.0f;           // base price of summoning one ball of the kind
    float Speed = 0.0f;              // world units per second, at speed level 1
    float SpeedUpgradeValue = 0.0f;  // speed added per speed level above 1
    float SpeedUpgradeCost = 0.0f;   // base price of a speed upgrade
    float Damage = 0.0f;             // one hit, at damage level 1
    float DamageUpgradeValue = 0.0f; // damage added per damage level above 1
    float DamageUpgradeCost = 0.0f;  // base price of a damage upgrade

    // The names of the kinds as written in balls.toml, in the order of BallKind.
    static const std::vector<std::string_view>& KindNames();

    // Every [[ball]] of the file, checking that the ids count 0, 1, 2 ... in order.
    static std::vector<BallData> ReadAll(ContentReader& file);

    // The parts of a ball's look that other balls are written with too (the summoned balls
    // of cards.toml): its trail of 2 to 8 keys in ascending time, its collision layers (each
    // once) and its mark (one of ProceduralArt::BallMarks, "plain" when left out).
    static Engine::ColorGradient ReadTrail(ContentReader& reader);
    static std::uint32_t ReadMask(ContentReader& reader);
    static std::string ReadMark(ContentReader& reader);
};
