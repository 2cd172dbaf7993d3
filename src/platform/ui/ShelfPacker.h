#pragma once
// Finds room for rectangles on one atlas page, in shelves: a rectangle goes on the shelf
// whose height wastes least of it where it still fits along, else on a new shelf under the
// others. Pages are a fixed width and grow in height (doubling, up to their most) as shelves
// are added, so the first pictures do not pay for a page of the largest size. Places are
// never given back: a picture painted again at its size keeps its place, one of another
// size takes a new one.
//
// Lifecycle: one per atlas page, made with the page and kept as long as it.
#include <optional>
#include <vector>

namespace Engine {

class ShelfPacker {
public:
    struct Place {
        int x = 0, y = 0; // the rectangle's top left on the page
    };

    ShelfPacker(int width, int firstHeight, int mostHeight);

    // Room for a width x height rectangle, nothing when the page cannot hold it any more.
    std::optional<Place> Pack(int width, int height);
    int width() const { return m_Width; }
    // The page's height so far (what its texture must have to hold every place).
    int height() const { return m_Height; }

private:
    struct Shelf {
        int y = 0, height = 0, used = 0;
    };
    int m_Width;
    int m_Height;
    int m_MostHeight;
    int m_Bottom = 0; // the first row under the shelves
    std::vector<Shelf> m_Shelves;
};

} // namespace Engine
