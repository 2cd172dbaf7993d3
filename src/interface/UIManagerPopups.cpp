// UIManager: the typed popups and the plain popup panels it scales in and out itself.
//
// A plain panel opens at scale 1 and closes to scale 0; HideAllPopups closes every one of
// them and every typed popup, lifts the three dimming layers and puts the developer panel
// away. With reduced motion a panel is at its end state at once (open or closed), with no
// scaling in between.
#include "interface/UIManager.h"

#include "economy/PlayerManager.h"
#include "economy/ResourceManager.h"
#include "interface/DisplaySettings.h"
#include "interface/IAudioManager.h"
#include "interface/Popup.h"
#include "platform/GameObject.h"
#include "platform/TweenService.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"

#include <cmath>
#include <string>

using namespace Engine;

namespace {
constexpr float c_PanelTime = 0.1f; // seconds to scale a plain panel in or out

bool ReducedMotion() { return DisplaySettings::Current().ReducedMotion; }
} // namespace

void UIManager::OpenPopupPanel(GameObject* panel, Ease ease)
{
    TweenService& tweens = Tweens::Service();
    tweens.Kill(*panel); // a close under way would deactivate it again
    panel->SetActive(true);
    if (ReducedMotion()) {
        panel->transform().SetLocalScale(1.0f);
        return;
    }
    tweens.Scale(panel->transform(), 1.0f, c_PanelTime).SetEase(ease);
}

void UIManager::ClosePopupPanel(GameObject* panel)
{
    TweenService& tweens = Tweens::Service();
    tweens.Kill(*panel);
    if (ReducedMotion()) {
        panel->transform().SetLocalScale(0.0f);
        panel->SetActive(false);
        return;
    }
    tweens.Scale(panel->transform(), 0.0f, c_PanelTime).SetEase(Ease::OutQuad).OnComplete([panel] {
        panel->SetActive(false);
    });
}

void UIManager::ShowPopup(int type)
{
    for (Popup* popup : m_PopupList)
        if (static_cast<int>(popup->popupType) == type)
            popup->ShowPopup(true);
    IsUIActive = true;
    // The sound marks the request, so it plays even when no popup answers to the type.
    if (m_AudioManager != nullptr)
        m_AudioManager->PlaySound(m_AudioManager->AudioLibrary.PopupShown, 1.0f);
}

void UIManager::HideAllPopups()
{
    // Each layer is lifted the one way it is dimmed (its fade and whether it takes presses);
    // a scene built without some of the layers or panels (the tests' own) skips those.
    if (m_DimBackground != nullptr)
        DimBackground(false);
    if (m_DimScreens != nullptr)
        DimScreens(false);
    if (m_DimEverything != nullptr)
        DimEverything(false);
    for (GameObject* panel : {m_BallUnlockPopup, m_PrestigePopup, m_BallInfoPopup, m_CardInfoPopup, m_GemPurchasePopup,
                              m_DailyRewardPopup, m_EquipSlotPopup, m_PrestigeConfirmation, m_SoftResetPopup})
        if (panel != nullptr)
            ClosePopupPanel(panel);
    for (Popup* popup : m_PopupList)
        popup->HidePopup();
    IsUIActive = false;
    if (m_DebugButtons != nullptr)
        m_DebugButtons->SetActive(false);
}

void UIManager::ShowGemPurchasePopup(float amount)
{
    if (m_GemPurchasePopup == nullptr || m_GemAmount == nullptr)
        return; // an interface built without its popups (the tests' own)
    OpenPopupPanel(m_GemPurchasePopup, Ease::Unset);
    m_GemAmount->SetText(m_Formatter.General(amount));
}

// The daily reward's readiness comes with the daily reward itself; until then only a forced
// show brings the button up. It never hides it.
void UIManager::ShowDailyRewardButton(bool ForceShow)
{
    if (ForceShow && DailyRewardBox != nullptr)
        DailyRewardBox->SetActive(true);
}

void UIManager::ShowDailyRewardPopup()
{
    DimScreens(true);
    OpenPopupPanel(m_DailyRewardPopup, Ease::InQuad);
}

void UIManager::ShowSoftResetConfirmation()
{
    DimScreens(true);
    OpenPopupPanel(m_SoftResetPopup, Ease::InQuad);
}

void UIManager::ShowPrestigeConfirmation()
{
    DimEverything(true);
    // The prestige panel shrinks away behind the confirmation but stays active, at scale 0,
    // until the next HideAllPopups.
    TweenService& tweens = Tweens::Service();
    tweens.Kill(*m_PrestigePopup);
    if (ReducedMotion())
        m_PrestigePopup->transform().SetLocalScale(0.0f);
    else
        tweens.Scale(m_PrestigePopup->transform(), 0.0f, c_PanelTime).SetEase(Ease::OutQuad);
    OpenPopupPanel(m_PrestigeConfirmation, Ease::InQuad);

    // However often the confirmation opens, one press resets once.
    for (int handle : m_PrestigeConfirmListeners)
        m_PrestigeButton->onClick.RemoveListener(handle);
    m_PrestigeConfirmListeners = {
        m_PrestigeButton->AddListener([this] { HideAllPopups(); }),
        m_PrestigeButton->AddListener([this] { m_PlayerManager->ResetProgress(); }),
    };

    const double stored = std::floor(static_cast<double>(m_ResourceManager->GoldStorageValue));
    GoldGainValue->SetText(" You will gain <color=green> +" + m_Formatter.Fixed(stored, 0, false) + "</color >");
}

void UIManager::BlockAllInput(bool isBlocked)
{
    if (m_InputBlocker != nullptr)
        m_InputBlocker->SetActive(isBlocked);
}
