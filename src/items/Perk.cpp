/*
 * Shows one perk on offer and, when it is picked, writes the result into the perk manager: level,
 * saved key, effect, owned list and the closing of the offer. The card holds no level of its own;
 * PerkLevels in the manager is the single source.
 */
#include "items/Perk.h"

#include "content/PerksData.h"
#include "foundation/AchievementId.h"
#include "foundation/SavedKeys.h"
#include "interface/IUIManager.h"
#include "items/PerkManager.h"
#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/ProceduralArt.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/TextureRegistry.h"
#include "rewards/IAchievementManager.h"

using namespace Engine;

void Perk::InitializePerk(PerkManager* perkManager, IUIManager* uiManager, const PerkData* perkData,
                          IAchievementManager* achievementManager)
{
    m_PerkManager = perkManager;
    m_UIManager = uiManager;
    m_PerkData = perkData;
    m_AchievementManager = achievementManager;
    UpdatePerk(); // shown at once, not a frame late
}

void Perk::Start() { UpdatePerk(); }

void Perk::UpdatePerk()
{
    if (m_PerkData == nullptr || m_PerkManager == nullptr)
        return;
    if (m_PerkDescription != nullptr)
        m_PerkDescription->SetText(m_PerkData->Description + m_PerkManager->BonusText(m_PerkData->PerkID, 1));
    if (m_PerkImage != nullptr)
        m_PerkImage->SetSprite(ProceduralArt::EnsurePerkIcon(TextureRegistry::Shared(), m_PerkData->Icon));
}

void Perk::SelectPerk()
{
    PerkManager& manager = *m_PerkManager;
    const int id = m_PerkData->PerkID;
    const auto index = static_cast<std::size_t>(id);
    // The old level decides whether an entry is needed: going from 0 to 1 spawns one, while going
    // from 2 to 3 only refreshes the existing one.
    const int before = manager.PerkLevels[index];
    manager.PerkLevels[index] = before + 1;
    SavedKeys::PerkLevel.Set(index, manager.PerkLevels[index]);
    // Takes the new total level, not the step of one, because the effect's value is recomputed
    // from it.
    manager.ActivatePerk(id, manager.PerkLevels[index]);
    if (before == 0)
        manager.SpawnActivePerkUI(false, id);
    // Clears the pending offer, so that the next opening draws new cards instead of showing these
    // again.
    manager.OfferPicked();
    manager.PerkList->SetActive(false);
    manager.UpdateActivePerks();
    m_UIManager->HideAllPopups();
    m_AchievementManager->UpdateAchievement(static_cast<int>(AchievementId::DronesAndPerks), 1.0f);
}

void Perk::DestroyThisObject()
{
    GameObject& object = gameObject();
    // A second call in the same frame finds the object already marked and does nothing.
    if (object.IsDestroyed())
        return;
    // Gone at the end of the frame; renamed now, so that "PerkList/Perk0" names a card of
    // the new offer at once.
    object.SetName("RemovedPerk");
    object.SetActive(false);
    object.Destroy();
}
