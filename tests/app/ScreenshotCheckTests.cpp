// The screenshot check that the tests of screens and popups call: the real game's window
// shows a picture of many colours, the player's program too, and a picture of one colour
// (or of two) fails the check.
#include "app/Screenshots.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <filesystem>

namespace {
// A PNG of `width` x 64 pixels: its left half `left`, its right half `right`.
void WritePicture(const std::filesystem::path& file, std::uint32_t left, std::uint32_t right)
{
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(s, nullptr);
    SDL_Rect half{0, 0, 32, 64};
    SDL_FillRect(s, &half, SDL_MapRGBA(s->format, left >> 16 & 255, left >> 8 & 255, left & 255, 255));
    half.x = 32;
    SDL_FillRect(s, &half, SDL_MapRGBA(s->format, right >> 16 & 255, right >> 8 & 255, right & 255, 255));
    ASSERT_EQ(IMG_SavePNG(s, file.c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
}
} // namespace

TEST(WindowScreenshotCheck, TheGamesWindowShowsAPicture)
{
    BinaryRun::TempDir dir;
    for (const bool player : {false, true}) {
        SCOPED_TRACE(player ? "the player's program" : "the developer one");
        const std::filesystem::path shot = dir.path / (player ? "player.png" : "developer.png");
        const BinaryRun::Result run = Screenshots::TakeWindowScreenshot("wait 1", shot, player);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        Screenshots::ExpectNotBlank(shot);
    }
}

TEST(WindowScreenshotCheck, APictureOfOneOrTwoColoursIsBlank)
{
    BinaryRun::TempDir dir;
    const std::filesystem::path one = dir.path / "one.png";
    const std::filesystem::path two = dir.path / "two.png";
    WritePicture(one, 0x101830, 0x101830);
    WritePicture(two, 0x101830, 0xffffff);
    EXPECT_NONFATAL_FAILURE(Screenshots::ExpectNotBlank(one), "mostly one colour");
    EXPECT_NONFATAL_FAILURE(Screenshots::ExpectNotBlank(two), "too few colours");
    EXPECT_FATAL_FAILURE(Screenshots::ExpectNotBlank("/nonexistent/missing.png"), "no picture at");
}
