#pragma once
// The 2D physics world of a run, owned by the Runtime: every enabled collider of the
// scene, their pieces in world space, the broadphase grid over them, and the circle
// casts that the balls make every frame.
//
// Keeping up with the transforms. Transforms send no word when they change, so each
// collider keeps the pose (world position, z rotation, lossy scale, layer) that its
// world pieces were built from, with the latest change number of its transform and the
// transform's parents then, and the world checks the colliders against the transforms:
//   - in full, at the first query of every frame and of every physics step (a step or a
//     frame that moved a block is seen by all the casts after it), and on SyncTransforms;
//   - at once, for what the engine does see: a collider enabled or disabled (its object
//     activated or deactivated), a shape edit, a Rigidbody2D's move. A pooled block that is
//     activated and then placed is therefore found at its new place by the next cast.
// Between two such points, a transform that game code moves directly is seen once the
// next frame or physics step begins; code that needs it sooner calls SyncTransforms, or
// turns on autoSyncTransforms (every query then compares every collider: exact, slower).
// A full check reads a change number or two per collider (blocks stand still, so theirs
// stay put); only where one changed is the pose read and compared, and only colliders
// that really moved are rebuilt and re-filed in the grid.
//
// Clear paths. A ball keeps a ClearPath between its steps: when a step leaves the last
// one, the world casts a circle a little wider than the ball's a few units ahead along its
// heading, and the steps after it that stay on that stretch (same heading, radius and mask,
// nothing placed or moved since: every rebuilt piece takes a new placement stamp, while a
// removed one only leaves more room) end after a comparison. They report exactly what
// their cast would have: nothing. The step that reaches the end of the stretch casts.
// Paths are laid only once nothing has been placed or moved for a few frames: while
// something moves every frame, each new path would last a frame, and the balls cast plainly.
//
// Two lanes of a query. A ball's step (a unit heading, a step no longer than a grid cell,
// the grid settled) reads one list of the grid; any other cast reads the grid's blocks
// along its path and its short lists. Both end in the same exact sweeps, so they agree
// with each other and with the search over every collider.
//
// Results never depend on the order in which colliders were created or enabled. The
// first hit is the smallest by, in turn: distance; the collider's world origin x, then y
// (its object's pose applied to its offset); its kind (circle, box, polygon, edge); the
// gap between the centre and the piece at the touch (the deeper overlap first, which
// picks the nearer segment of one edge); the segment's index; the object's name. Only
// colliders alike in all of these tie, and they are interchangeable.
#include "../Time.h"
#include "../Vector.h"
#include "ClearPath.h"
#include "ColliderPose.h"
#include "RaycastHit2D.h"
#include "ShapeSweep.h"
#include "UniformGrid.h"
#include "WorldShape.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

namespace Engine {

class Collider2D;
class GameObject;
class Transform;

class PhysicsWorld {
public:
    // Which colliders a query looks at: those that the grid puts near the path, or every
    // one (the plain reference that tests and benchmarks set the grid against).
    enum class Search { Broadphase, EveryCollider };

    explicit PhysicsWorld(const TimeState& time);
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The first collider in the mask that a circle touches when its centre moves from
    // `origin` along `direction` (any length; it is normalised) for `distance` (may be
    // infinite). A zero direction tests only the start. Radius 0 casts a line. Inline: a
    // ball's step with nothing near ends without a call.
    RaycastHit2D CircleCast(Vector2 origin, float radius, Vector2 direction, float distance, std::uint32_t layerMask,
                            Search search = Search::Broadphase);
    // The same cast for a caller that keeps its clear path between steps (a ball, every
    // frame): a step that stays on the path ends at once; one that leaves it lays a new one.
    RaycastHit2D CircleCast(Vector2 origin, float radius, Vector2 direction, float distance, std::uint32_t layerMask,
                            ClearPath& path);
    // Whether that step stays on the caller's clear path, where it touches nothing: the
    // cast with the path would then report no hit and leave the path as it is. The caller
    // makes the cast only when this says no, so that most steps in open play end here.
    bool StaysOnPath(Vector2 origin, float radius, Vector2 direction, float distance, std::uint32_t layerMask,
                     const ClearPath& path);
    // Every collider touched along the path, once each, first touch first (the order of
    // CircleCast). With distance 0, every collider within the radius of the origin.
    void CircleCastAll(Vector2 origin, float radius, Vector2 direction, float distance, std::uint32_t layerMask,
                       std::vector<RaycastHit2D>& hits, Search search = Search::Broadphase);

