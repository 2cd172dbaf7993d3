/*
 * Fills the prestige popup from the resource manager's numbers as they stand at the moment of
 * opening. ShowPrestigePopup opens the panel and clears the hints, then writes the bonus, the
 * stored gold, the button and the bar in one pass. That pass tests no pointer for null, so
 * CheckWiring names each reference this class declares.
 */
#include "interface/Popup_Prestige.h"

#include "economy/PlayerManager.h"
#include "economy/ResourceManager.h"
#include "foundation/Wiring.h"
#include "interface/UIManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/TextLabel.h"
#include "tutorial/Tutorial.h"

#include <cmath>
#include <string>

// Ties two separately written numbers together: if only one of them changes, the build stops here.
static_assert(PlayerManager::c_PrestigeGainedPopup == static_cast<int>(Popup::PopupType::Prestige_Gained),
              "the player manager shows the gold-gained popup by its type");

void Popup_Prestige::ShowPrestigePopup()
{
    ShowPopup(true);
    m_PlayerManager->PrestigeHint(false);
    m_Tutorial->HideAllHints();

    const ResourceManager& resources = *m_ResourceManager;
    const NumberFormatter& numbers = m_Interface->formatter();
    const float bonus = resources.GoldValue * static_cast<float>(m_PlayerManager->IncomeBonusPerPrestigeItem);
    PrestigeIncomeBonus->SetText("Current Bonus: <color=green> +" + numbers.General(bonus) + "%" + " </color> ");
    m_PrestigeButton->SetInteractable(resources.GoldStorageValue > 0.0f);
    // Floored first, so part of a gold is not rounded up: 2.7 stored reads +2.
    const double stored = std::floor(static_cast<double>(resources.GoldStorageValue));
    m_Interface->GoldStorageValue->SetText("<color=green> +" + numbers.Fixed(stored, 0, false));
    // A bar of no length (every level stores a gold) reads empty.
    const float required = resources.FragmentsToPrestige;
    // The bar takes a share from 0 to 1: 30 fragments of 120 required give 0.25.
    m_PrestigeFragmentsSlider->SetValue(required > 0.0f ? resources.PrestigeFragments / required : 0.0f);
}

void Popup_Prestige::CheckWiring(Wiring& wiring) const
{
    // The base class checks the references it holds itself.
    Popup::CheckWiring(wiring);
    wiring.Require("Popup_Prestige", "m_PlayerManager", m_PlayerManager);
    wiring.Require("Popup_Prestige", "m_ResourceManager", m_ResourceManager);
    wiring.Require("Popup_Prestige", "m_Tutorial", m_Tutorial);
    wiring.Require("Popup_Prestige", "m_PrestigeFragmentsSlider", m_PrestigeFragmentsSlider);
    wiring.Require("Popup_Prestige", "m_PrestigeButton", m_PrestigeButton);
    wiring.Require("Popup_Prestige", "PrestigeIncomeBonus", PrestigeIncomeBonus);
    wiring.Require("Popup_Prestige", "m_Interface", m_Interface);
}
