/*
 * Judges when a prestige is worthwhile: the gain must be large enough and the climb slowing. Note
 * feeds the levels in time order, and Reset must come before a run whose clock starts again.
 */
#include "app/PrestigeRule.h"

#include <cmath>

namespace App {

void PrestigeRule::Reset()
{
    m_Samples.clear();
    m_FullWindow = false;
    m_LastRise = 0;
    m_StartLevel = 0;
}

void PrestigeRule::Note(double runSeconds, int level)
{
    m_Samples.push_back({runSeconds, level});
    const double windowStart = runSeconds - m_Settings.paceWindow;
    // Keeps the newest sample at or before the window's start: with a window of 60 and samples at
    // 0, 30, 60 and 90, the one at 30 stays in front.
    while (m_Samples.size() > 1 && m_Samples[1].seconds <= windowStart)
        m_Samples.pop_front();
    if (m_Samples.front().seconds > windowStart)
        return; // the run is younger than a window
    m_FullWindow = true;
    m_StartLevel = m_Samples.front().level;
    m_LastRise = level - m_StartLevel;
}

float PrestigeRule::IncomeGain(float gold, float storage, int bonusPercent)
{
    // The transfer rounds halves to the even neighbour, as the default rounding does.
    const double stored = std::nearbyint(static_cast<double>(storage));
    const double perGold = bonusPercent / 100.0;
    // Relative gain: gold 100, storage 50 and 10 percent give 5 / 11, about 0.45.
    return static_cast<float>(stored * perGold / (1.0 + static_cast<double>(gold) * perGold));
}

bool PrestigeRule::Slowing() const
{
    return m_FullWindow && static_cast<double>(m_LastRise) <= m_Settings.slowShare * static_cast<double>(m_StartLevel);
}

bool PrestigeRule::Pays(float gold, float storage, int bonusPercent) const
{
    return storage >= 1.0f && IncomeGain(gold, storage, bonusPercent) >= m_Settings.incomeGain && Slowing();
}

} // namespace App
