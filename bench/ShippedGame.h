#pragma once
// The shipped game as the benchmarks run it: the content with its densest layout first and
// blocks that do not break (so the layout stays full for the whole measurement), a saved game
// in a temporary data folder (every frame's store transaction is paid), 500 balls of the
// first kind spread out from the spawn point.
//   500 balls: more than the roster's cap, which only the summon purchase checks; they come
//   from the roster's SpawnBall, which the developer panel's free summon ("SpawnBalls") also
//   spawns through (release builds carry no developer panel); nothing here saves them.
#include "content/ContentLoader.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "platform/WallClock.h"
#include "roster/BallManager.h"
#include "scene/GameScene.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

namespace BenchGame {

constexpr int c_Balls = 500;
constexpr double c_FrameDelta = 1.0 / 60.0;
constexpr double c_WarmUpSeconds = 3.0; // the balls spread out from the spawn point
constexpr float c_UnbreakableLife = 1e9f;

// The shipped content with its densest layout first and blocks that do not break.
inline GameContent DenseContent()
{
    ContentLoadResult loaded = ContentLoader::Load(ContentLoader::DefaultDirectory());
    if (!loaded.Ok())
        return {};
    GameContent content = std::move(loaded.Content);
    auto densest = std::max_element(content.Layouts.begin(), content.Layouts.end(),
                                    [](const LayoutData& a, const LayoutData& b) { return a.Slots.size() < b.Slots.size(); });
    if (densest != content.Layouts.end())
        std::rotate(content.Layouts.begin(), densest, densest + 1);
    for (BlockData& shape : content.Blocks) {
        shape.LifeBase = c_UnbreakableLife;
        shape.LifeModifier = 0.0f;
    }
    return content;
}

class TempDataDir {
public:
    explicit TempDataDir(const std::string& name)
        : m_Path(std::filesystem::temp_directory_path() / ("sf-" + name + "-" + std::to_string(::getpid())))
    {
        std::filesystem::remove_all(m_Path);
    }
    ~TempDataDir() { std::filesystem::remove_all(m_Path); }
    std::string path() const { return m_Path.string(); }

private:
    std::filesystem::path m_Path;
};

// A runtime on a fake clock with its store in `dataDir`, the scene "Game" of `content`
// loaded; null (with *error) when the store cannot be opened. A font, when given, is lent to
// the runtime before the scene is built, as the window does: its labels measure and draw
// with it instead of the headless boxes.
inline std::unique_ptr<Engine::Runtime> OpenGame(const GameContent& content, const std::string& dataDir,
                                                 std::shared_ptr<Engine::FakeWallClock> clock, std::string* error,
                                                 const Engine::IFontMetrics* fontMetrics = nullptr,
                                                 Engine::GlyphSource* glyphs = nullptr)
{
    Engine::RuntimeOptions options;
    options.dataDir = dataDir;
    options.seed = 1;
    options.clock = std::move(clock);
    options.echoInfo = false;
    auto runtime = std::make_unique<Engine::Runtime>(options);
    if (!runtime->Open(error))
        return nullptr;
    runtime->devices().fontMetrics = fontMetrics;
    runtime->devices().glyphs = glyphs;
    GameScene::Register(content);
    runtime->LoadScene(GameScene::Name);
    return runtime;
}

inline Vantor::Gameplay::Balls::BallManager& Roster(Engine::Runtime& runtime)
{
    return *runtime.scene().Find("BallManager")->GetComponent<Vantor::Gameplay::Balls::BallManager>();
}

} // namespace BenchGame
