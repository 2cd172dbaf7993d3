#include "items/Card.h"

#include "content/CardsData.h"

// The card's looks and its equip toggle come with the card screen.
void Card::UpdateCard(int lvl) { CardLevel = lvl; }
void Card::EquipCard(bool /*IsAutomated*/) {}
void Card::ShowCardInfo() {}
void Card::UpdateCardEffect() {}
void Card::UpdateCardEquipStatus() {}
void Card::PlayLockAnim() { ++LockAnimPlays; }
void Card::PlaySkillCountAnim() { ++SkillCountAnimPlays; }
