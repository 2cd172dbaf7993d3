#pragma once
// How the purchase service of this machine behaves, chosen by development builds and
// scripts (`--purchases`, `--purchase-price`): ask the player in the dialog (what players
// get), approve or cancel or fail every purchase at once, approve and report each purchase
// twice, or fail to initialize at all; and a price text reported for every product in place
// of the listed one (a store reporting "$0.01", for one).
#include <optional>
#include <string>
#include <string_view>

namespace Engine::Purchasing {

struct PurchaseSettings {
    enum class Mode { Ask, Approve, Cancel, Fail, Twice, InitializeFails };

    Mode mode = Mode::Ask;
    std::optional<std::string> price; // none: each product's listed price

    // "ask", "approve", "cancel", "fail", "twice" or "init-fail"; none for another word.
    static std::optional<Mode> Parse(std::string_view word);
    // The words Parse takes, for help and errors.
    static const char* Words();
};

} // namespace Engine::Purchasing
