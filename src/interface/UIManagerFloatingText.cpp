// UIManager: start-up and the floating texts.
#include "interface/UIManager.h"

#include "foundation/ModifierManager.h"

#include "platform/GameObject.h"
#include "platform/Transform.h"

// Sets the manager up at wake and puts pooled texts on the screen. The short spawn call looks its
// style up in the authored table and forwards to the long one, which takes a text from the pool,
// places it and starts it. The pool must therefore exist before the first message.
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
    // Id 0 means not listening, so a repeated enable can't register twice.
    if (m_CalculationListener == 0)
        m_CalculationListener = ModifierManager::OnCalculationEvent.Add([this] { UpdateBallUI(); });
}

void UIManager::OnDisable()
{
    // The listener captures this manager, so it must not outlast the enabled state.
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
    // The template gets its sprite set before the pool is built from it.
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
    // When the pool has no text to give, the message is dropped.
    if (text == nullptr)
        return;
    Engine::Transform& t = text->transform();
    Engine::Transform* layer = IsUI ? FloatingTextPositionUI : FloatingTextPositionGameplay;
    t.SetParent(layer);
    // Without a position the text stands at the UI anchor, whichever layer it joins; the null
    // itself is still passed on below.
    const Engine::Transform* at = position != nullptr ? position : FloatingTextPositionUI;
    t.SetPosition(at->position());
    t.ResetWorldRotation();
    text->gameObject().SetActive(true);
    text->ShowFloatingText(textString, color, position, icon, fontSize, duration, alpha, moveY, moveX, randomMoveX,
                           moveYUpDown, scaleDown, IsUI);
}

void UIManager::SpawnFloatingText(const std::string& textString, Engine::Transform* position,
                                  FloatingTextStyle::e_Style style)
{
    // The style's number is the row index, so the table must follow the enum's order.
    const FloatingTextStyle& look = m_FloatingTextStyles[static_cast<std::size_t>(style)];
    SpawnFloatingText(textString, position, static_cast<GUIFloatingText::e_TextColor>(look.Color),
                      static_cast<GUIFloatingText::e_Icon>(look.Icon), look.FontSize, look.Duration, look.Alpha, look.MoveY,
                      look.MoveX, look.RandomMoveX, look.MoveYUpDown, look.ScaleDown, look.IsUI);
}
