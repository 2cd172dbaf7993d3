/*
 * Turns one typed word into a number, or refuses it, and words the allowed range for the error
 * messages. The readers share the same steps: drop a lone leading plus, parse with from_chars, and
 * demand that the whole word was used. The ranged ones then test the closed range and write the
 * result only on success.
 */
#include "app/NumberWord.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace App {

namespace {
// from_chars takes no leading '+', which signed numbers such as "clock +3600" need.
std::string_view WithoutPlus(std::string_view word)
{
    // "+5" becomes "5", but "+-5" keeps its plus, so from_chars refuses it instead of reading -5.
    if (word.size() >= 2 && word[0] == '+' && word[1] != '+' && word[1] != '-')
        return word.substr(1);
    return word;
}

template <class Number>
bool ReadWhole(std::string_view word, Number* value)
{
    word = WithoutPlus(word);
    const char* last = word.data() + word.size();
    const auto [end, ec] = std::from_chars(word.data(), last, *value, 10);
    // `end` must reach the end of the word: "12x" parses as 12 but stops at the x, so it is
    // refused.
    return !word.empty() && ec == std::errc() && end == last;
}

std::string Short(double bound)
{
    char text[32];
    // Ten significant digits keep 259200 as it is and turn FLT_MAX into 3.402823466e+38.
    std::snprintf(text, sizeof text, "%.10g", bound);
    return text;
}
} // namespace

bool NumberWord::Read(std::string_view word, Real range, double* value)
{
    word = WithoutPlus(word);
    const char* last = word.data() + word.size();
    double read = 0.0;
    const auto [end, ec] = std::from_chars(word.data(), last, read, std::chars_format::general);
    // from_chars accepts "inf" and "nan". NaN would pass both range comparisons, as each is false
    // for it, so isfinite is needed.
    if (word.empty() || ec != std::errc() || end != last || !std::isfinite(read) || read < range.lo || read > range.hi)
        return false;
    *value = read;
    return true;
}

bool NumberWord::Read(std::string_view word, Whole range, long long* value)
{
    long long read = 0;
    if (!ReadWhole(word, &read) || read < range.lo || read > range.hi)
        return false;
    *value = read;
    return true;
}

bool NumberWord::ReadSeed(std::string_view word, std::uint64_t* value) { return ReadWhole(word, value); }

std::string NumberWord::Describe(Real range) { return "from " + Short(range.lo) + " to " + Short(range.hi); }

std::string NumberWord::Describe(Whole range)
{
    return "from " + std::to_string(range.lo) + " to " + std::to_string(range.hi);
}

std::string NumberWord::DescribeSeeds()
{
    return "from 0 to " + std::to_string(std::numeric_limits<std::uint64_t>::max());
}

} // namespace App
