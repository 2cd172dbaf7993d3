#pragma once
// The game's generated pictures: a soft round ball with a highlight, a rounded block and a
// plain rounded panel (both sliceable), a glow, the interface icons (coin, gem, star,
// critical strike, info, level, inventory, tick), the other block shapes (rectangle,
// triangle, hexagon, drawn at the aspect of their blocks) and the icons of a block's state
// (flame, snowflake). Each is drawn per pixel from signed
// distances with anti-aliased edges, in one palette, and registered under its name at start
// (RegisterAll); the ball also at 64 and 32 pixels ("art/ball@64", "art/ball@32"), its
// smaller versions for balls drawn small. Pictures meant to be coloured by the game (ball, block, panel, glow) are
// white and grey, so a tint gives them their colour; icons carry their own colours.
#include "RgbaImage.h"
#include "Sprite.h"

#include <string_view>
#include <vector>

namespace Engine {

class TextureRegistry;

class ProceduralArt {
public:
    struct Sprites {
        Sprite ball, block, panel, glow;
        Sprite coin, gem, star, criticalStrike, info, level, inventory, tick;
        Sprite rectangle, triangle, hexagon, flame, snowflake;
    };

    // Registers every picture as "art/<name>" (again: same ids, new pixels), each painted
    // when its pixels are first read (TextureRegistry::AddPainted): a run that never draws
    // never paints them.
    static Sprites RegisterAll(TextureRegistry& registry);
    // The registered pictures, registered only when they are not there yet (a scene reload
    // reuses them).
    static Sprites Ensure(TextureRegistry& registry);

    static RgbaImage Ball(int size = 128);
    static RgbaImage Block(int size = 64);
    static RgbaImage Panel(int size = 64);
    static RgbaImage Glow(int size = 128);
    static RgbaImage Coin(int size = 128);
    static RgbaImage Gem(int size = 128);
    static RgbaImage Star(int size = 128);
    static RgbaImage CriticalStrike(int size = 128);
    static RgbaImage Info(int size = 128);
    static RgbaImage Level(int size = 128);
    static RgbaImage Inventory(int size = 128);
    static RgbaImage Tick(int size = 128);
    // Block shapes by their height in pixels: the rectangle is twice as wide as high, the
    // triangle (pointing up) 7 wide for 6 high, the hexagon (flat top) 1.16 wide for 1 high.
    static RgbaImage Rectangle(int height = 64);
    static RgbaImage Triangle(int height = 96);
    static RgbaImage Hexagon(int height = 96);
    static constexpr int RectangleWidth(int height) { return 2 * height; }
    static constexpr int TriangleWidth(int height) { return height * 7 / 6; }
    static constexpr int HexagonWidth(int height) { return height * 116 / 100; }
    static RgbaImage Flame(int size = 128);
    static RgbaImage Snowflake(int size = 128);

    // The ball with a mark of its kind drawn into it, in dark grey on the ball's light
    // shading, so that a kind's tint colours both and the mark still tells the kinds apart
    // where colours do not: "plain" (none), "ring", "flame", "snowflake", "coin", "burst",
    // "spark", "void" (a dark core), "triple" (three dots). An unknown mark paints "plain".
    static RgbaImage MarkedBall(std::string_view mark, int size = 128);
    static const std::vector<std::string_view>& BallMarks();
    // The marked ball registered as "art/ball_<mark>" with its smaller paintings, painted
    // the first time it is asked for.
    static Sprite EnsureMarkedBall(TextureRegistry& registry, std::string_view mark);

    // The mark of an enemy block: a dark spiked ball with two eyes; registered as
    // "art/enemy" the first time it is asked for.
    static RgbaImage EnemyMark(int size = 128);
    static Sprite EnsureEnemyMark(TextureRegistry& registry);

    // The slicing border of the block and panel pictures at their default size, in pixels.
    static constexpr float BlockBorder = 20.0f;
    static constexpr float PanelBorder = 24.0f;

    // The icons of the interface's screens and their bottom bar: the ball stack, the cards,
    // the upgrade chip, the shop bag, the trophy, the player, the lock of a locked button
    // and the close cross of a screen (ProceduralArtIcons.cpp).
    struct ScreenIcons {
        Sprite balls, cards, upgrades, shop, trophy, player, lock, close;
    };
    static ScreenIcons EnsureScreenIcons(TextureRegistry& registry);
    static RgbaImage BallsIcon(int size = 128);
    static RgbaImage CardsIcon(int size = 128);
    static RgbaImage UpgradesIcon(int size = 128);
    static RgbaImage ShopIcon(int size = 128);
    static RgbaImage TrophyIcon(int size = 128);
    static RgbaImage PlayerIcon(int size = 128);
    static RgbaImage LockIcon(int size = 128);
    static RgbaImage CloseIcon(int size = 128);

