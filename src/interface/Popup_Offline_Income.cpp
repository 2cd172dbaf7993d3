/*
 * Fills in the offline income popup: the amount earned, the time away and the offer to double it
 * by video. Only ShowOfflineIncome opens the panel; the other calls just update its contents.
 */
#include "interface/Popup_Offline_Income.h"

#include "foundation/Wiring.h"
#include "interface/IUIManager.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"

#include <cmath>
#include <string>

void Popup_Offline_Income::CheckWiring(Wiring& wiring) const
{
    Popup::CheckWiring(wiring);
    wiring.Require("Popup_Offline_Income", "m_OfflineIncome", m_OfflineIncome);
    wiring.Require("Popup_Offline_Income", "m_AwayText", m_AwayText);
    wiring.Require("Popup_Offline_Income", "m_CountedText", m_CountedText);
    wiring.Require("Popup_Offline_Income", "m_DoubleButton", m_DoubleButton);
    wiring.Require("Popup_Offline_Income", "m_DoubleNote", m_DoubleNote);
}

void Popup_Offline_Income::ShowOfflineIncome(float income)
{
    ShowPopup(true);
    ShowAmount(income);
}

// Kept apart from opening, so the amount can be rewritten without replaying the pop.
void Popup_Offline_Income::ShowAmount(float income) { m_OfflineIncome->SetText(m_UIManager->formatter().GeneralAmount(income)); }

void Popup_Offline_Income::ShowAbsence(float minutesAway, float minutesCounted)
{
    m_AwayText->SetText("You were away for " + AwayTime(minutesAway));
    // Said only when the cap cut the absence short.
    const bool capped = minutesCounted < minutesAway && std::floor(minutesCounted) < std::floor(minutesAway);
    // Whole minutes are compared, so 500.9 away with 500.2 counted gives no note, while 600 away
    // with 480 counted reads "8h 00min".
    m_CountedText->SetText(capped ? "Your balls worked for the first " + AwayTime(minutesCounted) : "");
}

void Popup_Offline_Income::OfferDouble(bool videoAvailable)
{
    m_DoubleButton->SetInteractable(videoAvailable);
    // Shown exactly when the button is disabled.
    m_DoubleNote->gameObject().SetActive(!videoAvailable);
}

std::string Popup_Offline_Income::AwayTime(float minutes)
{
    // NaN, infinite, zero and negative times become 0 and read "0min"; converting NaN or infinity
    // to an integer would be undefined.
    const long long whole = std::isfinite(minutes) && minutes > 0.0f ? static_cast<long long>(minutes) : 0;
    const long long days = whole / 1440;
    // Hours left over after whole days: 1505 minutes is 25 hours, so 1 here, and the text is "1d
    // 1h" with the 5 minutes dropped.
    const long long hours = whole / 60 % 24;
    const long long rest = whole % 60;
    if (days > 0)
        return std::to_string(days) + "d " + std::to_string(hours) + "h";
    if (hours > 0)
        return std::to_string(hours) + "h " + (rest < 10 ? "0" : "") + std::to_string(rest) + "min";
    return std::to_string(rest) + "min";
}
