// The casts of the physics world: the quick lane for a ball's step, the general lane,
// the all-hits list, and the ranking of equal hits (see PhysicsWorld.h).
#include "PhysicsWorld.h"

#include "../GameObject.h"
#include "Collider2D.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// The grid and the box tests look a little wider than the shapes, so that rounding never
// drops a piece that the exact sweep would touch.
float Slack(Vector2 origin) { return 1e-3f + 4e-6f * std::max(std::fabs(origin.x), std::fabs(origin.y)); }

// Whether the centre's path, from t = 0 to `limit`, passes through the box grown by `reach`.
bool PathCrosses(const Aabb& box, const SweepRay& ray, float reach, float limit)
{
    float lo = 0.0f;
    float hi = limit;
    const float o[2] = {ray.origin.x, ray.origin.y};
    const float u[2] = {ray.direction.x, ray.direction.y};
    const float bmin[2] = {box.minX - reach, box.minY - reach};
    const float bmax[2] = {box.maxX + reach, box.maxY + reach};
    for (int axis = 0; axis < 2; ++axis) {
        if (u[axis] == 0.0f) {
            if (o[axis] < bmin[axis] || o[axis] > bmax[axis])
                return false;
            continue;
        }
        const float inv = 1.0f / u[axis];
        float ta = (bmin[axis] - o[axis]) * inv;
        float tb = (bmax[axis] - o[axis]) * inv;
        if (ta > tb)
            std::swap(ta, tb);
        lo = std::max(lo, ta);
        hi = std::min(hi, tb);
        if (lo > hi)
            return false;
    }
    return true;
}

} // namespace

bool PhysicsWorld::MakeRay(Vector2 origin, float radius, Vector2 direction, float distance, SweepRay& ray,
                           float& length) const
{
    // One test covers the usual case: a sum of finite numbers of a play field is finite.
    if (!std::isfinite(origin.x + origin.y + radius + direction.x + direction.y) || std::isnan(distance)) {
        if (!std::isfinite(origin.x) || !std::isfinite(origin.y) || !std::isfinite(radius) || std::isnan(distance))
            return false;
        if (!std::isfinite(direction.x) || !std::isfinite(direction.y))
            direction = {};
    }
    ray.origin = origin;
    ray.radius = radius > 0.0f ? radius : 0.0f;
    length = distance > 0.0f ? distance : 0.0f;
    const float len2 = direction.x * direction.x + direction.y * direction.y;
    if (std::fabs(len2 - 1.0f) <= 4e-7f) {
        ray.direction = direction; // a unit heading already, to rounding
        return true;
    }
    if (len2 > 1e-30f) {
        ray.direction = direction * (1.0f / std::sqrt(len2));
    } else if (direction.x != 0.0f || direction.y != 0.0f) {
        const Vector2 d = direction / std::max(std::fabs(direction.x), std::fabs(direction.y));
        ray.direction = d / d.Magnitude();
    } else {
        ray.direction = {};
        length = 0.0f;
    }
    return true;
}

Aabb PhysicsWorld::QueryBox(const SweepRay& ray, float length, float reach)
{
    const Vector2 o = ray.origin;
    const Vector2 u = ray.direction;
    // The end of the path, axis by axis (a zero axis stays put even for an endless cast).
    Vector2 end = o + u * length;
    if (!std::isfinite(length))
        end = {u.x == 0.0f ? o.x : o.x + u.x * length, u.y == 0.0f ? o.y : o.y + u.y * length};
    return {std::min(o.x, end.x) - reach, std::min(o.y, end.y) - reach, std::max(o.x, end.x) + reach,
            std::max(o.y, end.y) + reach};
}

void PhysicsWorld::TryFirst(Cast& cast, std::uint32_t id)
{
    Candidate c;
    c.piece = id;
    if (!SweepCircle(m_Pieces[id].shape, cast.ray, cast.limit, c.contact))
        return;
    if (!cast.found || Before(c, cast.best)) {
        cast.best = c;
        cast.found = true;
        cast.limit = c.contact.distance;
    }
}

