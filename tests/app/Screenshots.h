#pragma once
// Pictures of the real game for the end-to-end tests: a screenshot taken through the window
// path (`script --window` on SDL's offscreen video driver, as a player's window draws it),
// a PNG read back as RGBA bytes, and the check that a picture shows something: more than a
// few distinct colours and no single colour over nearly all of it.
#include "app/BinaryRun.h"

#include <SDL.h>
#include <SDL_image.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unordered_map>
#include <vector>

namespace Screenshots {

inline const char* c_OffscreenWindow = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software";

struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba; // 4 bytes a pixel, rows from the top
};

// The PNG at `path`; an empty picture when it cannot be read.
inline Picture Load(const std::filesystem::path& path)
{
    Picture picture;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    SDL_Surface* s = loaded != nullptr ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (loaded != nullptr)
        SDL_FreeSurface(loaded);
    if (s == nullptr)
        return picture;
    picture.width = s->w;
    picture.height = s->h;
    picture.rgba.resize(static_cast<std::size_t>(s->w) * s->h * 4);
    for (int y = 0; y < s->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch;
        std::copy(row, row + s->w * 4, picture.rgba.begin() + static_cast<std::ptrdiff_t>(y) * s->w * 4);
    }
    SDL_FreeSurface(s);
    return picture;
}

// Runs `script` on a fresh game in a window of the offscreen driver, seeded 1, at the high
// visual quality, with `screenshot FILE` added at its end; the player's program when
// `player` (no developer panel). The result of the run; the picture is at `file`.
inline BinaryRun::Result TakeWindowScreenshot(const std::string& script, const std::filesystem::path& file,
                                              bool player = false)
{
    BinaryRun::TempDir dir;
    const std::filesystem::path path = dir.path / "shot.script";
    std::ofstream(path) << script << (script.empty() || script.back() == '\n' ? "" : "\n") << "screenshot "
                        << file.string() << "\n";
    const std::string args = "script '" + path.string() + "' --window --quality high --seed 1";
    const std::string env = std::string("timeout -s KILL 120 env ") + c_OffscreenWindow;
    return player ? BinaryRun::RunPlayer(args, env) : BinaryRun::Run(args, env);
}

// A picture that shows something: at least `colours` distinct colours, and no one colour
// over more than `mostOfOne` of its pixels.
inline void ExpectNotBlank(const std::filesystem::path& file, std::size_t colours = 64, double mostOfOne = 0.9)
{
    const Picture picture = Load(file);
    ASSERT_GT(picture.width, 0) << "no picture at " << file;
    std::unordered_map<std::uint32_t, std::size_t> counts;
    for (std::size_t i = 0; i + 3 < picture.rgba.size(); i += 4)
        ++counts[static_cast<std::uint32_t>(picture.rgba[i]) << 16 | static_cast<std::uint32_t>(picture.rgba[i + 1]) << 8 |
                 picture.rgba[i + 2]];
    std::size_t most = 0;
    for (const auto& [colour, count] : counts)
        most = std::max(most, count);
    const double pixels = static_cast<double>(picture.rgba.size() / 4);
    std::string blank;
    if (counts.size() < colours)
        blank += " shows too few colours: " + std::to_string(counts.size());
    if (static_cast<double>(most) / pixels > mostOfOne)
        blank += std::string(blank.empty() ? "" : ";") + " is mostly one colour: " +
                 std::to_string(static_cast<int>(static_cast<double>(most) / pixels * 100.0)) + "% of its pixels";
    EXPECT_TRUE(blank.empty()) << file.string() << blank;
}

} // namespace Screenshots
