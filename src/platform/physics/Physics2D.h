#pragma once
// The game-facing 2D queries on the current runtime's physics world (see PhysicsWorld for
// what a cast reports and how ties are ranked). Without a current runtime every query
// finds nothing. The circle cast, which every ball makes every frame, is inline.
#include "../Runtime.h"
#include "../Vector.h"
#include "ClearPath.h"
#include "PhysicsWorld.h"
#include "RaycastHit2D.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace Engine {

class Collider2D;

class Physics2D {
public:
    static constexpr std::uint32_t AllLayers = 0xFFFFFFFFu;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    static RaycastHit2D CircleCast(Vector2 origin, float radius, Vector2 direction, float distance = Infinity,
                                   std::uint32_t layerMask = AllLayers)
    {
        Runtime* runtime = Runtime::Current();
        return runtime != nullptr ? runtime->physics().CircleCast(origin, radius, direction, distance, layerMask)
                                  : RaycastHit2D{};
    }
    // A ball's step: the cast of a caller that keeps its clear path between steps.
    static RaycastHit2D CircleCast(Vector2 origin, float radius, Vector2 direction, float distance,
                                   std::uint32_t layerMask, ClearPath& path)
    {
        Runtime* runtime = Runtime::Current();
        return runtime != nullptr ? runtime->physics().CircleCast(origin, radius, direction, distance, layerMask, path)
                                  : RaycastHit2D{};
    }
    // Whether that step stays on its clear path and touches nothing (see PhysicsWorld).
    static bool StaysOnPath(Vector2 origin, float radius, Vector2 direction, float distance, std::uint32_t layerMask,
                            const ClearPath& path)
    {
        Runtime* runtime = Runtime::Current();
        return runtime != nullptr && runtime->physics().StaysOnPath(origin, radius, direction, distance, layerMask, path);
    }
    static std::vector<RaycastHit2D> CircleCastAll(Vector2 origin, float radius, Vector2 direction,
                                                   float distance = Infinity, std::uint32_t layerMask = AllLayers);
    // Every collider within the radius of the point, in the order of CircleCastAll.
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 point, float radius, std::uint32_t layerMask = AllLayers);

    static void SyncTransforms();
    static bool autoSyncTransforms();
    static void SetAutoSyncTransforms(bool on);
};

} // namespace Engine
