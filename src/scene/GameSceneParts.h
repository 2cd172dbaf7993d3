#pragma once
// The managers of the scene "Game" that the builders of its later parts wire into what they
// lay out: filled by the scene builder once the play field, the interface, the economy and
// the roster stand, and handed to each part's builder. Pointers into the scene being built.
class UIManager;
class AudioManager;
class ResourceManager;
class PlayerManager;
class ModuleManager;
class AchievementManager;
class Tutorial;
class LevelManager;
class CardManager;
class SkillManager;
class ManaManager;
class PerkManager;
class PiggyBank;
class DailyRewardManager;
class BoosterManager;
class OfflineIncomeManager;
class VideoAdManager;
class AdOfferManager;
class EventManager;
namespace Vantor::Core::Monetization {
class IAPStoreManager;
}
struct GameContent;
namespace Engine {
class Scene;
class Transform;
} // namespace Engine
namespace Vantor::Gameplay::Balls {
class BallManager;
}

struct GameSceneParts {
    Engine::Scene* scene = nullptr;
    const GameContent* content = nullptr;
    UIManager* ui = nullptr;
    AudioManager* audio = nullptr;
    ResourceManager* resources = nullptr;
    PlayerManager* players = nullptr;
    ModuleManager* modules = nullptr;
    AchievementManager* achievements = nullptr;
    Tutorial* tutorial = nullptr;
    Vantor::Gameplay::Balls::BallManager* balls = nullptr;
    LevelManager* levels = nullptr;
    // Interface layers: the controls over the play field (under the screens) and the popups.
    Engine::Transform* fieldControls = nullptr;
    Engine::Transform* popups = nullptr;
    // Filled as their builders run: the skill bar first, then the card screen, then the perks.
    SkillManager* skills = nullptr;
    ManaManager* mana = nullptr;
    CardManager* cards = nullptr;
    PerkManager* perks = nullptr;
    // The rewards: the piggy bank stands with the levels; the shop screen's builder makes the
    // daily reward, the boosters' builder the boosters. The tutorial's builder runs last, as
    // its hints point at the controls of every screen.
    PiggyBank* piggyBank = nullptr;
    DailyRewardManager* dailyReward = nullptr;
    BoosterManager* boosters = nullptr;
    // The monetization and the drones, filled by their builders in this order: the offline
    // income (with the video manager), the videos, the ad offers, the store, the drones.
    OfflineIncomeManager* offlineIncome = nullptr;
    VideoAdManager* videos = nullptr;
    AdOfferManager* adOffers = nullptr;
    Vantor::Core::Monetization::IAPStoreManager* store = nullptr;
    EventManager* events = nullptr;
};
