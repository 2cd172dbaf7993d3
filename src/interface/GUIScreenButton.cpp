#include "interface/GUIScreenButton.h"

#include "foundation/SavedKeys.h"
#include "foundation/Wiring.h"
#include "interface/DisplaySettings.h"
#include "interface/UIManager.h"
#include "platform/Ease.h"
#include "platform/GameObject.h"
#include "platform/TweenService.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "tutorial/Tutorial.h"

#include <cstddef>
#include <string>

using namespace Engine;

void GUIScreenButton::Start()
{
    UnlockButton(false);
    // Past the tutorial every screen is open to the player; the finished tutorial is saved
    // already, so this needs no key of its own.
    if (!m_Unlocked && m_UIManager->m_Tutorial->TutorialIsCompleted)
        Unlock();
    UpdateButton();
}

void GUIScreenButton::UnlockButton(bool forceUnlock)
{
    const auto id = static_cast<std::size_t>(ID);
    if (!forceUnlock && SavedKeys::ScreenButtonUnlocked.Get(id) != 1)
        return; // stays locked as built
    Unlock();
    SavedKeys::ScreenButtonUnlocked.Set(id, 1);
}

void GUIScreenButton::Unlock()
{
    if (Lock != nullptr)
        Lock->SetActive(false);
    if (Button != nullptr)
        Button->SetInteractable(true);
    m_Unlocked = true;
    UpdateButton(); // a badge counted while it was locked shows now
}

void GUIScreenButton::UpdateButton()
{
    if (Notification == nullptr || m_UIManager == nullptr)
        return;
    const auto id = static_cast<std::size_t>(ID);
    const int count = id < m_UIManager->ButtonNotifications.size() ? m_UIManager->ButtonNotifications[id] : 0;
    // A locked button keeps its count but shows no badge: nothing waiting behind it can be
    // reached yet.
    const bool waiting = count > 0 && m_Unlocked;
    if (Counter != nullptr && waiting)
        // The badge counts refreshes that found something to buy, not things: past a few it
        // only says "plenty".
        Counter->SetText(count > 9 ? "9+" : std::to_string(count));
    Transform& badge = Notification->transform();
    TweenService& tweens = Tweens::Service();
    tweens.Kill(*Notification);
    const float scale = waiting ? c_BadgeScale : 0.0f;
    if (DisplaySettings::Current().ReducedMotion) {
        badge.SetLocalScale({scale, scale, 1.0f});
        return;
    }
    tweens.Scale(badge, {scale, scale, 1.0f}, c_BadgeDuration).SetEase(waiting ? Ease::InBounce : Ease::OutQuart);
}

void GUIScreenButton::CheckWiring(Wiring& wiring) const
{
    wiring.Require("GUIScreenButton", "m_UIManager", m_UIManager);
    wiring.Require("GUIScreenButton", "Notification", Notification);
    wiring.Require("GUIScreenButton", "Lock", Lock);
    wiring.Require("GUIScreenButton", "Button", Button);
}
