#pragma once
// The perks: small permanent bonuses picked from an offer of three rolled cards. One per
// scene. It keeps every perk's level ("PRK" + id), applies each perk's level times its value
// to the stat its type names (through the modifier manager), lists the owned perks with
// their accumulated bonus, and opens an offer at a growing count of levels completed over
// all runs: a notice appears, its press opens the offer, and an offer shown but not yet
// picked comes back the same after a restart.
//
// Lifecycle: the scene builder wires the collaborators, the records, the templates and the
// lists; at wake the offers are read, after every wake the saved game's loader
// (PlayerData) reads the levels; at start,
// once every stat is published, the perks' effects are added and the owned list is built;
// every frame it checks whether a new offer is due.
#include "content/PerksData.h"
#include "foundation/IWired.h"
#include "foundation/StatEffect.h"
#include "platform/Component.h"
#include "platform/Scene.h"

#include <string>
#include <vector>

class ActivePerk;
class IAchievementManager;
class IUIManager;
class LevelManager;
class Perk;
class Popup;
class RollTable;
namespace Engine {
class GameObject;
class TextLabel;
} // namespace Engine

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
    // Shown in the owned list while it is empty.
    Engine::GameObject* m_NoPerksHint = nullptr;
    // The notice that an offer is waiting (its press calls SpawnPerks), with its badge
    // counting the offers waiting, and the popup that holds PerkList.
    Engine::GameObject* m_PerkNotice = nullptr;
    Engine::TextLabel* m_PerkNoticeCount = nullptr;
    Popup* m_PerkOfferPopup = nullptr;
    int OfferEveryLevels = 25;
    // Offers opened so far over all runs, and the perks of the one shown and not yet picked
    // (empty while none is).
    int OffersOpened = 0;
    std::vector<int> PendingOffer;

    // Opens an offer (the same three again while a shown one is not yet picked).
    void SpawnPerks();
    void DespawnPerks();
    void SpawnActivePerkUI(bool spawnAll, int id);
    void UpdateActivePerks();
    // Applies perk `id` at `level` to its stat.
    void ActivatePerk(int id, int level);
    // Offers earned and not yet picked.
    int OffersWaiting() const;
    // Offers earned by the levels completed over all runs so far.
    int OffersDue() const;
    // The levels completed over all runs at which offer n (from 1) comes due.
    long long LevelsForOffer(int n) const;
    // The pick of a card of the open offer: the offer is no longer pending.
    void OfferPicked();
    // The bonus of `level` levels of perk `id` as the player reads it: " +10%", or " +2"
    // for a whole number of balls.
    std::string BonusText(int id, int level) const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    static constexpr int c_OfferSize = 3;

    // Shows the notice while an offer waits, with the number waiting on its badge.
    void RefreshNotice();
    void SaveOffer() const;

    std::vector<StatEffect> m_Effects; // one per perk, applied while its level is above 0
    int m_OffersWaitingShown = 0;      // what the notice showed last, to float the news of one more
};