    // Compares every collider with its transform now.
    void SyncTransforms();
    bool autoSyncTransforms() const { return m_AutoSync; }
    void SetAutoSyncTransforms(bool on)
    {
        m_AutoSync = on;
        m_Waiting = on || !m_Dirty.empty();
    }
    // The side of a grid cell in world units (default 1: a little more than a block).
    float cellSize() const { return m_Grid.cellSize(); }
    void SetCellSize(float size) { m_Grid.SetCellSize(size); }
    std::size_t colliderCount() const { return m_ColliderCount; }

    // Called by the colliders and bodies.
    void Add(Collider2D& collider);
    void Remove(Collider2D& collider);
    void MarkDirty(Collider2D& collider);
    // The colliders of the object and of everything under it moved.
    void MarkMoved(GameObject& object);

private:
    struct Body { // one collider in the world
        Collider2D* collider = nullptr; // null: a free slot
        const Transform* transform = nullptr;
        ColliderPose pose;
        std::uint64_t poseChange = 0; // the transforms' latest change when the pose was read
        std::vector<std::uint32_t> pieces;
        bool dirty = false;
    };
    struct Piece {
        WorldShape shape;
        Aabb box;
        Vector2 origin; // the collider's world origin, for ties
        std::uint32_t layerBits = 0;
        std::uint32_t body = 0;
        std::uint16_t index = 0; // segment of an edge collider
        bool usable = false; // in use, at a finite place that casts can find
    };
    struct Candidate {
        SweepContact contact;
        std::uint32_t piece = 0;
    };
    // A cast under way: its ray, how far it may look, and the best hit so far (valid once
    // found). The plain numbers start unset: each lane sets them before the search.
    struct Cast {
        SweepRay ray;
        float length;
        float limit; // the best hit's distance, or the length
        float reach; // radius plus the box tests' slack
        bool found;
        Candidate best;
    };

    // Brings the pieces up to date before a query: the quick check inline, the work apart.
    void Refresh()
    {
        if ((m_Time->phase != m_SyncedPhase) | m_Waiting) [[unlikely]]
            CatchUp();
    }
    void CatchUp();
    void PollAll();
    void RebuildDirty();
    void Rebuild(std::uint32_t body);
    std::uint32_t NewPiece();
    void FreePiece(std::uint32_t piece);
    // A ball's step on the quick lane: the box of half sides (hx, hy) around the middle
    // of its path, grown by the radius, that the grid is asked about.
    struct StepBox {
        Vector2 centre;
        float hx, hy;
    };
    // The step's visits and sweeps, once the grid has found pieces near it.
    [[gnu::noinline]] RaycastHit2D CircleCastNear(Vector2 origin, float radius, Vector2 direction, float distance,
                                                  std::uint32_t layerMask, const StepBox& box);
    // How far off its path's line a caller's centre may come by the rounding of its own
    // steps, and how far ahead a new path looks.
    static constexpr float c_PathDrift = 1e-3f;
    static constexpr float c_PathAhead = 2.5f;
    static constexpr long long c_StillFrames = 4;
    // A path shorter than this many steps does not pay for itself; the longest wait after one.
    static constexpr float c_PathWorth = 4.0f;
    static constexpr std::uint16_t c_LongestWait = 32;
    // Whether `path` was laid for this cast (its radius, heading and mask, the world as it
    // stands) and `origin` is on its line; *along is then how far along it stands.
    bool OnPath(Vector2 origin, float radius, Vector2 direction, std::uint32_t layerMask, const ClearPath& path,
                float* along) const;
    // The cast of a caller that left its clear path: lays a new one, then casts if need be.
    [[gnu::noinline]] RaycastHit2D CircleCastOnNewPath(Vector2 origin, float radius, Vector2 direction, float distance,
                                                       std::uint32_t layerMask, ClearPath& path);
    // How far a circle flies along the unit heading, up to `length`, before it touches a
    // piece in the mask: the distance of the general lane's first hit, or `length`.
    float FreeAhead(Vector2 origin, float radius, Vector2 direction, float length, std::uint32_t layerMask);
    [[gnu::noinline]] RaycastHit2D CircleCastSlow(Vector2 origin, float radius, Vector2 direction, float distance,
                                                  std::uint32_t layerMask, Search search);
    bool MakeRay(Vector2 origin, float radius, Vector2 direction, float distance, SweepRay& ray, float& length) const;
    static Aabb QueryBox(const SweepRay& ray, float length, float reach);
    // One piece for a cast: the rare part of a query, kept out of the quick path.
    [[gnu::noinline]] void TryNear(Cast& cast, const Aabb& box, std::uint32_t piece);
    void TryFirst(Cast& cast, std::uint32_t piece);
    void TryAny(Cast& cast, std::uint32_t piece);
    bool Before(const Candidate& a, const Candidate& b) const;
    RaycastHit2D MakeHit(const Candidate& c, const SweepRay& ray, float length) const;

