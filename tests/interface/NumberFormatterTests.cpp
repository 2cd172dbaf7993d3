#include "interface/NumberFormatter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {
NumberFormatter Formatter()
{
    NumberFormatter f({1e3f, 1e6f, 1e9f, 1e12f, 3.4e38f}, {"K", "M", "B", "T", ""});
    f.SetDecimalSeparator(".");
    return f;
}
} // namespace

TEST(NumberFormatter, ShortFormOfAmounts)
{
    const NumberFormatter f = Formatter();
    struct Case {
        float value;
        bool displayDecimals;
        int decimals;
        const char* expected;
    };
    const Case cases[] = {
        {1e3f, false, 2, "1K"},          // the first size itself is shortened, quotient exactly 1
        {2.5e6f, false, 2, "2.5M"},      {2e6f, false, 2, "2M"},      {2.349e9f, false, 2, "2.35B"},
        {999.7f, false, 2, "1000"},      // rounds up below the first size, stays without suffix
        {12.5f, true, 2, "12.5"},        {12.5f, false, 2, "13"},     {12.5f, true, 0, "13"},
        {12.25f, true, 1, "12.3"},       {0.125f, true, 3, "0.125"},  {7.0f, true, 2, "7"},
        {1099511627776.0f, false, 5, "1099511627776"}, // decimals outside 0..3: whole amount, no suffix
        {3e6f, false, -1, "3000000"},    {12.5f, true, 7, "13"},
        {-2.5f, false, 2, "-3"},         {-0.4f, false, 2, "0"},
        {std::numeric_limits<float>::max(), false, 2, "340282346638528859811704183484516925440"},
        {1.5e3f, false, 0, "2K"},        {1.05e3f, false, 1, "1.1K"}, {1.23456e6f, false, 3, "1.235M"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(f.FormatNumber(c.value, c.displayDecimals, c.decimals), c.expected);
    }
    EXPECT_EQ(f.FormatNumber(std::nanf(""), false, 2), "NaN");
}

TEST(NumberFormatter, WholeNumbersBonusesUpgradesAndDurations)
{
    const NumberFormatter f = Formatter();
    EXPECT_EQ(f.RoundNumber(12.9f), "12");
    EXPECT_EQ(f.RoundNumber(-0.5f), "-1");
    EXPECT_EQ(f.FormatModifiers(0.25f), " +25%");
    EXPECT_EQ(f.FormatModifiers(-0.1f), " +-10%");
    EXPECT_EQ(f.FormatModifiers(0.125f), " +12.5%");
    EXPECT_EQ(f.FormatBallUpgrades(1.256f), "1.26");
    EXPECT_EQ(f.FormatBallUpgrades(2.0f), "2");
    EXPECT_EQ(f.FormatBallUpgrades(0.125f), "0.12");
    EXPECT_EQ(f.Duration(59.9f), "59m");
    EXPECT_EQ(f.Duration(60.0f), "1h");
    EXPECT_EQ(f.Duration(150.0f), "2h");
    // The general form: seven significant digits, exponents only far out.
    EXPECT_EQ(f.General(1.0f / 3.0f), "0.3333333");
    EXPECT_EQ(f.General(2.5f), "2.5");
    EXPECT_EQ(f.General(1e7f), "1E+07");
    EXPECT_EQ(f.General(0.0001f), "0.0001");
}

TEST(NumberFormatter, TheLocaleSeparatorIsUsedWithoutGrouping)
{
    NumberFormatter f = Formatter();
    f.SetDecimalSeparator(",");
    EXPECT_EQ(f.FormatNumber(2.5e6f, false, 2), "2,5M");
    EXPECT_EQ(f.FormatNumber(123456.0f, false, 2), "123,46K");
    EXPECT_EQ(f.FormatNumber(999.0f, false, 2), "999");
    EXPECT_EQ(f.FormatBallUpgrades(1.256f), "1,26");
    EXPECT_EQ(f.FormatModifiers(0.125f), " +12,5%");
}

// A half at the last shown digit goes away from zero as the amount reads in seven digits,
// whatever the float's binary value lies just below it: 1005 coins are "1.01K", not "1K".
TEST(NumberFormatter, HalvesRoundAwayFromZeroInEveryBand)
{
    const NumberFormatter f = Formatter();
    struct Case {
        float value;
        bool displayDecimals;
        int decimals;
        const char* expected;
    };
    const Case cases[] = {
        {1005.0f, false, 2, "1.01K"},    {1015.0f, false, 2, "1.02K"},     {2675.0f, false, 2, "2.68K"},
        {999995.0f, false, 2, "1000K"},  {1.005e6f, false, 2, "1.01M"},    {2.675e6f, false, 2, "2.68M"},
        {1.005e9f, false, 2, "1.01B"},   {8.675e9f, false, 2, "8.68B"},    {1.005e12f, false, 2, "1.01T"},
        {1150.0f, false, 1, "1.2K"},     {1.0005e6f, false, 3, "1.001M"},  {2500.0f, false, 0, "3K"},
        {-1005.0f, false, 2, "-1005"},   // below the first size: whole, a half away from zero
        {1.005f, true, 2, "1.01"},       {0.005f, true, 2, "0.01"},        {2.675f, true, 2, "2.68"},
        {0.45f, true, 1, "0.5"},         {0.0005f, true, 3, "0.001"},      {-1.005f, true, 2, "-1.01"},
        {1.004999f, true, 2, "1"},       {1.004f, true, 2, "1"},           {12.5f, false, 2, "13"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(f.FormatNumber(c.value, c.displayDecimals, c.decimals), c.expected);
    }

    // Every whole amount of the K band that ends in 5 sits on a half of its second decimal.
    int wrong = 0;
    for (int n = 1005; n < 1000000; n += 10) {
        const int hundredths = (n + 5) / 10; // n / 1000 in hundredths, the half rounded up
        std::string expected = std::to_string(hundredths / 100);
        if (const int rest = hundredths % 100; rest != 0)
            expected += (rest % 10 == 0 ? "." + std::to_string(rest / 10)
                                        : (rest < 10 ? ".0" : ".") + std::to_string(rest));
        expected += "K";
        if (f.FormatNumber(static_cast<float>(n), false, 2) != expected && ++wrong <= 5)
            ADD_FAILURE() << n << " shows " << f.FormatNumber(static_cast<float>(n), false, 2) << ", not " << expected;
    }
    EXPECT_EQ(wrong, 0);
}

TEST(NumberFormatter, NotationsWriteThreeSignificantDigitsFromTheFirstSizeOn)
{
    using N = NumberFormatter::e_Notation;
    struct Case {
        float value;
        const char* suffix;
        const char* scientific;
        const char* engineering;
    };
    const float max = std::numeric_limits<float>::max();
    const Case cases[] = {
        // Below the first size every notation reads as the suffix form.
        {0.0f, "0", "0", "0"},
        {7.0f, "7", "7", "7"},
        {999.0f, "999", "999", "999"},
        {999.7f, "1000", "1000", "1000"}, // rounds up below the first size, no exponent
        {-2.5f, "-3", "-3", "-3"},
        {-999.0f, "-999", "-999", "-999"},
        // From the first size on: three significant digits, trailing zeros dropped.
        {1e3f, "1K", "1e3", "1e3"},
        {1005.0f, "1.01K", "1.01e3", "1.01e3"}, // read in seven digits, a half away from zero
        {1234.0f, "1.23K", "1.23e3", "1.23e3"},
        {12345.0f, "12.35K", "1.23e4", "12.3e3"},
        {123456.0f, "123.46K", "1.23e5", "123e3"},
        {1.5e6f, "1.5M", "1.5e6", "1.5e6"},
        {2e6f, "2M", "2e6", "2e6"},
        {9.996e6f, "10M", "1e7", "10e6"}, // the carry moves the exponent
        {999.6e3f, "999.6K", "1e6", "1e6"},
        {1.23e16f, "12.3aa", "1.23e16", "12.3e15"},
        {4.56e17f, "456aa", "4.56e17", "456e15"},
        {max, "340282346638528859811704183484516925440", "3.4e38", "340e36"},
        // Negative amounts take the notation by their size.
        {-1234.0f, "-1234", "-1.23e3", "-1.23e3"},
        {-max, "-340282346638528859811704183484516925440", "-3.4e38", "-340e36"},
        {std::numeric_limits<float>::infinity(), "Infinity", "Infinity", "Infinity"},
        {-std::numeric_limits<float>::infinity(), "-Infinity", "-Infinity", "-Infinity"},
    };
    NumberFormatter f({1e3f, 1e6f, 1e9f, 1e12f, 1e15f, 1e18f, 3.4e38f}, {"K", "M", "B", "T", "aa", "ab", ""});
    f.SetDecimalSeparator(".");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scientific);
        const std::pair<N, const char*> modes[] = {
            {N::Suffix, c.suffix}, {N::Scientific, c.scientific}, {N::Engineering, c.engineering}};
        for (const auto& [notation, expected] : modes) {
            f.SetNotation(notation);
            EXPECT_EQ(f.FormatNumber(c.value, false, 2), expected) << static_cast<int>(notation);
        }
    }
    f.SetNotation(N::Scientific);
    EXPECT_EQ(f.FormatNumber(std::nanf(""), false, 2), "NaN");
    EXPECT_EQ(f.FormatNumber(1.5e6f, true, 3), "1.5e6"); // the decimals asked for do not matter
    EXPECT_EQ(f.FormatNumber(12.5f, true, 2), "12.5");   // nor below the first size
    // The other amounts: whole and general numbers, in the notation from the first size on.
    EXPECT_EQ(f.RoundNumber(1999.9f), "2e3");
    EXPECT_EQ(f.RoundNumber(999.9f), "999");
    EXPECT_EQ(f.WholeAmount(123456.0), "1.23e5");
    EXPECT_EQ(f.WholeAmount(950.4), "950");
    EXPECT_EQ(f.GeneralAmount(2500.5f), "2.5e3");
    EXPECT_EQ(f.GeneralAmount(12.25f), "12.25");
    f.SetNotation(N::Suffix);
    EXPECT_EQ(f.RoundNumber(1999.9f), "1999");
    EXPECT_EQ(f.WholeAmount(123456.0), "123456");
    EXPECT_EQ(f.GeneralAmount(2500.5f), "2500.5");
    // The locale's separator in the mantissa.
    f.SetDecimalSeparator(",");
    f.SetNotation(N::Engineering);
    EXPECT_EQ(f.FormatNumber(1.23e16f, false, 2), "12,3e15");
}
