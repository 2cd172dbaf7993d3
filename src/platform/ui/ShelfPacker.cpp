/*
 * Stacks shelves downwards and fills each from left to right. Pack takes the lowest shelf that
 * fits, opens a new one at m_Bottom, or returns nothing when neither is possible.
 */
#include "ShelfPacker.h"

namespace Engine {

ShelfPacker::ShelfPacker(int width, int firstHeight, int mostHeight)
    : m_Width(width), m_Height(firstHeight < mostHeight ? firstHeight : mostHeight), m_MostHeight(mostHeight)
{
}

std::optional<ShelfPacker::Place> ShelfPacker::Pack(int width, int height)
{
    if (width <= 0 || height <= 0 || width > m_Width || height > m_MostHeight)
        return std::nullopt;
    Shelf* best = nullptr;
    for (Shelf& shelf : m_Shelves)
        if (shelf.height >= height && shelf.used + width <= m_Width && (best == nullptr || shelf.height < best->height))
            best = &shelf;
    // A shelf much taller than the rectangle wastes less as a shelf of its own, while there is room.
    if (best != nullptr && best->height > 2 * height && m_Bottom + height <= m_MostHeight)
        best = nullptr;
    // Also reached when a 40 high shelf was turned down for a 15 high rectangle, as 40 is over
    // twice 15.
    if (best == nullptr) {
        if (m_Bottom + height > m_MostHeight)
            return std::nullopt;
        m_Shelves.push_back({m_Bottom, height, 0});
        m_Bottom += height;
        // From 256, with m_Bottom at 600 and a most of 1000: 512, then 1000.
        while (m_Height < m_Bottom)
            m_Height = m_Height * 2 < m_MostHeight ? m_Height * 2 : m_MostHeight;
        // Taken after push_back, which may move the shelves.
        best = &m_Shelves.back();
    }
    const Place place{best->used, best->y};
    best->used += width;
    return place;
}

} // namespace Engine
