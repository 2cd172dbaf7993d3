/*
 * Fills an information popup with the first booster's name, bonus and remaining time. OnEnable
 * takes a snapshot of the booster, and DurationText turns its seconds into the displayed text;
 * nothing here refreshes the texts while the popup stays open.
 */
#include "rewards/PopupBoosterInfo.h"

#include "foundation/Wiring.h"
#include "interface/IUIManager.h"
#include "interface/NumberFormatter.h"
#include "platform/ui/TextLabel.h"
#include "rewards/Booster.h"
#include "rewards/BoosterManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

void PopupBoosterInfo::CheckWiring(Wiring& wiring) const
{
    Popup::CheckWiring(wiring);
    wiring.Require("PopupBoosterInfo", "m_BoosterManager", m_BoosterManager);
    wiring.Require("PopupBoosterInfo", "m_NameText", m_NameText);
    wiring.Require("PopupBoosterInfo", "m_DescriptionText", m_DescriptionText);
    wiring.Require("PopupBoosterInfo", "m_BoosterDurationText", m_BoosterDurationText);
}

std::string PopupBoosterInfo::DurationText(float seconds)
{
    // Infinity and NaN have no integer value to convert to, so they count as zero, as negative
    // times do.
    const long long whole = std::isfinite(seconds) ? static_cast<long long>(std::max(seconds, 0.0f)) : 0;
    // Whole days are cut off and leftover seconds dropped: 90061 seconds is 25 h 1 min 1 s and
    // reads "01h 01min". Both numbers therefore stay within two digits and the text fits the
    // buffer.
    const long long hours = whole / 3600 % 24;
    const long long minutes = whole / 60 % 60;
    char buffer[80];
    std::snprintf(buffer, sizeof buffer, "Time remaining: <color=yellow>%02lldh %02lldmin</color>", hours, minutes);
    return buffer;
}

void PopupBoosterInfo::OnEnable()
{
    // Always about the first booster; a scene without one has nothing to tell.
    if (m_BoosterManager == nullptr || m_BoosterManager->Booster.empty())
        return;
    const ::Booster& booster = *m_BoosterManager->Booster.front();
    const BoosterData& data = booster.BoosterData;
    m_NameText->SetText(data.Name);
    // EffectValue is a fraction: 0.5 is shown as 50%.
    m_DescriptionText->SetText(data.Description + " <color=green>" +
                               m_UIManager->formatter().General(data.EffectValue * 100.0f) + "%</color>");
    m_BoosterDurationText->SetText(DurationText(booster.Duration));
}
