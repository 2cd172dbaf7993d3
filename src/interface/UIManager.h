#pragma once
// The interface manager: one per scene. It formats every amount the player reads, floats
// short messages over the screen from a pool, publishes the shared sprite set and keeps the
// status bar (coins, gold, gems, level) up to date. Later parts of the interface (screens,
// popups) join it here.
//
// Lifecycle: the scene builder sets the tables, anchors, the floating-text template, the
// status-bar labels and the managers it reads; at wake it publishes the sprite set
// class-wide and creates the floating-text pool; at start it fills the status bar's
// balances. The level label it only holds: the level manager writes it.
#include "content/FloatingTextStyle.h"
#include "content/SpriteData.h"
#include "foundation/ObjectPool.h"
#include "interface/GUIFloatingText.h"
#include "interface/IUIManager.h"
#include "interface/NumberFormatter.h"
#include "foundation/IWired.h"
#include "platform/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Transform;
class TextLabel;
} // namespace Engine
class ResourceManager;

class UIManager : public Engine::Component, public IUIManager, public IWired {
public:
    // The references the scene builder must have set (see Wiring).
    void CheckWiring(Wiring& wiring) const override;

    // The shared sprite set, published at wake (the last published one stays readable).
    static const ::SpriteData* SpriteData;

    // Authored values.
    ::SpriteData m_SpriteData;
    std::vector<float> m_NumberSizes;
    std::vector<std::string> m_NumberShortcuts;
    GUIFloatingText* m_FloatingText = nullptr; // the template
    int m_FloatingTextCount = 30;
    FloatingTextStyle::Table m_FloatingTextStyles = FloatingTextStyle::Defaults();
    Engine::Transform* FloatingTextPositionUI = nullptr;
    // FloatingTextPositionGameplay: see IUIManager.

    // The manager whose balances the status bar shows.
    ResourceManager* m_ResourceManager = nullptr;

    // The status bar: coins, gold, gems (two labels) and the level (LevelValue, written by
    // the level manager only, and IsUIActive are in IUIManager, as the managers below read
    // them).
    Engine::TextLabel* MoneyValue = nullptr;
    Engine::TextLabel* GoldValue = nullptr;
    Engine::TextLabel* GemValue = nullptr;
    Engine::TextLabel* TopBarGemValue = nullptr; // optional by design: only a top bar that shows gems has it

    std::unique_ptr<ObjectPool<GUIFloatingText>> FloatingTextPool;

    // Formatting of amounts (see NumberFormatter).
    std::string FormatNumber(float value, bool displayDecimals, int numberOfDecimals) const override;
    std::string RoundNumber(float value) const;
    std::string FormatModifiers(float value) const;
    std::string FormatBallUpgrades(float value) const;
    std::string Duration(float value) const;
    NumberFormatter& formatter() override { return m_Formatter; }

    // Shows the current coins, gold and gems in the status bar.
    void UpdateResources() override;

    void InitializeFloatingTextPools();
    void SpawnFloatingText(const std::string& textString, Engine::Transform* position,
                           GUIFloatingText::e_TextColor color, GUIFloatingText::e_Icon icon, float fontSize,
                           float duration, float alpha, float moveY, float moveX, bool randomMoveX, bool moveYUpDown,
                           bool scaleDown, bool IsUI);
    // The same in one of the authored styles: what every message of the game calls.
    void SpawnFloatingText(const std::string& textString, Engine::Transform* position,
                           FloatingTextStyle::e_Style style) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    NumberFormatter m_Formatter;
};
