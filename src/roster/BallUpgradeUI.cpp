/*
 * Turns the roster's state for one kind into labels and button states, and sends presses back to
 * the roster. One refresh works out each price and each limit once and uses them for both the
 * label and the button, so the two agree. The button methods do not refresh the panel themselves,
 * and the roster repeats its own kind, limit and coin tests, because the coins may have changed
 * since the last refresh.
 */
#include "roster/BallUpgradeUI.h"

#include "content/BallData.h"
#include "economy/ResourceManager.h"
#include "foundation/Wiring.h"
#include "interface/IUIManager.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "roster/BallManager.h"
#include "roster/BallPicture.h"
#include "roster/Popup_BallInfo.h"
#include "tutorial/ITutorial.h"

#include <string>

void BallUpgradeUI::Start()
{
    // A negative id wraps to a huge unsigned value, so the size test also covers it and the
    // display stays hidden.
    const auto id = static_cast<std::size_t>(m_BallData->BallID);
    m_BallDisplay->SetActive(id < m_BallManager->IsUnlocked.size() && m_BallManager->IsUnlocked[id]);
}

std::string BallUpgradeUI::ValueWithBonus(float baseValue, float calculatedValue) const
{
    NumberFormatter& format = m_UIManager->formatter();
    std::string text = format.FormatBallUpgrades(baseValue);
    // A bonus is shown only when it is positive: a base of 3 with a calculated 2.5 shows just the
    // base. The difference is formatted on its own, after the subtraction, not taken from two
    // rounded texts.
    if (baseValue < calculatedValue)
        text += "<color=green>(+" + format.FormatBallUpgrades(calculatedValue - baseValue) + ")</color>";
    return text;
}

// Reads the roster's per-kind lists by the kind's id without a range test, so the panel's kind
// must be one the roster holds.
void BallUpgradeUI::UpdateUpgradeUI()
{
    Vantor::Gameplay::Balls::BallManager& roster = *m_BallManager;
    const ::BallData& kind = *m_BallData;
    const int id = kind.BallID;
    const auto i = static_cast<std::size_t>(id);

    m_BallName->SetText(kind.BallName);
    BallPicture::Tint(*m_NeonLine, kind);
    BallPicture::Tint(*m_Glow, kind);
    BallPicture::Show(*m_BallImage, kind, *m_SpriteData);

    // The comparison is strict, as in PurchaseBall: a cap of 10 with 9 balls leaves room, with 10
    // it does not.
    const bool room = roster.maxBalls().CalculatedValue > static_cast<float>(roster.SavedBallCount());
    const float spawnPrice = roster.CalculateSpawnUpgradeCost(id);
    const float speedPrice = roster.CalculateSpeedUpgradeCost(id);
    const float damagePrice = roster.CalculateDamageUpgradeCost(id);
    // The exact opposite of the refusal in UpgradeSpeed: with a top level of 10, level 9 is still
    // on sale and level 10 shows the maximum text. Damage follows the same rule.
    const bool speedOnSale = roster.MaxBallUpgradeLevel > static_cast<float>(roster.SpeedLevel[i]);
    const bool damageOnSale = roster.MaxBallUpgradeLevel > static_cast<float>(roster.DamageLevel[i]);
    m_BallCost->SetText(room ? m_UIManager->FormatNumber(spawnPrice, false, 2) : c_Max);
    m_BallSpeedCost->SetText(speedOnSale ? m_UIManager->FormatNumber(speedPrice, false, 2) : c_Max);
    m_BallDamageCost->SetText(damageOnSale ? m_UIManager->FormatNumber(damagePrice, false, 2) : c_Max);

    m_SpawnLevel->SetText(std::to_string(roster.SpawnLevel[i]));
    m_SpeedLevel->SetText("LVL " + std::to_string(roster.SpeedLevel[i]));
    m_DamageLevel->SetText("LVL " + std::to_string(roster.DamageLevel[i]));

    const Stat& speed = roster.m_BallSpeed[i];
    m_SpeedValue->SetText(ValueWithBonus(speed.BaseValue, speed.CalculatedValue));
    // A kind uses one of the two damage stats, the one UpgradeDamage recomputes for its type.
    const Stat& damage = kind.damageType == ::BallData::DamageType::Elemental ? roster.m_BallElementalDamage[i]
                                                                               : roster.m_BallPhysicalDamage[i];
    m_DamageValue->SetText(ValueWithBonus(damage.BaseValue, damage.CalculatedValue));

    const float coins = m_ResourceManager->MoneyValue;
    // Speed and damage can be bought only while the kind has a ball, so removing its last one
    // disables both buttons on the next refresh. Summoning is left out of this rule, as it is the
    // way back from zero. The rule is applied here; the roster's upgrade methods do not test it.
    const bool flying = roster.SpawnLevel[i] != 0;
    // The price is computed even at the limit, so coins alone are not enough: the limit flag has
    // to hold as well, or a button marked as maxed could be pressed.
    SetPurchasable(*m_SpawnButton, m_SpawnButtonFocus, coins >= spawnPrice && room);
    SetPurchasable(*m_SpeedButton, m_SpeedButtonFocus, coins >= speedPrice && flying && speedOnSale);
    SetPurchasable(*m_DamageButton, m_DamageButtonFocus, coins >= damagePrice && flying && damageOnSale);
}

