#pragma once
// The broadphase of the physics world: a uniform grid of square cells over a home region.
// For each cell the grid lists the pieces (their boxes and layer bits) that overlap the
// 2 x 2 block of cells starting at it, so a query no wider than a cell - a ball's step -
// reads exactly one list, with no repeats to weed out; longer casts read the blocks along
// their path, two cells at a time.
//
// The lists are packed into one array of chunks of four pieces side by side, block after
// block, so that one vector comparison tests four boxes; each block starts on its own
// chunk, and an empty block reads a shared empty chunk, so that a query runs the same
// steps in open play as beside the blocks and keeps the processor's branch guesses right.
// Changes do not repack at once: a removed piece is struck out where it stands, a new or
// moved one waits in a short list of recent pieces that every query scans, and the array
// is repacked at the next query once that list or the struck-out share grows, or when the
// world asks (at the start of a frame or physics step). Pieces that stick out of the home
// region wait in an outside list, also scanned by every query; a small world lives there
// alone. Once more than an eighth of the pieces are outside, the grid re-lays its home
// region around all of them with a margin, so the region follows the play field that the
// content builds. Owned by a PhysicsWorld, which keeps it in step with its pieces (Set on
// every move, Erase on removal).
//
// A query reports each piece once whose box overlaps the query box and whose layer is in
// the mask, in no meaningful order: the world ranks the hits itself.
#include "Aabb.h"
#include "../Vector.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Engine {

class UniformGrid {
public:
    struct Entry {
        Aabb box;
        std::uint32_t layerBits = 0; // 0: struck out
        std::uint32_t id = 0;
    };

    explicit UniformGrid(float cellSize = 1.0f);

    float cellSize() const { return m_CellSize; }
    void SetCellSize(float size);

    // Adds the piece or moves it to a new box. A box that is not finite keeps it out.
    void Set(std::uint32_t id, const Aabb& box, std::uint32_t layerBits);
    void Erase(std::uint32_t id);
    // Repacks the lists if anything changed since the last time.
    void Settle()
    {
        if (!m_Recent.empty() || m_StruckOut > 0)
            Repack();
    }

    // Calls visit(box, id) for every piece in the mask whose box overlaps `query`. The swept
    // circle's path (centre from `origin` along the unit `direction` for `length`, radius
    // `reach`) lets a long cast skip the blocks away from it.
    template <class Visit>
    void Query(const Aabb& query, Vector2 origin, Vector2 direction, float length, float reach,
               std::uint32_t mask, Visit&& visit);

