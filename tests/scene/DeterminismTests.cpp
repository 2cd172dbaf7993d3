// The shipped game, seeded, as a new player starts it (in the tutorial), run for 600 frames
// with a few balls of every kind: a digest of what it saved and of where everything outside
// the interface stands pins its behaviour (the same in every build: development or player,
// with or without optimisation). A change that alters what the game does (on purpose or not) changes the digest; update the
// pinned value only in a commit that says why the game now plays differently.
#include "support/GameSceneSupport.h"

#include "playfield/Block.h"
#include "platform/PrefStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <variant>

using Vantor::Gameplay::Balls::BallManager;
using Vantor::Gameplay::Balls::Block;

namespace {

// 64-bit FNV-1a over everything fed to it.
class Digest {
public:
    void Bytes(const void* data, std::size_t size)
    {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            m_Hash ^= bytes[i];
            m_Hash *= 1099511628211ull;
        }
    }
    void Text(const std::string& text) { Bytes(text.data(), text.size() + 1); }
    void Float(float value) { Bytes(&value, sizeof value); }
    std::uint64_t value() const { return m_Hash; }

private:
    std::uint64_t m_Hash = 14695981039346656037ull;
};

void DigestObject(Digest& digest, const Engine::GameObject& object)
{
    if (!object.activeInHierarchy())
        return;
    const Engine::Vector3 at = object.transform().position();
    digest.Text(object.name());
    digest.Float(at.x);
    digest.Float(at.y);
    if (const Block* block = object.GetComponent<Block>()) {
        digest.Float(block->m_BlockLife);
        digest.Float(static_cast<float>(block->blockType));
    }
    for (const Engine::Transform* child : object.transform().children())
        DigestObject(digest, child->gameObject());
}

std::uint64_t RunAndDigest(std::uint64_t seed, Engine::VisualQuality::Mode quality = Engine::VisualQuality::Mode::Auto)
{
    Engine::Runtime runtime(TestSupport::HeadlessOptions(seed));
    runtime.quality().SetMode(quality);
    EXPECT_TRUE(runtime.Open(nullptr));
    EXPECT_TRUE(TestSupport::StartNewPlayerGame(runtime));
    Engine::Scene& scene = runtime.scene();
    auto* roster = scene.Find("BallManager")->GetComponent<BallManager>();
    roster->DebugUnlockAllBalls();
    for (int kind = 0; kind < static_cast<int>(roster->IsUnlocked.size()); ++kind)
        roster->DebugSpawnBalls(kind, 3);
    for (int frame = 0; frame < 600; ++frame)
        runtime.Frame(1.0 / 60.0);

    Digest digest;
    std::vector<std::string> keys = runtime.prefs().Keys();
    std::sort(keys.begin(), keys.end());
    for (const std::string& key : keys) {
        digest.Text(key);
        const auto value = runtime.prefs().Get(key);
        if (const auto* i = std::get_if<std::int32_t>(&*value))
            digest.Bytes(i, sizeof *i);
        else if (const auto* f = std::get_if<float>(&*value))
            digest.Float(*f);
        else if (const auto* s = std::get_if<std::string>(&*value))
            digest.Text(*s);
    }
    // The interface is left out: how the screens are laid out is not how the game plays,
    // and it differs between development and player builds (the developer panel). So is
    // the ad network with its video overlay, which plays no part in the game's own play.
    for (const Engine::GameObject* root : scene.RootObjects())
        if (root->name() != "UI" && root->name() != "AdNetwork")
            DigestObject(digest, *root);
    return digest.value();
}

std::string Hex(std::uint64_t value)
{
    char text[19];
    std::snprintf(text, sizeof text, "0x%016llx", static_cast<unsigned long long>(value));
    return text;
}

} // namespace

TEST(Determinism, TheSeededShippedGamePlaysTheSameSixHundredFrames)
{
    const std::uint64_t first = RunAndDigest(7);
    EXPECT_EQ(first, RunAndDigest(7)) << "two runs of one seed differ";
    EXPECT_NE(first, RunAndDigest(8)) << "the seed does not reach the game";
    EXPECT_EQ(Hex(first), "0x87cd97a7c14a1dde")
        << "the game now plays differently; pin the new value only if that was meant";
}

TEST(Determinism, HowMuchIsDrawnNeverChangesThePlay)
{
    // The frames are drawn here (trails, particles and glows at work): at every visual
    // quality the game plays the same.
    const std::uint64_t high = RunAndDigest(7, Engine::VisualQuality::Mode::High);
    for (const auto mode : {Engine::VisualQuality::Mode::Medium, Engine::VisualQuality::Mode::Low})
        EXPECT_EQ(Hex(RunAndDigest(7, mode)), Hex(high));
}
