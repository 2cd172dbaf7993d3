// UIManager: the status bar at the top of the screen, and what the interface shows from its
// start.
#include "economy/ResourceManager.h"
#include "interface/UIManager.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "playfield/LevelManager.h"
#include "platform/ui/TextLabel.h"

#include <string>

// In the designed order: the level, the balances, the card price (once the card screen has
// its label), the achievement points (once their screen shows them), the version line and,
// in development builds, the frame-rate display.
void UIManager::Start()
{
    if (m_LevelManager != nullptr)
        LevelValue->SetText(std::to_string(m_LevelManager->Level));
    UpdateResources();
    // The card price joins with the card manager; the label is not built before it.
    UpdateAchievementPoints();
    if (m_ProjectVersion != nullptr)
        m_ProjectVersion->SetText("Game version: " + Engine::Application::version());
    if (Engine::Application::isDevelopmentBuild() && m_FPSCounter != nullptr)
        m_FPSCounter->SetActive(true);
}

void UIManager::UpdateResources()
{
    MoneyValue->SetText(FormatNumber(m_ResourceManager->MoneyValue, false, 2));
    GoldValue->SetText(RoundNumber(m_ResourceManager->GoldValue));
    const std::string gems = m_Formatter.Fixed(m_ResourceManager->GemValue, 0, false);
    GemValue->SetText(gems);
    if (TopBarGemValue != nullptr)
        TopBarGemValue->SetText(gems);
}