    // The quick lane, for a ball's step, open while nothing waits in the outside or recent
    // lists: the box of half sides (hx, hy) around `centre` must lie in the region and be
    // no larger than a cell. Reads the block whose 2 x 2 cells are centred on it and
    // returns true, or returns false (and does nothing) for Query to do it. A centre that
    // is not a finite number always fails.
    bool quick() const { return m_Quick; }
    template <class Visit>
    bool QueryAround(Vector2 centre, float hx, float hy, std::uint32_t mask, Visit&& visit) const;
    // The quick lane's first look, which most steps in open play stop at: whether the box
    // fits the lane (as for QueryAround), and whether any piece of that block would be
    // visited. Reads the same block that QueryAround then reads for the visits.
    enum class Around : std::uint8_t { NotQuick, Clear, Near };
    Around LookAround(Vector2 centre, float hx, float hy, std::uint32_t mask) const;
    // A box slack that covers the rounding of any query whose origin lies in the region.
    float regionSlack() const { return m_RegionSlack; }


private:
    enum class Place : std::uint8_t { None, Packed, Recent, Outside };
    struct Record {
        Aabb box;
        std::uint32_t layerBits = 0;
        Place place = Place::None;
    };
    // Four entries side by side; an unused lane has no layer bits, so it never passes.
    struct alignas(16) Chunk {
        float minX[4] = {}, minY[4] = {}, maxX[4] = {}, maxY[4] = {};
        std::uint32_t layerBits[4] = {};
        std::uint32_t id[4] = {};
    };
    struct Span {
        std::uint32_t first = 0; // chunk 0 is the shared empty chunk
        std::uint32_t count = 1;
    };
    // The query box and mask, once per query, in the form the chunk test wants.
    struct Probe {
        Aabb box;
        std::uint32_t mask = 0;
#if defined(__SSE2__)
        __m128 minX, minY, maxX, maxY;
        __m128i bits;
#endif
        Probe(const Aabb& b, std::uint32_t m) : box(b), mask(m)
        {
#if defined(__SSE2__)
            minX = _mm_set1_ps(b.minX);
            minY = _mm_set1_ps(b.minY);
            maxX = _mm_set1_ps(b.maxX);
            maxY = _mm_set1_ps(b.maxY);
            bits = _mm_set1_epi32(static_cast<int>(m));
#endif
        }
    };
    // Every piece of one block's chunks that passes the probe, once each (a single block
    // holds each piece once). The quick lane of both the box query and the ball's look.
    template <class Visit>
    void VisitSpan(Span span, const Probe& probe, Visit& visit) const
    {
        const Chunk* c = m_Chunks.data() + span.first;
        const Chunk* end = c + span.count;
        do {
            for (int lanes = Passing(*c, probe); lanes != 0; lanes &= lanes - 1) [[unlikely]] {
                const int k = __builtin_ctz(static_cast<unsigned>(lanes));
                visit(Aabb{c->minX[k], c->minY[k], c->maxX[k], c->maxY[k]}, c->id[k]);
            }
        } while (++c != end);
    }
    // The lanes of a chunk (bit k for lane k) whose box overlaps the probe's, in its mask.
    static int Passing(const Chunk& c, const Probe& p)
    {
#if defined(__SSE2__)
        __m128 ok = _mm_and_ps(_mm_cmple_ps(_mm_load_ps(c.minX), p.maxX), _mm_cmple_ps(p.minX, _mm_load_ps(c.maxX)));
        ok = _mm_and_ps(ok, _mm_and_ps(_mm_cmple_ps(_mm_load_ps(c.minY), p.maxY), _mm_cmple_ps(p.minY, _mm_load_ps(c.maxY))));
        const __m128i bits = _mm_and_si128(_mm_load_si128(reinterpret_cast<const __m128i*>(c.layerBits)), p.bits);
        const __m128 none = _mm_castsi128_ps(_mm_cmpeq_epi32(bits, _mm_setzero_si128()));
        return _mm_movemask_ps(_mm_andnot_ps(none, ok));
#else
        int lanes = 0;
        for (int k = 0; k < 4; ++k)
            if ((c.layerBits[k] & p.mask) != 0 && c.minX[k] <= p.box.maxX && p.box.minX <= c.maxX[k] &&
                c.minY[k] <= p.box.maxY && p.box.minY <= c.maxY[k])
                lanes |= 1 << k;
        return lanes;
#endif
    }
    // The block whose 2 x 2 cells are centred on the box of half sides (hx, hy) around
    // `centre`, or false when the box does not fit the quick lane.
    bool BlockAround(Vector2 centre, float hx, float hy, Span& span) const
    {
        const float fx = (centre.x - m_Region.minX) * m_InvCell - 0.5f;
        const float fy = (centre.y - m_Region.minY) * m_InvCell - 0.5f;
        // Written so that a NaN fails every test.
        if (!((fx >= 0.0f) & (fy >= 0.0f) & (fx < m_LastBlockX) & (fy < m_LastBlockY) & (hx <= m_HalfCell) &
              (hy <= m_HalfCell)))
            return false;
        span = m_Spans[Index(static_cast<int>(fx), static_cast<int>(fy))];
        return true;
    }
    // The slower parts of a query: the outside and recent lists, and casts that span blocks.
    template <class Visit>
    [[gnu::noinline]] void QueryLists(const Aabb& query, std::uint32_t mask, Visit& visit);
    template <class Visit>
    [[gnu::noinline]] void QueryBlocks(const Aabb& query, Vector2 origin, Vector2 direction, float length, float reach,
                                       std::uint32_t mask, int i0, int j0, int i1, int j1, Visit& visit);

