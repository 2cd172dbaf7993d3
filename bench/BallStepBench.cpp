// What one ball's frame step costs: move along the heading by speed x dt, one circle cast
// (radius 0.38, blocks and walls) over the distance moved, and on a hit a reflection of
// the heading with the centre put 1.05 radii off the contact point. Three partners step
// the same balls through the same field:
//   Broadphase     the engine's physics world, its grid and sweeps (a full transform
//                  comparison each frame included, as a running game pays it);
//   EveryCollider  the same world and sweeps, every collider tried for every cast;
//   Box2D          Box2D's b2DynamicTree for the candidates and b2ShapeCast for each.
// Two layouts of about 500 blocks (0.9 x 0.45): "sparse", 475 spread over the whole field
// with random turns, and "dense", 496 packed in a grid with 0.05 gaps over the upper half,
// the balls flying below. 500 of the game's blocks do not fit one 9 x 16 play field, so
// the bench field has four times its area (18 x 32, walls round it) at the game's ball
// and block sizes; a few circle and hexagon obstacles stand in the lower half.
//   Component      the game's own Ball components in a running scene (blocks carrying the
//                  game's Block), a whole engine frame per iteration: the cost of the
//                  component layer on top of the Broadphase figure.
// The "per_step" counter reads as seconds per ball-step.
#include "foundation/PhysicsLayer.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PolygonCollider2D.h"
#include "playfield/Ball.h"
#include "playfield/Block.h"

#include <benchmark/benchmark.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_distance.h>
#include <box2d/b2_dynamic_tree.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_polygon_shape.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using namespace Engine;

constexpr float Width = 18.0f;
constexpr float Height = 32.0f;
constexpr float BallRadius = 0.38f;
constexpr float FrameDelta = 1.0f / 60.0f;
constexpr std::uint32_t Mask = LayerMask(PhysicsLayer::Blocks, PhysicsLayer::Obstacles);

struct Shape {
    enum Kind { Box, Disc, Hexagon, Walls } kind = Box;
    Vector2 position;
    float rotation = 0.0f;
    Vector2 size{0.9f, 0.45f};
    float radius = 0.5f;
};

struct Ball {
    Vector2 position;
    Vector2 heading;
    float speed = 0.0f;
};

std::vector<Vector2> HexagonPoints(float r)
{
    std::vector<Vector2> p;
    for (int k = 0; k < 6; ++k)
        p.push_back({r * std::cos(static_cast<float>(k) * Mathf::PI / 3.0f), r * std::sin(static_cast<float>(k) * Mathf::PI / 3.0f)});
    return p;
}

std::vector<Vector2> WallPoints() { return {{0, 0}, {Width, 0}, {Width, Height}, {0, Height}, {0, 0}}; }

std::vector<Shape> Layout(bool dense)
{
    std::vector<Shape> shapes;
    shapes.push_back({Shape::Walls, {}, 0, {}, 0});
    for (int k = 0; k < 4; ++k) {
        shapes.push_back({Shape::Disc, {3.0f + 4.0f * static_cast<float>(k), 5.0f}, 0, {}, 0.5f});
        shapes.push_back({Shape::Hexagon, {5.0f + 4.0f * static_cast<float>(k), 10.0f}, 15.0f * static_cast<float>(k), {}, 0.6f});
    }
    Rng rng(dense ? 11 : 12);
    if (dense) {
        const float x0 = (Width - 16 * 0.95f) / 2.0f + 0.475f;
        for (int row = 0; row < 31; ++row)
            for (int col = 0; col < 16; ++col)
                shapes.push_back({Shape::Box, {x0 + static_cast<float>(col) * 0.95f, 15.0f + static_cast<float>(row) * 0.5f}, 0.0f});
    } else {
        // A jittered grid over the whole field, leaving room round the obstacles.
        const std::size_t obstacles = shapes.size();
        const float cw = (Width - 2.0f) / 16.0f, ch = (Height - 3.0f) / 31.0f;
        for (int row = 0; row < 31; ++row)
            for (int col = 0; col < 16; ++col) {
                const Vector2 p{1.0f + cw * (static_cast<float>(col) + 0.5f) + rng.Range(-0.1f, 0.1f), 1.5f + ch * (static_cast<float>(row) + 0.5f) + rng.Range(-0.1f, 0.1f)};
                bool clear = true;
                for (std::size_t k = 1; k < obstacles; ++k)
                    clear = clear && Vector2::Distance(p, shapes[k].position) > 1.3f;
                if (clear)
                    shapes.push_back({Shape::Box, p, rng.Range(-30.0f, 30.0f)});
            }
    }
    return shapes;
}

