#pragma once
// Colours along a line from 0 to 1, blended linearly between keys: a trail from its head
// (0) to its tail (1), a particle from birth to death.
#include "../Vector.h"

#include <vector>

namespace Engine {

class ColorGradient {
public:
    struct Key {
        float time = 0.0f;
        Color color;
    };

    ColorGradient() : ColorGradient(Color::White(), Color::White()) {}
    ColorGradient(Color start, Color end);
    // Keys in any order; an empty list means white.
    explicit ColorGradient(std::vector<Key> keys);

    Color Evaluate(float t) const;
    const std::vector<Key>& keys() const { return m_Keys; }

private:
    std::vector<Key> m_Keys; // sorted by time
};

} // namespace Engine
