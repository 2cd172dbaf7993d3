#include "playfield/Block.h"

#include "content/BlockData.h"
#include "content/ColorData.h"
#include "economy/ResourceManager.h"
#include "foundation/RollTable.h"
#include "foundation/RollTableData.h"
#include "foundation/Wiring.h"
#include "interface/DisplaySettings.h"
#include "interface/IUIManager.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/TweenService.h"
#include "platform/ui/ParticleBurst.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/TextureRegistry.h"
#include "playfield/BlockManager.h"
#include "playfield/LevelLayout.h"

#include <cmath>

using namespace Engine;

namespace Vantor::Gameplay::Balls {

namespace {
constexpr float c_LifeTextFontSize = 7.0f;
constexpr float c_CoinSeconds = 7.5f;
constexpr float c_LifeSeconds = 2.0f;

void Show(GameObject* object, bool shown)
{
    if (object != nullptr)
        object->SetActive(shown);
}
} // namespace

Block* Block::CreateTemplate(Scene& scene, Template blueprint, Transform* parent)
{
    Block* made = BuildInactive(scene, blueprint, parent);
    if (made != nullptr)
        made->m_Template = std::move(blueprint);
    return made;
}

Block* Block::BuildInactive(Scene& scene, const Template& blueprint, Transform* parent)
{
    // Deactivated before its construction ends, so it wakes only when first placed.
    scene.BeginConstruction();
    GameObject& root = scene.Instantiate(blueprint, parent);
    root.SetActive(false);
    scene.EndConstruction();
    return root.GetComponent<Block>();
}

IPoolable* Block::CreateObject(ReturnAction onReturn, Transform* parent)
{
    if (!m_Template)
        return nullptr;
    Block* clone = BuildInactive(scene(), m_Template, parent);
    if (clone == nullptr)
        return nullptr;
    clone->m_Template = m_Template;
    clone->m_ReturnToPoolAction = std::move(onReturn);
    return clone;
}

void Block::InitializeBlock(ResourceManager* resourceManager, LevelManager* levelManager, LevelLayout* levelLayout,
                            BlockManager* blockManager, IUIManager* uiManager)
{
    // Checked once here; from now on the block trusts them (its level manager may stay empty:
    // that of a layout standing alone).
    Wiring::RequireNow("Block", "m_ResourceManager", resourceManager);
    Wiring::RequireNow("Block", "m_LevelLayout", levelLayout);
    Wiring::RequireNow("Block", "m_BlockManager", blockManager);
    Wiring::RequireNow("Block", "m_UIManager", uiManager);
    m_ResourceManager = resourceManager;
    m_LevelManager = levelManager;
    m_LevelLayout = levelLayout;
    m_BlockManager = blockManager;
    m_UIManager = uiManager;
    // Every placed block has the life of the level it is placed at, also one that went back
    // to its pool during an earlier level.
    if (m_BlockData != nullptr)
        SetLifecount();
    ResetBlock();
    ChanceToSpawnAs();
    RandomColor();
}

float Block::CalculateLifeCount() const
{
    if (m_BlockData == nullptr)
        return MaxLife;
    const int level = m_BlockManager->CurrentLevel();
    return std::floor(m_BlockData->LifeBase + m_BlockData->LifeModifier * static_cast<float>(level - 1));
}

void Block::SetLifecount()
{
    m_BlockLife = MaxLife = CalculateLifeCount();
    m_IsDestroyed = false;
}

void Block::ChanceToSpawnAs()
{
    blockType = BlockType::Basic;
    const std::vector<int> rolled = m_BlockManager->RollTable->RandomRoll(m_BlockManager->BlockRollTable->BlockRollTable, 1);
    switch (rolled.empty() ? 0 : rolled.front()) {
    case 1:
        blockType = BlockType::Money;
        m_IsShowingCoin = true;
        break;
    case 2: blockType = BlockType::Gold; break;
    case 3: SetOnFire(CalculateLifeCount()); break;
    case 4: Frozen(); break;
    default: break;
    }
    UpdateLifeCountText();
}

void Block::UpdateLifeCountText()
{
    // Formatted when the life is read or drawn, not at every hit.
    auto lifeText = [this] {
        if (m_LifeValueText != nullptr)
            m_LifeValueText->SetTextLater([this] { return m_UIManager->FormatNumber(std::ceil(m_BlockLife), false, 2); });
    };
    // Each kind shows its own icon and no other: a block rolled again at its first start,
    // or turned into another kind, never keeps the icon of what it was.
    Show(m_EnemyIcon, blockType == BlockType::Enemy);
    switch (blockType) {
    case BlockType::Basic:
        Show(m_MoneyIcon, false);
        Show(m_GoldIcon, false);
        lifeText();
        break;
    case BlockType::Money:
        Show(m_MoneyIcon, true);
        Show(m_GoldIcon, false);
        lifeText();
        break;
    case BlockType::Gold:
        Show(m_MoneyIcon, false);
        Show(m_GoldIcon, true);
        if (m_LifeValueText != nullptr)
            m_LifeValueText->SetText(" ");
        break;
    case BlockType::Enemy:
        // Its spiked mark, not only its untinted colour, sets it apart.
        Show(m_MoneyIcon, false);
        Show(m_GoldIcon, false);
        lifeText();
        break;
    }
}

void Block::RandomColor()
{
    // No palette when none is authored.
    if (m_BlockManager->ColorPalette == nullptr || m_SpriteRenderer == nullptr)
        return;
    const auto& colors = m_BlockManager->ColorPalette->Colors;
    const int i = Random::Range(0, static_cast<int>(colors.size()));
    if (blockType != BlockType::Enemy && i < static_cast<int>(colors.size()))
        m_SpriteRenderer->SetColor(colors[static_cast<std::size_t>(i)]);
}

void Block::RandomImage()
{
    if (m_BlockData == nullptr || m_SpriteRenderer == nullptr || m_BlockData->Images.empty())
        return;
    const int j = Random::Range(0, static_cast<int>(m_BlockData->Images.size()));
    const TextureRegistry& textures = TextureRegistry::Shared();
    if (const TextureId id = textures.Find("art/" + m_BlockData->Images[static_cast<std::size_t>(j)]); id != 0) {
        const Sprite picture = textures.MakeSprite(id);
        m_SpriteRenderer->SetSprite(picture);
        // The ice covers the block's own outline.
        if (m_FrozenOverlay != nullptr)
            if (auto* ice = m_FrozenOverlay->GetComponent<SpriteRenderer>())
                ice->SetSprite(picture);
    }
}

void Block::BlockHit(float damage)
{
    // A block waiting in its pool is off the field: damage to it is ignored, like damage to
    // a destroyed one, so it comes back with its full life.
    if (!gameObject().activeInHierarchy())
        return;
    if (m_IsFrozen)
        damage *= m_BlockManager->FrostMultiplier;
    ++Hits;
    DamageTaken += damage;
    m_BlockLife -= damage;
    if (m_BlockLife <= 0.0f) {
        if (m_IsDestroyed)
            return;
        m_IsDestroyed = true;
        BlockDestroyed();
        return;
    }
    UpdateLifeCountText();
    HitAnimation();
}

void Block::BlockDestroyed()
{
    // Once on the field: a block already back in its pool pays nothing again.
    if (!gameObject().activeInHierarchy())
        return;
    switch (blockType) {
    case BlockType::Basic: PayBasic(); break;
    case BlockType::Money: PayMoney(); break;
    case BlockType::Gold: LeaveBehind(m_ExplosionStars); break;
    case BlockType::Enemy:
        if (m_Explosion != nullptr) {
            m_Explosion->Play();
            m_Explosion->transform().SetParent(nullptr);
        }
        break;
    }
    m_LevelLayout->BlockDestroyed();
    m_IsBurning = false;
    ReturnToPool();
}

void Block::PayBasic()
{
    if (m_BlockData == nullptr)
        return;
    const float yield = m_BlockManager->BasicYield(m_BlockData->ID);
    FloatAmount(m_ResourceManager->AddMoney(yield, true), FloatingTextStyle::e_Style::CoinGain);
    if (IPoolableObject* explosion = m_BlockManager->BlockExplosionPool->GetAvailableObject()) {
        explosion->InitializePoolableObject(m_LevelLayout, m_UIManager);
        explosion->transform().SetPosition(transform().position());
        explosion->gameObject().SetActive(true);
        if (explosion->particleSystem() != nullptr && m_SpriteRenderer != nullptr)
            explosion->particleSystem()->SetStartColor(m_SpriteRenderer->color());
    }
}

void Block::PayMoney()
{
    if (m_BlockData == nullptr)
        return;
    const float amount = m_BlockManager->MoneyBlockMultiplier * m_BlockManager->BasicYield(m_BlockData->ID);
    FloatAmount(m_ResourceManager->AddMoney(amount, true), FloatingTextStyle::e_Style::MoneyBlockGain);
    LeaveBehind(m_ExplosionCoins);
}

void Block::FloatAmount(float coins, FloatingTextStyle::e_Style style)
{
    m_UIManager->SpawnFloatingText(m_UIManager->FormatNumber(coins, true, 2), &transform(), style);
}

// The effect is cloned where the block stands and stays there, on its own.
void Block::LeaveBehind(const Template& effect)
{
    if (!effect)
        return;
    const Vector3 at = transform().position();
    scene().Instantiate(effect, at, 0.0f, nullptr);
}

void Block::ReturnToPool()
{
    m_BlockLife = MaxLife = CalculateLifeCount();
    m_IsDestroyed = false;
    // A tween still under way on the picture (a hit's shudder, a transmute wave's bounce)
    // would go on scaling it in the pool, and show the block of the next layout that the
    // pool hands out again before the spawn wave reaches it. The next placement resets the
    // picture's scale.
    if (m_SpriteRenderer != nullptr)
        Tweens::Service().Kill(m_SpriteRenderer->gameObject());
    gameObject().SetActive(false);
    if (m_ReturnToPoolAction)
        m_ReturnToPoolAction(*this);
}

void Block::SetOnFire(float damage)
{
    if (!gameObject().activeInHierarchy()) {
        // Rolled at placement: it starts burning once the block stands on the field.
        if (!m_IsBurning && m_PendingBurn <= 0.0f)
            m_PendingBurn = damage;
        return;
    }
    // One burn at a time: the first damage stays.
    if (m_IsBurning)
        return;
    m_Burn = StartCoroutine(BurnRoutine(damage));
}

Routine Block::BurnRoutine(float damage)
{
    if (m_IsBurning)
        co_return;
    m_IsBurning = true;
    Show(m_FireIcon, true);
    while (m_IsBurning) {
        StopFrozen();
        BlockHit(damage / 10.0f);
        if (!m_IsBurning)
            break;
        co_await WaitForSeconds(1.0);
    }
}

void Block::StopBurning()
{
    // Ended at once, so that a fire set again within the second burns only once.
    if (m_Burn) {
        StopCoroutine(m_Burn);
        m_Burn = {};
    }
    m_IsBurning = false;
    m_PendingBurn = 0.0f;
    Show(m_FireIcon, false);
}

void Block::Frozen()
{
    if (m_IsFrozen)
        return;
    StopBurning();
    m_IsFrozen = true;
    Show(m_FrozenOverlay, true);
}

void Block::StopFrozen()
{
    m_IsFrozen = false;
    Show(m_FrozenOverlay, false);
}

void Block::HitAnimation()
{
    // No shudder at every hit with reduced motion: the number going down says enough. Nor
    // on a block still hidden until the spawn wave reaches it (one that burns from its
    // placement): the shudder would show it before its time.
    if (m_IsAnimationPlaying || m_SpriteRenderer == nullptr || DisplaySettings::Current().ReducedMotion || IsSpawnFXReady)
        return;
    m_IsAnimationPlaying = true;
    Tweens::Service()
        .Scale(m_SpriteRenderer->transform(), 0.9f, 0.1f)
        .SetEase(Ease::InQuad)
        .SetLoops(2)
        .OnComplete([this] { ResetImageScale(); });
}

void Block::ResetImageScale()
{
    if (m_SpriteRenderer != nullptr)
        m_SpriteRenderer->transform().SetLocalScale(1.0f);
    m_IsAnimationPlaying = false;
}

void Block::ResetBlock()
{
    StopFrozen();
    StopBurning();
    ResetImageScale();
    if (m_LifeValueText != nullptr)
        Tweens::Service().Scale(m_LifeValueText->transform(), 1.0f, 1.0f);
    if (m_MoneyIcon != nullptr) {
        Show(m_MoneyIcon, false);
        Tweens::Service().Scale(m_MoneyIcon->transform(), 1.0f, 1.0f);
    }
    Show(m_GoldIcon, false);
}

void Block::SpawnFX()
{
    if (!IsSpawnFXReady || m_SpriteRenderer == nullptr)
        return;
    IsSpawnFXReady = false;
    Transform& picture = m_SpriteRenderer->transform();
    Tweens::Service()
        .Scale(picture, 1.5f, Random::Range(0.1f, 0.25f))
        .SetEase(Ease::InBounce)
        .OnComplete([&picture] { Tweens::Service().Scale(picture, 1.0f, 0.1f).SetEase(Ease::OutQuad); });
    if (m_LifeValueText != nullptr) {
        TextLabel* text = m_LifeValueText;
        Tweens::Service().Value(
            text->gameObject(), [text] { return text->fontSize(); }, [text](float size) { text->SetFontSize(size); },
            c_LifeTextFontSize, 1.0f);
    }
}

void Block::OnEnable()
{
    // Hidden until the spawn wave reaches it.
    if (m_SpriteRenderer != nullptr)
        m_SpriteRenderer->transform().SetLocalScale(0.0f);
    if (m_LifeValueText != nullptr)
        m_LifeValueText->SetFontSize(0.0f);
    IsSpawnFXReady = true;
    if (m_PendingBurn > 0.0f) {
        const float damage = m_PendingBurn;
        m_PendingBurn = 0.0f;
        SetOnFire(damage);
    }
}

void Block::Start()
{
    // A block without a shape record keeps the life it was given.
    if (m_BlockData != nullptr)
        SetLifecount();
    RandomImage();
    // One that no layout placed (the bench's, a test's) also keeps its colour and kind.
    if (m_LevelLayout == nullptr)
        return;
    RandomColor();
    UpdateLifeCountText();
    ChanceToSpawnAs();
}

void Block::Update()
{
    if (blockType != BlockType::Money)
        return;
    m_Timer += Time::deltaTime();
    if (m_Timer >= m_TimeToSwap) {
        SwapInfo();
        m_Timer = 0.0f;
    }
}

void Block::SwapInfo()
{
    const float iconScale = m_IsShowingCoin ? 0.0f : 1.0f;
    if (m_MoneyIcon != nullptr)
        Tweens::Service().Scale(m_MoneyIcon->transform(), iconScale, 1.0f);
    if (m_LifeValueText != nullptr)
        Tweens::Service().Scale(m_LifeValueText->transform(), 1.0f - iconScale, 1.0f);
    m_TimeToSwap = m_IsShowingCoin ? c_LifeSeconds : c_CoinSeconds;
    m_IsShowingCoin = !m_IsShowingCoin;
}

} // namespace Vantor::Gameplay::Balls
