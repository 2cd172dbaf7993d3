// GameCalls: the blocks of the play field, by index among the standing ones or by path.
#include "app/GameCalls.h"

#include "app/NumberWord.h"
#include "app/ScenePaths.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "playfield/Block.h"

#include <cmath>
#include <functional>
#include <vector>

namespace App {

using Vantor::Gameplay::Balls::Block;

namespace {
// The blocks on the field, in their order under the block manager: the ones the autoplayer
// and a player can strike.
std::vector<Block*> Standing(Engine::Scene& scene)
{
    std::vector<Block*> standing;
    Engine::GameObject* manager = scene.Find("PlayField/BlockManager");
    if (manager == nullptr)
        return standing;
    for (Engine::Transform* child : manager->transform().children()) {
        auto* block = child->gameObject().GetComponent<Block>();
        // Skipped blocks take no index, so the numbers shift as blocks go: once block 0 is
        // destroyed, the former block 1 answers to 0. A script should not keep an index across
        // hits.
        if (block != nullptr && child->gameObject().activeSelf() && !block->IsDestroyed())
            standing.push_back(block);
    }
    return standing;
}

const char* KindName(Block::BlockType type)
{
    switch (type) {
    case Block::BlockType::Basic: return "Basic";
    case Block::BlockType::Money: return "Money";
    case Block::BlockType::Gold: return "Gold";
    case Block::BlockType::Enemy: return "Enemy";
    }
    // Reached by a value that none of the cases names.
    return "?";
}

// "pooled" (waiting in its pool, off the field), "destroyed", or "standing", followed by
// "burning" and "frozen" while it is.
std::string State(const Block& block)
{
    // Tested first, so a block that is both inactive and destroyed answers "pooled". A
    // switched-off parent counts too, unlike the activeSelf test in Standing.
    if (!block.gameObject().activeInHierarchy())
        return "pooled";
    if (block.IsDestroyed())
        return "destroyed";
    return std::string("standing") + (block.IsBurning() ? " burning" : "") + (block.IsFrozen() ? " frozen" : "");
}

// Where `tap X Y` strikes the block's centre, in canvas units to a hundredth; empty
// without a camera or an interface canvas.
std::string CanvasPlace(Engine::Scene& scene, const Block& block)
{
    Engine::Camera* camera = Engine::Camera::main();
    if (camera == nullptr)
        return {};
    // The first root object that yields a root canvas decides the answer, and later ones are not
    // looked at.
    for (Engine::GameObject* root : scene.RootObjects())
        if (auto* canvas = root->GetComponentInChildren<Engine::Canvas>(); canvas != nullptr && canvas->isRootCanvas()) {
            // Two steps: the camera turns the world position into a screen point, and the canvas
            // turns that into its own units.
            const Engine::Vector2 at = canvas->WindowToCanvas(camera->WorldToScreenPoint(block.transform().position()));
            // 12.3456 is scaled to 1234.56, rounded to 1235 and answered as "12.35".
            auto hundredths = [](float v) { return GameCalls::Number(std::round(v * 100.0f) / 100.0f); };
            return hundredths(at.x) + " " + hundredths(at.y);
        }
    return {};
}

// One row of the table in AddBlocks. The name and help are plain pointers, so they must outlive
// the handlers, as string literals do. An empty string from read means that no answer could be
// given.
struct Readout {
    const char* name;
    const char* help;
    std::function<std::string(Engine::Scene&, const Block&)> read;
};
} // namespace

// Tries the word as an index first and as a scene path otherwise. A path can also reach pooled or
// destroyed blocks, which an index cannot, and that is how BlockState comes to answer those
// states.
Block* GameCalls::FindBlock(const std::string& word, Result* failure) const
{
    Engine::Scene& scene = m_Runtime.scene();
    // Digits alone make an index; "-1" holds another character and is looked up as a path.
    if (!word.empty() && word.find_first_not_of("0123456789") == std::string::npos) {
        const std::vector<Block*> standing = Standing(scene);
        long long index = 0;
        // With three standing blocks, "2" is the last one accepted and "3" fails with the count.
        if (!NumberWord::Read(word, NumberWord::Whole{0, static_cast<long long>(standing.size()) - 1}, &index)) {
            *failure = Result::Fail("there are " + std::to_string(standing.size()) + " standing blocks, counted from 0; no block " +
                                    word);
            return nullptr;
        }
        return standing[static_cast<std::size_t>(index)];
    }
    std::string error;
    Engine::GameObject* object = ScenePaths::FindObject(scene, word, &error);
    if (object == nullptr) {
        *failure = Result::Fail(error);
        return nullptr;
    }
    Block* block = object->GetComponent<Block>();
    // The null block is still returned below, so callers test the pointer and then pass on the
    // failure.
    if (block == nullptr)
        *failure = Result::Fail(word + " is not a block");
    return block;
}

void GameCalls::AddBlocks()
{
    const Readout readouts[] = {
        {"BlockLife", "BlockLife BLOCK: the life the block has left",
         [](Engine::Scene&, const Block& block) { return Number(block.m_BlockLife); }},
        {"BlockKind", "BlockKind BLOCK: Basic, Money, Gold or Enemy",
         [](Engine::Scene&, const Block& block) { return std::string(KindName(block.blockType)); }},
        {"BlockState", "BlockState BLOCK: pooled, destroyed or standing (then burning, frozen)",
         [](Engine::Scene&, const Block& block) { return State(block); }},
        {"BlockPosition", "BlockPosition BLOCK: X Y in canvas units, where `tap X Y` strikes the block",
         [](Engine::Scene& scene, const Block& block) { return CanvasPlace(scene, block); }},
    };
    // The four operations share one handler body and differ in their row. The row is captured by
    // value because the array is gone when a handler runs.
    for (const Readout& readout : readouts)
        Add(readout.name, readout.help, [this, readout](const Args& args) {
            if (args.size() != 1)
                return Result::Fail("usage: " + std::string(readout.name) + " BLOCK");
            Result failure;
            const Block* block = FindBlock(args[0], &failure);
            if (block == nullptr)
                return failure;
            // Of the four readers, CanvasPlace is the one that can return an empty string, hence
            // the wording of the failure.
            const std::string answer = readout.read(m_Runtime.scene(), *block);
            return answer.empty() ? Result::Fail("the scene has no camera or no interface canvas") : Result::Ok(answer);
        });
}

} // namespace App
