// A start without a window or a sound device (the simulator, scripts without screenshots,
// the tests) paints none of the generated pictures and makes none of the sounds: they are
// registered with their sizes and lengths, and painted or made when something first reads
// their pixels or samples. Reading them then gives what painting at start gave.
#include "support/GameSceneSupport.h"

#include "interface/AudioManager.h"
#include "platform/ui/ProceduralArt.h"
#include "platform/ui/TextureRegistry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;

namespace {

TEST(HeadlessStart, PaintsNoPictureAndMakesNoSoundUntilTheyAreRead)
{
    Runtime runtime(TestSupport::HeadlessOptions(1));
    std::string error;
    ASSERT_TRUE(runtime.Open(&error)) << error;
    ASSERT_TRUE(TestSupport::StartShippedGame(runtime));
    for (int frame = 0; frame < 120; ++frame)
        runtime.Frame(1.0 / 60.0);

    const TextureRegistry& textures = runtime.textures();
    std::size_t art = 0;
    for (TextureId id : textures.Ids()) {
        const TextureRegistry::Texture& t = *textures.Peek(id);
        if (!t.name.starts_with(TextureRegistry::AtlasPrefix))
            continue;
        ++art;
        EXPECT_TRUE(t.rgba.empty()) << t.name << " painted at start";
        EXPECT_GT(t.width, 0) << t.name;
    }
    EXPECT_GT(art, 30u);
    EXPECT_EQ(textures.paintedOnReading(), 0u);
    EXPECT_EQ(textures.waitingToBePainted(), art);

    const AudioLibrary& sounds = TestSupport::Find<AudioManager>(runtime, "AudioManager").AudioLibrary;
    const std::vector<AudioClipPtr> clips = {sounds.Music, sounds.ScreenButton, sounds.BallSpawn, sounds.PopupShown,
                                             sounds.BasicBlockImpact.front(), sounds.MeteorExplosion};
    for (const AudioClipPtr& clip : clips) {
        ASSERT_NE(clip, nullptr);
        EXPECT_FALSE(clip->Made()) << clip->name << " made at start";
        EXPECT_GT(clip->Length(), 0.05) << clip->name;
    }

    // Read as a window draws them: every page, so every picture, painted as at start.
    for (std::size_t page = 0; page < textures.PageCount(); ++page)
        textures.Get(textures.PageId(page));
    EXPECT_EQ(textures.paintedOnReading(), art);
    EXPECT_EQ(textures.waitingToBePainted(), 0u);
    EXPECT_EQ(textures.paintedAtAnotherSize(), 0u);
    struct Painted {
        const char* name;
        RgbaImage image;
    };
    const Painted expected[] = {{"art/ball", ProceduralArt::Ball(128)},
                                {"art/ball@32", ProceduralArt::Ball(32)},
                                {"art/rectangle", ProceduralArt::Rectangle(64)},
                                {"art/hexagon", ProceduralArt::Hexagon(96)},
                                {"art/screen-balls", ProceduralArt::BallsIcon(128)}};
    for (const Painted& picture : expected) {
        const TextureRegistry::Texture* t = textures.Peek(textures.Find(picture.name));
        ASSERT_NE(t, nullptr) << picture.name;
        EXPECT_EQ(t->width, picture.image.width()) << picture.name;
        EXPECT_EQ(t->rgba, picture.image.ToRgba8()) << picture.name;
    }
    for (const AudioClipPtr& clip : clips) {
        const double length = clip->Length();
        EXPECT_EQ(clip->Ready().size(), static_cast<std::size_t>(length * clip->sampleRate + 0.5)) << clip->name;
        EXPECT_TRUE(clip->Made());
        EXPECT_DOUBLE_EQ(clip->Length(), length) << clip->name;
    }
}

} // namespace
