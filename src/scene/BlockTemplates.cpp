/*
 * Builds blocks and the bursts they leave as templates: closures that, when run, create a fresh
 * object tree in the scene and under the parent they are given. A block's closure holds only a
 * pointer to its record and derives the picture, collider, icon places and text box from that
 * record's Size and ID. The Block component on the root then receives pointers to the parts it
 * works with, and two burst templates for later. Bursts draw their seeds from one counter in the
 * runtime's services, so they scatter differently from each other.
 */
#include "scene/BlockTemplates.h"

#include "content/BlockData.h"
#include "foundation/IPoolableObject.h"
#include "foundation/PhysicsLayer.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/ui/ParticleBurst.h"
#include "platform/ui/ProceduralArt.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/TextureRegistry.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/WorldText.h"
#include "playfield/Block.h"
#include "playfield/SelfDestructTimer.h"

#include <algorithm>
#include <cstdint>

using namespace Engine;

namespace {
// The shape IDs with an outline of their own; any other ID takes the default branch, a box, in
// both FaceOf and AddCollider. The two switches have to agree, or text and icons would sit off the
// outline that balls hit.
constexpr int c_Triangle = 2;
constexpr int c_Hexagon = 3;
constexpr Color c_Ice{0.5f, 0.84f, 1.0f, 0.74f};
constexpr Color c_TextShadow{0.05f, 0.04f, 0.12f, 0.55f};

// Where on a block of a shape its text and icons sit, and how big the icons are: the
// middle of what the outline holds (a triangle's is low and narrow).
struct Face {
    Vector2 centre;
    float icon = 0.0f;  // the coin and star
    Vector2 flame;      // the flame, on the upper right (on a triangle, on its tip)
    Vector2 snowflake;  // the snowflake, on the lower left
};

// Offsets run from the block's centre, in the units of Size. A box of 2 x 1 gives half = (1, 0.5)
// and small = 1: an icon of 0.7, the flame at (0.92, 0.44) and the snowflake at (-0.92, -0.42).
Face FaceOf(const BlockData& shape)
{
    const Vector2 half = shape.Size * 0.5f;
    const float small = std::min(shape.Size.x, shape.Size.y);
    switch (shape.ID) {
    case c_Triangle:
        // At 0.12 of the height below the middle the triangle is still 0.62 of its base wide,
        // against 0.5 at the middle, so the text has more room there.
        return {{0.0f, -0.12f * shape.Size.y}, 0.52f * small, {0.0f, half.y - 0.02f}, {-0.45f * half.x, -0.62f * half.y}};
    case c_Hexagon:
        return {{}, 0.66f * small, {0.55f * half.x, 0.8f * half.y}, {-0.55f * half.x, -0.8f * half.y}};
    default:
        return {{}, 0.7f * small, {half.x - 0.08f, half.y - 0.06f}, {-(half.x - 0.08f), -(half.y - 0.08f)}};
    }
}

// The shape's own picture: the first it names, else the square block.
Sprite PictureOf(const BlockData& shape, const ProceduralArt::Sprites& art)
{
    const TextureRegistry& textures = TextureRegistry::Shared();
    // Only the first name is tried. An ID of 0 means that the registry has no such texture, and
    // the shape falls back to the square block picture.
    if (!shape.Images.empty())
        if (const TextureId id = textures.Find("art/" + shape.Images.front()); id != 0)
            return textures.MakeSprite(id);
    return art.block;
}

SpriteRenderer& Picture(GameObject& object, const Sprite& sprite, Vector2 size, Color color, int order)
{
    auto& renderer = object.AddComponent<SpriteRenderer>();
    renderer.SetSprite(sprite);
    renderer.SetSize(size);
    renderer.SetColor(color);
    renderer.SetSortingOrder(order);
    return renderer;
}

// A child picture, hidden until the block shows it.
GameObject& Icon(Scene& scene, Transform& parent, const char* name, const Sprite& sprite, Vector2 at, float size, int order)
{
    GameObject& icon = scene.CreateObject(name, &parent);
    icon.transform().SetLocalPosition(at);
    Picture(icon, sprite, {size, size}, Color::White(), order);
    icon.SetActive(false);
    return icon;
}

// The outline is centred on the object and its corners run counter-clockwise. A hexagon of 1 x 1
// has its side tips at (0.5, 0) and (-0.5, 0) and flat edges from x = -0.25 to 0.25 at the top and
// bottom.
void AddCollider(GameObject& root, const BlockData& shape)
{
    const Vector2 h = shape.Size * 0.5f;
    switch (shape.ID) {
    case c_Triangle: root.AddComponent<PolygonCollider2D>().SetPoints({{-h.x, -h.y}, {h.x, -h.y}, {0.0f, h.y}}); break;
    case c_Hexagon:
        root.AddComponent<PolygonCollider2D>().SetPoints(
            {{h.x, 0.0f}, {0.5f * h.x, h.y}, {-0.5f * h.x, h.y}, {-h.x, 0.0f}, {-0.5f * h.x, -h.y}, {0.5f * h.x, -h.y}});
        break;
    default: root.AddComponent<BoxCollider2D>().SetSize(shape.Size); break;
    }
}

// The last seed handed to an effect in this run; a run starts from the same one.
struct EffectSeeds {
    std::uint64_t last = 0x5eed;
};

// Every clone of an effect scatters its own way.
std::uint64_t NextSeed(Runtime& runtime)
{
    // The stored counter goes up by one and only the returned value is multiplied. The factor is
    // odd, so modulo 2^64 different counts give different seeds, and neighbouring counts land far
    // apart.
    return ++runtime.services().Get<EffectSeeds>().last * 0x9E3779B97F4A7C15ull;
}

// `speed` and `size` each carry a pair of numbers for their setter, not a direction or an extent.
// The seed is drawn while the template runs, so two objects built from one template differ.
ParticleBurst& Burst(GameObject& object, const Sprite& sprite, int count, float lifetime, Vector2 speed, Vector2 size,
                     float gravity)
{
    auto& burst = object.AddComponent<ParticleBurst>();
    burst.SetSprite(sprite);
    burst.SetCount(count);
    burst.SetLifetime(lifetime);
    burst.SetSpeed(speed.x, speed.y);
    burst.SetSize(size.x, size.y);
    burst.SetGravity(gravity);
    burst.SetSortingOrder(BlockTemplates::c_EffectOrder);
    burst.SetSeed(NextSeed(object.scene().runtime()));
    return burst;
}

// A burst left on its own where a block stood, gone once its particles have fallen.
Template LeftBehind(const char* name, Sprite ProceduralArt::Sprites::*sprite)
{
    // The sprite is captured as a pointer to member, so the art is looked up when the template
    // runs rather than when it is made. `name` is kept as a bare pointer and needs a string that
    // lives on, such as a literal.
    return [name, sprite](Scene& scene, Transform* parent) -> GameObject& {
        const ProceduralArt::Sprites art = ProceduralArt::Ensure(TextureRegistry::Shared());
        GameObject& root = scene.CreateObject(name, parent);
        Burst(root, art.*sprite, 7, 0.9f, {2.0f, 4.5f}, {0.32f, 0.16f}, -7.0f);
        auto& timer = root.AddComponent<SelfDestructTimer>();
        timer.NullParentActivator = true;
        // Longer than the particles' lifetime of 0.9 above; a longer lifetime needs a longer
        // countdown, or the object goes while particles still show.
        timer.countdown = 1.0f;
        return root;
    };
}
} // namespace

