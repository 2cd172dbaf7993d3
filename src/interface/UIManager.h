#pragma once
// The interface manager: one per scene. It formats every amount the player reads, floats
// short messages over the screen from a pool, publishes the shared sprite set, keeps the
// status bar (coins, gold, gems, level) up to date, opens and closes the screens of the
// bottom bar and their tab pages, counts the badges of the screen buttons, dims what lies
// under a popup, shows and hides the popups and refreshes the ball screen.
//
// Lifecycle: the scene builder sets the tables, anchors, the floating-text template, the
// screens, popups, labels and the managers it reads; at wake it wires the tab buttons,
// publishes the sprite set class-wide and creates the floating-text pool; at enable it
// listens to stat recalculations (the ball screen follows them); at start it fills the
// status bar (the level once; each new level is the level manager's to write), the card
// price, the achievement points and the version line.
//
// Its implementation is split by concern: UIManagerStatusBar, UIManagerScreens (screens,
// tabs, dimming, badges), UIManagerPopups, UIManagerBallScreen, UIManagerFloatingText,
// UIManagerFormatting, UIManagerWiring.
#include "content/FloatingTextStyle.h"
#include "content/SpriteData.h"
#include "foundation/Notification.h"
#include "foundation/ObjectPool.h"
#include "interface/GUIFloatingText.h"
#include "interface/IUIManager.h"
#include "interface/NumberFormatter.h"
#include "foundation/IWired.h"
#include "platform/Component.h"
#include "platform/Ease.h"
#include "platform/Vector.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Button;
class GameObject;
class GroupFade;
class Image;
class Transform;
class TextLabel;
} // namespace Engine
namespace Vantor::Gameplay::Balls {
class BallManager;
}
namespace Vantor::Core::GUI {
class GUIGroup;
}
class AchievementManager;
class BallUpgradeUI;
class CardManager;
class GUIScreenButton;
class IAudioManager;
class LevelManager;
class LevelUpBanner;
class ModuleManager;
class PlayerManager;
class Popup;
class ResourceManager;
class Tutorial;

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

    // Where a tab set lives: only the player and upgrade screens carry tabs.
    enum class e_ScreenType { Player = 0, Upgrade = 1, Ball = 2, Shop = 3, Inventory = 4 };
    // The screens by id (what each shows and which button opens it: the scene builder).
    static constexpr int c_ScreenCount = 6;
    // Screen buttons 0..3 can be locked and carry a badge.
    static constexpr int c_LockableScreenButtons = 4;
    static constexpr int c_AchievementsScreen = 5;

    // The managers this manager reads or calls. The card manager joins with the cards.
    ResourceManager* m_ResourceManager = nullptr;
    Vantor::Gameplay::Balls::BallManager* m_BallManager = nullptr;
    LevelManager* m_LevelManager = nullptr;
    AchievementManager* m_AchievementManager = nullptr;
    Tutorial* m_Tutorial = nullptr;
    IAudioManager* m_AudioManager = nullptr;
    ModuleManager* m_ModuleManager = nullptr;
    PlayerManager* m_PlayerManager = nullptr;

    // Screens, by screen id: the object, its fade, and the bottom-bar button image (may be
    // shorter: screens without a button).
    std::vector<Engine::GameObject*> m_Screens;
    std::vector<Engine::GroupFade*> m_ScreensCanvasGroups;
    std::vector<Engine::Image*> m_ScreenButtons;
    // Colours[0] an unselected screen button, Colours[1] the selected one.
    std::vector<Engine::Color> m_ColorData;
    // Whether each screen is open (sized to the screens by the builder, all false).
    std::vector<bool> m_ActiveScreen;
    // Lock and badge of screen buttons 0..3, and their badge counters.
    std::vector<GUIScreenButton*> ScreenButtons;
    std::vector<int> ButtonNotifications;

    // The two tab carousels: the selected tab (not saved), the two tab buttons (each with a
    // child indicator scaled in when selected) and the two pages.
    int m_CurrentPlayerScreenTabID = 0;
    int m_CurrentUpgradeScreenTabID = 0;
    std::vector<Engine::Button*> m_PlayerScreenTabButtons;
    std::vector<Engine::Button*> m_UpgradeScreenTabButtons;
    std::vector<Vantor::Core::GUI::GUIGroup*> m_PlayerScreenTabs;
    std::vector<Vantor::Core::GUI::GUIGroup*> m_UpgradeScreenTabs;

    // The three dimming layers, lowest first.
    Engine::GroupFade* m_DimBackground = nullptr;
    Engine::GroupFade* m_DimScreens = nullptr;
    Engine::GroupFade* m_DimEverything = nullptr;

    // Gold storage and gold gain (the prestige panel and its confirmation).
    Engine::TextLabel* GoldStorageValue = nullptr;
    Engine::TextLabel* GoldGainValue = nullptr;
    // The ball screen: the next kind's price, the ball count with the cap, the count on
    // the ball information popup, the unlock panel and its button, one upgrade panel per
    // kind (by kind id).
    Engine::TextLabel* m_BallPurchasePrice = nullptr;
    Engine::TextLabel* m_BallCountText = nullptr;
    Engine::TextLabel* m_NumberOfBalls = nullptr;
    Engine::Button* m_BallUnlockButton = nullptr;
    Engine::GameObject* BallUnlockObject = nullptr;
    std::vector<BallUpgradeUI*> BallUpgradeUIArray;
    // The card screen's draw price (its builder fills it) and the achievement points.
    Engine::TextLabel* m_CardPrice = nullptr;
    Engine::TextLabel* m_AchievementPoints = nullptr;
    // The options screen's version line.
    Engine::TextLabel* m_ProjectVersion = nullptr;
    // Development builds: the frame-rate display and the developer panel.
    Engine::GameObject* m_FPSCounter = nullptr;
    Engine::GameObject* m_DebugButtons = nullptr;

    // Popups: every typed popup, and the plain panels this manager scales in and out.
    std::vector<Popup*> m_PopupList;
    Engine::GameObject* m_GemPurchasePopup = nullptr;
    Engine::TextLabel* m_GemAmount = nullptr;
    Engine::GameObject* m_BallUnlockPopup = nullptr;
    Engine::GameObject* m_PrestigePopup = nullptr;
    Engine::GameObject* m_PrestigeConfirmation = nullptr;
    Engine::Button* m_PrestigeButton = nullptr;
    Engine::GameObject* m_DailyRewardPopup = nullptr;
    Engine::GameObject* DailyRewardBox = nullptr;
    Engine::GameObject* m_SoftResetPopup = nullptr;
    Engine::GameObject* m_BallInfoPopup = nullptr;
    Engine::GameObject* m_CardInfoPopup = nullptr;
    Engine::GameObject* m_EquipSlotPopup = nullptr;
    // The card panels' parts (the card screen's builder fills them; UIManagerCards shows them).
    CardManager* m_CardManager = nullptr;
    Engine::Image* m_CardInfoImage = nullptr;
    Engine::Image* m_CardInfoFrame = nullptr;
    Engine::TextLabel* m_CardInfoName = nullptr;
    Engine::TextLabel* m_CardInfoDescription = nullptr;
    Engine::TextLabel* m_CardInfoLevel = nullptr;
    Engine::GameObject* m_ActiveSkill = nullptr;
    Engine::TextLabel* m_ActiveSkillDescription = nullptr;
    Engine::TextLabel* m_ManaCost = nullptr;
    Engine::GameObject* m_PassiveEffect = nullptr;
    std::vector<Engine::GameObject*> m_RarityLabels; // by rarity
    Engine::Button* m_CardInfoEquipButton = nullptr;
    Engine::TextLabel* m_CardInfoEquipButtonText = nullptr;
    Engine::TextLabel* m_SkillCardsEquipped = nullptr;
    Engine::Button* m_EquipSlotPurchaseButton = nullptr;
    Engine::TextLabel* m_EquipSlotCost = nullptr;
    std::vector<Engine::Sprite> RarityFrame; // RarityData: the frame by rarity
    // The layer over everything that takes every press while the input is blocked
    // (ResetImage, in IUIManager, is drawn over it).
    Engine::GameObject* m_InputBlocker = nullptr;

    // The status bar: coins, gold, gems (two labels) and the level (LevelValue, written by
    // the level manager only, and IsUIActive are in IUIManager, as the managers below read
    // them).
    Engine::TextLabel* MoneyValue = nullptr;
    Engine::TextLabel* GoldValue = nullptr;
    Engine::TextLabel* GemValue = nullptr;
    Engine::TextLabel* TopBarGemValue = nullptr; // optional by design: only a top bar that shows gems has it

    std::unique_ptr<ObjectPool<GUIFloatingText>> FloatingTextPool;

    // The level-up moment over the play field (optional: a scene without it has none).
    LevelUpBanner* m_LevelUpBanner = nullptr;
    void CelebrateLevel(int level) override;

    // Formatting of amounts (see NumberFormatter).
    std::string FormatNumber(float value, bool displayDecimals, int numberOfDecimals) const override;
    std::string RoundNumber(float value) const;
    std::string FormatModifiers(float value) const override;
    std::string FormatBallUpgrades(float value) const;
    std::string Duration(float value) const;
    NumberFormatter& formatter() override { return m_Formatter; }

    // Shows the current coins, gold and gems in the status bar.
    void UpdateResources() override;

    // Screens, tabs, dimming and badges (UIManagerScreens).
    void FocusToScreen(int id);
    void TabSwitcher(int ID, e_ScreenType location);
    void ResetTabs();
    void HideAllScreens() override;
    bool IsScreenShowing(int id) const override;
    void HideSpecificScreen(int id);
    void DimBackground(bool isEnabled);
    void DimScreens(bool isEnabled);
    void DimEverything(bool isEnabled) override;
    void UpdateButtonNotifications(int id, bool clearCounters) override;
    void UnlockScreenButton(int id) override;
    void ShowDebug();

    // Popups (UIManagerPopups). The type is Popup::PopupType as an int, so this header
    // needs no popup.
    void ShowPopup(int type) override;
    void HideAllPopups() override;
    void BlockAllInput(bool isBlocked) override;
    void ShowGemPurchasePopup(float amount) override;
    void ShowDailyRewardButton(bool ForceShow);
    void ShowDailyRewardPopup();
    void ShowSoftResetConfirmation();
    void ShowPrestigeConfirmation();
    // The card panels (UIManagerCards): see IUIManager.
    void ShowCardInfoPopup(const CardData& card, int lvl, bool IsDiscovered) override;
    void DetermineRarityLabel(int rarity);
    Engine::Sprite SetCardRarityFrame(int rarity) const override;
    void ShowEquipSlotPurchase(int id) override;
    void UpdateCardEquipScreen() override;
    // The achievement banner and points label (UIManagerAchievements): see IUIManager.
    void AchievementCompleted(int id) override;
    void UpdateAchievementPoints() override;
    Engine::GameObject* m_AchievementCompletedPopup = nullptr;
    Engine::TextLabel* m_AchievementNameText = nullptr;
    Engine::TextLabel* m_AchievementDescriptionText = nullptr;
    Engine::Transform* AchievementOnScreenPosition = nullptr;
    Engine::Transform* AchievementOffScreenPosition = nullptr;
    // What the openers of the plain panels share: activates `panel` and scales it to 1 over
    // 0.1 s with `ease` (at once with reduced motion). A close still under way is called off,
    // so a panel reopened within 0.1 s of HideAllPopups stays open.
    void OpenPopupPanel(Engine::GameObject* panel, Engine::Ease ease);

    // The ball screen (UIManagerBallScreen). Without a roster (a scene without the ball
    // screen) the refresh and the count do nothing.
    static constexpr const char* c_Free = "Free";
    static constexpr const char* c_NotEnoughCoins = "Not enough Coins";
    static constexpr const char* c_RaiseBallCap = "Upgrade Max Orb Capacity";
    static constexpr int c_UnlockPanelHint = 11; // the tutorial's hint on the unlock panel
    void UpdateBallUI() override;
    void UpdateSpecificBallCount(int id) override;
    void ShowUnlockBallPopup();
    void ShowBallUnlockObject() override;
    void HideBallInfoPopup();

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
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

private:
    // A floating text about to start on one still shown moves up until it is clear of it.
    void StepAsideFrom(GUIFloatingText& text, const Engine::Transform& layer, float fontSize);
    // Screens (UIManagerScreens): the tab buttons' presses (at wake), a bottom button's
    // colour, a screen's closing fade, the tutorial's hints at the screen buttons.
    void WireTabButtons();
    void ColorScreenButton(int id, bool selected);
    void FadeScreenOut(int id);
    void ShowScreenHints(int id);
    // Popups: scales a plain panel to 0 and deactivates it (at once with reduced motion).
    void ClosePopupPanel(Engine::GameObject* panel);
    // The two listeners the last ShowPrestigeConfirmation added to the confirm button.
    std::vector<int> m_PrestigeConfirmListeners;
    // The card panel as tall as what it shows: without a skill section it closes up under the
    // passive bonus. Its authored height (with the section) is read at the first opening.
    void FitCardInfoPanel(bool withSkill);
    float m_CardInfoFullHeight = 0.0f;

    NumberFormatter m_Formatter;
    Notification::Id m_CalculationListener = 0;
};
