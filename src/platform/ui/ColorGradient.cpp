/*
 * Keeps keys sorted by time and finds a colour by searching for the first key at or after the
 * given time. There is at least one key after construction, which Evaluate relies on.
 */
#include "ColorGradient.h"

#include <algorithm>

namespace Engine {

ColorGradient::ColorGradient(Color start, Color end) : m_Keys{{0.0f, start}, {1.0f, end}} {}

ColorGradient::ColorGradient(std::vector<Key> keys) : m_Keys(std::move(keys))
{
    if (m_Keys.empty())
        m_Keys.push_back({0.0f, Color::White()});
    // Keys of equal time keep their given order, which makes a hard step from the first's colour
    // to the last's.
    std::stable_sort(m_Keys.begin(), m_Keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

Color ColorGradient::Evaluate(float t) const
{
    if (t <= m_Keys.front().time)
        return m_Keys.front().color;
    for (std::size_t i = 1; i < m_Keys.size(); ++i) {
        const Key& a = m_Keys[i - 1];
        const Key& b = m_Keys[i];
        if (t <= b.time) {
            const float span = b.time - a.time;
            // Between keys at 0.5 and 1, t = 0.75 gives 0.25 / 0.5 = 0.5, an even blend.
            const float f = span > 0.0f ? (t - a.time) / span : 1.0f;
            return {a.color.r + (b.color.r - a.color.r) * f, a.color.g + (b.color.g - a.color.g) * f,
                    a.color.b + (b.color.b - a.color.b) * f, a.color.a + (b.color.a - a.color.a) * f};
        }
    }
    return m_Keys.back().color;
}

} // namespace Engine
