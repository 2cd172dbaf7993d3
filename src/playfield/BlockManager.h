#pragma once
// The block supply: one pool per block shape and a pool of explosion effects, the weights of
// the block kind roll, the coin yield of a basic block of each shape at the current level and
// the colour palette of the level. One per scene.
//
// Lifecycle: the scene builder sets the templates, counts, records and tunables; at wake it
// writes the roll weights, picks a palette and creates the five pools (clones under this
// object); at enable it publishes its stats and listens to every stat recalculation, which
// rewrites the roll weights (it stops listening at disable); at start it calculates the
// money-block chance and the yields. The level manager renews palette and yields at each
// completed level. BasicBlockCoinYield is a calculator whose base is overwritten per shape.
#include "foundation/IPoolableObject.h"
#include "foundation/Notification.h"
#include "foundation/ObjectPool.h"
#include "foundation/PublishedStat.h"
#include "foundation/Stat.h"
#include "foundation/IWired.h"
#include "foundation/StatPublication.h"
#include "platform/Component.h"
#include "playfield/Block.h"

#include <memory>
#include <vector>

struct BlockData;
struct ColorData;
struct RollTableData;
class RollTable;
class LevelManager;

namespace Vantor::Gameplay::Balls {

class BlockManager : public Engine::Component, public IWired {
public:
    // The references the scene builder must have set (see Wiring).
    void CheckWiring(Wiring& wiring) const override;

    static constexpr PublishedStat CoinBlockChance{StatEffect::e_StatType::CoinBlockChance};
    static constexpr PublishedStat CoinBlockYield{StatEffect::e_StatType::CoinBlockYield};
    static constexpr PublishedStat BasicBlockCoinYield{StatEffect::e_StatType::BasicBlockCoinYield};

    // Authored.
    LevelManager* m_LevelManager = nullptr;
    float BasicBlockBaseChance = 0.0f;
    std::vector<const BlockData*> m_BlockData; // entry i has ID i
    float MoneyBlockMultiplier = 1.0f;
    float GoldBlockMultiplier = 1.0f; // not read
    float FrostMultiplier = 1.0f;
    ::RollTable* RollTable = nullptr;
    RollTableData* BlockRollTable = nullptr; // its BlockRollTable column: basic, money, gold, burning, frozen
    std::vector<const ColorData*> ColorPalettes;
    Block* m_SquareBlock = nullptr;
    Block* m_RectangleBlock = nullptr;
    Block* m_TriangleBlock = nullptr;
    Block* m_HexagonBlock = nullptr;
    IPoolableObject* m_BlockExplosion = nullptr;
    int m_SquaresPoolCount = 0;
    int m_RectanglesPoolCount = 0;
    int m_TrianglesPoolCount = 0;
    int m_HexagonsPoolCount = 0;
    int m_BlockExplosionCount = 0;

    // Calculated.
    const ColorData* ColorPalette = nullptr;
    std::vector<float> BasicBlockCoinYieldCalculated;
    std::unique_ptr<ObjectPool<Block>> SquareBlockPool;
    std::unique_ptr<ObjectPool<Block>> RectangleBlockPool;
    std::unique_ptr<ObjectPool<Block>> TriangleBlockPool;
    std::unique_ptr<ObjectPool<Block>> HexagonBlockPool;
    std::unique_ptr<ObjectPool<IPoolableObject>> BlockExplosionPool;

    void SetCoinBlockChanceBase(float value) { m_CoinBlockChance.BaseValue = value; }
    void SetCoinBlockYieldBase(float value) { m_CoinBlockYield.BaseValue = value; }
    void SetBasicBlockCoinYieldBase(float value) { m_BasicBlockCoinYield.BaseValue = value; }

    // The level number that lives and yields follow. The level manager does not carry its
    // number yet; until it does, it tells this manager through SetLevel.
    int CurrentLevel() const { return m_Level; }
    void SetLevel(int level) { m_Level = level < 1 ? 1 : level; }

    // Index 0 <- BasicBlockBaseChance, index 1 <- the money-block chance.
    void AssignRollTableWeights();
    void RandomColorData();
    void CalculateCoinYieldOfBlocks();
    // The basic yield of shape `id` at the current level, 0 for an unknown shape.
    float BasicYield(int id) const;
    // The pool of shape `id` (square, rectangle, triangle, hexagon), null for any other.
    ObjectPool<Block>* PoolOf(int id) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

private:
    std::unique_ptr<ObjectPool<Block>> MakePool(Block* blockTemplate, int count);

    Stat m_CoinBlockChance;
    Stat m_CoinBlockYield;
    Stat m_BasicBlockCoinYield;
    StatPublication m_PublishedStats{
        {CoinBlockChance, &m_CoinBlockChance},
        {CoinBlockYield, &m_CoinBlockYield},
        {BasicBlockCoinYield, &m_BasicBlockCoinYield},
    };
    Notification::Id m_CalculationListener = 0;
    int m_Level = 1;
};

} // namespace Vantor::Gameplay::Balls