// The engine's side: a runtime whose scene holds the layout's colliders.
class EngineField {
public:
    explicit EngineField(const std::vector<Shape>& shapes) : m_Runtime(Options())
    {
        SceneRegistry::Register("BallStepBench", [&shapes](Scene& scene) {
            for (const Shape& s : shapes) {
                GameObject& o = scene.CreateObject("shape");
                o.transform().SetPosition(s.position);
                o.transform().SetRotationZ(s.rotation);
                switch (s.kind) {
                case Shape::Box:
                    o.SetLayer(LayerNumber(PhysicsLayer::Blocks));
                    o.AddComponent<BoxCollider2D>().SetSize(s.size);
                    break;
                case Shape::Disc:
                    o.SetLayer(LayerNumber(PhysicsLayer::Obstacles));
                    o.AddComponent<CircleCollider2D>().SetRadius(s.radius);
                    break;
                case Shape::Hexagon:
                    o.SetLayer(LayerNumber(PhysicsLayer::Obstacles));
                    o.AddComponent<PolygonCollider2D>().SetPoints(HexagonPoints(s.radius));
                    break;
                case Shape::Walls:
                    o.SetLayer(LayerNumber(PhysicsLayer::Obstacles));
                    o.AddComponent<EdgeCollider2D>().SetPoints(WallPoints());
                    break;
                }
            }
        });
        m_Runtime.LoadScene("BallStepBench");
        m_Runtime.physics().SyncTransforms();
    }
    PhysicsWorld& world() { return m_Runtime.physics(); }

private:
    static RuntimeOptions Options()
    {
        RuntimeOptions o;
        o.echoInfo = false;
        return o;
    }
    Runtime m_Runtime;
};

// Balls at free places in the lower half (dense) or anywhere (sparse), random headings.
std::vector<Ball> Balls(EngineField& field, int count, bool dense)
{
    Rng rng(99);
    std::vector<Ball> balls;
    while (static_cast<int>(balls.size()) < count) {
        const Vector2 p{rng.Range(1.0f, Width - 1.0f), rng.Range(1.0f, dense ? 14.0f : Height - 1.0f)};
        if (field.world().CircleCast(p, BallRadius * 1.1f, {}, 0.0f, Mask))
            continue;
        const float a = rng.Range(0.0f, 2.0f * Mathf::PI);
        balls.push_back({p, {std::cos(a), std::sin(a)}, rng.Range(4.0f, 9.0f)});
    }
    return balls;
}

