#pragma once
// One perk card of an open offer: the perk's picture and its description with the bonus of
// one level (" +5%"). Pressing the card picks the perk: its level rises by one, the owned
// list learns of it, the offer closes and the pick counts for the achievement of perks.
//
// Lifecycle: cloned from the perk manager's template under the offer's list by SpawnPerks
// and initialized at once; its face is set then and again at its start. It stays, hidden
// with the list, after a pick until the next offer destroys it.
#include "platform/Component.h"

namespace Engine {
class Image;
class TextLabel;
} // namespace Engine
struct PerkData;
class IAchievementManager;
class IUIManager;
class PerkManager;

class Perk : public Engine::Component {
public:
    PerkManager* m_PerkManager = nullptr;
    IUIManager* m_UIManager = nullptr;
    IAchievementManager* m_AchievementManager = nullptr;
    // Set by the template.
    Engine::TextLabel* m_PerkDescription = nullptr;
    Engine::Image* m_PerkImage = nullptr;
    const PerkData* m_PerkData = nullptr;

    void InitializePerk(PerkManager* m_PerkManager, IUIManager* m_UIManager, const PerkData* m_PerkData,
                        IAchievementManager* m_AchievementManager);
    // The card's button action.
    void SelectPerk();
    void DestroyThisObject();
    // Description and bonus of one level, and the picture.
    void UpdatePerk();

protected:
    void Start() override;
};
