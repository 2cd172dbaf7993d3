// Tuning authored in content reaches the game: the scene "Game" built headless from a copy
// of the shipped content with one value rewritten shows that value, not the one the game
// shipped with (a new player's gems, the piggy bank's gems per level, the look of a broken
// block's coins and of a tap that struck nothing).
#include "content/ContentFolder.h"
#include "economy/ResourceManager.h"
#include "interface/GUIFloatingText.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/TextLabel.h"
#include "playfield/Block.h"
#include "playfield/LevelManager.h"
#include "playfield/TouchDamage.h"
#include "rewards/PiggyBank.h"
#include "scene/GameScene.h"

#include "support/GameSceneSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>

using namespace Engine;
using Vantor::Gameplay::Balls::Block;

namespace {
// The object and its component are dereferenced unconditionally, so `path` must name an object of
// the built scene that carries a T; the reference is good only while that scene stays loaded.
template <typename T>
T& Manager(Runtime& runtime, const char* path)
{
    GameObject* object = runtime.scene().Find(path);
    EXPECT_NE(object, nullptr) << path;
    return *object->GetComponent<T>();
}

// The first shown child of `layer` named `name`.
GameObject* FirstShown(Runtime& runtime, const char* layer, const char* name)
{
    // Looks at direct children only, in their order, and at each child's own active flag rather
    // than its parents'; null when no child matches.
    for (Transform* child : runtime.scene().Find(layer)->transform().children())
        if (child->gameObject().name() == name && child->gameObject().activeSelf())
            return &child->gameObject();
    return nullptr;
}

// Breaks the first standing basic block; false when there is none.
bool BreakABasicBlock(Runtime& runtime)
{
    for (Transform* child : runtime.scene().Find("PlayField/BlockManager")->transform().children()) {
        auto* block = child->gameObject().GetComponent<Block>();
        // Children without a Block component are passed over, so the null test has to come before
        // the type is read.
        if (block != nullptr && child->gameObject().activeSelf() && block->blockType == Block::BlockType::Basic) {
            // One more than the remaining life breaks the block in a single hit: a block with 5
            // left takes 6. Returning at once also ends the walk over the children, which the hit
            // may change.
            block->BlockHit(block->m_BlockLife + 1.0f);
            return true;
        }
    }
    return false;
}

// One row of the table: a single rewrite of one content file and the check that must then hold in
// the running game.
struct Tuning {
    const char* what;
    const char* file;
    // Matched byte for byte, so spacing, line breaks and trailing comments have to agree with the
    // file.
    std::string shipped;  // a line of the shipped file ...
    std::string authored; // ... written instead
    std::function<void(Runtime&)> check;
};

// A file that cannot be opened reads as an empty string, in which no shipped line is found, so the
// case stops at the search below.
std::string ReadShipped(const std::string& file)
{
    std::ifstream in(ContentLoader::DefaultDirectory() + "/" + file);
    return {std::istreambuf_iterator<char>(in), {}};
}
} // namespace

TEST(AuthoredTuning, EachRewrittenValueShowsInTheGame)
{
    // Where a key alone could be ambiguous, the pattern starts at its section header, because only
    // the first match is replaced.
    const Tuning cases[] = {
        {"a new player's gems", "economy.toml", "[new_player]\ngems = 10", "[new_player]\ngems = 25",
         [](Runtime& runtime) {
             EXPECT_FLOAT_EQ(Manager<ResourceManager>(runtime, "ResourceManager").GemValue, 25.0f);
         }},
        {"the piggy bank's gems per level", "economy.toml", "gems_per_level = 3", "gems_per_level = 7",
         [](Runtime& runtime) {
             Manager<LevelManager>(runtime, "LevelManager").LevelUP();
             // A single level-up pays 7 × 1 = 7 into an empty bank; the shipped value would leave
             // 3.
             EXPECT_FLOAT_EQ(Manager<PiggyBank>(runtime, "PiggyBank").Balance, 7.0f);
         }},
        {"the coins of a broken block", "floatingtext.toml",
         "[styles.coin_gain]           # the coins a broken block pays, where it stood\ncolor = \"yellow\"\nicon = "
         "\"coin\"\nfont_size = 50",
         "[styles.coin_gain]\ncolor = \"green\"\nicon = \"coin\"\nfont_size = 70",
         [](Runtime& runtime) {
             // A failed ASSERT inside a check leaves only that lambda, so the remaining rows still
             // run; one in the loop below ends the whole test.
             ASSERT_TRUE(BreakABasicBlock(runtime));
             // No frame runs after the hit, so the text has to be up by the time BlockHit returns.
             GameObject* shown = FirstShown(runtime, "UI/FloatingTextPositionGameplay", "FloatingText");
             ASSERT_NE(shown, nullptr) << "no coins floated";
             const TextLabel& label = *shown->GetComponent<GUIFloatingText>()->m_FloatingText;
             EXPECT_FLOAT_EQ(label.fontSize(), 70.0f);
             // The colour is authored by name, so this also covers how "green" resolves to its
             // components.
             EXPECT_EQ(label.color(), (Color{0.12f, 0.91f, 0.15f, 1.0f}));
         }},
        {"a tap that struck nothing", "playfield.toml", "[touch.miss]\ndiameter = 0.5\ncolor = [0.7, 0.78, 1.0, 0.35]",
         "[touch.miss]\ndiameter = 1.5\ncolor = [0.2, 0.4, 0.6, 0.8]",
         [](Runtime& runtime) {
             Manager<TouchDamage>(runtime, "TouchDamage").SpawnDamageToPosition({0.0f, -7.5f, 0.0f}); // below the floor
             GameObject* puff = runtime.scene().Find("TapEffect");
             ASSERT_NE(puff, nullptr);
             const SpriteRenderer& sprite = *puff->GetComponent<SpriteRenderer>();
             // The one authored diameter gives both width and height.
             EXPECT_EQ(sprite.size(), (Vector2{1.5f, 1.5f}));
             EXPECT_EQ(sprite.color(), (Color{0.2f, 0.4f, 0.6f, 0.8f}));
         }},
    };
    // Every row starts from the shipped text with its own folder and runtime, so no rewrite
    // carries over into the next.
    for (const Tuning& c : cases) {
        SCOPED_TRACE(c.what);
        std::string text = ReadShipped(c.file);
        const std::size_t at = text.find(c.shipped);
        ASSERT_NE(at, std::string::npos) << "the shipped " << c.file << " no longer reads: " << c.shipped;
        text.replace(at, c.shipped.size(), c.authored);
        ContentTest::ContentFolder folder;
        folder.Write(c.file, text);
        const ContentLoadResult loaded = ContentLoader::Load(folder.Path());
        ASSERT_TRUE(loaded.Ok()) << testing::PrintToString(loaded.Errors);

        Runtime runtime(TestSupport::HeadlessOptions(3));
        // The content is registered and the finished tutorial saved before the load, since the
        // scene is built from both.
        GameScene::Register(loaded.Content);
        TestSupport::SeedFinishedTutorial(runtime);
        ASSERT_TRUE(runtime.LoadScene(GameScene::Name));
        for (int i = 0; i < 60; ++i) // the first layout is laid out and shown
            runtime.Frame(1.0 / 60.0);
        c.check(runtime);
    }
}
