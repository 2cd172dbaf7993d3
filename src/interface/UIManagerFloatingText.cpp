// UIManager: start-up and the floating texts.
#include "interface/UIManager.h"

#include "foundation/ModifierManager.h"
#include "interface/LevelUpBanner.h"

#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/ui/TextScale.h"

#include <cmath>

const SpriteData* UIManager::SpriteData = nullptr;

void UIManager::Awake()
{
    m_Formatter.SetTables(m_NumberSizes, m_NumberShortcuts);
    WireTabButtons();
    InitializeFloatingTextPools();
    SpriteData = &m_SpriteData;
}

void UIManager::OnEnable()
{
    if (m_CalculationListener == 0)
        m_CalculationListener = ModifierManager::OnCalculationEvent.Add([this] { UpdateBallUI(); });
}

void UIManager::OnDisable()
{
    ModifierManager::OnCalculationEvent.Remove(m_CalculationListener);
    m_CalculationListener = 0;
}

void UIManager::OnDestroy()
{
    // The sprite set lives in this manager; a reload publishes the next one at its wake.
    if (SpriteData == &m_SpriteData)
        SpriteData = nullptr;
}

void UIManager::InitializeFloatingTextPools()
{
    m_FloatingText->m_SpriteData = &m_SpriteData;
    FloatingTextPool = std::make_unique<ObjectPool<GUIFloatingText>>(*m_FloatingText, m_FloatingTextCount,
                                                                     FloatingTextPositionUI);
}

void UIManager::SpawnFloatingText(const std::string& textString, Engine::Transform* position,
                                  GUIFloatingText::e_TextColor color, GUIFloatingText::e_Icon icon, float fontSize,
                                  float duration, float alpha, float moveY, float moveX, bool randomMoveX,
                                  bool moveYUpDown, bool scaleDown, bool IsUI)
{
    GUIFloatingText* text = FloatingTextPool->GetAvailableObject();
    if (text == nullptr)
        return;
    Engine::Transform& t = text->transform();
    Engine::Transform* layer = IsUI ? FloatingTextPositionUI : FloatingTextPositionGameplay;
    t.SetParent(layer);
    const Engine::Transform* at = position != nullptr ? position : FloatingTextPositionUI;
    t.SetPosition(at->position());
    t.ResetWorldRotation();
    StepAsideFrom(*text, *layer, fontSize);
    text->gameObject().SetActive(true);
    text->ShowFloatingText(textString, color, position, icon, fontSize, duration, alpha, moveY, moveX, randomMoveX,
                           moveYUpDown, scaleDown, IsUI);
}

void UIManager::CelebrateLevel(int level)
{
    if (m_LevelUpBanner == nullptr)
        return;
    m_LevelUpBanner->m_AudioManager = m_AudioManager;
    m_LevelUpBanner->Show(level);
}

void UIManager::StepAsideFrom(GUIFloatingText& text, const Engine::Transform& layer, float fontSize)
{
    // Texts of many hits on one spot would pile into one unreadable blot: a new one that
    // starts on a text still shown moves up a line, as often as it needs to (a few times
    // at most: beyond that the oldest have faded).
    constexpr int c_MostSteps = 4;
    const float line = fontSize * Engine::TextScale::Current();
    Engine::Transform& t = text.transform();
    Engine::Vector3 at = t.localPosition();
    for (int step = 0; step < c_MostSteps; ++step) {
        bool covered = false;
        for (const Engine::Transform* other : layer.children()) {
            if (other == &t || !other->gameObject().activeSelf() || other->gameObject().GetComponent<GUIFloatingText>() == nullptr)
                continue;
            const Engine::Vector3 there = other->localPosition();
            if (std::fabs(there.x - at.x) < 2.0f * line && std::fabs(there.y - at.y) < 0.8f * line) {
                covered = true;
                break;
            }
        }
        if (!covered)
            break;
        at.y += line;
    }
    t.SetLocalPosition(at);
}

void UIManager::SpawnFloatingText(const std::string& textString, Engine::Transform* position,
                                  FloatingTextStyle::e_Style style)
{
    const FloatingTextStyle& look = m_FloatingTextStyles[static_cast<std::size_t>(style)];
    SpawnFloatingText(textString, position, static_cast<GUIFloatingText::e_TextColor>(look.Color),
                      static_cast<GUIFloatingText::e_Icon>(look.Icon), look.FontSize, look.Duration, look.Alpha, look.MoveY,
                      look.MoveX, look.RandomMoveX, look.MoveYUpDown, look.ScaleDown, look.IsUI);
}
