/*
 * Turns the word given for a purchase mode into its enum value through a small table.
 */
#include "PurchaseSettings.h"

#include <array>
#include <utility>

namespace Engine::Purchasing {

namespace {
constexpr std::array<std::pair<std::string_view, PurchaseSettings::Mode>, 6> c_Words{{
    {"ask", PurchaseSettings::Mode::Ask},
    {"approve", PurchaseSettings::Mode::Approve},
    {"cancel", PurchaseSettings::Mode::Cancel},
    {"fail", PurchaseSettings::Mode::Fail},
    {"twice", PurchaseSettings::Mode::Twice},
    {"init-fail", PurchaseSettings::Mode::InitializeFails},
}};
} // namespace

// Compares exactly, case included: "twice" is found, "Twice" gives none.
std::optional<PurchaseSettings::Mode> PurchaseSettings::Parse(std::string_view word)
{
    for (const auto& [name, mode] : c_Words)
        if (name == word)
            return mode;
    return std::nullopt;
}

// Written out by hand, so a word added to the table has to be added here too.
const char* PurchaseSettings::Words() { return "ask, approve, cancel, fail, twice or init-fail"; }

} // namespace Engine::Purchasing
