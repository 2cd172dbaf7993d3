#pragma once
// The game's icon, for the desktop entry and the window's title bar, painted from the
// game's own generated pictures: a ball with its glow and trail flying up into two rows of
// coloured blocks, one of them already broken, on the deep navy of the play field. Pure:
// the same size gives the same pixels.
#include <cstdint>
#include <vector>

namespace Engine {

class IconPainter {
public:
    // A `size` x `size` picture, straight alpha, rows from the top, R G B A.
    static std::vector<std::uint8_t> Paint(int size);
};

} // namespace Engine
