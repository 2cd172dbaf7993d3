/*
 * Turns a 64-bit seed into a repeatable stream of 32-bit draws and shapes them into bounded
 * integers and floats. The static Random calls look up the current runtime each time and use its
 * generator, or one process-wide fallback when there is none. Integer and float draws advance the
 * same four-word state, so adding or reordering a draw changes the results after it.
 */
#include "Random.h"

#include "Runtime.h"

namespace Engine {

namespace {
std::uint64_t SplitMix(std::uint64_t& x)
{
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

// k must stay within 1 to 31: at 0 the right shift would be by 32, which is undefined for a 32-bit
// value.
std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

Rng& Fallback()
{
    static Rng rng(0x5eed);
    return rng;
}

Rng& Current()
{
    Runtime* runtime = Runtime::Current();
    return runtime != nullptr ? runtime->random() : Fallback();
}
} // namespace

void Rng::Seed(std::uint64_t seed)
{
    std::uint64_t x = seed;
    // Each 64-bit output fills two words, low half first. Two successive outputs differ, so the
    // state cannot become all zero, which the generator could never leave.
    for (int i = 0; i < 4; i += 2) {
        std::uint64_t v = SplitMix(x);
        m_State[i] = static_cast<std::uint32_t>(v);
        m_State[i + 1] = static_cast<std::uint32_t>(v >> 32);
    }
}

std::uint32_t Rng::NextU32()
{
    const std::uint32_t result = Rotl(m_State[1] * 5, 7) * 9;
    const std::uint32_t t = m_State[1] << 9;
    m_State[2] ^= m_State[0];
    m_State[3] ^= m_State[1];
    m_State[1] ^= m_State[2];
    m_State[0] ^= m_State[3];
    m_State[2] ^= t;
    m_State[3] = Rotl(m_State[3], 11);
    return result;
}

int Rng::Range(int a, int b)
{
    // An empty range returns without drawing, so the stream does not advance.
    if (b <= a)
        return a;
    // Lemire's unbiased bounded draw.
    const std::uint32_t span = static_cast<std::uint32_t>(static_cast<std::int64_t>(b) - a);
    std::uint64_t m = static_cast<std::uint64_t>(NextU32()) * span;
    std::uint32_t low = static_cast<std::uint32_t>(m);
    if (low < span) {
        // The threshold is 2^32 mod span. For Range(1, 7) the span is 6 and the threshold 4, so
        // products whose low word is 0 to 3 are redrawn; the rest fall evenly on the six results.
        const std::uint32_t threshold = (0u - span) % span;
        while (low < threshold) {
            m = static_cast<std::uint64_t>(NextU32()) * span;
            low = static_cast<std::uint32_t>(m);
        }
    }
    return static_cast<int>(a + static_cast<std::int64_t>(m >> 32));
}

float Rng::Value()
{
    // 24 random bits spread over [0, 1] so that both 0 and 1 can come out.
    return UnitFromBits(NextU32());
}

float Rng::Range(float a, float b)
{
    float t = Value();
    // Returning b itself keeps the upper end exact, since a + (b - a) can round to a neighbouring
    // float.
    if (t >= 1.0f)
        return b;
    return a + (b - a) * t;
}

void Random::InitState(std::uint64_t seed) { Current().Seed(seed); }
int Random::Range(int a, int b) { return Current().Range(a, b); }
float Random::Range(float a, float b) { return Current().Range(a, b); }
float Random::value() { return Current().Value(); }

} // namespace Engine
