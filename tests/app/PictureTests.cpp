// What the player sees of a seeded game stays as it was: a script plays forty balls for three
// seconds and takes a picture, headless and in the window (SDL's offscreen driver), and each
// must match the reference picture kept beside these tests to the eye. Glyphs scaled from a
// few sizes, trails that note their points by distance and ball pictures sized to their
// pixels may move an edge by a pixel, so pictures are compared after a 4 x 4 box average,
// within a small difference per channel.
#include "app/Screenshots.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {
int RunBinary(const std::string& env, const std::string& args, std::string* output)
{
    const std::string command = env + " '" + std::string(SHATTERFIELD_BINARY) + "' " + args + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return -1;
    char buffer[4096];
    std::size_t n = 0;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        output->append(buffer, n);
    const int status = pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

fs::path TempPath(const std::string& name)
{
    return fs::temp_directory_path() / ("sf-picture-" + std::to_string(::getpid()) + "-" + name);
}

// A picture as RGBA bytes, averaged over blocks of 4 x 4 pixels.
struct Averaged {
    int width = 0, height = 0; // in blocks
    std::vector<int> rgb;      // 3 per block

    static Averaged Of(const fs::path& path)
    {
        Averaged out;
        const Screenshots::Picture picture = Screenshots::Load(path);
        out.width = picture.width / 4;
        out.height = picture.height / 4;
        out.rgb.assign(static_cast<std::size_t>(out.width) * out.height * 3, 0);
        for (int y = 0; y < out.height * 4; ++y) {
            const std::uint8_t* row = picture.rgba.data() + static_cast<std::size_t>(y) * picture.width * 4;
            for (int x = 0; x < out.width * 4; ++x)
                for (int c = 0; c < 3; ++c)
                    out.rgb[(static_cast<std::size_t>(y / 4) * out.width + x / 4) * 3 + c] += row[x * 4 + c];
        }
        for (int& v : out.rgb)
            v /= 16;
        return out;
    }
};
} // namespace

TEST(WindowPicture, FortySeededBallsLookAsTheyDid)
{
    constexpr int Tolerance = 24;        // per channel, of a block's average
    constexpr double MostDiffering = 0.01; // share of blocks beyond it
    const char* env = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software";
    for (const char* mode : {"headless", "window"}) {
        SCOPED_TRACE(mode);
        const fs::path shot = TempPath(std::string(mode) + ".png");
        const fs::path script = TempPath(std::string(mode) + ".script");
        const fs::path data = TempPath(std::string(mode) + "-data");
        std::ofstream(script) << "seed 1\ncall SpawnBalls 40\nwait 3\nscreenshot " << shot.string() << "\n";
        // The picture of a game past the tutorial: no objective frame, no hints.
        const BinaryRun::Result seeded = BinaryRun::SeedFinishedTutorial(data);
        ASSERT_EQ(seeded.exitCode, 0) << seeded.out << seeded.err;
        std::string output;
        const std::string window = std::string(mode) == "window" ? " --window" : "";
        ASSERT_EQ(RunBinary(env, "script '" + script.string() + "' --quality high --data-dir '" + data.string() + "'" + window,
                      &output),
                  0)
            << output;
        const Averaged now = Averaged::Of(shot);
        const Averaged before =
            Averaged::Of(fs::path(SHATTERFIELD_TEST_PICTURES) / ("forty-balls-" + std::string(mode) + ".png"));
        ASSERT_EQ(now.width, before.width);
        ASSERT_EQ(now.height, before.height);
        ASSERT_GT(now.width, 0);
        std::size_t differing = 0;
        int worst = 0;
        for (std::size_t i = 0; i < now.rgb.size(); i += 3) {
            int d = 0;
            for (int c = 0; c < 3; ++c)
                d = std::max(d, std::abs(now.rgb[i + c] - before.rgb[i + c]));
            worst = std::max(worst, d);
            differing += d > Tolerance ? 1 : 0;
        }
        const double share = static_cast<double>(differing) / static_cast<double>(now.rgb.size() / 3);
        EXPECT_LE(share, MostDiffering) << "blocks that differ from the reference picture: " << differing
                                        << " (worst difference " << worst << "); the picture is " << shot;
        if (share <= MostDiffering)
            fs::remove(shot);
        fs::remove(script);
        fs::remove_all(data);
    }
}
