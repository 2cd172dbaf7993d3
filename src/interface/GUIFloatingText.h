#pragma once
// A short message that floats over the screen and fades: coins paid by a block, a
// critical strike, "Not enough Gems". A pooled clone of one template (see UIManager's
// floating-text pool): ShowFloatingText runs its fades and movements as tweens, and
// 0.75 s after its duration it returns itself to the pool. Its text is drawn over a dark
// shadow of itself, so that light amounts read on the play field's navy and on bright
// blocks alike. With reduced motion it only fades, where it starts: no travel, no shrink.
#include "foundation/IPoolable.h"
#include "platform/Component.h"
#include "platform/Scene.h"
#include "platform/Vector.h"

#include <string>

namespace Engine {
class TextLabel;
class Image;
class GroupFade;
} // namespace Engine
struct SpriteData;

class GUIFloatingText : public Engine::Component, public IPoolable {
public:
    enum class e_TextColor : int { White = 0, Red = 1, Yellow = 2, Purple = 3, LightBlue = 4, Green = 5 };
    enum class e_Icon : int { Coin = 0, Gem = 1, CriticalStrike = 2, Info = 3 };

    // Wired by the blueprint; CreateTemplate checks them on the template.
    Engine::TextLabel* m_FloatingText = nullptr;
    Engine::TextLabel* m_Shadow = nullptr; // optional: the same text, dark, a little offset
    Engine::Image* m_Icon = nullptr;
    Engine::GroupFade* m_CanvasGroup = nullptr;
    // Set on the template by the interface manager before its pool clones it.
    const SpriteData* m_SpriteData = nullptr;
    Engine::Color m_WhiteColor{1, 1, 1, 1};
    Engine::Color m_RedColor{1, 0, 0, 1};
    Engine::Color m_YellowColor{1, 1, 0, 1};
    Engine::Color m_PurpleColor{0.9f, 0.4f, 1, 1};
    Engine::Color m_LightBlue{0.33f, 0.87f, 1, 1};
    Engine::Color m_Green{0.12f, 0.91f, 0.15f, 1};
    // Icon size as a share of the font size, and the gap between icon and text.
    float IconScale = 1.1f;
    float IconGap = 8.0f;
    // The shadow's colour and its offset as a share of the font size (x right, y down).
    Engine::Color ShadowColor{0.02f, 0.02f, 0.08f, 0.85f};
    float ShadowOffset = 0.07f;

    // Builds the inactive template that the pool clones; `blueprint` builds each clone and
    // must put a GUIFloatingText (with its label, icon and fade wired) on the root; one that
    // does not is refused at once (a WiringError).
    static GUIFloatingText* CreateTemplate(Engine::Scene& scene, Engine::Template blueprint, Engine::Transform* parent);
    // The standard look: a label with an icon on its left, under one group fade.
    static Engine::GameObject& BuildStandard(Engine::Scene& scene, Engine::Transform* parent);

    void ShowFloatingText(const std::string& text, e_TextColor color, Engine::Transform* position, e_Icon icon,
                          float fontSize, float duration, float alpha, float moveY, float moveX, bool randomMoveX,
                          bool moveYUpDown, bool scaleDown, bool IsUI);

    IPoolable* CreateObject(ReturnAction onReturn, Engine::Transform* parent) override;
    void ReturnToPool() override;

    Engine::Color ColorOf(e_TextColor color) const;

private:
    Engine::Routine ReturnAfter(float seconds);
    void PlaceIcon(bool IsUI);

    Engine::Template m_Blueprint;
    ReturnAction m_ReturnToPool;
};
