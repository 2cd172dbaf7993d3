#pragma once
// The confirmation a purchase service shows before it charges the player: the product's
// name and price with Buy and Cancel, over everything in the window. The game's interface
// draws it; the service only asks and waits for the answer.
#include <functional>
#include <string>

namespace Engine::Purchasing {

class IPurchaseDialog {
public:
    virtual ~IPurchaseDialog() = default;
    // Shows the question; `answer` is called once, with true for Buy and false for Cancel.
    virtual void Ask(const std::string& title, const std::string& price, std::function<void(bool bought)> answer) = 0;
    // Takes the question away unanswered (`answer` is then never called).
    virtual void Withdraw() = 0;
};

} // namespace Engine::Purchasing
