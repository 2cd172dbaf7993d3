#pragma once
// A lockable button of the bottom bar with a badge: locked (its lock shown, not pressable)
// until the tutorial reaches its screen or the saved game says it was unlocked ("SBL" + its
// screen id), and a badge that pops in while events wait on its closed screen.
//
// Lifecycle: built with the bottom bar, locked; at start it unlocks itself if the saved game
// holds the key, or without saving one if the tutorial is over (a player past the tutorial
// has every screen); the interface manager refreshes the badge after every badge event.
#include "foundation/IWired.h"
#include "platform/Component.h"

namespace Engine {
class Button;
class GameObject;
class TextLabel;
} // namespace Engine
class UIManager;

class GUIScreenButton : public Engine::Component, public IWired {
public:
    // The references the bottom bar's builder must have set (see Wiring).
    void CheckWiring(Wiring& wiring) const override;

    static constexpr float c_BadgeScale = 0.75f;
    static constexpr float c_BadgeDuration = 0.25f;

    UIManager* m_UIManager = nullptr;
    int ID = 0;
    Engine::GameObject* Notification = nullptr; // the badge, shown by its scale
    Engine::TextLabel* Counter = nullptr;       // optional: the count written on the badge
    Engine::GameObject* Lock = nullptr;
    Engine::Button* Button = nullptr;

    // Unlocks the button if the saved game says so or `forceUnlock`, and saves that.
    void UnlockButton(bool forceUnlock);
    bool IsUnlocked() const { return m_Unlocked; }
    // Scales the badge in (0.75, bouncing) while its counter is above 0, out otherwise.
    void UpdateButton();

protected:
    void Start() override;

private:
    void Unlock(); // lock hidden, button pressable
    bool m_Unlocked = false;
};
