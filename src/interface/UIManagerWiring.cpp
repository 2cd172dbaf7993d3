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
}
