#pragma once
// For tests of screens and popups: every shown label under a scene path stays inside its
// rect and its panel (see Engine::LabelBounds), each label that runs outside one failure
// naming its path, its text and the overflow in canvas units. Labels are measured with the
// font of the runtime, which must be the one the scene was built with (builders that fit a
// title to its panel measure it as they build): the headless measures by default, or the
// game's own font as a window draws it when a test installs it before it builds the scene
// (GameFontInUse). ForEachFont runs a test body once with each.
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "platform/sdl/FontLocator.h"
#include "platform/sdl/SdlFont.h"
#include "platform/ui/LabelBounds.h"

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace TestSupport {

// The game's font (fonts-quicksand, installed by scripts/install-deps), opened once per test
// program; null when the machine has none.
inline const Engine::SdlFont* GameFont()
{
    static const std::unique_ptr<Engine::SdlFont> font = [] {
        auto opened = std::make_unique<Engine::SdlFont>();
        std::string error;
        const std::string path = Engine::FontLocator::FindInterfaceFont();
        // The font is found; fontconfig's configuration is let go again, which the leak
        // checker would otherwise report at the end of the test program.
        FcFini();
        return !path.empty() && opened->Open(path, &error) ? std::move(opened) : nullptr;
    }();
    return font.get();
}

// While it lives, the runtime's labels measure with the game's font (their glyphs stay the
// headless boxes: nothing is drawn).
class GameFontInUse {
public:
    explicit GameFontInUse(Engine::Runtime& runtime) : m_Devices(runtime.devices()), m_Before(m_Devices.fontMetrics)
    {
        m_Devices.fontMetrics = GameFont();
    }
    ~GameFontInUse() { m_Devices.fontMetrics = m_Before; }
    GameFontInUse(const GameFontInUse&) = delete;
    GameFontInUse& operator=(const GameFontInUse&) = delete;

private:
    Engine::BackendDevices& m_Devices;
    const Engine::IFontMetrics* m_Before;
};

// Runs `body` on a fresh runtime made by `make`, once with the headless measures and once
// with the game's font (where the machine has it) in use before anything is built.
inline void ForEachFont(const std::function<std::unique_ptr<Engine::Runtime>()>& make,
                        const std::function<void(Engine::Runtime&)>& body)
{
    for (const bool gameFont : {false, true}) {
        if (gameFont && GameFont() == nullptr)
            continue;
        SCOPED_TRACE(gameFont ? "with the game's font" : "with the headless measures");
        const std::unique_ptr<Engine::Runtime> runtime = make();
        std::unique_ptr<GameFontInUse> font = gameFont ? std::make_unique<GameFontInUse>(*runtime) : nullptr;
        body(*runtime);
    }
}

inline void ExpectAllLabelsInside(Engine::Scene& scene, const std::string& path)
{
    Engine::GameObject* root = scene.Find(path);
    ASSERT_NE(root, nullptr) << "nothing at the scene path " << path;
    for (const Engine::LabelOverflow& overflow : Engine::LabelBounds::Check(*root))
        ADD_FAILURE() << overflow.Describe();
}

} // namespace TestSupport
