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
    // The ball screen, once the scene has one (its roster set).
    if (m_BallManager != nullptr) {
        wiring.Require("UIManager", "m_BallPurchasePrice", m_BallPurchasePrice);
        wiring.Require("UIManager", "m_BallCountText", m_BallCountText);
        wiring.Require("UIManager", "m_NumberOfBalls", m_NumberOfBalls);
        wiring.Require("UIManager", "m_BallUnlockButton", m_BallUnlockButton);
        wiring.Require("UIManager", "BallUnlockObject", BallUnlockObject);
        wiring.Require("UIManager", "m_BallUnlockPopup", m_BallUnlockPopup);
        wiring.Require("UIManager", "m_BallInfoPopup", m_BallInfoPopup);
        for (const BallUpgradeUI* panel : BallUpgradeUIArray)
            wiring.Require("UIManager", "BallUpgradeUIArray[]", panel);
    }
}
