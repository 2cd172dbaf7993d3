// The bookkeeping of the physics world: colliders in and out, poses compared with the
// transforms, world pieces rebuilt and filed in the grid (see PhysicsWorld.h).
#include "PhysicsWorld.h"

#include "../GameObject.h"
#include "../Transform.h"
#include "Collider2D.h"
#include "PoseMapping.h"

namespace Engine {

namespace {

ColliderPose ReadPose(const Transform& t)
{
    const int layer = t.gameObject().layer();
    if (t.parent() == nullptr) { // a root: its local values are its world values
        const Vector3 p = t.localPosition();
        const Vector3 s = t.localScale();
        return {{p.x, p.y}, t.localRotationZ(), {s.x, s.y}, layer};
    }
    const Vector3 position = t.position();
    const Vector3 scale = t.lossyScale();
    return {{position.x, position.y}, t.rotationZ(), {scale.x, scale.y}, layer};
}

// Layer 5 gives 1u << 5 = 32. A layer outside 0 to 31 gives no bits, as the shift would be
// undefined, and so matches no mask.
std::uint32_t LayerBits(int layer) { return layer >= 0 && layer < 32 ? 1u << layer : 0u; }

} // namespace

PhysicsWorld::PhysicsWorld(const TimeState& time) : m_Time(&time) {}

// Only files the collider under a slot, the last one freed if there is any. Its pieces do not
// exist until RebuildDirty reaches the slot.
void PhysicsWorld::Add(Collider2D& collider)
{
    std::uint32_t slot;
    if (!m_FreeBodies.empty()) {
        slot = m_FreeBodies.back();
        m_FreeBodies.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(m_Bodies.size());
        m_Bodies.emplace_back();
    }
    Body& body = m_Bodies[slot];
    body.collider = &collider;
    body.transform = &collider.transform();
    body.dirty = true;
    m_Dirty.push_back(slot);
    m_Waiting = true;
    collider.m_World = this;
    collider.m_WorldSlot = slot;
    ++m_ColliderCount;
}

// The collider must be in this world, since its stored slot is used unchecked. Its pieces leave
// the grid at once, and the slot is free for the next Add.
void PhysicsWorld::Remove(Collider2D& collider)
{
    const std::uint32_t slot = collider.m_WorldSlot;
    Body& body = m_Bodies[slot];
    for (std::uint32_t piece : body.pieces)
        FreePiece(piece);
    body.pieces.clear();
    body.collider = nullptr;
    body.transform = nullptr;
    body.dirty = false; // a stale entry in the dirty list is skipped
    m_FreeBodies.push_back(slot);
    collider.m_World = nullptr;
    --m_ColliderCount;
}

// The flag keeps a slot from being listed again for each edit: five edits before a query cost one
// rebuild. The collider must be in the world.
void PhysicsWorld::MarkDirty(Collider2D& collider)
{
    Body& body = m_Bodies[collider.m_WorldSlot];
    if (!body.dirty) {
        body.dirty = true;
        m_Dirty.push_back(collider.m_WorldSlot);
        m_Waiting = true;
    }
}

// Goes down the whole subtree, because a child's world pose follows from its parents. Colliders
// that are not in this world have no valid slot here and are passed over.
void PhysicsWorld::MarkMoved(GameObject& object)
{
    for (const auto& component : object.components())
        if (auto* collider = dynamic_cast<Collider2D*>(component.get()); collider != nullptr && collider->m_World == this)
            MarkDirty(*collider);
    for (Transform* child : object.transform().children())
        MarkMoved(child->gameObject());
}

void PhysicsWorld::SyncTransforms()
{
    // Noting the phase lets CatchUp skip the poll for the rest of it when auto sync is off.
    m_SyncedPhase = m_Time->phase;
    PollAll();
    RebuildDirty();
    m_Grid.Settle();
    m_Waiting = m_AutoSync;
}

void PhysicsWorld::CatchUp()
{
    // Without auto sync the transforms are polled once per phase, so a later move in the same
    // phase goes unseen until the next phase, SyncTransforms or a mark. Colliders already marked
    // dirty are rebuilt either way.
    if (m_AutoSync || m_Time->phase != m_SyncedPhase) {
        m_SyncedPhase = m_Time->phase;
        PollAll();
        RebuildDirty();
        m_Grid.Settle(); // the frame's or step's casts read packed lists
    } else {
        RebuildDirty();
    }
    // With auto sync on, the world stays waiting, because a transform can change without marking
    // anything here.
    m_Waiting = m_AutoSync;
}

void PhysicsWorld::PollAll()
{
    const std::uint32_t count = static_cast<std::uint32_t>(m_Bodies.size());
    for (std::uint32_t slot = 0; slot < count; ++slot) {
        Body& body = m_Bodies[slot];
        // A dirty body is already listed, and Rebuild reads its pose afresh.
        if (body.collider == nullptr || body.dirty)
            continue;
        const std::uint64_t change = body.transform->latestChangeUp();
        if (change == body.poseChange)
            continue; // nothing on the way up to the root has changed since
        // Stored even if the pose proves equal, so a change that leaves the pose as it was is
        // compared once and not on every poll.
        body.poseChange = change;
        if (!(ReadPose(*body.transform) == body.pose)) {
            body.dirty = true;
            m_Dirty.push_back(slot);
        }
    }
}

void PhysicsWorld::RebuildDirty()
{
    for (std::size_t k = 0; k < m_Dirty.size(); ++k) {
        const std::uint32_t slot = m_Dirty[k];
        // A slot removed and filled again before a rebuild can be listed twice; the first Rebuild
        // clears the flag, so the second entry is skipped.
        if (m_Bodies[slot].collider != nullptr && m_Bodies[slot].dirty)
            Rebuild(slot);
    }
    m_Dirty.clear();
}

void PhysicsWorld::Rebuild(std::uint32_t slot)
{
    const Collider2D& collider = *m_Bodies[slot].collider;
    // Taken along with the pose, so that the next poll does not compare this same change again.
    m_Bodies[slot].poseChange = m_Bodies[slot].transform->latestChangeUp();
    const ColliderPose pose = ReadPose(*m_Bodies[slot].transform);
    const PoseMapping mapping(pose);
    m_Scratch.clear();
    collider.BuildPieces(mapping, m_Scratch);

    std::vector<std::uint32_t>& pieces = m_Bodies[slot].pieces;
    // Piece ids are kept where possible: an edge cut from five points to three keeps two of its
    // four pieces and frees the other two.
    while (pieces.size() > m_Scratch.size()) {
        FreePiece(pieces.back());
        pieces.pop_back();
    }
    while (pieces.size() < m_Scratch.size())
        pieces.push_back(NewPiece());

    const std::uint32_t bits = LayerBits(pose.layer);
    const Vector2 origin = mapping.Apply(collider.offset());
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        Piece& piece = m_Pieces[pieces[k]];
        piece.shape = m_Scratch[k];
        piece.box = piece.shape.Bounds();
        piece.origin = origin;
        piece.layerBits = bits;
        piece.body = slot;
        piece.index = static_cast<std::uint16_t>(k);
        // A box with an infinite or NaN side marks its piece as not usable.
        piece.usable = piece.box.Finite();
        m_Grid.Set(pieces[k], piece.box, bits);
    }
    m_Bodies[slot].pose = pose;
    m_Bodies[slot].dirty = false;
    m_Placed = ++s_Placements; // a clear path laid before may cross a piece now
    m_PlacedFrame = m_Time->frameCount;
}

// A reused id still holds its former piece's data, so the caller must fill in every field, as
// Rebuild does.
std::uint32_t PhysicsWorld::NewPiece()
{
    if (!m_FreePieces.empty()) {
        const std::uint32_t id = m_FreePieces.back();
        m_FreePieces.pop_back();
        return id;
    }
    m_Pieces.emplace_back();
    return static_cast<std::uint32_t>(m_Pieces.size() - 1);
}

void PhysicsWorld::FreePiece(std::uint32_t id)
{
    // The id has to leave the grid before it goes on the free list, or the old entry would stand
    // for whichever piece takes the id next.
    m_Grid.Erase(id);
    m_Pieces[id].usable = false;
    m_FreePieces.push_back(id);
}

} // namespace Engine
