// UIManager: the ball screen's refresh, the ball count and the unlock of the next kind.
#include "interface/UIManager.h"

#include "economy/ResourceManager.h"
#include "interface/DisplaySettings.h"
#include "platform/Ease.h"
#include "platform/GameObject.h"
#include "platform/TweenService.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "roster/BallManager.h"
#include "roster/BallUpgradeUI.h"
#include "tutorial/Tutorial.h"

#include <string>

using Vantor::Gameplay::Balls::BallManager;

// A scene without the ball screen (a test's hand-built interface) has no roster here.
void UIManager::UpdateBallUI()
{
    if (m_BallManager == nullptr)
        return;
    BallManager& roster = *m_BallManager;
    for (std::size_t i = 0; i < roster.BallData.size() && i < BallUpgradeUIArray.size(); ++i)
        if (roster.IsUnlocked[i])
            BallUpgradeUIArray[i]->UpdateUpgradeUI();
    const float price = roster.CalculateUnlockCost();
    m_BallPurchasePrice->SetText(price == 0.0f ? std::string(c_Free) : FormatNumber(price, false, 2));
    if (roster.UnlockedBalls == static_cast<int>(roster.BallData.size()))
        BallUnlockObject->SetActive(false);
    m_BallUnlockButton->SetInteractable(roster.CanIUnlockBall());
    m_BallCountText->SetText(m_Formatter.General(roster.CalculateBallCount()) + " / " +
                             m_Formatter.General(roster.maxBalls().CalculatedValue));
}

void UIManager::UpdateSpecificBallCount(int id)
{
    if (m_BallManager == nullptr)
        return;
    m_NumberOfBalls->SetText("Count: " + std::to_string(m_BallManager->SpawnLevel[static_cast<std::size_t>(id)]) + "x");
}

void UIManager::ShowBallUnlockObject()
{
    if (BallUnlockObject != nullptr)
        BallUnlockObject->SetActive(true);
}

void UIManager::ShowUnlockBallPopup()
{
    BallManager& roster = *m_BallManager;
    const float price = roster.CalculateUnlockCost();
    const float coins = m_ResourceManager->MoneyValue;
    if (coins >= price && roster.maxBalls().CalculatedValue > static_cast<float>(roster.SavedBallCount())) {
        OpenPopupPanel(m_BallUnlockPopup, Engine::Ease::InQuad);
        DimScreens(true);
    } else if (coins < price) {
        SpawnFloatingText(c_NotEnoughCoins, &BallUnlockObject->transform(), GUIFloatingText::e_TextColor::Red,
                          GUIFloatingText::e_Icon::Info, 80.0f, 1.0f, 100.0f, 0.0f, 0.0f, true, true, false, true);
    } else {
        // No room for the new kind's free ball: the module screen raises the cap.
        SpawnFloatingText(c_RaiseBallCap, &BallUnlockObject->transform(), GUIFloatingText::e_TextColor::Yellow,
                          GUIFloatingText::e_Icon::Info, 80.0f, 1.0f, 100.0f, 0.0f, 0.0f, true, true, false, true);
        FocusToScreen(2);
    }
    // The unlock panel's hint has led the player here.
    if (m_Tutorial != nullptr && m_Tutorial->CompareTutorialPhase(TutorialStep::e_Objective::PurchaseBall))
        m_Tutorial->ShowHint(c_UnlockPanelHint, false);
}

// It stays active at scale 0 until the popups are hidden.
void UIManager::HideBallInfoPopup()
{
    Engine::Transform& panel = m_BallInfoPopup->transform();
    if (DisplaySettings::Current().ReducedMotion)
        panel.SetLocalScale(0.0f);
    else
        Engine::Tweens::Service().Scale(panel, 0.0f, 0.1f).SetEase(Engine::Ease::OutQuad);
}
