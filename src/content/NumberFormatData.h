#pragma once
// The table that shortens large amounts for display, as authored in content/numbers.toml:
// band j runs from m_NumberSizes[j] up to the next size, and an amount in it is shown
// divided by m_NumberSizes[j] with the suffix m_NumberShortcuts[j] ("12.5K"). The last size
// only closes the band below it, at the top of the float range, so every amount a coin
// counter can hold has a band. Read once at start; the interface manager formats with it.
#include <string>
#include <vector>

class ContentReader;

struct NumberFormatData {
    // The last size has to reach this far, so that no amount a float can hold is left unshortened.
    static constexpr float c_TopSizeAtLeast = 1e38f;

    std::vector<float> m_NumberSizes;           // ascending, all > 0
    std::vector<std::string> m_NumberShortcuts; // one suffix per size

    static NumberFormatData Read(ContentReader& reader);
};
