#include "interface/UIManager.h"

#include "foundation/Wiring.h"

void UIManager::CheckWiring(Wiring& wiring) const
{
    wiring.Require("UIManager", "m_ResourceManager", m_ResourceManager);
    wiring.Require("UIManager", "m_FloatingText", m_FloatingText);
    wiring.Require("UIManager", "FloatingTextPositionUI", FloatingTextPositionUI);
    wiring.Require("UIManager", "FloatingTextPositionGameplay", FloatingTextPositionGameplay);
    wiring.Require("UIManager", "MoneyValue", MoneyValue);
    wiring.Require("UIManager", "GoldValue", GoldValue);
    wiring.Require("UIManager", "GemValue", GemValue);
    wiring.Require("UIManager", "LevelValue", LevelValue);

    // Popups.
    wiring.Require("UIManager", "m_PlayerManager", m_PlayerManager);
    wiring.Require("UIManager", "m_GemPurchasePopup", m_GemPurchasePopup);
    wiring.Require("UIManager", "m_GemAmount", m_GemAmount);
    wiring.Require("UIManager", "m_PrestigePopup", m_PrestigePopup);
    wiring.Require("UIManager", "m_PrestigeConfirmation", m_PrestigeConfirmation);
    wiring.Require("UIManager", "m_PrestigeButton", m_PrestigeButton);
    wiring.Require("UIManager", "GoldGainValue", GoldGainValue);
    wiring.Require("UIManager", "m_DailyRewardPopup", m_DailyRewardPopup);
    wiring.Require("UIManager", "m_SoftResetPopup", m_SoftResetPopup);
    wiring.Require("UIManager", "m_CardInfoPopup", m_CardInfoPopup);
    wiring.Require("UIManager", "m_EquipSlotPopup", m_EquipSlotPopup);
}