void PhysicsWorld::TryNear(Cast& cast, const Aabb& box, std::uint32_t id)
{
    if (PathCrosses(box, cast.ray, cast.reach, cast.limit))
        TryFirst(cast, id);
}

void PhysicsWorld::TryAny(Cast& cast, std::uint32_t id)
{
    Candidate c;
    c.piece = id;
    if (SweepCircle(m_Pieces[id].shape, cast.ray, cast.length, c.contact))
        m_Candidates.push_back(c);
}

RaycastHit2D PhysicsWorld::CircleCastNear(Vector2 origin, float radius, Vector2 direction, float distance,
                                          std::uint32_t layerMask, const StepBox& box)
{
    Cast cast;
    cast.ray = {origin, direction, radius};
    cast.length = cast.limit = distance;
    cast.reach = radius + m_Grid.regionSlack();
    cast.found = false;
    // The step's query box is its own path's box grown by the reach, as tight as the path
    // test of a long cast: every piece it meets goes straight to the exact sweep.
    m_Grid.QueryAround(box.centre, box.hx, box.hy, layerMask, [&](const Aabb&, std::uint32_t id) { TryFirst(cast, id); });
    return cast.found ? MakeHit(cast.best, cast.ray, cast.length) : RaycastHit2D{};
}

RaycastHit2D PhysicsWorld::CircleCastOnNewPath(Vector2 origin, float radius, Vector2 direction, float distance,
                                               std::uint32_t layerMask, ClearPath& path)
{
    if (path.wait > 0) {
        --path.wait;
        return CircleCast(origin, radius, direction, distance, layerMask);
    }
    const float len2 = direction.x * direction.x + direction.y * direction.y;
    // A path runs along a unit heading from a finite place, in a world that has been
    // still for a few frames.
    if (std::fabs(len2 - 1.0f) <= 4e-7f && radius >= 0.0f && std::isfinite(origin.x + origin.y + radius) &&
        m_Time->frameCount - m_PlacedFrame >= c_StillFrames) {
        // Wider than the caller's circle by twice the drift its centre may take off the
        // line and by the slack that covers the sweeps' rounding, and shorter by the slack.
        const float slack = Slack(origin);
        const float free = FreeAhead(origin, radius + 2.0f * c_PathDrift + slack, direction, c_PathAhead, layerMask);
        path.start = origin;
        path.heading = direction;
        path.length = free - slack;
        path.radius = radius;
        path.mask = layerMask;
        path.placements = m_Placed;
        if (path.length < c_PathWorth * distance) {
            path.backoff = static_cast<std::uint16_t>(std::clamp(2 * path.backoff, 1, static_cast<int>(c_LongestWait)));
            path.wait = path.backoff;
        } else {
            path.backoff = 0;
        }
        if ((distance >= 0.0f) & (distance <= path.length))
            return {};
    }
    return CircleCast(origin, radius, direction, distance, layerMask);
}

float PhysicsWorld::FreeAhead(Vector2 origin, float radius, Vector2 direction, float length, std::uint32_t layerMask)
{
    // The general lane's search for a unit heading from a finite place, keeping only the
    // distance: the first touch is the nearest, whichever piece the ranking of equal ones
    // would then pick.
    SweepRay ray{origin, direction, radius};
    const float reach = radius + Slack(origin);
    float limit = length;
    m_Grid.Query(QueryBox(ray, length, reach), origin, direction, length, reach, layerMask,
                 [&](const Aabb& box, std::uint32_t id) {
                     SweepContact contact;
                     if (PathCrosses(box, ray, reach, limit) && SweepCircle(m_Pieces[id].shape, ray, limit, contact))
                         limit = contact.distance;
                 });
    return limit;
}

