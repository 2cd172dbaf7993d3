// UIManager: the screens of the bottom bar, their tab carousels, the dimming layers and the
// badges of the screen buttons.
#include "interface/DisplaySettings.h"
#include "interface/GUIGroup.h"
#include "interface/GUIScreenButton.h"
#include "interface/IAudioManager.h"
#include "interface/UIManager.h"
#include "rewards/AchievementManager.h"
#include "modules/ModuleManager.h"
#include "platform/Ease.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/TweenService.h"
#include "platform/ui/Button.h"
#include "platform/ui/GroupFade.h"
#include "platform/ui/Image.h"
#include "platform/ui/UITweens.h"
#include "tutorial/Tutorial.h"

#include <cstddef>

using namespace Engine;
using Vantor::Core::GUI::GUIGroup;

namespace {
constexpr float c_ScreenFade = 0.1f;
constexpr float c_IndicatorDuration = 0.15f;
constexpr float c_ModuleRefreshDelay = 0.1f;

bool ReducedMotion() { return DisplaySettings::Current().ReducedMotion; }

// Fades a layer to `alpha` (at once with reduced motion), then runs `done`, if any.
void FadeLayer(GroupFade& fade, float alpha, std::function<void()> done = {})
{
    // A fade still under way is stopped first, or it would go on moving the alpha after SetAlpha.
    // `done` then runs before this function returns, so whatever it reads must already be set by
    // the caller.
    if (ReducedMotion()) {
        Tweens::Service().Kill(fade.gameObject());
        fade.SetAlpha(alpha);
        if (done)
            done();
        return;
    }
    Tween& tween = UITweens::FadeTo(fade, alpha, c_ScreenFade);
    if (done)
        tween.OnComplete(std::move(done));
}

// A dimming layer darkens and takes the pointer while on; off it lets everything through.
void Dim(GroupFade* layer, bool isEnabled)
{
    if (layer == nullptr)
        return;
    // Presses follow the switch at once while the alpha still takes c_ScreenFade to arrive, so a
    // layer that is fading out no longer holds up the screen beneath it.
    layer->SetBlocksRaycasts(isEnabled);
    layer->SetInteractable(isEnabled);
    FadeLayer(*layer, isEnabled ? 1.0f : 0.0f);
}
} // namespace

void UIManager::WireTabButtons()
{
    // Button i of a list opens page i, so buttons and pages must be in the same order. The index
    // and the screen type are captured by value because both are gone by the time a press runs the
    // listener.
    auto wire = [this](const std::vector<Button*>& buttons, e_ScreenType location) {
        for (std::size_t i = 0; i < buttons.size(); ++i)
            buttons[i]->AddListener([this, i, location] { TabSwitcher(static_cast<int>(i), location); });
    };
    wire(m_PlayerScreenTabButtons, e_ScreenType::Player);
    wire(m_UpgradeScreenTabButtons, e_ScreenType::Upgrade);
}

// m_ColorData holds the unselected colour at 0 and the selected one at 1. With fewer than two
// colours, an id out of range or no image in that place, the button keeps its colour.
void UIManager::ColorScreenButton(int id, bool selected)
{
    const auto index = static_cast<std::size_t>(id);
    if (id < 0 || index >= m_ScreenButtons.size() || m_ScreenButtons[index] == nullptr || m_ColorData.size() < 2)
        return;
    m_ScreenButtons[index]->SetColor(m_ColorData[selected ? 1 : 0]);
}

void UIManager::FadeScreenOut(int id)
{
    // The id is used unchecked on three lists, so the callers keep it in range. The flag has to
    // fall before the fade starts: with reduced motion the callback runs inside FadeLayer and
    // reads it at once, and a flag still set would leave the screen active.
    const auto index = static_cast<std::size_t>(id);
    m_ActiveScreen[index] = false;
    GameObject* screen = m_Screens[index];
    // The end of the fade follows the screen's state then, not now: a screen opened again
    // while it fades out stays open.
    FadeLayer(*m_ScreensCanvasGroups[index], 0.0f, [this, screen, index] { screen->SetActive(m_ActiveScreen[index]); });
    ColorScreenButton(id, false);
}

