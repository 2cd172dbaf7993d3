// Every kind of ball and every kind and state of block is told apart by something other
// than its colour: seen in grey, with brightness evened out (a colour only makes a picture
// lighter or darker as a whole), any two kinds still differ in their pattern.
#include "playfield/Ball.h"
#include "playfield/Block.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/TextureRegistry.h"
#include "roster/BallManager.h"

#include "support/GameSceneSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

using namespace Engine;
using TestSupport::Find;
using Vantor::Gameplay::Balls::Ball;
using Vantor::Gameplay::Balls::BallManager;
using Vantor::Gameplay::Balls::Block;

namespace {
// The picture as the player sees it in grey: each pixel's luminance under the tint, over
// black, divided by the mean over the picture, so that a uniformly lighter or darker
// colour reads the same.
std::vector<float> EvenedGrey(const SpriteRenderer& sprite)
{
    const TextureRegistry::Texture* texture = TextureRegistry::Shared().Get(sprite.sprite().texture);
    EXPECT_NE(texture, nullptr);
    if (texture == nullptr || texture->rgba.empty())
        return {};
    const Color tint = sprite.color();
    std::vector<float> grey(static_cast<std::size_t>(texture->width * texture->height));
    double sum = 0.0;
    for (std::size_t i = 0; i < grey.size(); ++i) {
        const auto channel = [&](int c, float t) { return static_cast<float>(texture->rgba[i * 4 + static_cast<std::size_t>(c)]) / 255.0f * t; };
        const float alpha = channel(3, tint.a);
        grey[i] = (0.2126f * channel(0, tint.r) + 0.7152f * channel(1, tint.g) + 0.0722f * channel(2, tint.b)) * alpha;
        sum += grey[i];
    }
    const float mean = static_cast<float>(sum / static_cast<double>(grey.size()));
    for (float& g : grey)
        g = mean > 0.0f ? g / mean : 0.0f;
    return grey;
}

float MeanDifference(const std::vector<float>& a, const std::vector<float>& b)
{
    if (a.size() != b.size() || a.empty())
        return 1.0f; // pictures of other sizes differ in shape
    double sum = 0.0;
    for (std::size_t i = 0; i < a.size(); ++i)
        sum += std::fabs(a[i] - b[i]);
    return static_cast<float>(sum / static_cast<double>(a.size()));
}

// What shows on a block besides its colour: every picture drawn on it (its texture and
// where), and whether its number shows.
std::string Look(const Block& block)
{
    std::string look;
    const std::function<void(const Transform&)> walk = [&](const Transform& t) {
        if (!t.gameObject().activeSelf())
            return;
        if (auto* sprite = t.gameObject().GetComponent<SpriteRenderer>())
            look += t.gameObject().name() + ":" + std::to_string(sprite->sprite().texture) + " ";
        if (auto* label = t.gameObject().GetComponent<TextLabel>())
            look += label->text().find_first_not_of(' ') != std::string::npos ? "number " : "";
        for (const Transform* child : t.children())
            walk(*child);
    };
    walk(block.transform());
    return look;
}
} // namespace

TEST(ColourBlindSafety, EveryBallKindDiffersFromEveryOtherInItsGreyPattern)
{
    Runtime runtime(TestSupport::HeadlessOptions(2));
    ASSERT_TRUE(TestSupport::StartShippedGame(runtime));
    auto& roster = Find<BallManager>(runtime, "BallManager");
    roster.DebugUnlockAllBalls();
    const int kinds = static_cast<int>(roster.IsUnlocked.size());
    for (int kind = 0; kind < kinds; ++kind)
        roster.DebugSpawnBalls(kind, 1);
    runtime.Frame(1.0 / 60.0);

    std::vector<std::vector<float>> pictures;
    std::vector<std::string> names;
    for (int kind = 0; kind < kinds; ++kind) {
        const auto& balls = roster.ListOfBalls[static_cast<std::size_t>(kind)];
        ASSERT_FALSE(balls.empty()) << kind;
        const Ball& ball = *balls.front();
        auto* sprite = ball.m_BallGraphic->GetComponent<SpriteRenderer>();
        ASSERT_NE(sprite, nullptr);
        pictures.push_back(EvenedGrey(*sprite));
        names.push_back(ball.BallData->BallName);
    }
    ASSERT_GE(pictures.size(), 9u);
    for (std::size_t a = 0; a < pictures.size(); ++a)
        for (std::size_t b = a + 1; b < pictures.size(); ++b)
            EXPECT_GT(MeanDifference(pictures[a], pictures[b]), 0.04f) << names[a] << " and " << names[b];
}

TEST(ColourBlindSafety, EveryBlockKindAndStateShowsSomethingBesidesItsColour)
{
    Runtime runtime(TestSupport::HeadlessOptions(2));
    ASSERT_TRUE(TestSupport::StartShippedGame(runtime));
    runtime.Frame(1.0 / 60.0);
    // One standing block, shown in every kind and state in turn.
    Block* block = nullptr;
    for (Transform* child : runtime.scene().Find("PlayField/BlockManager")->transform().children())
        if (auto* candidate = child->gameObject().GetComponent<Block>();
            candidate != nullptr && child->gameObject().activeInHierarchy() && candidate->m_BlockData->ID == 0)
            block = candidate;
    ASSERT_NE(block, nullptr);

    block->StopBurning(); // a block may start burning or frozen
    block->StopFrozen();
    std::map<std::string, std::string> looks;
    const auto show = [&](const char* name, Block::BlockType type) {
        block->blockType = type;
        block->UpdateLifeCountText();
        looks[name] = Look(*block);
    };
    show("Basic", Block::BlockType::Basic);
    show("Money", Block::BlockType::Money);
    show("Gold", Block::BlockType::Gold);
    show("Enemy", Block::BlockType::Enemy);
    show("Basic again", Block::BlockType::Basic);
    block->SetOnFire(1.0f);
    looks["burning"] = Look(*block);
    block->StopBurning();
    block->Frozen();
    looks["frozen"] = Look(*block);
    block->StopFrozen();
    EXPECT_EQ(looks["Basic again"], looks["Basic"]); // nothing left over from the kinds before
    looks.erase("Basic again");
    for (auto a = looks.begin(); a != looks.end(); ++a)
        for (auto b = std::next(a); b != looks.end(); ++b)
            EXPECT_NE(a->second, b->second) << a->first << " and " << b->first << " differ in colour alone";
}
