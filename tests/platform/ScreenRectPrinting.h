#pragma once
// How a window rectangle reads in a failed expectation: "540 x 960 at (690, 55)".
#include "platform/sdl/WindowPlacement.h"

#include <ostream>

namespace Engine {
inline std::ostream& operator<<(std::ostream& out, const ScreenRect& r)
{
    return out << r.w << " x " << r.h << " at (" << r.x << ", " << r.y << ")";
}
} // namespace Engine
