#pragma once
// Turns amounts into the texts the player reads: the short form with size suffixes
// ("2.5M"), whole numbers, modifier bonuses (" +25%"), upgrade values and durations.
// Pure: it holds the authored table of number sizes and suffixes and the decimal
// separator of the player's locale, and changes nothing. The interface manager owns one.
#include <string>
#include <vector>

class NumberFormatter {
public:
    NumberFormatter() = default;
    // Sizes ascending; suffixes parallel to them (entry j is written after band j).
    NumberFormatter(std::vector<float> numberSizes, std::vector<std::string> numberShortcuts);

    void SetTables(std::vector<float> numberSizes, std::vector<std::string> numberShortcuts);
    // The locale's decimal separator (found once from the environment by default).
    void SetDecimalSeparator(std::string separator) { m_Separator = std::move(separator); }
    const std::string& decimalSeparator() const { return m_Separator; }

    // The short form: inside a band the quotient (a float) with at most `numberOfDecimals`
    // decimals and the band's suffix; below the first size the amount itself. The amount
    // is read in seven digits, as the general form writes it, before the last shown digit
    // is rounded, so 1005 coins show "1.01K".
    std::string FormatNumber(float value, bool displayDecimals, int numberOfDecimals) const;
    std::string RoundNumber(float value) const;
    std::string FormatModifiers(float value) const;
    std::string FormatBallUpgrades(float value) const;
    std::string Duration(float value) const;

    // The general number form: up to 7 significant digits for a float, 15 for a double.
    std::string General(float value) const;
    std::string General(double value) const;
    // `value` with at most `decimals` decimals, a half rounded away from zero; `trim`
    // drops trailing zeros and a bare separator ("0.##"), otherwise exactly that many ("F").
    std::string Fixed(double value, int decimals, bool trim) const;

    // The decimal separator of the user's locale (LC_NUMERIC / LANG), "." when unknown.
    static std::string LocaleDecimalSeparator();

private:
    // A float amount in "F0" (0) or "0.#", "0.##", "0.###" (1 to 3): its seven-digit text,
    // rounded half away from zero at the last shown digit.
    std::string Pattern(float value, int numberOfDecimals) const;
    std::string Localize(std::string text) const;

    std::vector<float> m_NumberSizes;
    std::vector<std::string> m_NumberShortcuts;
    std::string m_Separator = LocaleDecimalSeparator();
};
