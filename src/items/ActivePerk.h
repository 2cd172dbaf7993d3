#pragma once
// One owned perk in the list on the player's profile page: its picture and its description
// with the bonus of all its levels together (" +10%").
//
// Lifecycle: cloned from the perk manager's template under the owned list, once per owned
// perk (at start for those the saved game holds, at a perk's first pick for a new one);
// refreshed by the manager after every pick. Lives as long as the scene.
#include "platform/Component.h"

namespace Engine {
class Image;
class TextLabel;
} // namespace Engine
class PerkManager;

class ActivePerk : public Engine::Component {
public:
    PerkManager* m_PerkManager = nullptr;
    int m_ActivePerkID = 0;
    // Set by the template.
    Engine::TextLabel* m_Description = nullptr;
    Engine::Image* m_PerkImage = nullptr;

    void InitializePerkData(PerkManager* m_PerkManager, int m_ActivePerkID);
    void UpdatePerkData();

protected:
    void Start() override;
};
