#pragma once
// For tests of screens and popups: every shown label under a scene path stays inside its
// rect and its panel (see Engine::LabelBounds), measured twice: with the headless measures
// that scripts and the simulator use, and with the game's own font where the machine has
// it (fonts-quicksand, installed by scripts/install-deps), as a window draws it. Each label
// that runs outside is one failure naming its path, its text and the overflow in canvas
// units.
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "platform/sdl/FontLocator.h"
#include "platform/sdl/SdlFont.h"
#include "platform/ui/LabelBounds.h"

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace TestSupport {

// The game's font, opened once per test program; null when the machine has none.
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

// The labels under `path` that run outside, laid out with `metrics` (null: the headless
// measures) in the current runtime.
inline std::vector<Engine::LabelOverflow> LabelsOutside(Engine::Scene& scene, const std::string& path,
                                                        const Engine::IFontMetrics* metrics)
{
    Engine::GameObject* root = scene.Find(path);
    EXPECT_NE(root, nullptr) << "nothing at the scene path " << path;
    if (root == nullptr)
        return {};
    Engine::BackendDevices& devices = Engine::Runtime::Require("the label check").devices();
    const Engine::IFontMetrics* before = devices.fontMetrics;
    devices.fontMetrics = metrics;
    std::vector<Engine::LabelOverflow> found = Engine::LabelBounds::Check(*root);
    devices.fontMetrics = before;
    return found;
}

inline void ExpectAllLabelsInside(Engine::Scene& scene, const std::string& path)
{
    struct Measures {
        const char* name;
        const Engine::IFontMetrics* metrics;
    };
    std::vector<Measures> measures{{"the headless measures", nullptr}};
    if (const Engine::SdlFont* font = GameFont())
        measures.push_back({"the game's font", font});
    for (const Measures& m : measures)
        for (const Engine::LabelOverflow& overflow : LabelsOutside(scene, path, m.metrics))
            ADD_FAILURE() << "with " << m.name << ", " << overflow.Describe();
}

} // namespace TestSupport
