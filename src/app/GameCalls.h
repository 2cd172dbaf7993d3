#pragma once
// The developer operations that let a script reach into the running game from outside:
// registered with DevCommands (so `call` and `expect-call` reach them) for as long as the
// object lives, one script run of a development build.
//
//   Purchases, through the roster's own operations (the ones the ball screen's buttons and
//   the autoplayer call); each answers "done", or "refused" when the roster refused it and
//   nothing changed:
//     PurchaseBall KIND | UpgradeSpeed KIND | UpgradeDamage KIND | UnlockBall KIND
//     DestroyBall KIND (removes the kind's last ball, no refund)
//   Read-outs, answering a value:
//     SpawnPrice KIND | SpeedPrice KIND | DamagePrice KIND | UnlockPrice [KIND]  (coins)
//     Stat TYPE      the calculated value of the stat an effect of TYPE changes
//                    (a StatEffect::e_StatType name, such as TouchDamage)
//     BlockLife BLOCK | BlockKind BLOCK | BlockState BLOCK
//     BlockPosition BLOCK  "X Y", where `tap X Y` strikes it (canvas units, to a hundredth)
//                    BLOCK is an index among the standing blocks (in their order under
//                    PlayField/BlockManager, from 0) or a scene path of a block
//     Clock          the game's clock in UTC, to the microsecond (2026-03-01T09:30:00.5Z)
//     Coins | Gems   the balances held
//   and coins to buy with: AddCoins AMOUNT (earned as coins are, without the coin bonuses).
//   The options' effects: TargetFrameRate (60 or 30), MusicState (playing, paused or
//   stopped), SoundClones (the effects sounding, one clone each), and PlaySound CLIP (a
//   clip of the audio library by its field name, as the game plays it).
//   Popups, opened and closed through the interface manager as the game's own callers do:
//     ShowPopup TYPE (a Popup::PopupType name or value) | HideAllPopups
//     ShowGemPurchasePopup AMOUNT | ShowPanel NAME (a plain panel under UI/Popups)
//   Achievements: ClaimAchievement ID claims the level achievement ID has reached, as its
//   row's claim button does ("done"; "refused" while that level is not reached).
//   Rewards: ClaimDailyReward (as its button does: "done", or "refused" while the button
//   cannot be pressed).
//   Boosters: ActivateBooster (one more period, as the tutorial's completion grants) and
//     BoosterSeconds, each answering the first booster's seconds left.
//   The tutorial: DebugSkipTutorial (as the developer panel skips it).
//   Drones: LaunchDrone KIND (coins, gems or transmute, or 0 to 2) launches one at once from
//     a random spawn location and answers its cargo value; ShootDrones taps the field's tap
//     attack at every drone (wherever it is) and answers how many came down; DroneCount
//     counts those in the field that can still be shot down.
//   The game services: SignInAnswer accept|decline (what the player answers when asked to
//     sign in from now on, kept in the local profile), SignedIn (yes or no) and
//     LeaderboardBest (the player's best on the levels leaderboard).
// KIND is a ball kind, 0 to the last one. Numbers are answered as the shortest decimal that
// reads back as the same 32-bit float ("12", "11.5", "1.5e+10").
//
// Every operation finds the managers afresh in the runtime's current scene, so a reload
// never leaves it holding a stale pointer. The ball count belongs to the developer panel
// ("BallCount [KIND]").
#include "platform/DevCommands.h"

#include <string>
#include <vector>

namespace Engine {
class Runtime;
}
namespace Vantor::Gameplay::Balls {
class BallManager;
class Block;
} // namespace Vantor::Gameplay::Balls
class AudioManager;
class ResourceManager;
class UIManager;
class BoosterManager;

namespace App {

class GameCalls {
public:
    explicit GameCalls(Engine::Runtime& runtime);
    ~GameCalls();
    GameCalls(const GameCalls&) = delete;
    GameCalls& operator=(const GameCalls&) = delete;

    // The stable form of a number in the answers.
    static std::string Number(float value);

private:
    using Args = std::vector<std::string>;
    using Result = Engine::DevCommandResult;

    void Add(const std::string& name, std::string help, Engine::DevCommands::Operation operation);
    void AddRoster();
    void AddStats();
    void AddBlocks();
    void AddEconomy();
    void AddSound();
    void AddPopups();
    void AddAchievements();
    void AddDailyReward();
    void AddBoosters();
    void AddTutorial();
    void AddDrones();
    void AddServices();

    // The roster of the current scene, or null with *failure set.
    Vantor::Gameplay::Balls::BallManager* Roster(Result* failure) const;
    ResourceManager* Resources(Result* failure) const;
    AudioManager* Audio(Result* failure) const;
    UIManager* Interface(Result* failure) const;
    BoosterManager* Boosters(Result* failure) const;
    // The kind named by `word`, or -1 with *failure set.
    static int Kind(const Vantor::Gameplay::Balls::BallManager& roster, const std::string& word, Result* failure);
    // The block named by `word` (an index among the standing blocks, or a scene path).
    Vantor::Gameplay::Balls::Block* FindBlock(const std::string& word, Result* failure) const;

    Engine::Runtime& m_Runtime;
    std::vector<std::string> m_Names;
};

} // namespace App
