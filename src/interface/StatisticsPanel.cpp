/*
 * Turns the counters of three managers into the texts of the card's tiles and derives the coin
 * rate from a ring of one-second samples. Start seeds the ring and writes the labels; Update adds
 * samples whether or not the card is seen, and only then decides on a refresh. Refresh pairs
 * labels and figures by index, so m_Values must keep the order of e_Figure.
 */
#include "interface/StatisticsPanel.h"

#include "economy/StatisticsManager.h"
#include "foundation/AchievementId.h"
#include "foundation/Wiring.h"
#include "interface/GUIGroup.h"
#include "interface/IUIManager.h"
#include "interface/NumberFormatter.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/TextLabel.h"
#include "playfield/LevelManager.h"
#include "rewards/AchievementManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

using namespace Engine;

void StatisticsPanel::CheckWiring(Wiring& wiring) const
{
    wiring.Require("StatisticsPanel", "m_StatisticsManager", m_StatisticsManager);
    wiring.Require("StatisticsPanel", "m_LevelManager", m_LevelManager);
    wiring.Require("StatisticsPanel", "m_AchievementManager", m_AchievementManager);
    wiring.Require("StatisticsPanel", "m_UIManager", m_UIManager);
    wiring.Require("StatisticsPanel", "m_Card", m_Card);
    for (const TextLabel* value : m_Values)
        wiring.Require("StatisticsPanel", "m_Values", value);
}

std::string StatisticsPanel::TimeText(float seconds)
{
    // A broken or negative count reads as nothing played rather than as a made-up time.
    const double total = std::isfinite(seconds) && seconds > 0.0f ? std::floor(static_cast<double>(seconds)) : 0.0;
    // The cap keeps the conversion to an integer in range however large the count is.
    const auto whole = static_cast<long long>(std::min(total, 9.0e15));
    // 3725 seconds split into 1 hour, 2 minutes and 5 seconds and read "1h 2m": the seconds are
    // dropped once there is an hour.
    const long long hours = whole / 3600;
    const long long minutes = whole / 60 % 60;
    const long long rest = whole % 60;
    char text[64];
    if (hours > 0)
        std::snprintf(text, sizeof text, "%lldh %lldm", hours, minutes);
    else if (minutes > 0)
        std::snprintf(text, sizeof text, "%lldm %02llds", minutes, rest);
    else
        std::snprintf(text, sizeof text, "%llds", rest);
    return text;
}

float StatisticsPanel::PrestigeCount() const
{
    const auto id = static_cast<std::size_t>(AchievementId::Prestiges);
    float count = m_AchievementManager->AchievementAttributes[id];
    if (m_PrestigeTargets != nullptr) {
        // A negative level counts as no claim; cast directly to an unsigned size it would become
        // huge. With a counter of 3, two claims and targets of 5 and 10, the sum is 3 + 5 + 10 =
        // 18.
        const auto claimed = static_cast<std::size_t>(std::max(0, m_AchievementManager->AchievementLevels[id]));
        for (std::size_t level = 0; level < claimed && level < m_PrestigeTargets->size(); ++level)
            count += (*m_PrestigeTargets)[level];
    }
    return count;
}

float StatisticsPanel::CoinsPerMinute() const
{
    // Between the oldest sample kept and the newest, whole seconds apart (at most a minute).
    if (m_SampleCount < 2)
        return 0.0f;
    const int size = static_cast<int>(m_Samples.size());
    // Until the ring is full its oldest sample is in slot 0; after that it is in the slot due to
    // be overwritten next.
    const int oldest = m_SampleCount < size ? 0 : m_NextSample;
    // Adding the size before the remainder keeps the index from going negative: a next slot of 0
    // gives 60, the last of 61.
    const int newest = (m_NextSample + size - 1) % size;
    const float earned = m_Samples[static_cast<std::size_t>(newest)] - m_Samples[static_cast<std::size_t>(oldest)];
    // The samples span one second less than their number: 31 of them cover 30 seconds, so 50 coins
    // earned make 100 a minute. A total that fell reads as 0.
    return std::max(0.0f, earned) * 60.0f / static_cast<float>(m_SampleCount - 1);
}

std::string StatisticsPanel::Text(e_Figure figure) const
{
    const NumberFormatter& numbers = m_UIManager->formatter();
    const StatisticsManager& stats = *m_StatisticsManager;
    switch (figure) {
    case e_Figure::TimePlayed:
        return TimeText(stats.TimePlayed);
    case e_Figure::LevelsCompleted:
        return numbers.RoundNumber(static_cast<float>(m_LevelManager->TotalLevelsCompleted));
    case e_Figure::CoinsEarned:
        return numbers.FormatNumber(stats.LifetimeCoinsEarned, true, 2);
    case e_Figure::CoinsPerMinute:
        return numbers.FormatNumber(CoinsPerMinute(), true, 2);
    case e_Figure::GemsEarned:
        return numbers.RoundNumber(stats.LifetimeGemsEarned);
    case e_Figure::BlocksDestroyed:
        return numbers.RoundNumber(stats.LifetimeBlocksDestroyed);
    case e_Figure::Prestiges:
        return numbers.RoundNumber(PrestigeCount());
    case e_Figure::AchievementPoints:
        return numbers.RoundNumber(static_cast<float>(m_AchievementManager->AchievementPoints));
    }
    // Reached only by a value outside the enum, which gives an empty text.
    return {};
}

void StatisticsPanel::Refresh()
{
    for (std::size_t figure = 0; figure < c_FigureCount; ++figure)
        m_Values[figure]->SetText(Text(static_cast<e_Figure>(figure)));
    // Any refresh restarts the wait, so the next timed one comes a full interval later.
    m_SinceRefresh = 0.0f;
}

bool StatisticsPanel::IsSeen() const
{
    return m_Card->activeInHierarchy() && (m_Page == nullptr || m_Page->IsEnabled());
}

void StatisticsPanel::Start()
{
    // The first sample is the current total, so coins earned before the panel started do not count
    // towards the rate.
    m_Samples[0] = m_StatisticsManager->LifetimeCoinsEarned;
    m_SampleCount = 1;
    m_NextSample = 1;
    Refresh();
}

void StatisticsPanel::Update()
{
    const float delta = Time::deltaTime();
    m_SinceSample += delta;
    // A long frame may cover several seconds: 3.2 seconds store three equal samples and carry 0.2
    // over, so neighbouring samples still stand one second apart.
    while (m_SinceSample >= 1.0f) {
        m_SinceSample -= 1.0f;
        m_Samples[static_cast<std::size_t>(m_NextSample)] = m_StatisticsManager->LifetimeCoinsEarned;
        m_NextSample = (m_NextSample + 1) % static_cast<int>(m_Samples.size());
        m_SampleCount = std::min(m_SampleCount + 1, static_cast<int>(m_Samples.size()));
    }

    const bool seen = IsSeen();
    m_SinceRefresh += delta;
    if (seen && (!m_WasSeen || m_SinceRefresh >= c_RefreshSeconds))
        Refresh();
    // Kept for the next frame, where a change from unseen to seen forces a refresh at once.
    m_WasSeen = seen;
}
