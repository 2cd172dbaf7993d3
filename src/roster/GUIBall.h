#pragma once
// The card of one kind of ball inside the discovered-ball popup: name, description, base
// damage and speed, damage type and picture. Built with the popup; filled on every
// announcement.
#include "foundation/IWired.h"
#include "platform/Component.h"

namespace Engine {
class Image;
class TextLabel;
} // namespace Engine
struct BallData;
struct SpriteData;
class IUIManager;

class GUIBall : public Engine::Component, public IWired {
public:
    void CheckWiring(Wiring& wiring) const override;

    IUIManager* m_UIManager = nullptr;        // writes the base values
    const SpriteData* m_SpriteData = nullptr; // the default ball picture
    Engine::TextLabel* m_BallName = nullptr;
    Engine::TextLabel* m_BallDescription = nullptr;
    Engine::TextLabel* m_BallDamage = nullptr;
    Engine::TextLabel* m_BallSpeed = nullptr;
    Engine::TextLabel* m_BallDamageType = nullptr;
    Engine::Image* m_BallImage = nullptr;

    void UpdateInfo(const ::BallData& BallData);
};
