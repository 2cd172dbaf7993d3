// The tap attack in the shipped game, built headless on a fake clock with a seeded
// generator: a touch-down strikes the blocks under the finger once, a held finger does not
// strike again, nothing strikes while an interface layer is up, and a larger radius reaches
// more blocks and shows a larger splash at once.
#include "content/ContentLoader.h"
#include "foundation/ModifierManager.h"
#include "foundation/StatEffect.h"
#include "interface/UIManager.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "platform/ui/Camera.h"
#include "platform/ui/InputState.h"
#include "playfield/Block.h"
#include "playfield/BlockManager.h"
#include "playfield/FX_Splash.h"
#include "playfield/TouchDamage.h"
#include "scene/GameScene.h"

#include "support/GameSceneSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Engine;
using Vantor::Gameplay::Balls::Block;

namespace {
constexpr Vector2 c_Screen{540.0f, 960.0f};

struct TouchGame : ::testing::Test {
    Runtime runtime{TestSupport::HeadlessOptions(5)};
    InputState input;
    TouchDamage* touch = nullptr;
    UIManager* ui = nullptr;

    void SetUp() override
    {
        InputState::SetCurrent(&input);
        input.SetScreenSize(static_cast<int>(c_Screen.x), static_cast<int>(c_Screen.y));
        ASSERT_TRUE(TestSupport::StartShippedGame(runtime));
        touch = runtime.scene().Find("TouchDamage")->GetComponent<TouchDamage>();
        ui = runtime.scene().Find("UIManager")->GetComponent<UIManager>();
    }
    void TearDown() override { InputState::SetCurrent(nullptr); }

    void Frame()
    {
        input.BeginFrame();
        runtime.Frame(1.0 / 60.0);
    }

    std::vector<Block*> Standing()
    {
        std::vector<Block*> standing;
        for (Transform* child : runtime.scene().Find("PlayField/BlockManager")->transform().children())
            if (auto* block = child->gameObject().GetComponent<Block>(); block != nullptr && child->gameObject().activeSelf())
                standing.push_back(block);
        return standing;
    }

    void Press(Vector3 world)
    {
        const Vector2 at = Camera::main()->WorldToScreenPoint(world, c_Screen);
        input.BeginFrame();
        input.PointerDown(0, at.x, at.y);
        runtime.Frame(1.0 / 60.0);
    }
    void Lift()
    {
        input.BeginFrame();
        input.PointerUp(0, 0, 0);
        runtime.Frame(1.0 / 60.0);
        Frame(); // the lifted finger is gone a frame later
    }
};
} // namespace

TEST_F(TouchGame, ATouchDownStrikesOnceAndNotThroughAnInterfaceLayer)
{
    std::vector<Block*> blocks = Standing();
    ASSERT_FALSE(blocks.empty());
    // The sturdiest block, so that two strikes leave it standing.
    Block* target = *std::max_element(blocks.begin(), blocks.end(),
                                      [](const Block* a, const Block* b) { return a->m_BlockLife < b->m_BlockLife; });
    const float life = target->m_BlockLife;
    ASSERT_GT(life, 2.0f * TouchDamage::TouchDamageValue->CalculatedValue);

    Press(target->transform().position());
    EXPECT_FLOAT_EQ(target->m_BlockLife, life - TouchDamage::TouchDamageValue->CalculatedValue);
    for (int i = 0; i < 10; ++i)
        Frame(); // held: no second strike
    EXPECT_FLOAT_EQ(target->m_BlockLife, life - TouchDamage::TouchDamageValue->CalculatedValue);
    Lift();

    ui->IsUIActive = true; // a popup is open
    Press(target->transform().position());
    Lift();
    EXPECT_FLOAT_EQ(target->m_BlockLife, life - TouchDamage::TouchDamageValue->CalculatedValue);

    ui->IsUIActive = false;
    Press(target->transform().position());
    EXPECT_FLOAT_EQ(target->m_BlockLife, life - 2.0f * TouchDamage::TouchDamageValue->CalculatedValue);
}

TEST_F(TouchGame, ALargerRadiusReachesEveryBlockAroundAndShowsALargerSplash)
{
    const std::vector<Block*> blocks = Standing();
    ASSERT_GE(blocks.size(), 2u);
    for (Block* block : blocks)
        block->m_BlockLife = 100.0f; // no strike here breaks one
    const Vector3 at = blocks.front()->transform().position();
    auto lives = [&] {
        std::vector<float> all;
        for (Block* b : blocks)
            all.push_back(b->m_BlockLife);
        return all;
    };

    const std::vector<float> before = lives();
    EXPECT_GE(touch->SpawnDamageToPosition(at), 1);
    StatEffect wide{StatEffect::e_StatType::TouchRadius, StatEffect::e_Cal::Add, 20.0f};
    ModifierManager::AddEffect(wide);
    // The whole field is in reach now: every block is struck, each once.
    EXPECT_EQ(touch->SpawnDamageToPosition(at), static_cast<int>(blocks.size()));
    const float radius = TouchDamage::TouchRadius->CalculatedValue;
    ModifierManager::RemoveEffect(wide);

    const std::vector<float> after = lives();
    const float damage = TouchDamage::TouchDamageValue->CalculatedValue;
    EXPECT_FLOAT_EQ(after.front(), before.front() - 2.0f * damage);
    for (std::size_t i = 1; i < blocks.size(); ++i)
        EXPECT_LE(after[i], before[i] - damage + 1e-3f);

    float largest = 0.0f;
    for (GameObject* root : runtime.scene().RootObjects())
        if (root->GetComponent<FX_Splash>() != nullptr)
            largest = std::max(largest, root->transform().localScale().x);
    EXPECT_FLOAT_EQ(largest, radius);
}
