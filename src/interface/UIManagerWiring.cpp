/*
 * Passes the references the interface depends on to Wiring::Require, each with the owner's name
 * and a label. A single pointer goes in as it is. A list with a required shape goes in first as a
 * whole, where a wrong length is turned into a null pointer, and then entry by entry. Nothing is
 * changed here, so the check tells something only after the pointers and lists have been filled.
 */
#include "interface/UIManager.h"

#include "foundation/Wiring.h"

void UIManager::CheckWiring(Wiring& wiring) const
{
    wiring.Require("UIManager", "m_ResourceManager", m_ResourceManager);
    wiring.Require("UIManager", "m_FloatingText", m_FloatingText);
    wiring.Require("UIManager", "FloatingTextPositionUI", FloatingTextPositionUI);
    wiring.Require("UIManager", "FloatingTextPositionGameplay", FloatingTextPositionGameplay);
    wiring.Require("UIManager", "MoneyValue", MoneyValue);
    wiring.Require("UIManager", "GoldValue", GoldValue);
    wiring.Require("UIManager", "GemValue", GemValue);
    wiring.Require("UIManager", "LevelValue", LevelValue);

    // Screens, tabs, dimming and badges.
    wiring.Require("UIManager", "m_Tutorial", m_Tutorial);
    wiring.Require("UIManager", "m_DimBackground", m_DimBackground);
    wiring.Require("UIManager", "m_DimScreens", m_DimScreens);
    wiring.Require("UIManager", "m_DimEverything", m_DimEverything);
    // FadeScreenOut reads the flags, screens and fades with one unchecked id, so their lengths
    // must agree, and ColorScreenButton needs two colours.
    const bool screensComplete = static_cast<int>(m_Screens.size()) == c_ScreenCount &&
                                 m_ScreensCanvasGroups.size() == m_Screens.size() &&
                                 m_ActiveScreen.size() == m_Screens.size() && m_ColorData.size() >= 2;
    // A mismatch in any of these lists, the colours included, is passed under the label m_Screens,
    // so that label does not prove the screen list itself is at fault.
    wiring.Require("UIManager", "m_Screens", screensComplete ? m_Screens.data() : nullptr);
    for (const auto* screen : m_Screens)
        wiring.Require("UIManager", "m_Screens", screen);
    for (const auto* fade : m_ScreensCanvasGroups)
        wiring.Require("UIManager", "m_ScreensCanvasGroups", fade);
    for (const auto* image : m_ScreenButtons)
        wiring.Require("UIManager", "m_ScreenButtons", image);
    // FocusToScreen updates the badge of every id below c_LockableScreenButtons, and one id serves
    // both lists.
    const bool badgesComplete = static_cast<int>(ScreenButtons.size()) == c_LockableScreenButtons &&
                                ButtonNotifications.size() == ScreenButtons.size();
    wiring.Require("UIManager", "ScreenButtons", badgesComplete ? ScreenButtons.data() : nullptr);
    for (const auto* button : ScreenButtons)
        wiring.Require("UIManager", "ScreenButtons", button);
    // The lists are taken by address because a braced list of the vectors themselves would copy
    // them.
    for (const auto* tabs : {&m_PlayerScreenTabs, &m_UpgradeScreenTabs}) {
        wiring.Require("UIManager", "tab pages", tabs->size() == 2 ? tabs->data() : nullptr);
        for (const auto* page : *tabs)
            wiring.Require("UIManager", "tab pages", page);
    }
    for (const auto* buttons : {&m_PlayerScreenTabButtons, &m_UpgradeScreenTabButtons}) {
        wiring.Require("UIManager", "tab buttons", buttons->size() == 2 ? buttons->data() : nullptr);
        for (const auto* button : *buttons)
            wiring.Require("UIManager", "tab buttons", button);
    }
    // Popups.
    wiring.Require("UIManager", "m_PlayerManager", m_PlayerManager);
    wiring.Require("UIManager", "m_GemPurchasePopup", m_GemPurchasePopup);
    wiring.Require("UIManager", "m_GemAmount", m_GemAmount);
    // ShowPrestigeConfirmation uses this pointer and the next three with no null test of its own,
    // so they must be set before it is called.
    wiring.Require("UIManager", "m_PrestigePopup", m_PrestigePopup);
    wiring.Require("UIManager", "m_PrestigeConfirmation", m_PrestigeConfirmation);
    wiring.Require("UIManager", "m_PrestigeButton", m_PrestigeButton);
    wiring.Require("UIManager", "GoldGainValue", GoldGainValue);
    wiring.Require("UIManager", "m_DailyRewardPopup", m_DailyRewardPopup);
    wiring.Require("UIManager", "m_SoftResetPopup", m_SoftResetPopup);
    wiring.Require("UIManager", "m_CardInfoPopup", m_CardInfoPopup);
    wiring.Require("UIManager", "m_EquipSlotPopup", m_EquipSlotPopup);
}