    int CellX(float x) const
    {
        const float f = std::clamp((x - m_Region.minX) * m_InvCell, 0.0f, static_cast<float>(m_Nx - 1));
        return static_cast<int>(f);
    }
    int CellY(float y) const
    {
        const float f = std::clamp((y - m_Region.minY) * m_InvCell, 0.0f, static_cast<float>(m_Ny - 1));
        return static_cast<int>(f);
    }
    std::size_t Index(int i, int j) const
    {
        return static_cast<std::size_t>(j) * static_cast<std::size_t>(m_Nx) + static_cast<std::size_t>(i);
    }
    // The blocks whose 2 x 2 cells overlap the box's cells.
    void BlocksOf(const Aabb& box, int& i0, int& j0, int& i1, int& j1) const
    {
        i0 = std::max(CellX(box.minX) - 1, 0);
        j0 = std::max(CellY(box.minY) - 1, 0);
        i1 = CellX(box.maxX);
        j1 = CellY(box.maxY);
    }
    void Unplace(std::uint32_t id);
    void RemoveFrom(std::vector<Entry>& list, std::uint32_t id);
    void Repack();
    void Relayout();
    void UpdateQuick()
    {
        m_Quick = m_Nx > 0 && m_Outside.empty() && m_Recent.empty() && m_StruckOut * 4 <= m_Listed + 64;
    }

    float m_CellSize;
    float m_Cell = 1.0f; // in use; larger than m_CellSize only for a huge region
    float m_InvCell = 1.0f;
    Aabb m_Region;       // empty until the first relayout
    int m_Nx = 0;
    int m_Ny = 0;
    std::vector<Span> m_Spans;   // per block
    std::vector<Chunk> m_Chunks; // chunk 0 stays empty
    std::size_t m_Listed = 0;    // lanes in use
    std::size_t m_StruckOut = 0;
    std::vector<Entry> m_Recent;
    std::vector<Entry> m_Outside;
    std::vector<Record> m_Records; // by piece id
    std::size_t m_Count = 0;
    std::vector<std::uint32_t> m_Fill; // scratch of Repack
    std::vector<std::uint32_t> m_Seen; // by piece id: the long query that last reported it
    std::uint32_t m_QueryStamp = 0;
    bool m_Quick = false;
    float m_RegionSlack = 0.0f;
    float m_HalfCell = 0.0f;
    float m_LastBlockX = 0.0f; // Nx - 1 and Ny - 1, as floats for the quick lane
    float m_LastBlockY = 0.0f;
};

template <class Visit>
void UniformGrid::Query(const Aabb& query, Vector2 origin, Vector2 direction, float length, float reach,
                        std::uint32_t mask, Visit&& visit)
{
    if (m_Recent.size() > 8 || m_StruckOut * 4 > m_Listed + 64) [[unlikely]]
        Repack();
    if (!m_Outside.empty() || !m_Recent.empty()) [[unlikely]]
        QueryLists(query, mask, visit);
    if (m_Nx == 0)
        return;

    // Cells of the query box, clamped to the region: a box beyond it reads the border
    // cells, whose pieces the box tests then sort out.
    const int i0 = CellX(query.minX), i1 = CellX(query.maxX);
    const int j0 = CellY(query.minY), j1 = CellY(query.maxY);
    if (i1 - i0 <= 1 && j1 - j0 <= 1) [[likely]] {
        // One block holds every piece near the query, each once.
        VisitSpan(m_Spans[Index(i0, j0)], Probe(query, mask), visit);
        return;
    }
    QueryBlocks(query, origin, direction, length, reach, mask, i0, j0, i1, j1, visit);
}

inline UniformGrid::Around UniformGrid::LookAround(Vector2 centre, float hx, float hy, std::uint32_t mask) const
{
    Span span;
    if (!BlockAround(centre, hx, hy, span))
        return Around::NotQuick;
    const Probe probe({centre.x - hx, centre.y - hy, centre.x + hx, centre.y + hy}, mask);
    const Chunk* c = m_Chunks.data() + span.first;
    const Chunk* end = c + span.count;
    int lanes = 0;
    do
        lanes |= Passing(*c, probe);
    while (++c != end);
    return lanes != 0 ? Around::Near : Around::Clear;
}

template <class Visit>
bool UniformGrid::QueryAround(Vector2 centre, float hx, float hy, std::uint32_t mask, Visit&& visit) const
{
    Span span;
    if (!BlockAround(centre, hx, hy, span))
        return false;
    VisitSpan(span, Probe({centre.x - hx, centre.y - hy, centre.x + hx, centre.y + hy}, mask), visit);
    return true;
}