    const TimeState* m_Time;
    long long m_SyncedPhase = -1; // the time's phase at the last full comparison
    bool m_AutoSync = false;
    bool m_Waiting = false; // colliders wait in m_Dirty, or the automatic sync is on
    std::vector<Body> m_Bodies;
    std::vector<std::uint32_t> m_FreeBodies;
    std::vector<Piece> m_Pieces;
    std::vector<std::uint32_t> m_FreePieces;
    std::vector<std::uint32_t> m_Dirty;
    std::vector<WorldShape> m_Scratch;
    std::vector<Candidate> m_Candidates;
    std::vector<std::uint32_t> m_BodyMark;
    std::uint32_t m_MarkStamp = 0;
    std::size_t m_ColliderCount = 0;
    UniformGrid m_Grid;
    // Placement stamps come from one counter of the whole engine, so that a clear path laid
    // in one world never passes for one of another.
    static inline std::uint64_t s_Placements = 0;
    std::uint64_t m_Placed = ++s_Placements; // the stamp of the latest rebuilt piece
    long long m_PlacedFrame = 0;             // the frame it was rebuilt in
};

inline RaycastHit2D PhysicsWorld::CircleCast(Vector2 origin, float radius, Vector2 direction, float distance,
                                             std::uint32_t layerMask, Search search)
{
    Refresh();
    // The ball's case, on a short lane: a unit heading, a step no longer than a grid cell,
    // nothing waiting in the grid's lists. Anything else (and any number that is not
    // finite, which fails these tests) takes the general lane.
    const float len2 = direction.x * direction.x + direction.y * direction.y;
    if (search == Search::Broadphase && m_Grid.quick() && std::fabs(len2 - 1.0f) <= 4e-7f && radius >= 0.0f &&
        distance >= 0.0f && distance <= m_Grid.cellSize()) [[likely]] {
        const float reach = radius + m_Grid.regionSlack();
        const float half = 0.5f * distance;
        const StepBox box{{origin.x + direction.x * half, origin.y + direction.y * half},
                          reach + std::fabs(direction.x) * half, reach + std::fabs(direction.y) * half};
        // Most steps have nothing near: they end after one look at the grid, with no cast
        // set up at all.
        switch (m_Grid.LookAround(box.centre, box.hx, box.hy, layerMask)) {
        case UniformGrid::Around::Clear: return {};
        case UniformGrid::Around::Near: return CircleCastNear(origin, radius, direction, distance, layerMask, box);
        case UniformGrid::Around::NotQuick: break;
        }
    }
    return CircleCastSlow(origin, radius, direction, distance, layerMask, search);
}

inline bool PhysicsWorld::OnPath(Vector2 origin, float radius, Vector2 direction, std::uint32_t layerMask,
                                 const ClearPath& path, float* along) const
{
    // Heading and radius bit for bit: a path is only laid for finite ones, and a zero of
    // the other sign merely lays a new path.
    if ((path.placements == m_Placed) & (std::bit_cast<std::uint64_t>(path.heading) == std::bit_cast<std::uint64_t>(direction)) &
        (std::bit_cast<std::uint32_t>(path.radius) == std::bit_cast<std::uint32_t>(radius)) & (path.mask == layerMask)) {
        const float rx = origin.x - path.start.x;
        const float ry = origin.y - path.start.y;
        *along = rx * direction.x + ry * direction.y;
        const float side = std::fabs(rx * direction.y - ry * direction.x);
        // On the path's line, to the drift of rounding, and not past its end (written so
        // that a NaN fails).
        return (side <= c_PathDrift) & (*along >= -c_PathDrift) & (*along <= path.length);
    }
    return false;
}

inline bool PhysicsWorld::StaysOnPath(Vector2 origin, float radius, Vector2 direction, float distance,
                                      std::uint32_t layerMask, const ClearPath& path)
{
    Refresh();
    // The same tests as the cast's below, in the same order, for its first answer only.
    float along = 0.0f;
    return OnPath(origin, radius, direction, layerMask, path, &along) & (distance >= 0.0f) &
           (along + distance <= path.length);
}

inline RaycastHit2D PhysicsWorld::CircleCast(Vector2 origin, float radius, Vector2 direction, float distance,
                                             std::uint32_t layerMask, ClearPath& path)
{
    Refresh();
    // A step that ends on the path touches nothing; one that leaves its end casts, and a
    // step from beyond it lays a new path.
    float along = 0.0f;
    if (OnPath(origin, radius, direction, layerMask, path, &along)) {
        if ((distance >= 0.0f) & (along + distance <= path.length))
            return {};
        return CircleCast(origin, radius, direction, distance, layerMask);
    }
    return CircleCastOnNewPath(origin, radius, direction, distance, layerMask, path);
}

} // namespace Engine