RaycastHit2D PhysicsWorld::CircleCastSlow(Vector2 origin, float radius, Vector2 direction, float distance,
                                          std::uint32_t layerMask, Search search)
{
    Cast cast;
    if (!MakeRay(origin, radius, direction, distance, cast.ray, cast.length))
        return {};
    cast.limit = cast.length;
    cast.reach = cast.ray.radius + Slack(cast.ray.origin);
    cast.found = false;
    if (search == Search::Broadphase) {
        m_Grid.Query(QueryBox(cast.ray, cast.length, cast.reach), cast.ray.origin, cast.ray.direction, cast.length,
                     cast.reach, layerMask, [&](const Aabb& box, std::uint32_t id) { TryNear(cast, box, id); });
    } else {
        for (std::uint32_t id = 0; id < m_Pieces.size(); ++id)
            if (m_Pieces[id].usable && (m_Pieces[id].layerBits & layerMask) != 0)
                TryFirst(cast, id);
    }
    return cast.found ? MakeHit(cast.best, cast.ray, cast.length) : RaycastHit2D{};
}

void PhysicsWorld::CircleCastAll(Vector2 origin, float radius, Vector2 direction, float distance,
                                 std::uint32_t layerMask, std::vector<RaycastHit2D>& hits, Search search)
{
    hits.clear();
    Refresh();
    Cast cast;
    if (!MakeRay(origin, radius, direction, distance, cast.ray, cast.length))
        return;
    cast.limit = cast.length;
    cast.reach = cast.ray.radius + Slack(cast.ray.origin);
    cast.found = false;
    m_Candidates.clear();
    if (search == Search::Broadphase) {
        m_Grid.Query(QueryBox(cast.ray, cast.length, cast.reach), cast.ray.origin, cast.ray.direction, cast.length,
                     cast.reach, layerMask, [&](const Aabb& box, std::uint32_t id) {
                         if (PathCrosses(box, cast.ray, cast.reach, cast.limit))
                             TryAny(cast, id);
                     });
    } else {
        for (std::uint32_t id = 0; id < m_Pieces.size(); ++id)
            if (m_Pieces[id].usable && (m_Pieces[id].layerBits & layerMask) != 0)
                TryAny(cast, id);
    }
    std::sort(m_Candidates.begin(), m_Candidates.end(), [this](const Candidate& a, const Candidate& b) { return Before(a, b); });

    // Each collider once, at its first touch.
    if (m_BodyMark.size() < m_Bodies.size())
        m_BodyMark.resize(m_Bodies.size(), 0u);
    if (++m_MarkStamp == 0) {
        std::fill(m_BodyMark.begin(), m_BodyMark.end(), 0u);
        m_MarkStamp = 1;
    }
    for (const Candidate& c : m_Candidates) {
        std::uint32_t& mark = m_BodyMark[m_Pieces[c.piece].body];
        if (mark == m_MarkStamp)
            continue;
        mark = m_MarkStamp;
        hits.push_back(MakeHit(c, cast.ray, cast.length));
    }
}

bool PhysicsWorld::Before(const Candidate& a, const Candidate& b) const
{
    if (a.contact.distance != b.contact.distance)
        return a.contact.distance < b.contact.distance;
    const Piece& pa = m_Pieces[a.piece];
    const Piece& pb = m_Pieces[b.piece];
    if (pa.origin.x != pb.origin.x)
        return pa.origin.x < pb.origin.x;
    if (pa.origin.y != pb.origin.y)
        return pa.origin.y < pb.origin.y;
    if (pa.shape.kind != pb.shape.kind)
        return pa.shape.kind < pb.shape.kind;
    if (a.contact.gap != b.contact.gap)
        return a.contact.gap < b.contact.gap;
    if (pa.index != pb.index)
        return pa.index < pb.index;
    if (pa.body == pb.body)
        return false;
    return m_Bodies[pa.body].collider->gameObject().name() < m_Bodies[pb.body].collider->gameObject().name();
}

RaycastHit2D PhysicsWorld::MakeHit(const Candidate& c, const SweepRay& ray, float length) const
{
    RaycastHit2D hit;
    hit.hit = true;
    hit.point = c.contact.point;
    hit.normal = c.contact.normal;
    hit.distance = c.contact.distance;
    hit.fraction = length > 0.0f && std::isfinite(length) ? c.contact.distance / length : 0.0f;
    hit.centroid = ray.origin + ray.direction * c.contact.distance;
    hit.collider = m_Bodies[m_Pieces[c.piece].body].collider;
    hit.gameObject = &hit.collider->gameObject();
    return hit;
}

} // namespace Engine
