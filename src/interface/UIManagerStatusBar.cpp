// UIManager: the status bar at the top of the screen.
#include "economy/ResourceManager.h"
#include "interface/UIManager.h"
#include "platform/ui/TextLabel.h"

#include <string>

// The level label is the level manager's alone: it shows the saved level at its start and
// each new one as it comes.
void UIManager::Start() { UpdateResources(); }

void UIManager::UpdateResources()
{
    MoneyValue->SetText(FormatNumber(m_ResourceManager->MoneyValue, false, 2));
    GoldValue->SetText(RoundNumber(m_ResourceManager->GoldValue));
    const std::string gems = m_Formatter.Fixed(m_ResourceManager->GemValue, 0, false);
    GemValue->SetText(gems);
    if (TopBarGemValue != nullptr)
        TopBarGemValue->SetText(gems);
}
