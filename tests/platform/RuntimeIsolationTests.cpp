// Everything a run keeps lives in its runtime: a runtime made after another one has gone
// starts with nothing the first one left behind, even when the first one's code never
// tidied up (a test that forgot to, a backend that crashed out of its loop).
#include "platform/DevCommands.h"
#include "platform/Runtime.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/HeadlessAudioDevice.h"
#include "platform/audio/SoundSynth.h"
#include "platform/ui/ApproximateFontMetrics.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/InputState.h"
#include "platform/ui/TextureRegistry.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace Engine;

namespace {

RuntimeOptions Quiet()
{
    RuntimeOptions o;
    o.echoInfo = false;
    return o;
}

// What the first runtime leaves behind outlives both runtimes, as a backend's own would.
InputState g_LeftInput;
ApproximateFontMetrics g_LeftMetrics;
int g_LeftVoice = 0;

struct Leftover {
    const char* what;
    std::function<void()> leave;       // in the first runtime, never undone
    std::function<bool()> seesNothing; // in the second
};

} // namespace

TEST(RuntimeIsolation, ASecondRuntimeSeesNothingOfTheFirst)
{
    const std::vector<Leftover> leftovers = {
        {"textures",
         [] { TextureRegistry::Shared().Add("left-behind", 1, 1, {1, 2, 3, 4}); },
         [] { return TextureRegistry::Shared().Count() == 0 && TextureRegistry::Shared().Find("left-behind") == 0; }},
        {"input",
         [] {
             InputState::SetCurrent(&g_LeftInput);
             g_LeftInput.PointerDown(1, 5.0f, 5.0f);
         },
         [] { return InputState::Current() == nullptr; }},
        {"developer operations",
         [] { DevCommands::Register("LeftBehind", "left behind", [](const auto&) { return DevCommandResult::Ok(); }); },
         [] { return !DevCommands::Has("LeftBehind") && DevCommands::List().empty(); }},
        {"scenes", [] { SceneRegistry::Register("LeftBehind", [](Scene&) {}); },
         [] { return SceneRegistry::Find("LeftBehind") == nullptr; }},
        {"sound voices",
         [] { g_LeftVoice = AudioDevice::Current().Play(SoundSynth::Make("music"), 1.0f, true); },
         [] {
             const auto* silent = dynamic_cast<const HeadlessAudioDevice*>(&AudioDevice::Current());
             return g_LeftVoice > 0 && !AudioDevice::Current().IsPlaying(g_LeftVoice) && silent != nullptr &&
                    silent->played().empty();
         }},
        {"font", [] { Fonts::SetCurrent(&g_LeftMetrics, nullptr); },
         [] { return &Fonts::Metrics() != &g_LeftMetrics; }},
    };
    {
        Runtime first(Quiet());
        for (const Leftover& l : leftovers)
            l.leave();
    }
    Runtime second(Quiet());
    for (const Leftover& l : leftovers)
        EXPECT_TRUE(l.seesNothing()) << "the second runtime still sees the first one's " << l.what;
}

TEST(RuntimeIsolation, WhatNeedsARuntimeRefusesToRunWithoutOne)
{
    EXPECT_DEATH(TextureRegistry::Shared(), "texture registry needs a running engine");
    EXPECT_DEATH(DevCommands::Register("Lonely", "", {}), "needs a running engine");
    EXPECT_FALSE(DevCommands::Call("Lonely", {}).ok);
    EXPECT_EQ(InputState::Current(), nullptr);
}
