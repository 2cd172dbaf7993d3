#pragma once
// The perks: small permanent bonuses picked from an offer of three rolled cards. One per
// scene. It keeps every perk's level ("PRK" + id), applies each perk's level times its value
// to the stat its type names (through the modifier manager), lists the owned perks with
// their accumulated bonus, and opens an offer at every OfferEveryLevels levels completed over
// all runs: a notice appears, its press opens the offer, and an offer shown but not yet
// picked comes back the same after a restart.
//
// Lifecycle: the scene builder wires the collaborators, the records, the templates and the
// lists; at wake the loader (for now the manager's own wake) reads the levels; at start,
// once every stat is published, the perks' effects are added and the owned list is built;
// every frame it checks whether a new offer is due.
#include "content/PerksData.h"
#include "foundation/IWired.h"
#include "foundation/StatEffect.h"
#include "platform/Component.h"
#include "platform/Scene.h"

#include <vector>

class ActivePerk;
class IAchievementManager;
class IUIManager;
class LevelManager;
class Perk;
class RollTable;
namespace Engine {
class GameObject;
}

class PerkManager : public Engine::Component, public IWired {
public:
    void CheckWiring(Wiring& wiring) const override;

    Engine::Template m_Perk; // an offered perk card
    PerkManager* m_PerkManager = this;
    IUIManager* m_UIManager = nullptr;
    IAchievementManager* m_AchievementManager = nullptr;
    LevelManager* m_LevelManager = nullptr;
    Engine::GameObject* m_ActivePerkList = nullptr;
    std::vector<Perk*> m_PerksSpawned;
    Engine::GameObject* PerkList = nullptr;
    RollTable* m_RollTable = nullptr;
    std::vector<float> PerkRollTable; // weights, one per perk
    const std::vector<::PerkData>* PerkData = nullptr;
    std::vector<int> PerkLevels;
    Engine::Template m_ActivePerkTemplate;
    std::vector<ActivePerk*> m_ActivePerks;
    // The notice that an offer is waiting (its press calls SpawnPerks).
    Engine::GameObject* m_PerkNotice = nullptr;
    int OfferEveryLevels = 25;

    // Opens an offer (the same three again while a shown one is not yet picked).
    void SpawnPerks();
    void DespawnPerks();
    void SpawnActivePerkUI(bool spawnAll, int id);
    void UpdateActivePerks();
    // Applies perk `id` at `level` to its stat.
    void ActivatePerk(int id, int level);
    // Offers earned and not yet picked.
    int OffersWaiting() const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    std::vector<StatEffect> m_Effects; // one per perk, applied while its level is above 0
};
