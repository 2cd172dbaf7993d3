/*
 * Gathers triangles into batches of one texture and clip area, letting a piece join an earlier
 * batch only if it crosses nothing drawn since. Vertices stay in one shared array in order of
 * arrival, while each batch holds its own indices into it. The index and command arrays are put
 * together from the batches when first read after a change, and kept until the next one.
 */
#include "DrawList.h"

#include "TextureRegistry.h"

#include <algorithm>

namespace Engine {

namespace {
// Touching counts: the pixels along a shared edge blend both.
bool Overlap(const Rect& a, const Rect& b)
{
    // A margin of one pixel counts as touching: a box ending at 10 overlaps one starting at 11,
    // but not one starting at 12.
    return a.x <= b.xMax() + 1.0f && b.x <= a.xMax() + 1.0f && a.y <= b.yMax() + 1.0f && b.y <= a.yMax() + 1.0f;
}

Rect Union(const Rect& a, const Rect& b)
{
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const float x1 = std::max(a.xMax(), b.xMax()), y1 = std::max(a.yMax(), b.yMax());
    return {x0, y0, x1 - x0, y1 - y0};
}
} // namespace

void DrawList::Clear()
{
    m_Vertices.clear();
    // The batches themselves stay, so their vectors keep their memory; AddTriangles empties each
    // one when it is taken into use again.
    m_Used = 0;
    m_IndexCount = 0;
    m_Indices.clear();
    m_Commands.clear();
    m_Flat = true;
}

// Searches from the newest batch back. A match is taken before its own boxes are tested, since
// joining its end keeps the order within it. Any other batch must be clear of the piece to be
// passed, or the piece would slip beneath something it should cover. The bounds rule out most
// batches cheaply; the test budget is shared by the whole search, and running out means a new
// batch, which costs a command but never changes the picture.
std::size_t DrawList::Target(TextureId texture, const ClipRect& clip, const Rect& box) const
{
    int tests = MostOverlapTests;
    for (std::size_t i = m_Used; i-- > 0;) {
        const Batch& batch = m_Batches[i];
        if (batch.texture == texture && batch.clip == clip)
            return i;
        if (!Overlap(batch.bounds, box))
            continue;
        for (const Rect& drawn : batch.boxes)
            if (--tests < 0 || Overlap(drawn, box))
                return m_Used;
    }
    return m_Used;
}

void DrawList::AddTriangles(TextureId texture, const ClipRect& clip, std::span<const DrawVertex> vertices,
                            std::span<const int> indices)
{
    if (vertices.empty() || indices.size() < 3)
        return;
    float x0 = vertices[0].position.x, x1 = x0, y0 = vertices[0].position.y, y1 = y0;
    for (const DrawVertex& v : vertices) {
        x0 = std::min(x0, v.position.x);
        x1 = std::max(x1, v.position.x);
        y0 = std::min(y0, v.position.y);
        y1 = std::max(y1, v.position.y);
    }
    const Rect box{x0, y0, x1 - x0, y1 - y0};
    const TextureRegistry::Placement placement =
        m_Registry != nullptr ? m_Registry->PlacementOf(texture) : TextureRegistry::Placement{};
    // Swapped before the search, so that pictures on the same page find each other's batch.
    if (placement.page != 0)
        texture = placement.page;

    const std::size_t target = Target(texture, clip, box);
    if (target == m_Used) {
        if (m_Batches.size() == m_Used)
            m_Batches.emplace_back();
        Batch& fresh = m_Batches[m_Used++];
        fresh.texture = texture;
        fresh.clip = clip;
        fresh.indices.clear();
        fresh.boxes.clear();
        fresh.bounds = box;
    }
    Batch& batch = m_Batches[target];
    // Indices are shifted to the shared array: with 8 vertices already there, index 2 becomes 10.
    const int base = static_cast<int>(m_Vertices.size());
    m_Vertices.insert(m_Vertices.end(), vertices.begin(), vertices.end());
    // Only the newly added copies are carried onto the page: with u0 0.5 and du 0.25, u = 0.4
    // becomes 0.6.
    if (placement.page != 0)
        for (auto v = m_Vertices.begin() + base; v != m_Vertices.end(); ++v)
            v->uv = {placement.u0 + v->uv.x * placement.du, placement.v0 + v->uv.y * placement.dv};
    // Leftover indices that do not fill a triangle are dropped: 8 indices give 6.
    const std::size_t count = indices.size() - indices.size() % 3;
    const std::size_t first = batch.indices.size();
    batch.indices.resize(first + count);
    int* out = batch.indices.data() + first;
    for (std::size_t i = 0; i < count; ++i)
        out[i] = base + indices[i];
    m_IndexCount += count;

    batch.bounds = Union(batch.bounds, box);
    // Only the latest box is tried for joining, which suits pieces that follow each other, such as
    // the letters of a line.
    if (!batch.boxes.empty() && Overlap(batch.boxes.back(), box))
        batch.boxes.back() = Union(batch.boxes.back(), box);
    else
        batch.boxes.push_back(box);
    if (batch.boxes.size() > MostBoxes) {
        // Coarser but still covering every piece.
        std::size_t kept = 0;
        // Neighbours are joined in place, and an odd last box is kept as it is: 33 boxes become
        // 17. Writing never overtakes reading, as `kept` is at most i.
        for (std::size_t i = 0; i < batch.boxes.size(); i += 2, ++kept)
            batch.boxes[kept] = i + 1 < batch.boxes.size() ? Union(batch.boxes[i], batch.boxes[i + 1]) : batch.boxes[i];
        batch.boxes.resize(kept);
    }
    m_Flat = false;
}

void DrawList::AddQuad(TextureId texture, const ClipRect& clip, const DrawVertex (&corners)[4])
{
    static constexpr int quad[6] = {0, 1, 2, 0, 2, 3};
    AddTriangles(texture, clip, corners, quad);
}

void DrawList::Flatten() const
{
    if (m_Flat)
        return;
    // Batch order is drawing order, so each batch becomes one command over a contiguous run of
    // indices. The arrays are mutable caches, refilled behind const readers; a reference taken
    // earlier shows new triangles only after the next call to indices() or commands().
    m_Indices.clear();
    m_Commands.clear();
    m_Indices.reserve(m_IndexCount);
    for (std::size_t i = 0; i < m_Used; ++i) {
        const Batch& batch = m_Batches[i];
        DrawCommand command;
        command.texture = batch.texture;
        command.clip = batch.clip;
        command.firstIndex = static_cast<int>(m_Indices.size());
        command.indexCount = static_cast<int>(batch.indices.size());
        m_Indices.insert(m_Indices.end(), batch.indices.begin(), batch.indices.end());
        m_Commands.push_back(command);
    }
    m_Flat = true;
}

const std::vector<int>& DrawList::indices() const
{
    Flatten();
    return m_Indices;
}

const std::vector<DrawCommand>& DrawList::commands() const
{
    Flatten();
    return m_Commands;
}

} // namespace Engine
