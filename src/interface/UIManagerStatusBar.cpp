// UIManager: the status bar at the top of the screen.
#include "economy/ResourceManager.h"
#include "interface/UIManager.h"
#include "platform/ui/TextLabel.h"

#include <string>

namespace {
void Show(Engine::TextLabel* label, std::string text)
{
    if (label != nullptr)
        label->SetText(std::move(text));
}
} // namespace

// The level label is the level manager's alone: it shows the saved level at its start and
// each new one as it comes.
void UIManager::Start() { UpdateResources(); }

void UIManager::UpdateResources()
{
    if (m_ResourceManager == nullptr)
        return;
    Show(MoneyValue, FormatNumber(m_ResourceManager->MoneyValue, false, 2));
    Show(GoldValue, RoundNumber(m_ResourceManager->GoldValue));
    const std::string gems = m_Formatter.Fixed(m_ResourceManager->GemValue, 0, false);
    Show(GemValue, gems);
    Show(TopBarGemValue, gems);
}
