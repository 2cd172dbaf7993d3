// Circle casts against single colliders: a table of situations checked against worked-out
// values, against an independent reference (the root of the centre's distance to the
// shape along the path, in double precision) and against Box2D's shape cast; random casts
// against the same two references; the tie-break between equal hits; the all-hits list.
#include "EngineFixture.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PolygonCollider2D.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_distance.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_polygon_shape.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

using namespace Engine;

namespace {

// The bits match the layers Spawn gives out: 1 << 3 is its default layer 3, and 1 << 7 is the
// layer 7 used for edges in the table and for the zigzag wall. Change a layer and its mask
// together.
constexpr std::uint32_t Blocks = 1u << 3;
constexpr std::uint32_t Walls = 1u << 7;
constexpr std::uint32_t Everything = 0xFFFFFFFFu;

// One description feeds three consumers: Spawn builds an engine collider from it, WorldSolids
// turns it into double-precision outlines, and Box2DCast works from those outlines. `points` are
// local, while position, rotation and scale give the world pose. The helpers below fill it by
// member order, so reordering members changes what they set.
struct ShapeDesc {
    ShapeKind kind = ShapeKind::Box;
    Vector2 position;
    float rotation = 0.0f; // degrees
    Vector2 scale{1.0f, 1.0f};
    Vector2 size{1.0f, 1.0f};    // box
    float radius = 0.5f;         // circle
    std::vector<Vector2> points; // polygon (convex), edge (polyline)
};

ShapeDesc Box(Vector2 position, Vector2 size, float rotation = 0.0f, Vector2 scale = {1.0f, 1.0f})
{
    return {ShapeKind::Box, position, rotation, scale, size, 0.0f, {}};
}
ShapeDesc Circle(Vector2 position, float radius, Vector2 scale = {1.0f, 1.0f})
{
    return {ShapeKind::Circle, position, 0.0f, scale, {}, radius, {}};
}
ShapeDesc Polygon(std::vector<Vector2> points, Vector2 position = {}, float rotation = 0.0f, Vector2 scale = {1.0f, 1.0f})
{
    return {ShapeKind::Polygon, position, rotation, scale, {}, 0.0f, std::move(points)};
}
ShapeDesc Edge(std::vector<Vector2> points, Vector2 position = {})
{
    return {ShapeKind::Edge, position, 0.0f, {1.0f, 1.0f}, {}, 0.0f, std::move(points)};
}

// Corners lie at distance 1 from the middle and sides at 0.8660254, which gives the table its 4 -
// 0.8660254 - 0.38 = 2.7539746. Keep these vectors above `Cases`: its rows copy them while it is
// initialised, and objects in one source file are initialised in order of definition.
const std::vector<Vector2> Hexagon = {{1.0f, 0.0f}, {0.5f, 0.8660254f}, {-0.5f, 0.8660254f},
                                      {-1.0f, 0.0f}, {-0.5f, -0.8660254f}, {0.5f, -0.8660254f}};
const std::vector<Vector2> Triangle = {{-1.0f, -1.0f}, {1.0f, -1.0f}, {0.0f, 1.0f}};

// Plain and Parented colliders must be found by a cast; the other three must be ignored although
// their shape lies in the path.
enum class Setup { Plain, Parented, Inactive, InactiveParent, Disabled };

// Builds one object with one collider from a description. The name matters beyond messages: the
// tie and list tests read it back, and it decides between hits that are otherwise equal.
Collider2D& Spawn(Scene& scene, const ShapeDesc& desc, const std::string& name, int layer = 3,
                  Setup setup = Setup::Plain)
{
    Transform* parent = nullptr;
    // True for Parented and InactiveParent. The parent is moved and turned so that a collider
    // reading its local pose as a world pose would end up elsewhere. It is not scaled, so the
    // child's local scale is also its world scale.
    if (setup != Setup::Plain && setup != Setup::Inactive && setup != Setup::Disabled) {
        GameObject& p = scene.CreateObject(name + "-parent");
        p.transform().SetPosition({10.0f, 0.0f, 0.0f});
        p.transform().SetRotationZ(90.0f);
        if (setup == Setup::InactiveParent)
            p.SetActive(false);
        parent = &p.transform();
    }
    GameObject& o = scene.CreateObject(name, parent);
    o.SetLayer(layer);
    // The description holds the world pose even under a parent. The row with its box at (8, 0),
    // turned 90 degrees, expects its top at y = 1 above x = 8, whatever the parent's own pose.
    o.transform().SetPosition(desc.position);
    o.transform().SetRotationZ(desc.rotation);
    o.transform().SetLocalScale(Vector3(desc.scale.x, desc.scale.y, 1.0f));
    Collider2D* c = nullptr;
    switch (desc.kind) {
    case ShapeKind::Circle:
        c = &o.AddComponent<CircleCollider2D>();
        static_cast<CircleCollider2D*>(c)->SetRadius(desc.radius);
        break;
    case ShapeKind::Box:
        c = &o.AddComponent<BoxCollider2D>();
        static_cast<BoxCollider2D*>(c)->SetSize(desc.size);
        break;
    case ShapeKind::Polygon:
        c = &o.AddComponent<PolygonCollider2D>();
        // A refused outline is reported here, at its cause, and not only as a puzzling miss later
        // on.
        EXPECT_TRUE(static_cast<PolygonCollider2D*>(c)->SetPoints(desc.points));
        break;
    case ShapeKind::Edge:
        c = &o.AddComponent<EdgeCollider2D>();
        EXPECT_TRUE(static_cast<EdgeCollider2D*>(c)->SetPoints(desc.points));
        break;
    }
    // The object or collider is switched off after it has been fully set up, so these cases take a
    // finished collider out of play. InactiveParent differs: there the child is created under a
    // parent that is already inactive.
    if (setup == Setup::Inactive)
        o.SetActive(false);
    if (setup == Setup::Disabled)
        c->SetEnabled(false);
    return *c;
}

// ---- the independent reference, in double precision ----

struct D2 {
    double x = 0.0, y = 0.0;
};
D2 operator+(D2 a, D2 b) { return {a.x + b.x, a.y + b.y}; }
D2 operator-(D2 a, D2 b) { return {a.x - b.x, a.y - b.y}; }
D2 operator*(D2 a, double s) { return {a.x * s, a.y * s}; }
double Dot(D2 a, D2 b) { return a.x * b.x + a.y * b.y; }
double Cross(D2 a, D2 b) { return a.x * b.y - a.y * b.x; }
double Length(D2 a) { return std::sqrt(Dot(a, a)); }

// The solid pieces of a described shape in world space: one disc, one convex outline, or the
// segments of a polyline (each piece convex).
struct Solid {
    // `disc` selects the members in use: centre and radius, or else the outline. An outline of two
    // points is a segment with no inside; three or more enclose an area.
    bool disc = false;
    D2 centre;
    double radius = 0.0;
    std::vector<D2> outline; // convex outline, or the two ends of a segment
};

std::vector<Solid> WorldSolids(const ShapeDesc& s)
{
    const double r = s.rotation * M_PI / 180.0;
    const double c = std::cos(r), sn = std::sin(r);
    // Scale first, then rotate, then translate, as a transform does. A negative scale mirrors the
    // points and so reverses their winding, which Closest and PolygonArea both allow for.
    auto place = [&](Vector2 p) {
        const double x = p.x * s.scale.x, y = p.y * s.scale.y;
        return D2{s.position.x + x * c - y * sn, s.position.y + x * sn + y * c};
    };
    std::vector<Solid> out;
    switch (s.kind) {
    case ShapeKind::Circle:
        // A circle stays round under uneven scale and takes the larger axis by size: radius 0.5
        // with scale (1, 3) becomes 1.5. The absolute values keep a mirrored circle's radius
        // positive.
        out.push_back({true, {s.position.x, s.position.y},
                       s.radius * std::max(std::fabs(double(s.scale.x)), std::fabs(double(s.scale.y))), {}});
        break;
    case ShapeKind::Box: {
        const float hx = s.size.x / 2, hy = s.size.y / 2;
        out.push_back({false, {}, 0.0, {place({-hx, -hy}), place({hx, -hy}), place({hx, hy}), place({-hx, hy})}});
        break;
    }
    case ShapeKind::Polygon: {
        Solid p;
        for (Vector2 v : s.points)
            p.outline.push_back(place(v));
        out.push_back(p);
        break;
    }
    // Each segment becomes a solid of its own because the search in CastSolid needs convex pieces,
    // and a bent polyline is not convex. Three points give two segments.
    case ShapeKind::Edge:
        for (std::size_t i = 1; i < s.points.size(); ++i)
            out.push_back({false, {}, 0.0, {place(s.points[i - 1]), place(s.points[i])}});
        break;
    }
    return out;
}

// Closest point of a solid to p (p itself when inside) and the distance to it.
std::pair<double, D2> Closest(const Solid& s, D2 p)
{
    // A centre inside the disc counts as distance 0, not as a negative depth. The early return
    // also covers p exactly on the centre, where the division by `len` would fail.
    if (s.disc) {
        const D2 d = p - s.centre;
        const double len = Length(d);
        if (len <= s.radius)
            return {0.0, p};
        return {len - s.radius, s.centre + d * (s.radius / len)};
    }
    const std::size_t n = s.outline.size();
    // p is inside when it lies on the same side of every edge. Either sign will do, so clockwise
    // and counter-clockwise outlines both work, and a point on the border counts as inside.
    // Segments skip this, having no inside.
    if (n >= 3) {
        bool pos = true, neg = true;
        for (std::size_t i = 0; i < n; ++i) {
            const double k = Cross(s.outline[(i + 1) % n] - s.outline[i], p - s.outline[i]);
            pos = pos && k >= 0.0;
            neg = neg && k <= 0.0;
        }
        if (pos || neg)
            return {0.0, p};
    }
    double best = INFINITY;
    D2 q;
    // A segment has one side to visit; going round it like a closed outline would only measure it
    // a second time, backwards.
    const std::size_t sides = n >= 3 ? n : 1;
    for (std::size_t i = 0; i < sides; ++i) {
        const D2 a = s.outline[i], b = s.outline[(i + 1) % n];
        const D2 e = b - a;
        const double len2 = Dot(e, e);
        // Projects p onto the side and clamps to its ends, so beyond an end the corner itself is
        // closest. A side of zero length falls back to its first point instead of dividing by
        // zero.
        const double t = len2 > 0.0 ? std::clamp(Dot(p - a, e) / len2, 0.0, 1.0) : 0.0;
        const D2 c = a + e * t;
        const double d = Length(p - c);
        if (d < best) {
            best = d;
            q = c;
        }
    }
    return {best, q};
}

// On a miss, only `start` and `clearance` carry meaning. On a starting overlap, distance stays 0,
// and `point` is the cast's own origin if that lies inside the solid, so it is then no point on
// the surface.
struct Reference {
    bool hit = false;
    double distance = 0.0;
    double start = 0.0;     // clearance between circle and solid at the start (negative: overlap)
    double clearance = 0.0; // least clearance along the path
    D2 point;               // the solid's closest point at the touch
};

// The first root of clearance(t) = distance(solid, centre(t)) - r, which is convex in t for
// a convex solid: a ternary search finds its least value, a bisection the root before it.
Reference CastSolid(const Solid& s, D2 o, D2 u, double length, double r)
{
    // Once the centre is inside the solid this stays flat at -r. That keeps the function convex,
    // and for r > 0 the crossing of zero is still found on the way in.
    auto f = [&](double t) { return Closest(s, o + u * t).first - r; };
    Reference ref;
    ref.start = f(0.0);
    ref.clearance = ref.start;
    // Touching counts as overlapping, so a cast that starts in contact hits at distance 0 even
    // when it moves away. The searches below rely on this return, as they need a positive
    // clearance at t = 0.
    if (ref.start <= 0.0) {
        ref.hit = true;
        ref.point = Closest(s, o).second;
        return ref;
    }
    // With no path only the start counts, and that has just been found clear. Cast also passes
    // length 0 for a zero direction.
    if (length <= 0.0)
        return ref;
    double a = 0.0, b = length;
    // Each step drops the outer third beside the larger value: if f(m1) < f(m2) the least value
    // cannot lie beyond m2, otherwise it cannot lie before m1. After 200 steps the interval has
    // shrunk to the limit of double precision.
    for (int i = 0; i < 200; ++i) {
        const double m1 = a + (b - a) / 3.0, m2 = b - (b - a) / 3.0;
        (f(m1) < f(m2) ? b : a) = f(m1) < f(m2) ? m2 : m1;
    }
    const double low = (a + b) / 2.0;
    ref.clearance = f(low);
    if (ref.clearance > 0.0)
        return ref;
    // Clearance is positive at 0 and at most 0 at `low`, and being convex it crosses zero just
    // once in between. `hi` stays on the touching side throughout, so it is the value returned.
    double lo = 0.0, hi = low;
    for (int i = 0; i < 200; ++i) {
        const double mid = (lo + hi) / 2.0;
        (f(mid) > 0.0 ? lo : hi) = mid;
    }
    ref.hit = true;
    ref.distance = hi;
    ref.point = Closest(s, o + u * hi).second;
    return ref;
}

// The first touch over all pieces; among pieces overlapped at the start, the deepest.
Reference Cast(const ShapeDesc& desc, Vector2 origin, float radius, Vector2 direction, float distance)
{
    // `distance` is measured in world units along the unit direction: direction (0, -2) with
    // distance 10 still sweeps 10 units, not 20. A zero direction becomes a cast of length 0.
    const double len = Length({direction.x, direction.y});
    const D2 u = len > 0.0 ? D2{direction.x / len, direction.y / len} : D2{};
    const double length = len > 0.0 ? distance : 0.0;
    Reference best;
    double start = INFINITY, clearance = INFINITY;
    for (const Solid& s : WorldSolids(desc)) {
        const Reference r = CastSolid(s, {origin.x, origin.y}, u, length, radius);
        start = std::min(start, r.start);
        clearance = std::min(clearance, r.clearance);
        // The earliest touch wins. Between two starting overlaps, both at distance 0, the smaller
        // `start` wins. For the polyline corner with the origin at (-0.2, 0.3) and radius 0.5, the
        // flat segment has 0.3 - 0.5 = -0.2 and the upright one 0.2 - 0.5 = -0.3, so the upright
        // one gives the point.
        if (r.hit && (!best.hit || r.distance < best.distance || (r.distance == 0.0 && r.start < best.start)))
            best = r;
    }
    // Replaced only after the loop, because the comparison above needs the winning piece's own
    // `start`. Callers get the minimum over all pieces, so that a near tangent with any one of
    // them shows up.
    best.start = start;
    best.clearance = clearance;
    return best;
}

// ---- Box2D's shape cast over the same world shapes ----

std::optional<float> Box2DCast(const ShapeDesc& desc, Vector2 origin, float radius, Vector2 direction, float distance)
{
    const Vector2 u = direction.Normalized();
    std::optional<float> best;
    for (const Solid& s : WorldSolids(desc)) {
        // Box2D's distance proxies keep pointers into the shapes they are set from. The shapes are
        // therefore declared outside the branches, to stay alive until b2ShapeCast has run.
        b2CircleShape circle;
        b2PolygonShape polygon;
        b2EdgeShape edge;
        b2ShapeCastInput in;
        if (s.disc) {
            circle.m_p.Set(float(s.centre.x), float(s.centre.y));
            circle.m_radius = float(s.radius);
            in.proxyA.Set(&circle, 0);
        } else if (s.outline.size() == 2) {
            edge.SetTwoSided({float(s.outline[0].x), float(s.outline[0].y)}, {float(s.outline[1].x), float(s.outline[1].y)});
            in.proxyA.Set(&edge, 0);
        } else {
            std::vector<b2Vec2> v;
            for (D2 p : s.outline)
                v.push_back({float(p.x), float(p.y)});
            polygon.Set(v.data(), int32(v.size()));
            in.proxyA.Set(&polygon, 0);
        }
        b2CircleShape ball;
        ball.m_radius = radius;
        in.proxyB.Set(&ball, 0);
        // The solids are already in world coordinates, so their transform is the identity. The
        // ball sits at its own local origin and is put in place by transformB.
        in.transformA.SetIdentity();
        in.transformB.Set({origin.x, origin.y}, 0.0f);
        in.translationB.Set(u.x * distance, u.y * distance);
        b2ShapeCastOutput out;
        // `lambda` is the fraction of the translation covered, so multiplying by `distance` gives
        // a length. The smallest over the pieces is the first touch of the whole shape.
        if (b2ShapeCast(&out, &in) && (!best || out.lambda * distance < *best))
            best = out.lambda * distance;
    }
    return best;
}

// Box2D stops short of a polygon or edge by up to its skin (0.01); along the path that
// is the skin over the cosine of the angle of incidence.
float SkinTolerance(Vector2 direction, Vector2 normal)
{
    // `facing` is the cosine of the angle of incidence: 1 head-on, near 0 when grazing. Head-on
    // the tolerance is 0.011 + 0.001 = 0.012; the floor of 0.05 stops it growing beyond about
    // 0.221.
    const float facing = -Vector2::Dot(direction.Normalized(), normal);
    return 0.011f / std::max(facing, 0.05f) + 1e-3f;
}

void ExpectNear(Vector2 actual, Vector2 expected, float tolerance, const char* what)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
}

