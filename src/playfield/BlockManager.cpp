/*
 * Supplies blocks to the playfield and holds the numbers their rolls and rewards use. The pools
 * are built once at wake, and a shape's ID selects both its pool and its entry in the yield table.
 * Roll weights are pushed into a shared table record and rewritten by the recalculation event,
 * while yields are a cached product of level and coin value. They don't follow SetLevel by
 * themselves: set the level first, then call CalculateCoinYieldOfBlocks.
 */
#include "playfield/BlockManager.h"

#include "foundation/Wiring.h"
#include "content/BlockData.h"
#include "content/ColorData.h"
#include "foundation/ModifierManager.h"
#include "foundation/RollTableData.h"
#include "platform/GameObject.h"
#include "platform/Random.h"

namespace Vantor::Gameplay::Balls {

namespace {
constexpr std::size_t c_BasicIndex = 0;
constexpr std::size_t c_MoneyIndex = 1;
} // namespace

void BlockManager::Awake()
{
    AssignRollTableWeights();
    RandomColorData();
    SquareBlockPool = MakePool(m_SquareBlock, m_SquaresPoolCount);
    RectangleBlockPool = MakePool(m_RectangleBlock, m_RectanglesPoolCount);
    TriangleBlockPool = MakePool(m_TriangleBlock, m_TrianglesPoolCount);
    HexagonBlockPool = MakePool(m_HexagonBlock, m_HexagonsPoolCount);
    if (m_BlockExplosion != nullptr)
        BlockExplosionPool = std::make_unique<ObjectPool<IPoolableObject>>(*m_BlockExplosion, m_BlockExplosionCount, &transform());
}

std::unique_ptr<ObjectPool<Block>> BlockManager::MakePool(Block* blockTemplate, int count)
{
    // A shape without a template gets no pool, so PoolOf can return null even for IDs 0 to 3 and
    // its callers must check.
    if (blockTemplate == nullptr)
        return nullptr;
    return std::make_unique<ObjectPool<Block>>(*blockTemplate, count, &transform());
}

void BlockManager::OnEnable()
{
    m_PublishedStats.Publish(*this);
    // An ID of 0 means not subscribed; the check keeps a repeated enable from adding a second
    // listener.
    if (m_CalculationListener == 0)
        m_CalculationListener = ModifierManager::OnCalculationEvent.Add([this] { AssignRollTableWeights(); });
}

void BlockManager::OnDisable()
{
    ModifierManager::OnCalculationEvent.Remove(m_CalculationListener);
    // Cleared so that the next enable subscribes again and OnDestroy sees nothing left to remove.
    m_CalculationListener = 0;
}

void BlockManager::Start()
{
    ModifierManager::CalculateStat(m_CoinBlockChance);
    CalculateCoinYieldOfBlocks();
}

void BlockManager::OnDestroy()
{
    // The listener captures this object, so one left behind would be called on a destroyed
    // manager.
    if (m_CalculationListener != 0)
        OnDisable();
}

void BlockManager::AssignRollTableWeights()
{
    if (BlockRollTable == nullptr)
        return;
    std::vector<float>& weights = BlockRollTable->BlockRollTable;
    // Only ever grows the column: a table of five weights keeps entries 2 to 4 as they are, and
    // only the first two are overwritten.
    if (weights.size() <= c_MoneyIndex)
        weights.resize(c_MoneyIndex + 1, 0.0f);
    weights[c_BasicIndex] = BasicBlockBaseChance;
    weights[c_MoneyIndex] = m_CoinBlockChance.CalculatedValue;
}

void BlockManager::RandomColorData()
{
    // Without palettes the current choice stays, which is null at wake.
    if (ColorPalettes.empty())
        return;
    ColorPalette = ColorPalettes[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(ColorPalettes.size())))];
}

void BlockManager::CalculateCoinYieldOfBlocks()
{
    // Long enough for every shape's ID, whatever the authored length.
    if (BasicBlockCoinYieldCalculated.size() < m_BlockData.size())
        BasicBlockCoinYieldCalculated.resize(m_BlockData.size(), 0.0f);
    for (std::size_t i = 0; i < m_BlockData.size(); ++i) {
        // One stat serves all shapes in turn, so its result must be copied out before the next
        // pass. A coin value of 2 at level 3 gives a base of 6, to which the stat calculation is
        // then applied. Every record must be non-null.
        m_BasicBlockCoinYield.BaseValue = m_BlockData[i]->CoinValue * static_cast<float>(CurrentLevel());
        ModifierManager::CalculateStat(m_BasicBlockCoinYield);
        BasicBlockCoinYieldCalculated[i] = m_BasicBlockCoinYield.CalculatedValue;
    }
}

float BlockManager::BasicYield(int id) const
{
    // The sign is tested before the cast, since a negative ID would turn into a huge index.
    if (id < 0 || static_cast<std::size_t>(id) >= BasicBlockCoinYieldCalculated.size())
        return 0.0f;
    return BasicBlockCoinYieldCalculated[static_cast<std::size_t>(id)];
}

ObjectPool<Block>* BlockManager::PoolOf(int id) const
{
    switch (id) {
    case 0: return SquareBlockPool.get();
    case 1: return RectangleBlockPool.get();
    case 2: return TriangleBlockPool.get();
    case 3: return HexagonBlockPool.get();
    default: return nullptr;
    }
}

void BlockManager::CheckWiring(Wiring& wiring) const
{
    wiring.Require("BlockManager", "m_LevelManager", m_LevelManager);
    wiring.Require("BlockManager", "RollTable", RollTable);
    wiring.Require("BlockManager", "BlockRollTable", BlockRollTable);
    wiring.Require("BlockManager", "m_SquareBlock", m_SquareBlock);
    wiring.Require("BlockManager", "m_RectangleBlock", m_RectangleBlock);
    wiring.Require("BlockManager", "m_TriangleBlock", m_TriangleBlock);
    wiring.Require("BlockManager", "m_HexagonBlock", m_HexagonBlock);
    wiring.Require("BlockManager", "m_BlockExplosion", m_BlockExplosion);
}

} // namespace Vantor::Gameplay::Balls
