/*
 * Keeps a capped gem balance, saves it whenever it changes and mirrors it on a set of optional
 * panel parts. AddGems and BreakBank change the balance, then call UpdateUI, which derives the
 * texts, bar and badge from Balance, StartGems and MaxGems. Only the collected part is stored; the
 * starting gems are added when a total is shown or paid.
 */
#include "rewards/PiggyBank.h"

#include "foundation/Wiring.h"
#include "economy/ResourceManager.h"
#include "foundation/SavedKeys.h"
#include "interface/DisplaySettings.h"
#include "interface/IUIManager.h"
#include "platform/GameObject.h"
#include "platform/TweenService.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/TextLabel.h"

#include <algorithm>

using namespace Engine;

namespace {
constexpr const char* c_GemIcon = "<sprite=0>";
constexpr float c_NoticeSeconds = 0.25f;
constexpr float c_NoticeShown = 2.25f;
constexpr float c_ValuePerMultiple = 60.0f; // a total of 60 gems is "1x" value
constexpr int c_ShopScreen = 3;             // the screen of the bank's panel, whose badge counts the gems added
} // namespace

void PiggyBank::Start() { InitializePiggyBank(); }

void PiggyBank::InitializePiggyBank()
{
    if (MinValue != nullptr)
        MinValue->SetText(m_UIManager->formatter().GeneralAmount(StartGems));
    if (MaxValue != nullptr)
        MaxValue->SetText(m_UIManager->formatter().GeneralAmount(MaxGems));
    UpdateUI();
}

void PiggyBank::UpdateUI()
{
    const NumberFormatter& format = m_UIManager->formatter();
    for (std::size_t i = 0; i < BalanceValue.size(); ++i) {
        if (BalanceValue[i] != nullptr)
            BalanceValue[i]->SetText(format.GeneralAmount(Total()) + c_GemIcon);
        // The two lists are paired by index, so a bonus label beyond the last balance label is not
        // filled. A total of 150 gems gives 150 / 60 = 2.5.
        if (i < BonusValue.size() && BonusValue[i] != nullptr)
            BonusValue[i]->SetText(format.Fixed(Total() / c_ValuePerMultiple, 1, true) + "x<br>Value");
    }
    // A bank whose MaxGems does not exceed StartGems has no room to collect; it shows a full bar
    // instead of dividing by zero.
    if (Slider != nullptr)
        Slider->SetValueWithoutNotify(Cap() > 0.0f ? Balance / Cap() : 1.0f);
    if (FullBadge != nullptr)
        FullBadge->SetActive(Balance == Cap());
}

void PiggyBank::AddGems(int sum)
{
    // With StartGems 20 and MaxGems 100 the cap is 80, so a balance of 75 plus 10 stops at 80. The
    // notice text is chosen after this step, so that addition already reads "Full". A bank that is
    // full beforehand saves nothing, yet still shows the notice and counts on the badge.
    if (Balance < Cap()) {
        Balance = std::min(Balance + static_cast<float>(sum), Cap());
        SavedKeys::PiggyBankBalance.Set(Balance);
    }
    UpdateUI();
    // The notice names the amount passed, even when the cap cut the addition short.
    m_LastNotice = IsFull() ? std::string("Full") + c_GemIcon : "+" + std::to_string(sum) + c_GemIcon;
    ShowNotice();
    m_UIManager->UpdateButtonNotifications(c_ShopScreen, false);
}

void PiggyBank::ShowNotice()
{
    if (GemsAddedNotificationText != nullptr)
        GemsAddedNotificationText->SetText(m_LastNotice);
    if (GemsAddedNotification == nullptr)
        return;
    GameObject* notice = GemsAddedNotification;
    notice->SetActive(true);
    Transform& t = notice->transform();
    // Stops the tweens of a previous notice; its pending hide would otherwise switch off the new
    // one early.
    Tweens::Service().Kill(*notice);
    if (DisplaySettings::Current().ReducedMotion) {
        // At once, and gone as the swelling one goes.
        t.SetLocalScale(1.0f);
        // This tween changes no size and serves as a timer: 2 * 0.25 + 2.25 = 2.75 seconds, the
        // same moment at which the animated notice has swollen, stayed and shrunk.
        Tweens::Service()
            .Scale(t, 1.0f, 0.0f)
            .SetDelay(2.0f * c_NoticeSeconds + c_NoticeShown)
            .OnComplete([notice] { notice->SetActive(false); });
        return;
    }
    Tweens::Service().Scale(t, 1.0f, c_NoticeSeconds).SetEase(Ease::InBack);
    Tweens::Service()
        .Scale(t, 0.0f, c_NoticeSeconds)
        .SetEase(Ease::InBack)
        .SetDelay(c_NoticeSeconds + c_NoticeShown)
        .OnComplete([notice] { notice->SetActive(false); });
}

void PiggyBank::BreakBank()
{
    // Pays before the balance is cleared, as the amount is read from it. StartGems is not reduced,
    // so the next payout holds it again.
    m_ResourceManager->AddGems(StartGems + Balance, true);
    Balance = 0.0f;
    SavedKeys::PiggyBankBalance.Set(0.0f);
    UpdateUI();
}

void PiggyBank::CheckWiring(Wiring& wiring) const
{
    wiring.Require("PiggyBank", "m_ResourceManager", m_ResourceManager);
    wiring.Require("PiggyBank", "m_UIManager", m_UIManager);
}
