// UIManager: the formatting of amounts.
#include "interface/UIManager.h"

// Each of these methods passes its arguments unchanged to m_Formatter and returns the string it
// gets, so a format changed there reaches the callers, UpdateResources with its money and gold
// balances among them.
std::string UIManager::FormatNumber(float value, bool displayDecimals, int numberOfDecimals) const
{
    return m_Formatter.FormatNumber(value, displayDecimals, numberOfDecimals);
}

std::string UIManager::RoundNumber(float value) const { return m_Formatter.RoundNumber(value); }

std::string UIManager::FormatModifiers(float value) const { return m_Formatter.FormatModifiers(value); }

std::string UIManager::FormatBallUpgrades(float value) const { return m_Formatter.FormatBallUpgrades(value); }

std::string UIManager::Duration(float value) const { return m_Formatter.Duration(value); }
