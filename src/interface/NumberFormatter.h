#pragma once
// Turns amounts into the texts the player reads: the short form with size suffixes
// ("2.5M"), whole numbers, modifier bonuses (" +25%"), upgrade values and durations.
// Pure: it holds the authored table of number sizes and suffixes, the decimal separator of
// the player's locale and the notation the player chose, and changes nothing else. The
// interface manager owns one and sets its notation from the display settings.
//
// Notations, for amounts whose size is at least the first size of the table (smaller ones
// read the same in every notation): the suffix form ("1.23M"); scientific, three
// significant digits and the power of ten ("1.23e6", "1e6", "-4.5e9"); engineering, three
// significant digits with the exponent a multiple of three ("12.3e15", "123e15",
// "1.23e15"). The digits are the amount read in seven digits, as the general form writes
// it, then rounded half away from zero at the third; trailing zeros and a bare separator
// are dropped. Infinity and NaN are written as the suffix form writes them.
#include <string>
#include <vector>

class NumberFormatter {
public:
    enum class e_Notation { Suffix = 0, Scientific = 1, Engineering = 2 };

    NumberFormatter() = default;
    // Sizes ascending; suffixes parallel to them (entry j is written after band j).
    NumberFormatter(std::vector<float> numberSizes, std::vector<std::string> numberShortcuts);

    void SetTables(std::vector<float> numberSizes, std::vector<std::string> numberShortcuts);
    // The locale's decimal separator (found once from the environment by default).
    void SetDecimalSeparator(std::string separator) { m_Separator = std::move(separator); }
    const std::string& decimalSeparator() const { return m_Separator; }
    void SetNotation(e_Notation notation) { m_Notation = notation; }
    e_Notation notation() const { return m_Notation; }

    // The short form: inside a band the quotient (a float) with at most `numberOfDecimals`
    // decimals and the band's suffix; below the first size the amount itself. The amount
    // is read in seven digits, as the general form writes it, before the last shown digit
    // is rounded, so 1005 coins show "1.01K".
    // In the scientific and engineering notations an amount from the first size on is
    // written in the notation instead, whatever the decimals asked for.
    std::string FormatNumber(float value, bool displayDecimals, int numberOfDecimals) const;
    // Rounded down and whole ("F0"); from the first size on, in the chosen notation.
    std::string RoundNumber(float value) const;
    // Amounts written otherwise than in the short form: the general form or a whole number
    // in the suffix notation (as before the notations), the chosen notation from the first
    // size on.
    std::string GeneralAmount(float value) const;
    std::string WholeAmount(double value) const;
    // `value` in scientific or engineering notation (three significant digits), whatever
    // its size; Suffix gives the scientific form.
    std::string InNotation(double value, e_Notation notation) const;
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
    // Whether an amount is written in the chosen notation rather than as it was asked for.
    bool UsesNotation(double value) const;

    std::vector<float> m_NumberSizes;
    std::vector<std::string> m_NumberShortcuts;
    std::string m_Separator = LocaleDecimalSeparator();
    e_Notation m_Notation = e_Notation::Suffix;
};
