#pragma once
// The interface manager: one per scene. It formats every amount the player reads, floats
// short messages over the screen from a pool, and publishes the shared sprite set. Later
// parts of the interface (status bar, screens, popups) join it here.
//
// Lifecycle: the scene builder sets the tables, anchors and the floating-text template;
// at wake it publishes the sprite set class-wide and creates the floating-text pool.
#include "content/SpriteData.h"
#include "foundation/ObjectPool.h"
#include "interface/GUIFloatingText.h"
#include "interface/NumberFormatter.h"
#include "platform/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Transform;
}

class UIManager : public Engine::Component {
public:
    // The shared sprite set, published at wake (the last published one stays readable).
    static const ::SpriteData* SpriteData;

    // Authored values.
    ::SpriteData m_SpriteData;
    std::vector<float> m_NumberSizes;
    std::vector<std::string> m_NumberShortcuts;
    GUIFloatingText* m_FloatingText = nullptr; // the template
    int m_FloatingTextCount = 30;
    Engine::Transform* FloatingTextPositionUI = nullptr;
    Engine::Transform* FloatingTextPositionGameplay = nullptr;

    // True while a screen or popup holds the player's attention.
    bool IsUIActive = false;

    std::unique_ptr<ObjectPool<GUIFloatingText>> FloatingTextPool;

    // Formatting of amounts (see NumberFormatter).
    std::string FormatNumber(float value, bool displayDecimals, int numberOfDecimals) const;
    std::string RoundNumber(float value) const;
    std::string FormatModifiers(float value) const;
    std::string FormatBallUpgrades(float value) const;
    std::string Duration(float value) const;
    NumberFormatter& formatter() { return m_Formatter; }

    void InitializeFloatingTextPools();
    void SpawnFloatingText(const std::string& textString, Engine::Transform* position,
                           GUIFloatingText::e_TextColor color, GUIFloatingText::e_Icon icon, float fontSize,
                           float duration, float alpha, float moveY, float moveX, bool randomMoveX, bool moveYUpDown,
                           bool scaleDown, bool IsUI);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    NumberFormatter m_Formatter;
};