// ---- the table ----

struct CastCase {
    // `normal` points from the solid towards the circle, and `point` lies on the solid's surface.
    // Together with `expectedDistance` they matter only when `hit` is true, so rows that miss
    // leave them empty. Rows are filled by member order.
    const char* name;
    ShapeDesc shape;
    Setup setup;
    Vector2 origin;
    float radius;
    Vector2 direction;
    float distance;
    std::uint32_t mask;
    bool hit;
    float expectedDistance;
    Vector2 normal;
    Vector2 point;
    bool box2d; // Box2D agrees within its skin (not for starting overlaps and tangents)
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// CastCase. Failures then show the case's name instead of its raw bytes.
void PrintTo(const CastCase& c, std::ostream* os) { *os << c.name; }

const float R2 = 0.70710678f;

// Values are worked by hand. Corner head-on: (3, 3) to (1, 1) is 2.8284271, less 0.5 gives
// 2.3284271. Circle off-centre: the centres touch at 1 + 0.5 = 1.5 apart, with 1 of it sideways,
// so sqrt(2.25 - 1) = 1.118034 remains along the path and 5 - 1.118034 = 3.881966. Grazing pairs
// sit at and just beyond the limit: height 1 + 0.5 = 1.5 touches the box, 1.501 misses.
const CastCase Cases[] = {
    // Boxes.
    {"box face head-on", Box({0, 0}, {2, 1}), Setup::Plain, {0, 5}, 0.5f, {0, -1}, 10, Blocks, true, 4.0f, {0, 1}, {0, 0.5f}, true},
    {"box face at exactly the cast's end", Box({0, 0}, {2, 1}), Setup::Plain, {0, 5}, 0.5f, {0, -1}, 4.0f, Blocks, true, 4.0f, {0, 1}, {0, 0.5f}, false},
    {"box face just past the cast's end", Box({0, 0}, {2, 1}), Setup::Plain, {0, 5}, 0.5f, {0, -1}, 3.99f, Blocks, false, 0, {}, {}, true},
    {"box corner head-on", Box({0, 0}, {2, 2}), Setup::Plain, {3, 3}, 0.5f, {-1, -1}, 10, Blocks, true, 2.3284271f, {R2, R2}, {1, 1}, true},
    {"box corner, grazing touch", Box({0, 0}, {2, 2}), Setup::Plain, {-3, 1.5f}, 0.5f, {1, 0}, 10, Blocks, true, 2.0f, {0, 1}, {-1, 1}, false},
    {"box corner, grazing miss", Box({0, 0}, {2, 2}), Setup::Plain, {-3, 1.501f}, 0.5f, {1, 0}, 10, Blocks, false, 0, {}, {}, false},
    {"box corner, clear miss", Box({0, 0}, {2, 2}), Setup::Plain, {-3, 1.53f}, 0.5f, {1, 0}, 10, Blocks, false, 0, {}, {}, true},
    {"box side reached off-centre", Box({0, 0}, {2, 2}), Setup::Plain, {-3, 0.9f}, 0.5f, {1, 0}, 10, Blocks, true, 1.5f, {-1, 0}, {-1, 0.9f}, true},
    {"starting inside a box: nearest side", Box({0, 0}, {4, 2}), Setup::Plain, {0.5f, 0.6f}, 0.3f, {1, 0}, 5, Blocks, true, 0.0f, {0, 1}, {0.5f, 1}, false},
    {"starting touching a box, moving away", Box({0, 0}, {2, 2}), Setup::Plain, {0, 1.5f}, 0.5f, {0, 1}, 3, Blocks, true, 0.0f, {0, 1}, {0, 1}, false},
    {"starting over a box corner", Box({0, 0}, {2, 2}), Setup::Plain, {1.2f, 1.2f}, 0.5f, {1, 0}, 3, Blocks, true, 0.0f, {R2, R2}, {1, 1}, false},
    {"zero distance, clear of the box", Box({0, 0}, {2, 2}), Setup::Plain, {0, 3}, 0.5f, {0, -1}, 0, Blocks, false, 0, {}, {}, false},
    {"zero distance, overlapping the box", Box({0, 0}, {2, 2}), Setup::Plain, {0, 1.2f}, 0.5f, {0, -1}, 0, Blocks, true, 0.0f, {0, 1}, {0, 1}, false},
    {"zero direction tests only the start", Box({0, 0}, {2, 2}), Setup::Plain, {0, 3}, 0.5f, {0, 0}, 5, Blocks, false, 0, {}, {}, false},
    {"line cast, direction not normalised", Box({0, 0}, {2, 2}), Setup::Plain, {0, 5}, 0.0f, {0, -2}, 10, Blocks, true, 4.0f, {0, 1}, {0, 1}, true},
    {"line cast just past a corner", Box({0, 0}, {2, 2}), Setup::Plain, {-3, 1.001f}, 0.0f, {1, 0}, 10, Blocks, false, 0, {}, {}, false},
    {"box turned 90 degrees", Box({0, 0}, {2, 1}, 90), Setup::Plain, {5, 0}, 0.5f, {-1, 0}, 10, Blocks, true, 4.0f, {1, 0}, {0.5f, 0}, true},
    {"box turned 45 degrees, onto its corner", Box({0, 0}, {2, 2}, 45), Setup::Plain, {0, 5}, 0.5f, {0, -1}, 10, Blocks, true, 3.0857864f, {0, 1}, {0, 1.4142136f}, true},
    {"box turned 30 degrees, onto a side", Box({0, 0}, {2, 2}, 30), Setup::Plain, {-0.5f * 5, 0.8660254f * 5}, 0.5f, {0.5f, -0.8660254f}, 10, Blocks, true, 3.5f, {-0.5f, 0.8660254f}, {-0.5f, 0.8660254f}, true},
    {"box stretched by its scale", Box({0, 0}, {1, 1}, 0, {2, 0.5f}), Setup::Plain, {0, 3}, 0.25f, {0, -1}, 10, Blocks, true, 2.5f, {0, 1}, {0, 0.25f}, true},
    {"box under a turned parent", Box({8, 0}, {2, 1}, 90), Setup::Parented, {8, 5}, 0.5f, {0, -1}, 10, Blocks, true, 3.5f, {0, 1}, {8, 1}, true},
    {"layer not in the mask", Box({0, 0}, {2, 1}), Setup::Plain, {0, 5}, 0.5f, {0, -1}, 10, Walls, false, 0, {}, {}, false},
    {"inactive object", Box({0, 0}, {2, 1}), Setup::Inactive, {0, 5}, 0.5f, {0, -1}, 10, Blocks, false, 0, {}, {}, false},
    {"object under an inactive parent", Box({8, 0}, {2, 1}, 90), Setup::InactiveParent, {8, 5}, 0.5f, {0, -1}, 10, Blocks, false, 0, {}, {}, false},
    {"disabled collider", Box({0, 0}, {2, 1}), Setup::Disabled, {0, 5}, 0.5f, {0, -1}, 10, Blocks, false, 0, {}, {}, false},
    // Polygons.
    {"hexagon side head-on", Polygon(Hexagon), Setup::Plain, {0, 4}, 0.38f, {0, -1}, 10, Blocks, true, 2.7539746f, {0, 1}, {0, 0.8660254f}, true},
    {"hexagon slanted side", Polygon(Hexagon), Setup::Plain, {0.8660254f * 4, 0.5f * 4}, 0.38f, {-0.8660254f, -0.5f}, 10, Blocks, true, 2.7539746f, {0.8660254f, 0.5f}, {0.75f, 0.4330127f}, true},
    {"triangle apex", Polygon(Triangle), Setup::Plain, {0, 4}, 0.5f, {0, -1}, 10, Blocks, true, 2.5f, {0, 1}, {0, 1}, true},
    {"mirrored triangle apex", Polygon({{-1, -1}, {1, -1}, {0.5f, 1}}, {0, 0}, 0, {-1, 1}), Setup::Plain, {-0.5f, 4}, 0.5f, {0, -1}, 10, Blocks, true, 2.5f, {0, 1}, {-0.5f, 1}, true},
    {"starting inside a hexagon", Polygon(Hexagon), Setup::Plain, {0, 0.5f}, 0.1f, {1, 0}, 1, Blocks, true, 0.0f, {0, 1}, {0, 0.8660254f}, false},
    // Circles.
    {"circle head-on", Circle({0, 0}, 1), Setup::Plain, {0, 5}, 0.5f, {0, -1}, 10, Blocks, true, 3.5f, {0, 1}, {0, 1}, true},
    {"circle off-centre", Circle({0, 0}, 1), Setup::Plain, {-5, 1}, 0.5f, {1, 0}, 10, Blocks, true, 3.881966f, {-0.745356f, 0.6666667f}, {-0.745356f, 0.6666667f}, true},
    {"circle, grazing touch", Circle({0, 0}, 1), Setup::Plain, {-5, 1.5f}, 0.5f, {1, 0}, 10, Blocks, true, 5.0f, {0, 1}, {0, 1}, false},
    {"circle, grazing miss", Circle({0, 0}, 1), Setup::Plain, {-5, 1.502f}, 0.5f, {1, 0}, 10, Blocks, false, 0, {}, {}, false},
    {"circle scaled by its larger axis", Circle({0, 0}, 0.5f, {1, 3}), Setup::Plain, {0, 5}, 0.5f, {0, -1}, 10, Blocks, true, 3.0f, {0, 1}, {0, 1.5f}, true},
    {"starting on a circle's centre: against the motion", Circle({0, 0}, 1), Setup::Plain, {0, 0}, 0.2f, {1, 0}, 1, Blocks, true, 0.0f, {-1, 0}, {-1, 0}, false},
    {"line cast onto a circle", Circle({0, 0}, 1), Setup::Plain, {0, -5}, 0.0f, {0, 1}, 10, Blocks, true, 4.0f, {0, -1}, {0, -1}, true},
    // Edges.
    {"edge from above", Edge({{-2, 0}, {2, 0}}), Setup::Plain, {0, 3}, 0.5f, {0, -1}, 10, Walls, true, 2.5f, {0, 1}, {0, 0}, true},
    {"edge from below", Edge({{-2, 0}, {2, 0}}), Setup::Plain, {0, -3}, 0.5f, {0, 1}, 10, Walls, true, 2.5f, {0, -1}, {0, 0}, true},
    {"edge end", Edge({{-2, 0}, {2, 0}}), Setup::Plain, {5, 0}, 0.5f, {-1, 0}, 10, Walls, true, 2.5f, {1, 0}, {2, 0}, true},
    {"centre exactly on an edge: against the motion", Edge({{-2, 0}, {2, 0}}), Setup::Plain, {0, 0}, 0.3f, {0, 1}, 1, Walls, true, 0.0f, {0, -1}, {0, 0}, false},
    {"inside the corner of a polyline: nearer segment", Edge({{-2, 0}, {0, 0}, {0, 2}}), Setup::Plain, {-0.2f, 0.3f}, 0.5f, {1, 0}, 1, Walls, true, 0.0f, {-1, 0}, {0, 0.3f}, false},
    {"polyline's far segment", Edge({{-2, 0}, {0, 0}, {0, 2}}, {1, 1}), Setup::Plain, {5, 2}, 0.5f, {-1, 0}, 10, Walls, true, 3.5f, {1, 0}, {1, 2}, true},
};

class CircleCastTable : public ::testing::TestWithParam<CastCase> {};

TEST_P(CircleCastTable, MatchesWorkedValuesTheReferenceAndBox2D)
{
    const CastCase& c = GetParam();
    TestSupport::EngineFixture fx;
    // Edges go on layer 7 and all other shapes on layer 3, which is why edge rows use the mask
    // Walls and the rest Blocks. The row with the wrong mask relies on this to expect a miss.
    const int layer = c.shape.kind == ShapeKind::Edge ? 7 : 3;
    Collider2D& collider = Spawn(fx.scene(), c.shape, "target", layer, c.setup);

    const RaycastHit2D hit = Physics2D::CircleCast(c.origin, c.radius, c.direction, c.distance, c.mask);
    // Stops the test here on a wrong hit or miss, as the comparisons below would only add noise.
    ASSERT_EQ(static_cast<bool>(hit), c.hit);

    // The reference and Box2D see nothing but geometry. They know no masks, active flags or
    // disabled colliders, so they are consulted only where the engine should see the collider too.
    const bool counts = c.setup == Setup::Plain || c.setup == Setup::Parented;
    if ((c.mask & (1u << layer)) != 0 && counts) {
        const Reference ref = Cast(c.shape, c.origin, c.radius, c.direction, c.distance);
        // With the start or the least clearance at 0, rounding decides whether the reference
        // reports a hit. That takes in grazing touches, contact at exactly the cast's end, and
        // line casts that hit, since with radius 0 the clearance cannot fall below 0. The engine
        // is still held to the worked values.
        const bool tangent = std::fabs(ref.start) < 1e-6 || std::fabs(ref.clearance) < 1e-6;
        if (!tangent) {
            EXPECT_EQ(ref.hit, c.hit) << "reference";
            if (ref.hit) {
                EXPECT_NEAR(ref.distance, c.expectedDistance, 1e-4) << "reference";
            }
            // `start` plus the radius is the distance from the centre to the solid. At 0 the
            // reference returns the centre itself: starting at (0.5, 0.6) inside the box it gives
            // that point, while the row expects (0.5, 1) on the nearest side.
            if (ref.hit && ref.start + c.radius > 1e-6) { // the centre starts outside the solid
                EXPECT_NEAR(ref.point.x, c.point.x, 1e-4) << "reference point";
                EXPECT_NEAR(ref.point.y, c.point.y, 1e-4) << "reference point";
            }
        }
        if (c.box2d) {
            const std::optional<float> b2 = Box2DCast(c.shape, c.origin, c.radius, c.direction, c.distance);
            EXPECT_EQ(b2.has_value(), c.hit) << "Box2D";
            if (b2 && c.hit) {
                EXPECT_NEAR(*b2, c.expectedDistance, SkinTolerance(c.direction, c.normal)) << "Box2D";
            }
        }
    }
    if (!c.hit)
        return;
    EXPECT_NEAR(hit.distance, c.expectedDistance, 1e-4);
    ExpectNear(hit.normal, c.normal, 1e-4f, "normal");
    ExpectNear(hit.point, c.point, 1e-4f, "point");
    EXPECT_NEAR(hit.normal.Magnitude(), 1.0f, 1e-5f);
    EXPECT_EQ(hit.collider, &collider);
    EXPECT_EQ(hit.gameObject, &collider.gameObject());
    const Vector2 u = c.direction.Normalized();
    // The centroid is the circle's centre at the touch, not the point of contact, so it must lie
    // on the path at the reported distance. For a starting overlap it is the origin.
    ExpectNear(hit.centroid, c.origin + u * hit.distance, 1e-5f, "centroid");
    // `fraction` is the share of the cast's length; a cast of length 0 must report 0 and not the
    // result of a division by zero.
    EXPECT_FLOAT_EQ(hit.fraction, c.distance > 0 ? hit.distance / c.distance : 0.0f);
}

INSTANTIATE_TEST_SUITE_P(CircleCast, CircleCastTable, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<CastCase>& test) {
                             // GoogleTest accepts only letters, digits and underscores here and
                             // wants unique names, so "box face head-on" becomes
                             // "box_face_head_on". Two case names that differ only in punctuation
                             // would collide. The cast to unsigned char is needed because isalnum
                             // is undefined for negative values.
                             std::string name;
                             for (const char* p = test.param.name; *p != '\0'; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

// ---- random shapes and casts ----

ShapeDesc RandomShape(Rng& rng)
{
    const Vector2 position{rng.Range(-1.0f, 1.0f), rng.Range(-1.0f, 1.0f)};
    const float rotation = rng.Range(0.0f, 360.0f);
    // Now and then x is mirrored, which reverses a polygon's winding. Position, rotation and scale
    // are drawn for every kind, though a circle ignores the rotation and an edge ignores both
    // rotation and scale.
    const Vector2 scale{rng.Range(0.5f, 2.0f) * (rng.Range(0, 6) == 0 ? -1.0f : 1.0f), rng.Range(0.5f, 2.0f)};
    switch (rng.Range(0, 4)) {
    case 0:
        return Circle(position, rng.Range(0.1f, 1.2f), scale);
    case 1:
        return Box(position, {rng.Range(0.2f, 2.0f), rng.Range(0.2f, 2.0f)}, rotation, scale);
    case 2: {
        // A convex polygon: corners on a circle at increasing angles.
        const int n = rng.Range(3, 9);
        std::vector<float> angles;
        for (int i = 0; i < n; ++i)
            angles.push_back(rng.Range(0.0f, 2.0f * Mathf::PI));
        // In order of angle the corners run once round the circle, which makes the outline convex;
        // unsorted, its sides could cross.
        std::sort(angles.begin(), angles.end());
        const float r = rng.Range(0.4f, 1.5f);
        std::vector<Vector2> points;
        for (float a : angles)
            points.push_back({r * std::cos(a), r * std::sin(a)});
        return Polygon(points, position, rotation, scale);
    }
    default: {
        std::vector<Vector2> points;
        for (int i = 0; i < 3; ++i)
            points.push_back({rng.Range(-2.0f, 2.0f), rng.Range(-2.0f, 2.0f)});
        return Edge(points, position);
    }
    }
}

// The shoelace formula over the first solid, which for a polygon is the only one. The absolute
// value is needed because a mirrored outline comes out negative.
double PolygonArea(const std::vector<Solid>& solids)
{
    const auto& v = solids.front().outline;
    double a = 0.0;
    for (std::size_t i = 0; i < v.size(); ++i)
        a += Cross(v[i], v[(i + 1) % v.size()]);
    return std::fabs(a) / 2.0;
}

TEST(CircleCast, RandomCastsMatchTheReferenceAndBox2D)
{
    TestSupport::EngineFixture fx;
    // A fixed seed repeats the run, so the cast number in a failure message can be found again.
    // Adding or removing a draw shifts all the casts after it.
    Rng rng(20240611);
    int compared = 0, hits = 0, overlaps = 0, withBox2D = 0, failures = 0;
    GameObject* previous = nullptr;
    for (int i = 0; i < 3000; ++i) {
        ShapeDesc desc = RandomShape(rng);
        // The kind has to be tested first: a circle has no outline and a segment encloses nothing,
        // so both have area 0 and would be dropped as slivers.
        if (desc.kind == ShapeKind::Polygon && PolygonArea(WorldSolids(desc)) < 0.1)
            continue; // a sliver: Box2D's hull would give up on it
        // Old shapes stay in the scene but inactive, so the cast over all layers can meet only the
        // current one. This leans on inactive objects being ignored, which the table checks.
        if (previous != nullptr)
            previous->SetActive(false);
        previous = &Spawn(fx.scene(), desc, "shape" + std::to_string(i)).gameObject();

        const Vector2 origin{rng.Range(-3.0f, 3.0f), rng.Range(-3.0f, 3.0f)};
        const float radius = rng.Range(0, 10) == 0 ? 0.0f : rng.Range(0.05f, 0.8f);
        // Half the casts head roughly for the shape, the others anywhere.
        const Vector2 toShape = desc.position - origin;
        const float angle = rng.Range(0, 2) == 0 ? std::atan2(toShape.y, toShape.x) + rng.Range(-0.6f, 0.6f)
                                                 : rng.Range(0.0f, 2.0f * Mathf::PI);
        const Vector2 direction{std::cos(angle), std::sin(angle)};
        const float distance = rng.Range(0.0f, 8.0f);

        const RaycastHit2D hit = Physics2D::CircleCast(origin, radius, direction, distance, Everything);
        const Reference ref = Cast(desc, origin, radius, direction, distance);
        if (std::fabs(ref.start) < 1e-4 || (ref.start > 0 && std::fabs(ref.clearance) < 1e-4))
            continue; // a tangent: either answer is right within rounding
        ++compared;
        bool ok = static_cast<bool>(hit) == ref.hit;
        // Names the check in progress. Each later check runs only while `ok` holds, so on failure
        // this is the first one that went wrong.
        const char* what = "hit or miss";
        if (ok && ref.hit && ref.start <= 0.0) {
            ++overlaps;
            what = "start overlap";
            ok = hit.distance == 0.0f;
            // Points from the solid's closest point to the circle's centre, the direction the
            // normal should have. With the centre inside, the two coincide and there is no
            // direction to compare. A dot product above 0.999 allows about 2.5 degrees.
            const D2 away = D2{origin.x, origin.y} - ref.point;
            if (Length(away) > 1e-3) // centre outside the solid: normal from its closest point
                ok = ok && Dot(away * (1.0 / Length(away)), {hit.normal.x, hit.normal.y}) > 0.999;
        } else if (ok && ref.hit) {
            ++hits;
            what = "distance and point";
            // At a shallow angle a tiny sideways error turns into a long one along the path, so
            // the tolerance grows from 2e-4 head-on to at most 2e-4 / 0.02 = 0.01.
            const float facing = std::max(-Vector2::Dot(direction, hit.normal), 0.02f);
            ok = std::fabs(hit.distance - ref.distance) <= 2e-4 / facing &&
                 std::fabs(hit.point.x - ref.point.x) <= 2e-3 && std::fabs(hit.point.y - ref.point.y) <= 2e-3;
        }
        if (ok && ref.start > 0.02 && std::fabs(ref.clearance) > 0.03) {
            // Starting and passing clear of Box2D's skin (it reports starts within the skin
            // its own way): it must agree on hit or miss, and on the distance.
            ++withBox2D;
            what = "Box2D";
            const std::optional<float> b2 = Box2DCast(desc, origin, radius, direction, distance);
            ok = b2.has_value() == ref.hit;
            if (ok && b2)
                ok = std::fabs(*b2 - hit.distance) <= SkinTolerance(direction, hit.normal);
        }
        // Counts every failure but prints only the first five, so one broken rule does not bury
        // the log. The total is checked after the loop.
        if (!ok && ++failures <= 5)
            ADD_FAILURE() << what << ": cast " << i << " kind " << int(desc.kind) << " from (" << origin.x << ", " << origin.y
                          << ") r " << radius << " dir (" << direction.x << ", " << direction.y << ") len " << distance
                          << ": ours " << bool(hit) << " " << hit.distance << ", reference " << ref.hit << " "
                          << ref.distance << " point (" << hit.point.x << ", " << hit.point.y << ") reference (" << ref.point.x
                          << ", " << ref.point.y << ")";
    }
    EXPECT_EQ(failures, 0);
    // The comparison covered plenty of each outcome.
    EXPECT_GT(compared, 2500);
    // These floors keep the test from passing because nearly everything was skipped. They count
    // casts, not errors, so changing the seed, RandomShape or the skip limits can trip them while
    // every compared cast still agrees.
    EXPECT_GT(hits, 600);
    EXPECT_GT(overlaps, 300);
    EXPECT_GT(withBox2D, 2000);
}

// ---- ties and the all-hits list ----

struct Placed {
    std::string name;
    ShapeDesc shape;
};

// Keeps the order of the hits, so comparing the result checks the sorting as well as the contents.
std::vector<std::string> Names(const std::vector<RaycastHit2D>& hits)
{
    std::vector<std::string> names;
    for (const RaycastHit2D& h : hits)
        names.push_back(h.gameObject->name());
    return names;
}

TEST(CircleCast, TiesDoNotDependOnCreationOrder)
{
    // Four colliders whose tops a cast straight down meets at exactly the same distance,
    // and two alike circles that only their names tell apart.
    const std::vector<Placed> field = {
        {"left box", Box({-1, 0}, {2, 1})},
        {"right box", Box({1, 0}, {2, 1})},
        {"circle", Circle({0, -0.5f}, 1)},
        {"edge", Edge({{-3, 0.5f}, {3, 0.5f}})},
        {"twin b", Circle({20, 0}, 1)},
        {"twin a", Circle({20, 0}, 1)},
    };
    for (bool reversed : {false, true}) {
        SCOPED_TRACE(reversed ? "created in reverse" : "created in order");
        // A new engine for each pass, so the second order of creation is not mixed with the
        // colliders of the first.
        TestSupport::EngineFixture fx;
        std::vector<Placed> order = field;
        if (reversed)
            std::reverse(order.begin(), order.end());
        for (const Placed& p : order)
            Spawn(fx.scene(), p.shape, p.name);

        const RaycastHit2D first = Physics2D::CircleCast({0, 5}, 0.5f, {0, -1}, 10);
        ASSERT_TRUE(first);
        EXPECT_EQ(first.gameObject->name(), "left box");
        // Compared exactly on purpose: only equal distances bring the tie-break into play. All
        // four tops are at y = 0.5, giving 5 - 0.5 - 0.5 = 4, from numbers that floats hold
        // without rounding.
        EXPECT_EQ(first.distance, 4.0f);
        const auto all = Physics2D::CircleCastAll({0, 5}, 0.5f, {0, -1}, 10);
        // Equal hits are ordered by the object's position before its name: x is -1, 0, 0 and 1
        // here, whereas by name alone "circle" would come first. The circle at y = -0.5 precedes
        // the edge at y = 0.
        EXPECT_EQ(Names(all), (std::vector<std::string>{"left box", "circle", "edge", "right box"}));
        for (const RaycastHit2D& h : all)
            EXPECT_EQ(h.distance, 4.0f);

        // The twins share position and shape, so only the name is left to decide. At x = 20 they
        // are out of reach of the other four.
        const RaycastHit2D twin = Physics2D::CircleCast({20, 5}, 0.5f, {0, -1}, 10);
        ASSERT_TRUE(twin);
        EXPECT_EQ(twin.gameObject->name(), "twin a");
    }
}

TEST(CircleCast, AllListsEachColliderOnceFirstTouchFirst)
{
    TestSupport::EngineFixture fx;
    Spawn(fx.scene(), Box({2, 0}, {0.5f, 0.5f}), "near box");
    Spawn(fx.scene(), Circle({6, 0.4f}, 0.5f), "circle");
    // Its near face is at 8.75, which the circle would touch at 8.75 - 0.3 = 8.45, beyond the
    // cast's length of 8, so it must be missing from the list.
    Spawn(fx.scene(), Box({9, 0}, {0.5f, 0.5f}), "far box");
    Spawn(fx.scene(), Box({4, 3}, {0.5f, 0.5f}), "off the path");
    // A zigzag wall that the path crosses twice: listed once, at its first crossing.
    Spawn(fx.scene(), Edge({{4, -2}, {4, 2}, {8, -2}}), "zigzag", 7);

    const auto hits = Physics2D::CircleCastAll({0, 0}, 0.3f, {1, 0}, 8.0f);
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"near box", "zigzag", "circle"}));
    ASSERT_EQ(hits.size(), 3u);
    // The near face is at 2 - 0.25 = 1.75, less the radius 0.3. The zigzag's upright part at x = 4
    // likewise gives 3.7. The circle follows at about 5.31, before the zigzag's second crossing
    // would be reached.
    EXPECT_NEAR(hits[0].distance, 1.45f, 1e-5f);
    EXPECT_NEAR(hits[1].distance, 3.7f, 1e-5f);
    EXPECT_LT(hits[1].distance, hits[2].distance);
    EXPECT_EQ(Names(Physics2D::CircleCastAll({0, 0}, 0.3f, {1, 0}, 8.0f, Walls)), (std::vector<std::string>{"zigzag"}));

    // Distance 0: every collider within the radius, nearest-first ties by position.
    const auto around = Physics2D::OverlapCircleAll({4, 1.5f}, 1.3f);
    std::vector<std::string> names;
    for (Collider2D* c : around)
        names.push_back(c->gameObject().name());
    // Both count as distance 0: the circle's centre lies on the zigzag, and the box's underside at
    // 2.75 is 1.25 away, within 1.3. Position then decides, x = 0 before x = 4; by name the order
    // would be the other way round.
    EXPECT_EQ(names, (std::vector<std::string>{"zigzag", "off the path"}));
    // The zigzag still passes through this smaller circle but is on layer 7, outside the mask, and
    // the box is 1.25 away, so nothing remains.
    EXPECT_TRUE(Physics2D::OverlapCircleAll({4, 1.5f}, 0.2f, Blocks).empty());
}

} // namespace
