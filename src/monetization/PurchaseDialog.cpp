/*
 * Shows one purchase question at a time and passes the answer to the callback given with it;
 * Withdraw drops the callback uncalled.
 */
#include "monetization/PurchaseDialog.h"

#include "platform/GameObject.h"
#include "platform/services/LocalPurchaseService.h"
#include "platform/ui/TextLabel.h"

void PurchaseDialog::Ask(const std::string& title, const std::string& price, std::function<void(bool)> answer)
{
    if (m_Title != nullptr)
        m_Title->SetText(title);
    if (m_Price != nullptr)
        m_Price->SetText(price);
    m_Answer = std::move(answer);
    gameObject().SetActive(true);
}

void PurchaseDialog::Withdraw()
{
    m_Answer = nullptr;
    gameObject().SetActive(false);
}

void PurchaseDialog::Answer(bool bought)
{
    // The callback is taken out and the dialog hidden before the call, so an answer that asks
    // again keeps its new question.
    std::function<void(bool)> answer = std::move(m_Answer);
    m_Answer = nullptr;
    gameObject().SetActive(false);
    if (answer)
        answer(bought);
}

void PurchaseDialog::OnDestroy()
{
    if (m_Service != nullptr)
        m_Service->ClearDialog(this);
}
