#pragma once
// What the managers below the interface call on it: they float short messages, refresh the
// status bar and the ball screen after a change, count badges on the screen buttons, show
// typed popups and close the screens and popups, format amounts, read whether a screen
// holds the player's attention, and (the prestige) swell the reset image over a game that
// takes no presses. UIManager is the one implementation; the scene builder hands it to
// them through this face, so a manager that floats a text does not see the screens, popups
// and panels that show the managers in turn.
#include "content/FloatingTextStyle.h"
#include "interface/NumberFormatter.h"
#include "platform/ui/Sprite.h"

#include <string>

namespace Engine {
class Button;
class Image;
class TextLabel;
class Transform;
} // namespace Engine
struct CardData;

class IUIManager {
public:
    // True while a screen or popup holds the player's attention.
    bool IsUIActive = false;
    // Where floating texts of the play field start when no position is given.
    Engine::Transform* FloatingTextPositionGameplay = nullptr;
    // The status bar's level label (written by the level manager only).
    Engine::TextLabel* LevelValue = nullptr;
    // The image over everything that swells in the last second before a prestige reloads
    // the game (inactive until then).
    Engine::Image* ResetImage = nullptr;
    // The card screen's draw button: interactable while some card can still rise a level.
    Engine::Button* CardPurchaseButton = nullptr;

    virtual std::string FormatNumber(float value, bool displayDecimals, int numberOfDecimals) const = 0;
    virtual NumberFormatter& formatter() = 0;
    // Shows the current coins, gold and gems in the status bar.
    virtual void UpdateResources() = 0;
    // Refreshes the ball screen: every unlocked kind's upgrade panel, the next kind's price,
    // the unlock button and the ball count.
    virtual void UpdateBallUI() = 0;
    // The ball information popup's count of kind `id`.
    virtual void UpdateSpecificBallCount(int id) = 0;
    // Counts an event on the badge of screen button `id` while its screen is closed
    // (`clearCounters` clears the badge instead).
    virtual void UpdateButtonNotifications(int id, bool clearCounters) = 0;
    virtual void HideAllScreens() = 0;
    // Whether screen `id` is open now (from the moment it is pressed open to the moment it
    // is pressed closed, whatever its fade).
    virtual bool IsScreenShowing(int id) const = 0;
    virtual void HideAllPopups() = 0;
    // The highest dimming layer, over the screens, under the popups.
    virtual void DimEverything(bool isEnabled) = 0;
    // Shows every typed popup of `type` (a Popup::PopupType as an int).
    virtual void ShowPopup(int type) = 0;
    // While blocked, every press on the interface and the play field lands on a layer over
    // everything and does nothing (the last second of a prestige).
    virtual void BlockAllInput(bool isBlocked) = 0;

    // The card panels. The card information panel shows `card` at level `lvl` (a card just
    // drawn, `IsDiscovered`, floats its news) with its equip button bound to that card.
    virtual void ShowCardInfoPopup(const CardData& card, int lvl, bool IsDiscovered) = 0;
    // The frame picture of a rarity (a CardData::Rarity as an int; others: the Uncommon one).
    virtual Engine::Sprite SetCardRarityFrame(int rarity) const = 0;
    // The slot purchase popup, its buy button bound to slot `id`.
    virtual void ShowEquipSlotPurchase(int id) = 0;
    // The card screen's count of equipped skill cards, "N / 5".
    virtual void UpdateCardEquipScreen() = 0;
    // A bonus fraction as the player reads it: " +" and the percentage (0.05: " +5%").
    virtual std::string FormatModifiers(float value) const = 0;

    // The panel announcing `amount` gems received (gems paid "with the popup").
    virtual void ShowGemPurchasePopup(float /*amount*/) {}

    // The moment of a level-up (only seen: nothing in the game changes).
    virtual void CelebrateLevel(int /*level*/) {}

    // The achievement banner for achievement `id` at its current level (slides in, rests,
    // slides out), and the points label "Achievement Points: N".
    virtual void AchievementCompleted(int /*id*/) {}
    virtual void UpdateAchievementPoints() {}
    // Unlocks the bottom bar's screen button `id` for good (saved as "SBL" + id); ids
    // without a lock change nothing.
    virtual void UnlockScreenButton(int /*id*/) {}
    // Shows the ball screen's unlock panel for the next ball kind.
    virtual void ShowBallUnlockObject() {}

    // Floats `textString` in one of the authored styles from `position` (the interface's
    // anchor when null).
    virtual void SpawnFloatingText(const std::string& textString, Engine::Transform* position,
                                   FloatingTextStyle::e_Style style) = 0;

protected:
    ~IUIManager() = default;
};
