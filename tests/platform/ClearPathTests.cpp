// A ball's steps cast through its clear path against the same steps cast plainly: a few
// hundred balls fly through a random field, reflecting as the game's balls do, while
// blocks are placed across their paths, moved into them (once or every frame), switched to
// a layer they hit, grown, deactivated and brought back, and the balls turn, shrink, change
// mask or jump.
// Every step must give exactly the plain cast's answer, and most must end on the path.
#include "EngineFixture.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PolygonCollider2D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

using namespace Engine;

namespace {

constexpr float Width = 18.0f;
constexpr float Height = 32.0f;
constexpr std::uint32_t Blocks = 1u << 3;
constexpr std::uint32_t Obstacles = 1u << 7;

struct Flyer {
    Vector2 position;
    Vector2 heading;
    float speed = 6.0f;
    float radius = 0.38f;
    std::uint32_t mask = Blocks | Obstacles;
    ClearPath path;
};

bool Same(const RaycastHit2D& a, const RaycastHit2D& b)
{
    return a.hit == b.hit && a.collider == b.collider && a.distance == b.distance && a.point.x == b.point.x &&
           a.point.y == b.point.y && a.normal.x == b.normal.x && a.normal.y == b.normal.y;
}

Vector2 Heading(Rng& rng)
{
    const float a = rng.Range(0.0f, 2.0f * Mathf::PI);
    return Vector2{std::cos(a), std::sin(a)}.Normalized();
}

GameObject& AddBlock(Scene& scene, const std::string& name, Vector2 at, float turn, int layer)
{
    GameObject& o = scene.CreateObject(name);
    o.SetLayer(layer);
    o.transform().SetPosition(at);
    o.transform().SetRotationZ(turn);
    o.AddComponent<BoxCollider2D>().SetSize({0.9f, 0.45f});
    return o;
}

// Walls, a few round and six-sided obstacles, and blocks spread over the upper half.
std::vector<GameObject*> BuildField(Scene& scene, Rng& rng)
{
    GameObject& walls = scene.CreateObject("walls");
    walls.SetLayer(7);
    walls.AddComponent<EdgeCollider2D>().SetPoints({{0, 0}, {Width, 0}, {Width, Height}, {0, Height}, {0, 0}});
    for (int k = 0; k < 4; ++k) {
        GameObject& disc = scene.CreateObject("disc" + std::to_string(k));
        disc.SetLayer(7);
        disc.transform().SetPosition({3.0f + 4.0f * static_cast<float>(k), 5.0f, 0.0f});
        disc.AddComponent<CircleCollider2D>().SetRadius(0.5f);
        GameObject& hexagon = scene.CreateObject("hexagon" + std::to_string(k));
        hexagon.SetLayer(7);
        hexagon.transform().SetPosition({5.0f + 4.0f * static_cast<float>(k), 10.0f, 0.0f});
        std::vector<Vector2> points;
        for (int c = 0; c < 6; ++c)
            points.push_back({0.6f * std::cos(static_cast<float>(c) * Mathf::PI / 3.0f),
                              0.6f * std::sin(static_cast<float>(c) * Mathf::PI / 3.0f)});
        hexagon.AddComponent<PolygonCollider2D>().SetPoints(points);
    }
    std::vector<GameObject*> blocks;
    for (int i = 0; i < 160; ++i)
        blocks.push_back(&AddBlock(scene, "block" + std::to_string(i),
                                   {rng.Range(1.0f, Width - 1.0f), rng.Range(15.0f, Height - 1.0f)},
                                   rng.Range(0, 3) == 0 ? rng.Range(0.0f, 180.0f) : 0.0f, 3));
    return blocks;
}

// A point `ahead` along the flyer's heading from where it is now.
Vector2 Ahead(const Flyer& f, float ahead) { return f.position + f.heading * ahead; }

TEST(ClearPath, StepsGiveThePlainCastsAnswerAsTheFieldAndTheBallsChange)
{
    TestSupport::EngineFixture fx;
    Rng rng(2024);
    std::vector<GameObject*> blocks = BuildField(fx.scene(), rng);
    PhysicsWorld& world = fx.runtime.physics();
    fx.Frames(1);

    std::vector<Flyer> flyers;
    while (flyers.size() < 300) {
        Flyer f;
        f.position = {rng.Range(1.0f, Width - 1.0f), rng.Range(1.0f, Height - 1.0f)};
        if (world.CircleCast(f.position, f.radius * 1.1f, {}, 0.0f, f.mask))
            continue;
        f.heading = Heading(rng);
        f.speed = rng.Range(4.0f, 9.0f);
        flyers.push_back(f);
    }

    const float dt = 1.0f / 60.0f;
    int steps = 0, hits = 0, onPath = 0, staying = 0, mismatches = 0;
    for (int frame = 0; frame < 600; ++frame) {
        // What changes in the field between frames, every eighth frame (paths are laid in
        // a field that has been still for a few) and, for a stretch, a block moving every
        // frame; the casts see it from the next frame.
        const Flyer& target = flyers[static_cast<std::size_t>(rng.Range(0, static_cast<int>(flyers.size())))];
        if (frame >= 300 && frame < 340)
            blocks[0]->transform().SetPosition(Ahead(target, 1.0f));
        switch (frame % 8 == 0 ? frame / 8 % 4 : -1) {
        case 0: // a new block right across a ball's path
            blocks.push_back(&AddBlock(fx.scene(), "placed" + std::to_string(frame), Ahead(target, rng.Range(0.6f, 2.0f)),
                                       rng.Range(0.0f, 90.0f), 3));
            break;
        case 1: // a block moved into a path
            blocks[static_cast<std::size_t>(rng.Range(0, static_cast<int>(blocks.size())))]->transform().SetPosition(
                Ahead(target, rng.Range(0.6f, 2.0f)));
            break;
        case 2: { // a block of another layer put into a path, then turned into one the balls hit
            GameObject& ghost = AddBlock(fx.scene(), "ghost" + std::to_string(frame), Ahead(target, rng.Range(0.6f, 2.0f)), 0.0f, 0);
            fx.Frames(1);
            ghost.SetLayer(3);
            blocks.push_back(&ghost);
            break;
        }
        case 3: { // a block grown, or one deactivated and another brought back
            GameObject& b = *blocks[static_cast<std::size_t>(rng.Range(0, static_cast<int>(blocks.size())))];
            if (rng.Range(0, 2) == 0) {
                b.GetComponent<BoxCollider2D>()->SetSize({rng.Range(0.9f, 3.0f), rng.Range(0.45f, 1.5f)});
            } else {
                b.SetActive(!b.activeSelf());
            }
            break;
        }
        default:
            break;
        }
        fx.Frames(1);

        for (Flyer& f : flyers) {
            // The ball's side changes now and then: a turn, a smaller circle, another mask, a jump.
            switch (rng.Range(0, 400)) {
            case 0: f.heading = Heading(rng); break;
            case 1: f.radius = f.radius > 0.3f ? 0.2f : 0.38f; break;
            case 2: f.mask = f.mask == Blocks ? (Blocks | Obstacles) : Blocks; break;
            case 3: f.position = {rng.Range(1.0f, Width - 1.0f), rng.Range(1.0f, Height - 1.0f)}; break;
            default: break;
            }
            const Vector2 p0 = f.position;
            const float d = f.speed * dt;
            const RaycastHit2D plain = world.CircleCast(p0, f.radius, f.heading, d, f.mask);
            // The quick check a ball makes first, which skips the cast: a step it lets
            // through must touch nothing, and the cast would have left the path as it was.
            const bool stays = world.StaysOnPath(p0, f.radius, f.heading, d, f.mask, f.path);
            const ClearPath before = f.path;
            const RaycastHit2D stepped = world.CircleCast(p0, f.radius, f.heading, d, f.mask, f.path);
            ++steps;
            if (stays) {
                ++staying;
                if ((plain || std::memcmp(&before, &f.path, sizeof before) != 0) && ++mismatches <= 5)
                    ADD_FAILURE() << "frame " << frame << ": from (" << p0.x << ", " << p0.y
                                  << ") the quick check let a step through that "
                                  << (plain ? "hits " + plain.gameObject->name() : std::string("changes its path"));
            }
            const float along = (p0 - f.path.start).x * f.heading.x + (p0 - f.path.start).y * f.heading.y;
            onPath += (along + d <= f.path.length) ? 1 : 0;
            if (!Same(plain, stepped) && ++mismatches <= 5)
                ADD_FAILURE() << "frame " << frame << ": from (" << p0.x << ", " << p0.y << ") the plain cast found "
                              << (plain ? plain.gameObject->name() : "nothing") << " at " << plain.distance
                              << ", the step on its path " << (stepped ? stepped.gameObject->name() : "nothing");
            f.position = p0 + f.heading * d;
            if (plain) {
                ++hits;
                f.heading = Vector2::Reflect(f.heading, plain.normal).Normalized();
                f.position = plain.point + plain.normal * (f.radius * 1.05f);
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
    EXPECT_GT(hits, 3000);        // the balls kept bouncing
    EXPECT_GT(onPath, steps / 2); // and most steps ended on their paths
    EXPECT_GT(staying, steps / 4); // many of them at the quick check, before any cast
}

} // namespace
