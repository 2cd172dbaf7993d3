#include "rewards/Booster.h"

#include "foundation/ModifierManager.h"
#include "foundation/SavedKeys.h"
#include "foundation/TimeManager.h"
#include "foundation/TimeSystem.h"
#include "foundation/Wiring.h"
#include "interface/IUIManager.h"
#include "interface/Popup.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/Time.h"
#include "platform/ui/TextLabel.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdio>

namespace {
// A number of the developer log line, as short as it reads back.
std::string Seconds(float value)
{
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc{} ? std::string(buffer, end) : "?";
}
} // namespace

void Booster::CheckWiring(Wiring& wiring) const
{
    wiring.Require("Booster", "m_UIManager", m_UIManager);
    wiring.Require("Booster", "m_BoosterWidget", m_BoosterWidget);
}

void Booster::Start()
{
    m_GameHasTimeStamp = Engine::PlayerPrefs::HasKey(SavedKeys::LastSaveTime.name());
    UpdateBoosterDuration();
    UpdateBoosterUI();
}

void Booster::OnEnable()
{
    if (m_TimeManager == nullptr || m_StampListener != 0)
        return;
    // Only a running booster saves with the stamp: before the restore at start (a focus
    // lost while the scene loads) its zero would overwrite the time saved last run.
    m_StampListener = m_TimeManager->OnCurrentTimeSaved.Add([this] {
        m_GameHasTimeStamp = true;
        if (m_IsBoosterActive)
            SaveDuration();
    });
}

void Booster::OnDisable()
{
    if (m_TimeManager != nullptr && m_StampListener != 0)
        m_TimeManager->OnCurrentTimeSaved.Remove(m_StampListener);
    m_StampListener = 0;
}

void Booster::Update()
{
    if (!m_IsBoosterActive)
        return;
    if (Duration > 0.0f) {
        Duration -= Engine::Time::deltaTime();
        // A game without a time stamp deducts no time away at its next start, so what it
        // saves is all that keeps a crash from handing back the time played. With a stamp
        // the time away counts from it, and saving in between would deduct that time twice.
        if (!m_GameHasTimeStamp && m_SavedDuration - Duration >= c_SaveEverySeconds)
            SaveDuration();
    } else {
        Duration = 0.0f;
        SaveDuration();
        m_IsBoosterActive = false;
        UpdateBoosterEffect();
    }
    UpdateBoosterUI();
}

void Booster::ActivateBooster(bool New, BoosterData::BoosterType type, float duration)
{
    if (type != boosterType)
        return;
    if (New) {
        // A booster that ran out this very frame starts from nothing, not from below it.
        Duration = std::max(Duration, 0.0f) + BaseDurationMinutes * 60.0f;
        SaveDuration();
    } else {
        Duration = duration;
    }
    m_IsBoosterActive = true;
    UpdateBoosterEffect();
    UpdateBoosterUI();
}

void Booster::ShowBoosterInfo() { m_UIManager->ShowPopup(static_cast<int>(Popup::PopupType::Booster_Info)); }

std::string Booster::WidgetTime(float seconds)
{
    const long long whole = std::isfinite(seconds) ? static_cast<long long>(std::ceil(std::max(seconds, 0.0f))) : 0;
    const long long hours = whole / 3600;
    const long long minutes = whole / 60 % 60;
    const long long rest = whole % 60;
    char buffer[48];
    if (hours > 0)
        std::snprintf(buffer, sizeof buffer, "%lld:%02lld:%02lld", hours, minutes, rest);
    else
        std::snprintf(buffer, sizeof buffer, "%lld:%02lld", minutes, rest);
    return buffer;
}

void Booster::UpdateBoosterDuration()
{
    const auto id = static_cast<std::size_t>(BoosterData.ID);
    const float saved = SavedKeys::BoosterSecondsLeft.Get(id);
    const int away = TimeSystem::GetTimeDifferenceInSeconds(SavedKeys::LastSaveTime.name());
    // A clock set back reads as time running backwards: it never adds to what is left.
    const float remaining = saved - static_cast<float>(std::max(away, 0));
    m_SavedDuration = saved;
    if (remaining >= 0.0f) {
        ActivateBooster(false, boosterType, remaining);
    } else if (saved != 0.0f) {
        // It ran out while the game was closed: that is final, whatever the clock reads at
        // a later start.
        SaveDuration();
    }
    // Said only when there was time to restore: a game that never ran the booster starts
    // quietly.
    if (saved != 0.0f)
        Engine::Debug::Log("Booster duration is: " + Seconds(remaining) + "s, was:" + Seconds(saved) +
                           "s and difference is: " + std::to_string(away) + "s");
}

void Booster::UpdateBoosterUI()
{
    if (m_BoosterWidget == nullptr)
        return;
    if (m_BoosterWidget->activeSelf() != m_IsBoosterActive)
        m_BoosterWidget->SetActive(m_IsBoosterActive);
    if (m_IsBoosterActive && m_TimeText != nullptr) {
        const std::string time = WidgetTime(Duration);
        if (m_TimeText->text() != time)
            m_TimeText->SetText(time);
    }
}

void Booster::UpdateBoosterEffect()
{
    if (boosterType != BoosterData::BoosterType::CoinIncome)
        return;
    if (m_IsBoosterActive)
        ModifierManager::AddEffect(BoosterData.StatEffect);
    else
        ModifierManager::RemoveEffect(BoosterData.StatEffect);
}

void Booster::SaveDuration()
{
    const float left = std::max(Duration, 0.0f);
    SavedKeys::BoosterSecondsLeft.Set(static_cast<std::size_t>(BoosterData.ID), left);
    m_SavedDuration = left;
}
