/*
 * Forwards to the physics world of the current runtime, which is looked up again on each call.
 * With no runtime the queries come back empty, autoSyncTransforms is false and the setter does
 * nothing.
 */
#include "Physics2D.h"

#include "../Runtime.h"
#include "PhysicsWorld.h"

namespace Engine {

namespace {
PhysicsWorld* World()
{
    Runtime* runtime = Runtime::Current();
    return runtime != nullptr ? &runtime->physics() : nullptr;
}
} // namespace

std::vector<RaycastHit2D> Physics2D::CircleCastAll(Vector2 origin, float radius, Vector2 direction, float distance,
                                                   std::uint32_t layerMask)
{
    std::vector<RaycastHit2D> hits;
    if (PhysicsWorld* world = World())
        world->CircleCastAll(origin, radius, direction, distance, layerMask, hits);
    return hits;
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 point, float radius, std::uint32_t layerMask)
{
    std::vector<Collider2D*> colliders;
    // A cast of zero length with a zero direction stays where it is, so its hits are the colliders
    // the circle touches at the point; their order is kept.
    for (const RaycastHit2D& hit : CircleCastAll(point, radius, {}, 0.0f, layerMask))
        colliders.push_back(hit.collider);
    return colliders;
}

void Physics2D::SyncTransforms()
{
    if (PhysicsWorld* world = World())
        world->SyncTransforms();
}

bool Physics2D::autoSyncTransforms()
{
    PhysicsWorld* world = World();
    return world != nullptr && world->autoSyncTransforms();
}

void Physics2D::SetAutoSyncTransforms(bool on)
{
    if (PhysicsWorld* world = World())
        world->SetAutoSyncTransforms(on);
}

} // namespace Engine
