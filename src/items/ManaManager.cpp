/*
 * Refills CurrentMana towards the calculated capacity and redraws the bar and labels after each
 * change.
 */
#include "items/ManaManager.h"

#include "foundation/ModifierManager.h"
#include "interface/NumberFormatter.h"
#include "platform/Time.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/TextLabel.h"

void ManaManager::OnEnable() { m_PublishedStats.Publish(*this); }

void ManaManager::Start()
{
    // Both stats must be calculated before they are read, or the pool would be filled from a stale
    // capacity.
    ModifierManager::CalculateStat(m_ManaPool);
    ModifierManager::CalculateStat(m_ManaRechargeRate);
    CurrentMana = m_ManaPool.CalculatedValue;
    UpdateManaPoolUI();
}

void ManaManager::Update()
{
    // If the capacity rises from 100 to 120 while the pool is full, this test fails and refilling
    // resumes.
    if (CurrentMana >= m_ManaPool.CalculatedValue)
        return;
    CurrentMana += m_ManaRechargeRate.CalculatedValue * Engine::Time::deltaTime();
    UpdateManaPoolUI();
}

void ManaManager::UpdateManaPoolUI()
{
    const float capacity = m_ManaPool.CalculatedValue;
    // A capacity of zero shows an empty bar instead of dividing by it.
    if (m_Slider != nullptr)
        m_Slider->SetValue(capacity > 0.0f ? CurrentMana / capacity : 0.0f);
    const NumberFormatter format;
    if (m_ManaPoolText != nullptr)
        m_ManaPoolText->SetText(format.Fixed(capacity, 0, false));
    if (m_ManaRechargeRateText != nullptr)
        m_ManaRechargeRateText->SetText(format.Fixed(m_ManaRechargeRate.CalculatedValue, 1, false) + "/s");
}