// A screen that is fading out already counts as not showing, because FadeScreenOut clears its flag
// first. An id out of range gives false.
bool UIManager::IsScreenShowing(int id) const
{
    const auto index = static_cast<std::size_t>(id);
    return id >= 0 && index < m_ActiveScreen.size() && m_ActiveScreen[index];
}

// Works as a toggle: the button of the open screen closes it, another button opens its own screen
// and closes the rest. With screen 0 open, a press on 2 fades 2 in and then sends every id except
// 2 through HideSpecificScreen.
void UIManager::FocusToScreen(int id)
{
    const auto index = static_cast<std::size_t>(id);
    if (id < 0 || index >= m_Screens.size())
        return;
    if (m_ActiveScreen[index]) {
        FadeScreenOut(id);
        IsUIActive = false;
        HideAllPopups();
    } else {
        m_ActiveScreen[index] = true;
        m_Screens[index]->SetActive(true);
        FadeLayer(*m_ScreensCanvasGroups[index], 1.0f);
        ColorScreenButton(id, true);
        HideAllPopups();
        for (int other = 0; other < static_cast<int>(m_Screens.size()); ++other)
            if (other != id)
                HideSpecificScreen(other);
        // Set last because HideAllPopups and every HideSpecificScreen above clear it; set any
        // earlier, it would be false with a screen open.
        IsUIActive = true;
    }
    // The badge is emptied whether the press opened or closed the screen. After a close the call
    // first counts one for the hidden screen, and the clearing that follows takes it back to 0.
    if (id < c_LockableScreenButtons)
        UpdateButtonNotifications(id, true);
    ShowScreenHints(id);
    if (m_AudioManager != nullptr)
        m_AudioManager->PlaySound(m_AudioManager->AudioLibrary.ScreenButton, 1.0f);
    // The achievements are sorted as their screen opens.
    if (id == c_AchievementsScreen && m_ActiveScreen[index] && m_AchievementManager != nullptr)
        m_AchievementManager->SortAchievements();
    // Unlike the sorting above, this runs when the screen closes as well as when it opens.
    if (id == 2 && m_ModuleManager != nullptr)
        m_ModuleManager->UpdateCoinModules(c_ModuleRefreshDelay);
}

// The tutorial's hints pointing at the screen buttons follow the screen pressed: the hint of
// the current step hides while its screen is the one pressed and shows again otherwise.
void UIManager::ShowScreenHints(int id)
{
    if (m_Tutorial == nullptr || m_Tutorial->TutorialIsCompleted)
        return;
    using Objective = TutorialStep::e_Objective;
    auto is = [this](Objective objective) { return m_Tutorial->CompareTutorialPhase(objective); };
    // Only the id pressed counts here, not whether the press opened or closed the screen: in these
    // steps a press on 0 hides hint 1 and a press on 3 shows it.
    if (is(Objective::SummonBall) || is(Objective::SummonBall_I) || is(Objective::PurchaseBall) ||
        is(Objective::SpendCoins))
        m_Tutorial->ShowHint(1, id != 0);
    else if (is(Objective::ClaimDailyReward)) {
        // In this step and in ReachLevel the hint is only ever hidden from here; a press on
        // another screen leaves it as it is.
        if (id == 3)
            m_Tutorial->ShowHint(3, false);
    } else if (is(Objective::ReachLevel)) {
        if (id == 2)
            m_Tutorial->ShowHint(13, false);
    } else if (is(Objective::DiscoverItem) || is(Objective::EquipItem))
        m_Tutorial->ShowHint(5, id != 1);
    else if (is(Objective::DiscoverBall))
        m_Tutorial->ShowHint(8, id != 4);
}

void UIManager::HideSpecificScreen(int id)
{
    const auto index = static_cast<std::size_t>(id);
    if (id < 0 || index >= m_Screens.size())
        return;
    FadeScreenOut(id);
    // This falls even if another screen is still open, so a caller that keeps one open has to set
    // it again afterwards, as FocusToScreen does.
    IsUIActive = false;
}

