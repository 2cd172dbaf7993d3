#pragma once
// A block of the play field: a picture of one of four shapes with a life count. Balls,
// burning and touches take life off it through BlockHit; at zero it is destroyed once, pays
// its reward by kind, counts itself off its layout and goes back to its shape's pool.
//
// Lifecycle: a clone of its shape's template, made inactive by the pool (CreateObject);
// placed by a layout (InitializeBlock: the life of the current level, reset, kind roll,
// colour), moved and activated, when it hides until SpawnFX; at its very first activation its life, picture and kind are set
// again; destroyed, it recomputes its life, deactivates and returns to the pool.
#include "content/FloatingTextStyle.h"
#include "foundation/IPoolable.h"
#include "platform/Component.h"
#include "platform/Routine.h"
#include "platform/Scene.h"

struct BlockData;
class ResourceManager;
class LevelManager;
class IUIManager;
namespace Engine {
class GameObject;
class ParticleBurst;
class SpriteRenderer;
class TextLabel;
} // namespace Engine

namespace Vantor::Gameplay::Balls {

class BlockManager;
class LevelLayout;

class Block : public Engine::Component, public IPoolable {
public:
    enum class BlockType : int { Basic = 0, Money = 1, Gold = 2, Enemy = 3 };

    // Set by InitializeBlock at each placement, which checks them (the level manager may stay
    // empty, as a layout's may). A block that no layout placed (the bench's, a test's) has
    // none: it keeps the colour and kind it was given, and is not one to be destroyed.
    ResourceManager* m_ResourceManager = nullptr;
    LevelManager* m_LevelManager = nullptr;
    LevelLayout* m_LevelLayout = nullptr;
    BlockManager* m_BlockManager = nullptr;
    IUIManager* m_UIManager = nullptr;

    // Authored on the shape's template. Every one is optional by design: a template without
    // a shape record keeps the life it is given, one without a part shows less (tests and the
    // bench build bare blocks).
    const BlockData* m_BlockData = nullptr;
    Engine::GameObject* m_FireIcon = nullptr;
    Engine::GameObject* m_FrozenOverlay = nullptr;
    Engine::GameObject* m_MoneyIcon = nullptr;
    Engine::GameObject* m_GoldIcon = nullptr;
    Engine::GameObject* m_EnemyIcon = nullptr; // optional: the spiked mark of an enemy block
    Engine::TextLabel* m_LifeValueText = nullptr;
    Engine::SpriteRenderer* m_SpriteRenderer = nullptr; // its scale carries the spawn and hit animations
    Engine::ParticleBurst* m_Explosion = nullptr;       // the enemy's
    Engine::Template m_ExplosionCoins;                  // left behind by a money block
    Engine::Template m_ExplosionStars;                  // left behind by a gold block

    float m_BlockLife = 10.0f; // life left
    float MaxLife = 10.0f;
    BlockType blockType = BlockType::Basic;
    bool IsSpawnFXReady = true;
    // Total damage taken and hits, for the developer panel and tests.
    float DamageTaken = 0.0f;
    int Hits = 0;

    // Builds, from `blueprint`, the inactive template of a shape that its pool clones. The
    // blueprint must put a Block on the root it returns; it also builds every clone.
    static Block* CreateTemplate(Engine::Scene& scene, Engine::Template blueprint, Engine::Transform* parent = nullptr);

    void InitializeBlock(ResourceManager* resourceManager, LevelManager* levelManager, LevelLayout* levelLayout,
                         BlockManager* blockManager, IUIManager* uiManager);
    virtual void BlockHit(float damage);
    // Rewards, bookkeeping and the return to the pool; also called by the meteor ball.
    virtual void BlockDestroyed();
    void SetOnFire(float damage);
    void Frozen();
    void StopFrozen();
    void StopBurning();
    void HitAnimation();
    void UpdateLifeCountText();
    void SpawnFX();
    void SetLifecount();
    // floor(LifeBase + LifeModifier x (level - 1)).
    float CalculateLifeCount() const;

    bool IsBurning() const { return m_IsBurning; }
    bool IsFrozen() const { return m_IsFrozen; }
    bool IsDestroyed() const { return m_IsDestroyed; }
    bool IsShowingCoin() const { return m_IsShowingCoin; }

    IPoolable* CreateObject(ReturnAction onReturn, Engine::Transform* parent) override;
    void ReturnToPool() override;

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    static Block* BuildInactive(Engine::Scene& scene, const Engine::Template& blueprint, Engine::Transform* parent);

    void ChanceToSpawnAs();
    void RandomColor();
    void RandomImage();
    void ResetBlock();
    void ResetImageScale();
    void SwapInfo();
    void PayBasic();
    void PayMoney();
    void LeaveBehind(const Engine::Template& effect);
    void FloatAmount(float coins, FloatingTextStyle::e_Style style);
    Engine::Routine BurnRoutine(float damage);

    Engine::Template m_Template;
    ReturnAction m_ReturnToPoolAction;
    Engine::RoutineHandle m_Burn;
    bool m_IsBurning = false;
    bool m_IsFrozen = false;
    bool m_IsDestroyed = false;
    bool m_IsAnimationPlaying = false;
    bool m_IsShowingCoin = false;
    float m_PendingBurn = 0.0f; // a burn rolled while inactive starts at activation
    float m_Timer = 0.0f;
    float m_TimeToSwap = 0.0f;
};

} // namespace Vantor::Gameplay::Balls
