/*
 * Fills one perk's entry from the perk manager: InitializePerkData stores the manager and the id
 * and draws at once, Start draws again, and UpdatePerkData reads text, level and picture afresh on
 * each call.
 */
#include "items/ActivePerk.h"

#include "content/PerksData.h"
#include "items/PerkManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/ProceduralArt.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/TextureRegistry.h"

using namespace Engine;

void ActivePerk::InitializePerkData(PerkManager* perkManager, int activePerkID)
{
    m_PerkManager = perkManager;
    m_ActivePerkID = activePerkID;
    UpdatePerkData(); // shown at once, not a frame late
}

void ActivePerk::Start() { UpdatePerkData(); }

void ActivePerk::UpdatePerkData()
{
    if (m_PerkManager == nullptr || m_PerkManager->PerkData == nullptr)
        return;
    // The id is used unchecked on both the perk data and the levels, so it must be valid in both.
    const auto index = static_cast<std::size_t>(m_ActivePerkID);
    const ::PerkData& perk = (*m_PerkManager->PerkData)[index];
    const int level = m_PerkManager->PerkLevels[index];
    if (m_Description != nullptr)
        m_Description->SetText(perk.Description + m_PerkManager->BonusText(m_ActivePerkID, level));
    if (m_PerkImage != nullptr)
        m_PerkImage->SetSprite(ProceduralArt::EnsurePerkIcon(TextureRegistry::Shared(), perk.Icon));
}
