// UIManager: the status bar at the top of the screen.
#include "economy/ResourceManager.h"
#include "interface/UIManager.h"
#include "platform/ui/TextLabel.h"

#include <string>

namespace {
// A run starts at level 1; the label follows the level manager's number once it keeps one.
constexpr int c_FirstLevel = 1;

void Show(Engine::TextLabel* label, std::string text)
{
    if (label != nullptr)
        label->SetText(std::move(text));
}
} // namespace

void UIManager::Start()
{
    Show(LevelValue, std::to_string(c_FirstLevel));
    UpdateResources();
}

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
