#pragma once
// Reads the numbers a player types on the command line or a script writes: one whole word
// in plain decimal (an optional sign, digits, a point, an exponent; no hexadecimal, no
// "nan" or "inf"), finite, and inside the range the command states. Also writes such a
// range the way the messages show it ("from 0.001 to 259200"), never as 309 digits.
#include <cstdint>
#include <string>
#include <string_view>

namespace App {

class NumberWord {
public:
    // A closed range of real numbers.
    struct Real {
        double lo = 0.0;
        double hi = 0.0;
    };
    // A closed range of whole numbers.
    struct Whole {
        long long lo = 0;
        long long hi = 0;
    };

    // False when the word is not a number written in full, not finite, or out of range.
    static bool Read(std::string_view word, Real range, double* value);
    static bool Read(std::string_view word, Whole range, long long* value);
    // A seed of the random generator: any whole number from 0 to 2^64 - 1.
    static bool ReadSeed(std::string_view word, std::uint64_t* value);

    static std::string Describe(Real range);
    static std::string Describe(Whole range);
    static std::string DescribeSeeds();
};

} // namespace App
