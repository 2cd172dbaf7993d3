#include "interface/NumberFormatter.h"

#include <langinfo.h>
#include <locale.h>

#include <cfenv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

NumberFormatter::NumberFormatter(std::vector<float> numberSizes, std::vector<std::string> numberShortcuts)
{
    SetTables(std::move(numberSizes), std::move(numberShortcuts));
}

void NumberFormatter::SetTables(std::vector<float> numberSizes, std::vector<std::string> numberShortcuts)
{
    m_NumberSizes = std::move(numberSizes);
    m_NumberShortcuts = std::move(numberShortcuts);
}

std::string NumberFormatter::LocaleDecimalSeparator()
{
    static const std::string separator = [] {
        // Asked of the user's locale without switching the process to it, so parsing
        // elsewhere keeps the "C" rules.
        locale_t user = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(0));
        if (user == static_cast<locale_t>(0))
            return std::string(".");
        const char* radix = nl_langinfo_l(RADIXCHAR, user);
        std::string result = radix != nullptr && *radix != '\0' ? radix : ".";
        freelocale(user);
        return result;
    }();
    return separator;
}

std::string NumberFormatter::Localize(std::string text) const
{
    if (m_Separator == ".")
        return text;
    const std::size_t dot = text.find('.');
    if (dot != std::string::npos)
        text.replace(dot, 1, m_Separator);
    return text;
}

std::string NumberFormatter::Fixed(double value, int decimals, bool trim) const
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    // The amounts are floats, so scaling by at most 1000 in long double is exact and the
    // rounding happens on the true value: a half goes away from zero.
    long double scale = 1.0L;
    for (int i = 0; i < decimals; ++i)
        scale *= 10.0L;
    const long double rounded = std::roundl(static_cast<long double>(value) * scale);
    char digits[512];
    std::snprintf(digits, sizeof digits, "%.0Lf", std::fabs(rounded));
    std::string text = digits;
    if (decimals > 0) {
        if (text.size() <= static_cast<std::size_t>(decimals))
            text.insert(0, static_cast<std::size_t>(decimals) + 1 - text.size(), '0');
        text.insert(text.size() - static_cast<std::size_t>(decimals), ".");
        if (trim) {
            while (text.back() == '0')
                text.pop_back();
            if (text.back() == '.')
                text.pop_back();
        }
    }
    if (rounded < 0.0L)
        text.insert(0, "-");
    return Localize(text);
}

namespace {
std::string GeneralText(double value, int precision)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    char text[64];
    std::snprintf(text, sizeof text, "%.*G", precision, value);
    std::string s = text;
    if (s == "-0")
        s = "0";
    return s;
}
} // namespace

std::string NumberFormatter::General(float value) const { return Localize(GeneralText(value, 7)); }

std::string NumberFormatter::General(double value) const { return Localize(GeneralText(value, 15)); }

namespace {
// `value` as the general number form reads it (seven significant digits), counted in units
// of the last of `decimals` decimals, a half rounded away from zero. False when the seven
// digits do not reach the decimal point (from 1e7 on): the float's own value is whole
// enough there to be rounded as it is.
bool SevenDigitUnits(float value, int decimals, long long* units)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.6e", std::fabs(static_cast<double>(value))); // "d.dddddde+XX"
    long long digits = 0;
    const char* c = text;
    for (; *c != 'e' && *c != '\0'; ++c)
        if (*c != '.')
            digits = digits * 10 + (*c - '0');
    const int exponent = *c == 'e' ? std::atoi(c + 1) : 0;
    if (exponent >= 7)
        return false;
    // value = digits x 10^(exponent - 6); the units are value x 10^decimals.
    const int shift = exponent - 6 + decimals;
    if (shift >= 0) {
        for (int i = 0; i < shift; ++i)
            digits *= 10;
        *units = digits;
        return true;
    }
    if (-shift > 7) {
        *units = 0; // less than a tenth of the last shown digit
        return true;
    }
    long long divisor = 1;
    for (int i = 0; i < -shift; ++i)
        divisor *= 10;
    *units = digits / divisor + ((digits % divisor) * 2 >= divisor ? 1 : 0);
    return true;
}
} // namespace

std::string NumberFormatter::Pattern(float value, int numberOfDecimals) const
{
    // 0: "F0"; 1, 2, 3: "0.#", "0.##", "0.###".
    const bool trim = numberOfDecimals != 0;
    if (!std::isfinite(value))
        return Fixed(value, numberOfDecimals, trim);
    long long units = 0;
    if (!SevenDigitUnits(value, numberOfDecimals, &units))
        return Fixed(value, numberOfDecimals, trim);
    std::string text = std::to_string(units);
    if (numberOfDecimals > 0) {
        const auto decimals = static_cast<std::size_t>(numberOfDecimals);
        if (text.size() <= decimals)
            text.insert(0, decimals + 1 - text.size(), '0');
        text.insert(text.size() - decimals, ".");
        if (trim) {
            while (text.back() == '0')
                text.pop_back();
            if (text.back() == '.')
                text.pop_back();
        }
    }
    if (value < 0.0f && units != 0)
        text.insert(0, "-");
    return Localize(text);
}