template <class Visit>
void UniformGrid::QueryLists(const Aabb& query, std::uint32_t mask, Visit& visit)
{
    for (const Entry& e : m_Outside)
        if ((e.layerBits & mask) != 0 && e.box.Overlaps(query))
            visit(e.box, e.id);
    for (const Entry& e : m_Recent)
        if ((e.layerBits & mask) != 0 && e.box.Overlaps(query))
            visit(e.box, e.id);
}

template <class Visit>
void UniformGrid::QueryBlocks(const Aabb& query, Vector2 origin, Vector2 direction, float length, float reach,
                              std::uint32_t mask, int i0, int j0, int i1, int j1, Visit& visit)
{
    if (!m_Region.Overlaps(query))
        return;
    if (++m_QueryStamp == 0) {
        std::fill(m_Seen.begin(), m_Seen.end(), 0u);
        m_QueryStamp = 1;
    }
    const std::uint32_t stamp = m_QueryStamp;
    const Probe probe(query, mask);
    auto visitBlock = [&](int i, int j) {
        const Span span = m_Spans[Index(i, j)];
        for (std::uint32_t n = 0; n < span.count; ++n) {
            const Chunk& c = m_Chunks[span.first + n];
            for (int lanes = Passing(c, probe); lanes != 0; lanes &= lanes - 1) {
                const int k = __builtin_ctz(static_cast<unsigned>(lanes));
                if (m_Seen[c.id[k]] == stamp)
                    continue;
                m_Seen[c.id[k]] = stamp;
                visit(Aabb{c.minX[k], c.minY[k], c.maxX[k], c.maxY[k]}, c.id[k]);
            }
        }
    };
    const bool moving = direction.x != 0.0f || direction.y != 0.0f;
    if (!moving || i1 - i0 < 4 || j1 - j0 < 4) {
        for (int j = j0; j <= j1; j += 2)
            for (int i = i0; i <= i1; i += 2)
                visitBlock(i, j);
        return;
    }

    // A long diagonal cast: per row of blocks, only those that the path (grown by reach)
    // crosses. The path is first clipped to the region grown by reach, so it is finite.
    float tLo = 0.0f, tHi = length;
    const Aabb grown = m_Region.Inflated(reach);
    const float o[2] = {origin.x, origin.y};
    const float u[2] = {direction.x, direction.y};
    const float lo[2] = {grown.minX, grown.minY};
    const float hi[2] = {grown.maxX, grown.maxY};
    for (int axis = 0; axis < 2; ++axis) {
        if (u[axis] == 0.0f)
            continue; // the query box already lies across the region on this axis
        float ta = (lo[axis] - o[axis]) / u[axis];
        float tb = (hi[axis] - o[axis]) / u[axis];
        if (ta > tb)
            std::swap(ta, tb);
        tLo = std::max(tLo, ta);
        tHi = std::min(tHi, tb);
    }
    if (tLo > tHi)
        return;
    for (int j = j0; j <= j1; j += 2) {
        const float y0 = m_Region.minY + static_cast<float>(j) * m_Cell - reach;
        const float y1 = y0 + 2.0f * m_Cell + 2.0f * reach;
        float ta = tLo, tb = tHi;
        if (direction.y != 0.0f) {
            float ya = (y0 - origin.y) / direction.y;
            float yb = (y1 - origin.y) / direction.y;
            if (ya > yb)
                std::swap(ya, yb);
            ta = std::max(ta, ya);
            tb = std::min(tb, yb);
            if (ta > tb)
                continue;
        }
        const float xa = origin.x + direction.x * ta;
        const float xb = origin.x + direction.x * tb;
        const int ia = CellX(std::min(xa, xb) - reach);
        const int ib = std::min(i1, CellX(std::max(xa, xb) + reach));
        // Blocks stay on the query's even steps from i0, so that two of them never share a cell.
        for (int i = i0 + std::max(0, (ia - i0) / 2 * 2); i <= ib; i += 2)
            visitBlock(i, j);
    }
}

} // namespace Engine
