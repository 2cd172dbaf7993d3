/*
 * Maintains the lists that queries scan, with one record per piece id as the source from which
 * they are rebuilt. Set and Erase make small changes: a packed piece is struck out, and a new or
 * moved one joins the recent or outside list. Repack rebuilds the chunks from the records, and
 * Relayout first chooses a new region and then calls Repack. A record's place must agree with the
 * list that holds the piece, since removal looks only there.
 */
#include "UniformGrid.h"

namespace Engine {

namespace {
constexpr std::size_t MaxCells = 1u << 16;
// The outside list stays short: past this many (and an eighth of all pieces) the grid
// re-lays its region.
constexpr std::size_t OutsideSlack = 16;
} // namespace

UniformGrid::UniformGrid(float cellSize) : m_CellSize(cellSize > 0.0f && std::isfinite(cellSize) ? cellSize : 1.0f) {}

void UniformGrid::SetCellSize(float size)
{
    // The negated test also turns away NaN, for which a comparison with > is false.
    if (!(size > 0.0f) || !std::isfinite(size) || size == m_CellSize)
        return;
    m_CellSize = size;
    if (m_Nx > 0)
        Relayout();
}

void UniformGrid::Set(std::uint32_t id, const Aabb& box, std::uint32_t layerBits)
{
    if (id >= m_Records.size()) {
        m_Records.resize(id + 1);
        // QueryBlocks indexes m_Seen by piece id, so it grows together with the records.
        m_Seen.resize(id + 1, 0u);
    }
    Record& r = m_Records[id];
    // A recent piece that stays inside the region is updated where it stands, so its place and
    // m_Count do not change.
    if (r.place == Place::Recent && box.Finite() && m_Nx > 0 && m_Region.Contains(box)) {
        for (Entry& e : m_Recent)
            if (e.id == id) {
                e.box = box;
                e.layerBits = layerBits;
                break;
            }
        r.box = box;
        r.layerBits = layerBits;
        return;
    }
    // Must run before r.box changes, because Unplace finds a packed piece's blocks from the old
    // box.
    Unplace(id);
    UpdateQuick();
    r.box = box;
    r.layerBits = layerBits;
    if (!box.Finite())
        return;
    ++m_Count;
    if (m_Nx > 0 && m_Region.Contains(box)) {
        r.place = Place::Recent;
        m_Recent.push_back({box, layerBits, id});
        m_Quick = false;
    } else {
        r.place = Place::Outside;
        m_Outside.push_back({box, layerBits, id});
        m_Quick = false;
        // For example, 17 outside pieces among 135 cause a relayout (136 > 135), but among 136
        // they do not.
        if (m_Outside.size() > OutsideSlack && m_Outside.size() * 8 > m_Count)
            Relayout();
    }
}

void UniformGrid::Erase(std::uint32_t id)
{
    if (id < m_Records.size())
        Unplace(id);
    UpdateQuick();
}

void UniformGrid::Unplace(std::uint32_t id)
{
    Record& r = m_Records[id];
    switch (r.place) {
    case Place::None:
        return;
    case Place::Packed: {
        int i0, j0, i1, j1;
        // These are the blocks that Repack filled, because neither the box nor the region has
        // changed since. Zero layer bits fail every mask, so the lane drops out while its
        // neighbours stay put.
        BlocksOf(r.box, i0, j0, i1, j1);
        for (int j = j0; j <= j1; ++j)
            for (int i = i0; i <= i1; ++i) {
                const Span span = m_Spans[Index(i, j)];
                for (std::uint32_t n = span.first; n < span.first + span.count; ++n)
                    for (int k = 0; k < 4; ++k)
                        if (m_Chunks[n].id[k] == id && m_Chunks[n].layerBits[k] != 0) {
                            m_Chunks[n].layerBits[k] = 0;
                            ++m_StruckOut;
                        }
            }
        break;
    }
    case Place::Recent:
        RemoveFrom(m_Recent, id);
        break;
    case Place::Outside:
        RemoveFrom(m_Outside, id);
        break;
    }
    r.place = Place::None;
    --m_Count;
}

void UniformGrid::RemoveFrom(std::vector<Entry>& list, std::uint32_t id)
{
    for (std::size_t k = 0; k < list.size(); ++k)
        if (list[k].id == id) {
            list[k] = list.back();
            list.pop_back();
            return;
        }
}

void UniformGrid::Repack()
{
    m_Recent.clear();
    m_StruckOut = 0;
    m_Listed = 0;
    // Shrinking to the one shared empty chunk makes the later resize create the other chunks
    // blank, so unused lanes carry no layer bits.
    m_Chunks.assign(1, Chunk{});
    UpdateQuick();
    if (m_Nx == 0)
        return;
    // Count the pieces of each block, give each block its chunks, then fill the lanes.
    auto forBlocks = [&](const Record& r, auto&& f) {
        int i0, j0, i1, j1;
        BlocksOf(r.box, i0, j0, i1, j1);
        // A piece inside cell (5, 3) is listed in the four blocks (4..5, 2..3) and adds four to
        // m_Listed.
        for (int j = j0; j <= j1; ++j)
            for (int i = i0; i <= i1; ++i)
                f(Index(i, j));
    };
    m_Fill.assign(m_Spans.size(), 0u);
    for (const Record& r : m_Records)
        if (r.place == Place::Packed || r.place == Place::Recent)
            forBlocks(r, [&](std::size_t b) { ++m_Fill[b]; });
    std::uint32_t next = 1;
    for (std::size_t b = 0; b < m_Spans.size(); ++b) {
        if (m_Fill[b] == 0) {
            m_Spans[b] = {0u, 1u};
        } else {
            // Rounds up: five pieces take two chunks, and the fifth goes to lane 0 of the second.
            m_Spans[b] = {next, (m_Fill[b] + 3u) / 4u};
            next += m_Spans[b].count;
        }
        m_Fill[b] = 0; // now: lanes filled so far
    }
    m_Chunks.resize(next);
    for (std::uint32_t id = 0; id < m_Records.size(); ++id) {
        Record& r = m_Records[id];
        if (r.place != Place::Packed && r.place != Place::Recent)
            continue;
        r.place = Place::Packed;
        forBlocks(r, [&](std::size_t b) {
            const std::uint32_t lane = m_Fill[b]++;
            Chunk& c = m_Chunks[m_Spans[b].first + lane / 4];
            const std::uint32_t k = lane % 4;
            c.minX[k] = r.box.minX;
            c.minY[k] = r.box.minY;
            c.maxX[k] = r.box.maxX;
            c.maxY[k] = r.box.maxY;
            c.layerBits[k] = r.layerBits;
            c.id[k] = id;
            ++m_Listed;
        });
    }
}

void UniformGrid::Relayout()
{
    Aabb all;
    for (const Record& r : m_Records)
        if (r.place != Place::None)
            all.Add(r.box);
    if (all.Empty())
        return;

    // A margin of a quarter of the extent (and two cells) on each side, so that pieces
    // moving about near the edge stay in the cells.
    const float w = all.maxX - all.minX;
    const float h = all.maxY - all.minY;
    float cell = m_CellSize;
    const float mx = 0.25f * w + 2.0f * cell;
    const float my = 0.25f * h + 2.0f * cell;
    Aabb region{all.minX - mx, all.minY - my, all.maxX + mx, all.maxY + my};
    auto count = [&](float size, float extent) { return std::max(1.0, std::ceil(static_cast<double>(extent) / size)); };
    // Doubles the cell until there are at most 65536 blocks: a region of 1000 by 1000 with cells
    // of 1 goes from 1000000 to 250000 to 62500, ending at cells of 4.
    while (count(cell, region.maxX - region.minX) * count(cell, region.maxY - region.minY) > static_cast<double>(MaxCells))
        cell *= 2.0f;
    m_Cell = cell;
    m_InvCell = 1.0f / cell;
    m_Nx = static_cast<int>(count(cell, region.maxX - region.minX));
    m_Ny = static_cast<int>(count(cell, region.maxY - region.minY));
    region.maxX = region.minX + static_cast<float>(m_Nx) * cell;
    region.maxY = region.minY + static_cast<float>(m_Ny) * cell;
    m_Region = region;
    m_HalfCell = 0.5f * cell;
    m_LastBlockX = static_cast<float>(m_Nx - 1);
    m_LastBlockY = static_cast<float>(m_Ny - 1);
    // Float rounding grows with the size of the coordinates, so the slack grows with the farthest
    // edge.
    m_RegionSlack = 1e-3f + 4e-6f * std::max({std::fabs(region.minX), std::fabs(region.minY), std::fabs(region.maxX),
                                              std::fabs(region.maxY)});
    m_Spans.assign(static_cast<std::size_t>(m_Nx) * static_cast<std::size_t>(m_Ny), Span{});

    // Everything inside the new region goes into the blocks.
    m_Outside.clear();
    for (std::uint32_t id = 0; id < m_Records.size(); ++id) {
        Record& r = m_Records[id];
        if (r.place == Place::None)
            continue;
        if (m_Region.Contains(r.box)) {
            // Marked recent but not put in m_Recent: Repack reads the records and packs it, so it
            // must follow before any query.
            r.place = Place::Recent;
        } else {
            r.place = Place::Outside;
            m_Outside.push_back({r.box, r.layerBits, id});
        }
    }
    Repack();
    UpdateQuick();
}

} // namespace Engine
