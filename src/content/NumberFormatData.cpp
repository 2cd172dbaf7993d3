/*
 * Reads the sizes and the suffixes as two lists and checks that together they form one table of
 * bands. Each list is judged further only if it was read without a problem, so one mistake does
 * not set off follow-up messages. The table is returned in either case, and the reader holds the
 * problems.
 */
#include "NumberFormatData.h"

#include "content/ContentReader.h"

NumberFormatData NumberFormatData::Read(ContentReader& reader)
{
    NumberFormatData format;
    const std::size_t beforeSizes = reader.ProblemCount();
    format.m_NumberSizes = reader.List<float>("sizes", 1, Range::Above(0));
    const bool sizesRead = reader.ProblemCount() == beforeSizes;
    const std::size_t beforeSuffixes = reader.ProblemCount();
    format.m_NumberShortcuts = reader.List<std::string>("suffixes", 1);
    const bool suffixesRead = reader.ProblemCount() == beforeSuffixes;

    const std::vector<float>& sizes = format.m_NumberSizes;
    if (sizesRead) {
        // Each size is compared with the one before it, so 1000, 1000 is reported at index 1.
        // Writing it as !(a > b) refuses a NaN as well.
        for (std::size_t j = 1; j < sizes.size(); ++j)
            if (!(sizes[j] > sizes[j - 1]))
                reader.Error("sizes", j, "sizes must be strictly ascending, but sizes[" + std::to_string(j) + "] (" +
                                             Range::Text(sizes[j]) + ") is not above sizes[" + std::to_string(j - 1) +
                                             "] (" + Range::Text(sizes[j - 1]) + ")");
        // back() needs a non-empty list, which the minimum of one entry and the sizesRead test
        // provide.
        if (sizes.back() < c_TopSizeAtLeast)
            reader.Error("sizes", sizes.size() - 1,
                         "the last size must be >= " + Range::Text(c_TopSizeAtLeast) +
                             " so that the bands reach the top of the float range, found " + Range::Text(sizes.back()));
    }
    if (sizesRead && suffixesRead && format.m_NumberShortcuts.size() != sizes.size())
        reader.Error("suffixes", "suffixes must have one entry per size (" + std::to_string(sizes.size()) + "), found " +
                                     std::to_string(format.m_NumberShortcuts.size()));
    return format;
}