void UIManager::HideAllScreens()
{
    for (int id = 0; id < static_cast<int>(m_Screens.size()); ++id)
        FadeScreenOut(id);
    // FadeScreenOut has already recoloured the buttons of the screens. This loop goes by the
    // length of the button list, so a button with no screen behind it is reset too.
    for (int id = 0; id < static_cast<int>(m_ScreenButtons.size()); ++id)
        ColorScreenButton(id, false);
    IsUIActive = false;
}

void UIManager::TabSwitcher(int ID, e_ScreenType location)
{
    const bool player = location == e_ScreenType::Player;
    if (!player && location != e_ScreenType::Upgrade)
        return; // only the player and upgrade screens carry tabs
    // References, so the code below serves both screens and the assignment to `current` lands in
    // the member of the chosen one.
    int& current = player ? m_CurrentPlayerScreenTabID : m_CurrentUpgradeScreenTabID;
    std::vector<GUIGroup*>& pages = player ? m_PlayerScreenTabs : m_UpgradeScreenTabs;
    std::vector<Button*>& buttons = player ? m_PlayerScreenTabButtons : m_UpgradeScreenTabButtons;
    // Choosing the tab that is already open does nothing and plays no sound.
    if (ID == current || ID < 0 || static_cast<std::size_t>(ID) >= pages.size())
        return;
    // Going to a higher tab the old page leaves to the left and the new one enters from the
    // right; going to a lower one, the reverse.
    if (current >= 0 && static_cast<std::size_t>(current) < pages.size())
        pages[static_cast<std::size_t>(current)]->ShowGroupSlideTransition(false, current < ID, false);
    // Going from tab 0 to 1, page 0 leaves with 0 < 1, which is true, and page 1 enters with 0 >=
    // 1, which is false; from 1 to 0 the two flags are false and true. `current` must keep the old
    // tab until both calls are made.
    pages[static_cast<std::size_t>(ID)]->ShowGroupSlideTransition(true, current >= ID, false);
    current = ID;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        Transform* indicator = buttons[i]->transform().Find("Indicator");
        if (indicator == nullptr)
            continue;
        const float scale = static_cast<int>(i) == ID ? 1.0f : 0.0f;
        // Without this, two quick switches could leave two tweens on one indicator, one pulling it
        // to 1 and the other to 0.
        Tweens::Service().Kill(indicator->gameObject());
        if (ReducedMotion())
            indicator->SetLocalScale(scale);
        else
            Tweens::Service().Scale(*indicator, scale, c_IndicatorDuration);
    }
    if (m_AudioManager != nullptr)
        m_AudioManager->PlaySound(m_AudioManager->AudioLibrary.TabSwitch, 1.0f);
}

// A carousel already on tab 0 is left alone by TabSwitcher; one that does change slides and sounds
// as if its tab had been pressed.
void UIManager::ResetTabs()
{
    TabSwitcher(0, e_ScreenType::Player);
    TabSwitcher(0, e_ScreenType::Upgrade);
}

void UIManager::DimBackground(bool isEnabled) { Dim(m_DimBackground, isEnabled); }
void UIManager::DimScreens(bool isEnabled) { Dim(m_DimScreens, isEnabled); }
void UIManager::DimEverything(bool isEnabled) { Dim(m_DimEverything, isEnabled); }

void UIManager::UnlockScreenButton(int id)
{
    const auto index = static_cast<std::size_t>(id);
    if (id >= 0 && index < ScreenButtons.size() && ScreenButtons[index] != nullptr)
        ScreenButtons[index]->UnlockButton(true);
}

// Counts one more for a button whose screen is not showing, then refreshes the button even if the
// count stayed the same. Clearing comes after counting, so the new one goes too: with the screen
// hidden, a count of 3 becomes 4 and then 0.
void UIManager::UpdateButtonNotifications(int id, bool clearCounters)
{
    const auto index = static_cast<std::size_t>(id);
    if (id < 0 || index >= ButtonNotifications.size())
        return;
    if (index >= m_ActiveScreen.size() || !m_ActiveScreen[index])
        ButtonNotifications[index] += 1;
    if (clearCounters)
        ButtonNotifications[index] = 0;
    if (index < ScreenButtons.size() && ScreenButtons[index] != nullptr)
        ScreenButtons[index]->UpdateButton();
}
