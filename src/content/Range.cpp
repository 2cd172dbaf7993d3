/*
 * Tests a number against two bounds, either of which may be missing, and puts those bounds into
 * words for error messages.
 */
#include "Range.h"

#include <cmath>
#include <sstream>

bool Range::IsAny() const { return std::isinf(Min) && Min < 0 && std::isinf(Max) && Max > 0; }

bool Range::Contains(double value) const
{
    // NaN lies in no range, not even the unbounded one, while an infinity passes if the bound on
    // its side is infinite and included.
    if (std::isnan(value))
        return false;
    const bool aboveMin = MinExcluded ? value > Min : value >= Min;
    const bool belowMax = MaxExcluded ? value < Max : value <= Max;
    return aboveMin && belowMax;
}

std::string Range::Describe() const
{
    // An infinite bound counts as absent, so its half of the text is never returned: Above(0)
    // gives "> 0", AboveUpTo(0, 20) gives "> 0 and <= 20".
    const bool hasMin = std::isfinite(Min);
    const bool hasMax = std::isfinite(Max);
    const std::string low = (MinExcluded ? "> " : ">= ") + Text(Min);
    const std::string high = (MaxExcluded ? "< " : "<= ") + Text(Max);
    if (hasMin && hasMax) {
        if (!MinExcluded && !MaxExcluded)
            return "in [" + Text(Min) + ", " + Text(Max) + "]";
        return low + " and " + high;
    }
    if (hasMin)
        return low;
    if (hasMax)
        return high;
    return "a number";
}

std::string Range::Text(double value)
{
    std::ostringstream out;
    out.precision(7); // a float's digits: 4.3f reads back as "4.3"
    out << value;
    return out.str();
}