void Report(benchmark::State& state, const std::vector<Ball>& balls, long long hits)
{
    const double steps = static_cast<double>(state.iterations()) * static_cast<double>(balls.size());
    state.SetItemsProcessed(static_cast<long long>(steps));
    state.counters["per_step"] = benchmark::Counter(steps, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["hit_rate"] = steps > 0 ? static_cast<double>(hits) / steps : 0.0;
    int escaped = 0;
    for (const Ball& b : balls)
        escaped += (b.position.x < 0 || b.position.x > Width || b.position.y < 0 || b.position.y > Height) ? 1 : 0;
    state.counters["escaped"] = escaped;
}

void EngineSteps(benchmark::State& state, PhysicsWorld::Search search)
{
    const bool dense = state.range(0) != 0;
    EngineField field(Layout(dense));
    std::vector<Ball> balls = Balls(field, static_cast<int>(state.range(1)), dense);
    PhysicsWorld& world = field.world();
    long long hits = 0;
    for (auto _ : state) {
        world.SyncTransforms(); // what the first cast of every frame pays
        for (Ball& b : balls) {
            const Vector2 p0 = b.position;
            const float d = b.speed * FrameDelta;
            b.position = p0 + b.heading * d;
            const RaycastHit2D hit = world.CircleCast(p0, BallRadius, b.heading, d, Mask, search);
            if (hit) {
                ++hits;
                // The ball turns to the new heading, which it reads back unit-length.
                b.heading = Vector2::Reflect(b.heading, hit.normal).Normalized();
                b.position = hit.point + hit.normal * (BallRadius * 1.05f);
            }
        }
        benchmark::DoNotOptimize(balls.data());
    }
    Report(state, balls, hits);
}

void BM_BallStep_Broadphase(benchmark::State& state) { EngineSteps(state, PhysicsWorld::Search::Broadphase); }
void BM_BallStep_EveryCollider(benchmark::State& state) { EngineSteps(state, PhysicsWorld::Search::EveryCollider); }

// Box2D's side: the same shapes in world space in a dynamic tree.
class Box2DField {
public:
    explicit Box2DField(const std::vector<Shape>& shapes)
    {
        for (const Shape& s : shapes) {
            const float c = std::cos(s.rotation * Mathf::Deg2Rad), sn = std::sin(s.rotation * Mathf::Deg2Rad);
            auto place = [&](Vector2 p) { return b2Vec2(s.position.x + p.x * c - p.y * sn, s.position.y + p.x * sn + p.y * c); };
            switch (s.kind) {
            case Shape::Box:
            case Shape::Hexagon: {
                std::vector<b2Vec2> v;
                if (s.kind == Shape::Box) {
                    const float hx = s.size.x / 2, hy = s.size.y / 2;
                    v = {place({-hx, -hy}), place({hx, -hy}), place({hx, hy}), place({-hx, hy})};
                } else {
                    for (Vector2 p : HexagonPoints(s.radius))
                        v.push_back(place(p));
                }
                auto polygon = std::make_unique<b2PolygonShape>();
                polygon->Set(v.data(), static_cast<int32>(v.size()));
                Add(std::move(polygon));
                break;
            }
            case Shape::Disc: {
                auto circle = std::make_unique<b2CircleShape>();
                circle->m_p.Set(s.position.x, s.position.y);
                circle->m_radius = s.radius;
                Add(std::move(circle));
                break;
            }
            case Shape::Walls: {
                const std::vector<Vector2> w = WallPoints();
                for (std::size_t i = 1; i < w.size(); ++i) {
                    auto edge = std::make_unique<b2EdgeShape>();
                    edge->SetTwoSided({w[i - 1].x, w[i - 1].y}, {w[i].x, w[i].y});
                    Add(std::move(edge));
                }
                break;
            }
            }
        }
        m_Ball.m_radius = BallRadius;
        m_BallProxy.Set(&m_Ball, 0);
    }

    // The first touch of the swept ball, as b2ShapeCast reports it.
    bool Cast(Vector2 p0, Vector2 heading, float d, b2Vec2& point, b2Vec2& normal)
    {
        m_Input.transformA.SetIdentity();
        m_Input.transformB.Set({p0.x, p0.y}, 0.0f);
        m_Input.translationB.Set(heading.x * d, heading.y * d);
        m_Best = 2.0f;
        const Vector2 p1 = p0 + heading * d;
        b2AABB box;
        box.lowerBound.Set(std::fmin(p0.x, p1.x) - BallRadius, std::fmin(p0.y, p1.y) - BallRadius);
        box.upperBound.Set(std::fmax(p0.x, p1.x) + BallRadius, std::fmax(p0.y, p1.y) + BallRadius);
        m_Tree.Query(this, box);
        if (m_Best > 1.0f)
            return false;
        point = m_BestOut.point;
        normal = m_BestOut.normal;
        return true;
    }

    bool QueryCallback(int32 proxy)
    {
        const auto index = static_cast<std::size_t>(reinterpret_cast<std::uintptr_t>(m_Tree.GetUserData(proxy)));
        m_Input.proxyA = m_Proxies[index];
        m_Input.proxyB = m_BallProxy;
        b2ShapeCastOutput out;
        if (b2ShapeCast(&out, &m_Input) && out.lambda < m_Best) {
            m_Best = out.lambda;
            m_BestOut = out;
        }
        return true;
    }

private:
    void Add(std::unique_ptr<b2Shape> shape)
    {
        b2DistanceProxy proxy;
        proxy.Set(shape.get(), 0);
        b2AABB box;
        b2Transform identity;
        identity.SetIdentity();
        shape->ComputeAABB(&box, identity, 0);
        m_Tree.CreateProxy(box, reinterpret_cast<void*>(static_cast<std::uintptr_t>(m_Proxies.size())));
        m_Proxies.push_back(proxy);
        m_Shapes.push_back(std::move(shape));
    }

    b2DynamicTree m_Tree;
    std::vector<std::unique_ptr<b2Shape>> m_Shapes;
    std::vector<b2DistanceProxy> m_Proxies;
    b2CircleShape m_Ball;
    b2DistanceProxy m_BallProxy;
    b2ShapeCastInput m_Input;
    b2ShapeCastOutput m_BestOut;
    float m_Best = 2.0f;
};

void BM_BallStep_Box2D(benchmark::State& state)
{
    const bool dense = state.range(0) != 0;
    const std::vector<Shape> shapes = Layout(dense);
    std::vector<Ball> balls;
    {
        EngineField field(shapes); // the same starting balls as the other partners
        balls = Balls(field, static_cast<int>(state.range(1)), dense);
    }
    Box2DField field(shapes);
    long long hits = 0;
    for (auto _ : state) {
        for (Ball& b : balls) {
            const Vector2 p0 = b.position;
            const float d = b.speed * FrameDelta;
            b.position = p0 + b.heading * d;
            b2Vec2 point, normal;
            if (field.Cast(p0, b.heading, d, point, normal) && (normal.x != 0.0f || normal.y != 0.0f)) {
                ++hits;
                const Vector2 n{normal.x, normal.y};
                b.heading = Vector2::Reflect(b.heading, n).Normalized();
                b.position = Vector2{point.x, point.y} + n * (BallRadius * 1.05f);
            }
        }
        benchmark::DoNotOptimize(balls.data());
    }
    Report(state, balls, hits);
}

// The game's side: the same layout in a scene whose blocks are the game's blocks, and the
// same starting balls as Ball components; each iteration is one whole frame.
void BM_BallStep_Component(benchmark::State& state)
{
    const bool dense = state.range(0) != 0;
    const std::vector<Shape> shapes = Layout(dense);
    EngineField field(shapes);
    const std::vector<Ball> starts = Balls(field, static_cast<int>(state.range(1)), dense);
    Runtime runtime(RuntimeOptions{});
    runtime.log().SetEchoInfo(false);
    SceneRegistry::Register("BallComponentBench", [&](Scene& scene) {
        for (const Shape& s : shapes) {
            GameObject& o = scene.CreateObject("shape");
            o.transform().SetPosition(s.position);
            o.transform().SetRotationZ(s.rotation);
            o.SetLayer(LayerNumber(s.kind == Shape::Box ? PhysicsLayer::Blocks : PhysicsLayer::Obstacles));
            switch (s.kind) {
            case Shape::Box:
                o.AddComponent<BoxCollider2D>().SetSize(s.size);
                o.AddComponent<Vantor::Gameplay::Balls::Block>().m_BlockLife = 1e30f;
                break;
            case Shape::Disc: o.AddComponent<CircleCollider2D>().SetRadius(s.radius); break;
            case Shape::Hexagon: o.AddComponent<PolygonCollider2D>().SetPoints(HexagonPoints(s.radius)); break;
            case Shape::Walls: o.AddComponent<EdgeCollider2D>().SetPoints(WallPoints()); break;
            }
        }
        for (const Ball& b : starts) {
            GameObject& o = scene.CreateObject("ball");
            o.SetLayer(LayerNumber(PhysicsLayer::Balls));
            o.transform().SetPosition(b.position);
            o.transform().SetRotationZ(std::atan2(b.heading.y, b.heading.x) * Mathf::Rad2Deg - 90.0f);
            auto& ball = o.AddComponent<Vantor::Gameplay::Balls::Ball>();
            ball.m_MovementSpeed = b.speed;
            ball.m_Damage = 1.0f;
            ball.m_CollisionRadius = BallRadius;
            ball.m_CollisionMask = Mask;
        }
    });
    runtime.LoadScene("BallComponentBench");
    runtime.Frame(FrameDelta); // starts
    for (auto _ : state)
        runtime.Frame(FrameDelta);
    const double steps = static_cast<double>(state.iterations()) * static_cast<double>(starts.size());
    state.SetItemsProcessed(static_cast<long long>(steps));
    state.counters["per_step"] = benchmark::Counter(steps, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void Arguments(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"dense", "balls"})->ArgsProduct({{0, 1}, {500, 5000}})->Unit(benchmark::kMicrosecond);
}

} // namespace

BENCHMARK(BM_BallStep_Broadphase)->Apply(Arguments);
BENCHMARK(BM_BallStep_EveryCollider)->Apply(Arguments);
BENCHMARK(BM_BallStep_Box2D)->Apply(Arguments);
BENCHMARK(BM_BallStep_Component)->Apply(Arguments);