bool NumberFormatter::UsesNotation(double value) const
{
    if (m_Notation == e_Notation::Suffix || !std::isfinite(value))
        return false;
    const double first = m_NumberSizes.empty() ? 1000.0 : static_cast<double>(m_NumberSizes[0]);
    return std::fabs(value) >= first;
}

std::string NumberFormatter::InNotation(double value, e_Notation notation) const
{
    if (!std::isfinite(value))
        return Fixed(value, 0, false);
    if (value == 0.0)
        return "0";
    // Seven significant digits, as the general form reads the amount: "d.dddddde+XX".
    char text[40];
    std::snprintf(text, sizeof text, "%.6e", std::fabs(value));
    long long digits = 0;
    const char* c = text;
    for (; *c != 'e' && *c != '\0'; ++c)
        if (*c != '.')
            digits = digits * 10 + (*c - '0');
    int exponent = *c == 'e' ? std::atoi(c + 1) : 0;
    // Three significant digits, a half away from zero; 9.995 carries to 10.0.
    long long three = digits / 10000 + (digits % 10000 >= 5000 ? 1 : 0);
    if (three >= 1000) {
        three /= 10;
        ++exponent;
    }
    // The exponent shown, and how many of the three digits stand before the point.
    int shown = exponent;
    if (notation == e_Notation::Engineering)
        shown = exponent >= 0 ? exponent / 3 * 3 : -((-exponent + 2) / 3 * 3);
    const auto whole = static_cast<std::size_t>(1 + exponent - shown); // 1, 2 or 3
    std::string mantissa = std::to_string(three);
    if (whole < mantissa.size()) {
        mantissa.insert(whole, ".");
        while (mantissa.back() == '0')
            mantissa.pop_back();
        if (mantissa.back() == '.')
            mantissa.pop_back();
    }
    return Localize((value < 0.0 ? "-" : "") + mantissa) + "e" + std::to_string(shown);
}

std::string NumberFormatter::GeneralAmount(float value) const
{
    return UsesNotation(value) ? InNotation(value, m_Notation) : General(value);
}

std::string NumberFormatter::WholeAmount(double value) const
{
    return UsesNotation(value) ? InNotation(value, m_Notation) : Fixed(value, 0, false);
}

std::string NumberFormatter::FormatNumber(float value, bool displayDecimals, int numberOfDecimals) const
{
    if (UsesNotation(value))
        return InNotation(value, m_Notation);
    const bool validDecimals = numberOfDecimals >= 0 && numberOfDecimals <= 3;
    // Below the first size (NaN too): no division, no suffix.
    if (m_NumberSizes.empty() || !(value >= m_NumberSizes[0])) {
        if (!displayDecimals || !validDecimals)
            return Pattern(value, 0);
        return Pattern(value, numberOfDecimals);
    }
    if (validDecimals)
        for (std::size_t j = 0; j + 1 < m_NumberSizes.size(); ++j)
            if (m_NumberSizes[j] <= value && value < m_NumberSizes[j + 1]) {
                // In 32-bit floats, as the amount itself is held.
                const float quotient = value / m_NumberSizes[j];
                const std::string suffix = j < m_NumberShortcuts.size() ? m_NumberShortcuts[j] : std::string();
                return Pattern(quotient, numberOfDecimals) + suffix;
            }
    return Pattern(value, 0);
}

std::string NumberFormatter::RoundNumber(float value) const
{
    const float whole = std::floor(value);
    return UsesNotation(whole) ? InNotation(whole, m_Notation) : Fixed(whole, 0, false);
}

std::string NumberFormatter::FormatModifiers(float value) const
{
    const float percent = value * 100.0f;
    return " +" + General(percent) + "%";
}

std::string NumberFormatter::FormatBallUpgrades(float value) const
{
    // Two decimals, a tie going to the even digit.
    const double scaled = static_cast<double>(value) * 100.0;
    const int mode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(scaled) / 100.0;
    std::fesetround(mode);
    return General(rounded);
}

std::string NumberFormatter::Duration(float value) const
{
    if (value >= 60.0f)
        return Fixed(std::floor(value / 60.0f), 0, false) + "h";
    return Fixed(std::floor(value), 0, false) + "m";
}
