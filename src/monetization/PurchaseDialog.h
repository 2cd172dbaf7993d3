#pragma once
// The purchase service's confirmation in the window: over everything, on a dimmed ground
// that takes every tap, it names the product and its price with Buy and Cancel, and hands the
// player's answer back to the service. Nothing of the game beneath can be pressed while it
// shows.
//
// Lifecycle: built hidden by the store builder and lent to the purchase service; it takes
// itself back from the service when the scene goes.
#include "platform/Component.h"
#include "platform/services/IPurchaseDialog.h"

#include <functional>

namespace Engine {
class TextLabel;
namespace Purchasing {
class LocalPurchaseService;
}
} // namespace Engine

class PurchaseDialog : public Engine::Component, public Engine::Purchasing::IPurchaseDialog {
public:
    Engine::TextLabel* m_Title = nullptr;
    Engine::TextLabel* m_Price = nullptr;
    Engine::Purchasing::LocalPurchaseService* m_Service = nullptr;

    void Ask(const std::string& title, const std::string& price, std::function<void(bool bought)> answer) override;
    void Withdraw() override;
    // The player's answer: the Buy (true) or the Cancel (false) button.
    void Answer(bool bought);

protected:
    void OnDestroy() override;

private:
    std::function<void(bool)> m_Answer;
};