Template BlockTemplates::Block(const BlockData& shape)
{
    // The record is not copied into the closure, and the block keeps the same pointer, so the
    // record must outlive both the template and the blocks built from it.
    const BlockData* data = &shape;
    return [data](Scene& scene, Transform* parent) -> GameObject& {
        const ProceduralArt::Sprites art = ProceduralArt::Ensure(TextureRegistry::Shared());
        const Sprite picture = PictureOf(*data, art);
        const Face face = FaceOf(*data);
        GameObject& root = scene.CreateObject(data->Name + "Block", parent);
        root.SetLayer(LayerNumber(PhysicsLayer::Blocks));
        // The collider sits on the root, beside the Block component, so that animating the child
        // picture does not change the outline.
        AddCollider(root, *data);
        auto& block = root.AddComponent<Vantor::Gameplay::Balls::Block>();
        block.m_BlockData = data;

        // The picture carries the spawn and hit animations, and so everything on it.
        GameObject& image = scene.CreateObject("Image", &root.transform());
        // Adding the ID keeps each shape in a layer of its own: a triangle draws at -28 and its
        // overlay at -23. IDs must stay below 5, since -30 + 5 is already the overlay layer of ID
        // 0.
        block.m_SpriteRenderer = &Picture(image, picture, data->Size, Color::White(), c_PictureOrder + data->ID);
        Transform& on = image.transform();
        GameObject& frozen = scene.CreateObject("FrozenOverlay", &on);
        Picture(frozen, picture, data->Size, c_Ice, c_OverlayOrder + data->ID);
        // Icon() returns it hidden; it is switched on here so that the overlay's own switch,
        // turned off next, governs both.
        Icon(scene, frozen.transform(), "Snowflake", art.snowflake, face.snowflake, 0.24f, c_SnowflakeOrder).SetActive(true);
        frozen.SetActive(false);
        block.m_FrozenOverlay = &frozen;
        block.m_FireIcon = &Icon(scene, on, "FireIcon", art.flame, face.flame, 0.3f, c_FlameOrder);
        block.m_MoneyIcon = &Icon(scene, on, "MoneyIcon", art.coin, face.centre, face.icon, c_CoinOrder);
        block.m_GoldIcon = &Icon(scene, on, "GoldIcon", art.star, face.centre, face.icon, c_StarOrder);
        // Shares the flame's place and drawing order, as the star shares the coin's place.
        block.m_EnemyIcon = &Icon(scene, on, "EnemyIcon", ProceduralArt::EnsureEnemyMark(TextureRegistry::Shared()),
                                  face.flame, 0.3f, c_FlameOrder);

        GameObject& text = scene.CreateObject("LifeText", &root.transform());
        text.transform().SetLocalPosition(face.centre);
        auto& label = text.AddComponent<TextLabel>();
        // The text box is measured in text units, so world sizes are divided by c_TextUnit: a
        // block 1 wide gives a box 25 wide.
        UIRect::Of(text).SetSize({data->Size.x / c_TextUnit, data->Size.y / c_TextUnit});
        label.SetAlignment(HorizontalAlignment::Center, VerticalAlignment::Middle);
        label.SetFontSize(0.0f); // grown by the spawn animation
        auto& drawn = text.AddComponent<WorldText>();
        drawn.SetTextUnit(c_TextUnit);
        drawn.SetShadow(c_TextShadow, {0.5f, -0.6f});
        drawn.SetSortingOrder(c_TextOrder);
        block.m_LifeValueText = &label;

        block.m_ExplosionCoins = CoinsBurst();
        block.m_ExplosionStars = StarsBurst();
        return root;
    };
}

Template BlockTemplates::Explosion()
{
    return [](Scene& scene, Transform* parent) -> GameObject& {
        const ProceduralArt::Sprites art = ProceduralArt::Ensure(TextureRegistry::Shared());
        GameObject& root = scene.CreateObject("BlockExplosion", parent);
        // Labels the object for its pool. It has no SelfDestructTimer, unlike the bursts from
        // LeftBehind, because it is reused rather than removed.
        root.AddComponent<IPoolableObject>().objectType = IPoolableObject::ObjectType::ParticleSystem;
        // Chips of the block, in its colour, flying apart and falling.
        Burst(root, art.block, 10, 0.55f, {1.5f, 4.5f}, {0.22f, 0.05f}, -6.0f);
        return root;
    };
}

Template BlockTemplates::CoinsBurst() { return LeftBehind("CoinsBurst", &ProceduralArt::Sprites::coin); }

Template BlockTemplates::StarsBurst() { return LeftBehind("StarsBurst", &ProceduralArt::Sprites::star); }