void BallUpgradeUI::SetPurchasable(Engine::Button& button, Engine::GameObject* focus, bool purchasable)
{
    button.SetInteractable(purchasable);
    if (!purchasable) {
        focus->SetActive(false);
        return;
    }
    // Reached once for each button that can be pressed, so one refresh of a panel makes up to
    // three of these calls.
    m_UIManager->UpdateButtonNotifications(0, false);
    // A finished tutorial highlights nothing, whatever phase it was saved in.
    focus->SetActive(!m_Tutorial->TutorialIsCompleted && m_Tutorial->TutorialPhase == c_FocusPhase);
}

void BallUpgradeUI::PurchaseBallButton() { m_BallManager->PurchaseBall(m_BallData->BallID); }
void BallUpgradeUI::UpgradeSpeedButton() { m_BallManager->UpgradeSpeed(m_BallData->BallID); }
void BallUpgradeUI::UpgradeDamageButton() { m_BallManager->UpgradeDamage(m_BallData->BallID); }
// Opens the popup in its remove mode, while BallUnlockUI opens the same popup in its unlock mode.
void BallUpgradeUI::ShowBallInfo() { m_Popup_BallInfo->ShowBallInfoPopup(m_BallData, Popup_BallInfo::c_Remove); }

void BallUpgradeUI::CheckWiring(Wiring& wiring) const
{
    const char* self = "BallUpgradeUI";
    wiring.Require(self, "m_BallManager", m_BallManager);
    wiring.Require(self, "m_UIManager", m_UIManager);
    wiring.Require(self, "m_ResourceManager", m_ResourceManager);
    wiring.Require(self, "m_Tutorial", m_Tutorial);
    wiring.Require(self, "m_SpriteData", m_SpriteData);
    wiring.Require(self, "m_BallData", m_BallData);
    wiring.Require(self, "m_BallDisplay", m_BallDisplay);
    // The first entry is spelled as std::pair because it alone gives the list its element type;
    // the plain braces after it are converted to that type. Keep a spelled-out pair in front when
    // reordering.
    for (const auto& [name, label] : {std::pair{"m_BallName", m_BallName}, {"m_BallCost", m_BallCost},
                                      {"m_BallSpeedCost", m_BallSpeedCost}, {"m_BallDamageCost", m_BallDamageCost},
                                      {"m_SpawnLevel", m_SpawnLevel}, {"m_SpeedLevel", m_SpeedLevel},
                                      {"m_DamageLevel", m_DamageLevel}, {"m_SpeedValue", m_SpeedValue},
                                      {"m_DamageValue", m_DamageValue}})
        wiring.Require(self, name, label);
    wiring.Require(self, "m_BallImage", m_BallImage);
    wiring.Require(self, "m_NeonLine", m_NeonLine);
    wiring.Require(self, "m_Glow", m_Glow);
    wiring.Require(self, "m_SpawnButton", m_SpawnButton);
    wiring.Require(self, "m_SpeedButton", m_SpeedButton);
    wiring.Require(self, "m_DamageButton", m_DamageButton);
    wiring.Require(self, "m_SpawnButtonFocus", m_SpawnButtonFocus);
    wiring.Require(self, "m_SpeedButtonFocus", m_SpeedButtonFocus);
    wiring.Require(self, "m_DamageButtonFocus", m_DamageButtonFocus);
    wiring.Require(self, "m_Popup_BallInfo", m_Popup_BallInfo);
}