    // The pictures of the upgrade modules, one per kind of bonus: a coloured chip with a
    // white sign (ProceduralArtModules.cpp). ModuleIcon paints an unknown name as a plain
    // chip; EnsureModuleIcon registers "art/module_<name>" the first time it is asked for.
    static const std::vector<std::string_view>& ModuleIconNames();
    static RgbaImage ModuleIcon(std::string_view name, int size = 128);
    static Sprite EnsureModuleIcon(TextureRegistry& registry, std::string_view name);

    // The card screen's pictures (ProceduralArtCards.cpp). A card's picture is an emblem of
    // its effect on a dark ground, one per name of CardArtNames; a skill's icon is a round
    // button face with its sign, one per name of SkillIconNames (an unknown name paints a
    // plain ground). A rarity frame, 0 Uncommon to 3 Legendary, is drawn over a card's
    // picture and tells the rarities apart by shape and ornament as well as by colour: a
    // plain border, a notch in every corner, a double border, a double border with a crown
    // and studded corners. Each Ensure registers "art/card_<name>", "art/rarity_<n>" or
    // "art/skill_<name>" the first time it is asked for; a rarity out of range is clamped.
    static const std::vector<std::string_view>& CardArtNames();
    static const std::vector<std::string_view>& SkillIconNames();
    static RgbaImage CardPicture(std::string_view name, int size = 128);
    static RgbaImage RarityFrame(int rarity, int size = 128);
    static RgbaImage SkillIcon(std::string_view name, int size = 128);
    static Sprite EnsureCardPicture(TextureRegistry& registry, std::string_view name);
    static Sprite EnsureRarityFrame(TextureRegistry& registry, int rarity);
    static Sprite EnsureSkillIcon(TextureRegistry& registry, std::string_view name);

    // The pictures of the perks, one per kind of bonus: a round medal with a gold rim and a
    // white sign (ProceduralArtPerks.cpp). PerkIcon paints an unknown name as a plain medal;
    // EnsurePerkIcon registers "art/perk_<name>" the first time it is asked for.
    static const std::vector<std::string_view>& PerkIconNames();
    static RgbaImage PerkIcon(std::string_view name, int size = 128);
    static Sprite EnsurePerkIcon(TextureRegistry& registry, std::string_view name);

    // The pictures of the summoned balls (ProceduralArtSummons.cpp): "meteor" (a burning
    // rock), "black_hole" (a dark core with a bright rim), "swirl" (the spiral arms drawn
    // turning around it) and "coin_face" (a coin's milled rim, laid over a gold ball); an
    // unknown name paints the coin face. EnsureSummonPicture registers "art/summon_<name>"
    // the first time it is asked for.
    static RgbaImage SummonPicture(std::string_view name, int size = 128);
    static Sprite EnsureSummonPicture(TextureRegistry& registry, std::string_view name);

    // The pointer of the tutorial's hints: a gold arrow pointing down, its tip at the middle
    // of the bottom edge (ProceduralArtHints.cpp); registered as "art/hint_arrow" the first
    // time it is asked for.
    static RgbaImage HintArrow(int size = 128);
    static Sprite EnsureHintArrow(TextureRegistry& registry);

    // The shop's pictures (ProceduralArtRewards.cpp): the "claimed" stamp of the daily
    // reward, a green double ring with a bold tick, tilted as if pressed by hand; registered
    // as "art/claimed_stamp" the first time it is asked for.
    static RgbaImage ClaimedStamp(int size = 128);
    static Sprite EnsureClaimedStamp(TextureRegistry& registry);

    // The picture of the coin booster (ProceduralArtBoosters.cpp): a gold coin with a white
    // bolt, rushing to the right past three speed streaks; EnsureCoinBoosterIcon registers
    // "art/booster_coin" the first time it is asked for.
    static RgbaImage CoinBoosterIcon(int size = 128);
    static Sprite EnsureCoinBoosterIcon(TextureRegistry& registry);

    // The drone events' pictures (ProceduralArtDrones.cpp): "craft" (the flying saucer that
    // carries a cargo), "transmute" (the glyph of a transmute charge: a violet medal with two
    // arrows round a coin) and "ring" (the transmute wave's rim); an unknown name paints the
    // craft. EnsureDronePicture registers "art/drone_<name>" the first time it is asked for.
    static const std::vector<std::string_view>& DroneArtNames();
    static RgbaImage DronePicture(std::string_view name, int size = 128);
    static Sprite EnsureDronePicture(TextureRegistry& registry, std::string_view name);
    // The gem packs of the store (ProceduralArtStore.cpp): a pile of gems on a soft glow,
    // more and larger gems for a larger pack (`pile` 0 is the smallest); EnsureGemPile
    // registers "art/gem_pile_<pile>" the first time it is asked for.
    static RgbaImage GemPile(int pile, int size = 160);
    static Sprite EnsureGemPile(TextureRegistry& registry, int pile);

private:
    static Sprites Build(TextureRegistry& registry, bool repaint);
};

} // namespace Engine
