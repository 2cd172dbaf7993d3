// End-to-end tests of the window build of the real binary, drawn by SDL's offscreen video
// driver and software renderer: what the player would see, and a script that plays it.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {
struct Outcome {
    int exitCode = -1;
    std::string output; // stdout and stderr together
};

Outcome Launch(const std::string& env, const std::string& args)
{
    const std::string command = env + " '" + std::string(SHATTERFIELD_BINARY) + "' " + args + " 2>&1";
    Outcome o;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return o;
    char buffer[4096];
    std::size_t n = 0;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        o.output.append(buffer, n);
    const int status = pclose(pipe);
    o.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return o;
}

const char* Offscreen = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software";

fs::path TempPath(const std::string& name)
{
    return fs::temp_directory_path() / ("sf-window-" + std::to_string(::getpid()) + "-" + name);
}

struct Picture {
    SDL_Surface* surface = nullptr;
    explicit Picture(const fs::path& path)
    {
        SDL_Surface* loaded = IMG_Load(path.c_str());
        if (loaded != nullptr) {
            surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(loaded);
        }
    }
    ~Picture()
    {
        if (surface != nullptr)
            SDL_FreeSurface(surface);
    }
    SDL_Color At(int x, int y) const
    {
        const auto* p = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }
    // The share of pixels of a box that satisfy a test.
    template <class Test>
    double Share(int x0, int y0, int x1, int y1, Test test) const
    {
        int hits = 0, all = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x, ++all)
                hits += test(At(x, y)) ? 1 : 0;
        return all > 0 ? static_cast<double>(hits) / all : 0.0;
    }
};

bool Green(SDL_Color c) { return c.g > 150 && c.g > c.r + 40 && c.g > c.b + 20; }
// A block's colour: bright and saturated, whichever palette the level drew (the walls,
// the field, the balls and the white texts are none of these).
bool Saturated(SDL_Color c)
{
    const int high = std::max({c.r, c.g, c.b});
    const int low = std::min({c.r, c.g, c.b});
    return high > 150 && high - low > 90;
}
bool Light(SDL_Color c) { return c.r > 120 && c.g > 120 && c.b > 150; }
bool Dark(SDL_Color c) { return c.r < 60 && c.g < 60 && c.b < 90; }
} // namespace

TEST(Window, TheScreenshotShowsThePlayFieldAndTheInterface)
{
    const fs::path shot = TempPath("shot.png");
    const fs::path data = TempPath("data");
    const Outcome o = Launch(Offscreen, "--screenshot '" + shot.string() + "' --after 0.5 --data-dir '" +
                                            data.string() + "'");
    ASSERT_EQ(o.exitCode, 0) << o.output;
    Picture picture(shot);
    ASSERT_NE(picture.surface, nullptr) << IMG_GetError();
    EXPECT_EQ(picture.surface->w, 540);
    EXPECT_EQ(picture.surface->h, 960);

    std::set<Uint32> colours;
    for (int y = 0; y < 960; y += 7)
        for (int x = 0; x < 540; x += 7) {
            const SDL_Color c = picture.At(x, y);
            colours.insert((Uint32(c.r) << 16) | (Uint32(c.g) << 8) | c.b);
        }
    EXPECT_GT(colours.size(), 20u) << "the picture is nearly blank";
    // The dark field behind everything, down to the bottom bar (the developer panel is
    // hidden until F1), the bottom bar's bright icons, the frame rate's light text at the top
    // left under the status bar, the first layout's coloured blocks in the middle.
    EXPECT_GT(picture.Share(0, 450, 540, 750, Dark), 0.4);
    EXPECT_GT(picture.Share(40, 800, 400, 865, Dark), 0.9);
    EXPECT_GT(picture.Share(0, 885, 540, 935, Saturated), 0.05);
    EXPECT_GT(picture.Share(12, 100, 60, 116, Light), 0.1);
    EXPECT_GT(picture.Share(0, 250, 540, 420, Saturated), 0.05);
    fs::remove(shot);
    fs::remove_all(data);
}

TEST(Window, AScriptPressesTheButtonAndTheLabelChanges)
{
    const fs::path script = TempPath("press.script");
    const fs::path shot = TempPath("after.png");
    std::ofstream(script) << "seed 3\n"
                             "wait 0.5\n"
                             "expect-text UI/Overlay/DevPanel/BallCountLabel Balls: 0\n"
                             "expect-inactive UI/Overlay/DevPanel\n"
                             "key F1\n" // the developer panel shows
                             "expect-active UI/Overlay/DevPanel\n"
                             "press UI/Overlay/DevPanel/SpawnBallButton\n"
                             "frames 1\n"
                             "expect-text UI/Overlay/DevPanel/BallCountLabel Balls: 10\n"
                             "tap 540 1030\n" // the button, tapped through the real pointer path
                             "frames 1\n"
                             "expect-text UI/Overlay/DevPanel/BallCountLabel Balls: 20\n"
                             "call SpawnBalls 5\n"
                             "call BallCount\n"
                             "tap 362 904\n" // the developer's resources: 100 gems on the 10 of a new game
                             "frames 1\n"
                             "expect-pref MP 110\n"
                             "wait 1\n"
                             "screenshot "
                          << shot.string() << "\n";
    for (const char* mode : {"", " --window"}) {
        SCOPED_TRACE(mode[0] == '\0' ? "headless" : "window");
        const Outcome o = Launch(Offscreen, "script '" + script.string() + "'" + mode);
        EXPECT_EQ(o.exitCode, 0) << o.output;
        EXPECT_NE(o.output.find("25"), std::string::npos) << o.output; // what BallCount answered
        Picture picture(shot);
        ASSERT_NE(picture.surface, nullptr);
        EXPECT_GT(picture.Share(150, 425, 390, 465, Green), 0.6); // the spawn button, mid-field
        fs::remove(shot);
    }

    std::ofstream(script) << "\nexpect-text UI/Overlay/DevPanel/BallCountLabel Balls: 9\n";
    const Outcome failed = Launch(Offscreen, "script '" + script.string() + "'");
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_NE(failed.output.find(script.string() +
                                 ":2: expected the text of UI/Overlay/DevPanel/BallCountLabel to be \"Balls: 9\", found "
                                 "\"Balls: 0\""),
              std::string::npos)
        << failed.output;
    fs::remove(script);
}

TEST(Window, TextStaysWholeThroughALevelUpFullOfAnimatedTexts)
{
    // Three hundred balls clear the first layout in about four seconds; meanwhile coin texts
    // float and shrink, the next layout's block lives grow in and the bonus text pops up, all
    // at sizes that change every frame. The window has drawn every one of those frames, the
    // headless run only the last: the status bar, the ball count and the buttons must read
    // the same in both.
    const fs::path script = TempPath("levelup.script");
    std::ofstream(script) << "seed 1\n"
                             "call SpawnBalls 300\n"
                             "wait 4.5\n"
                             "screenshot "
                          << TempPath("levelup.png").string() << "\n";
    std::vector<fs::path> shots;
    for (const char* mode : {"headless", "window"}) {
        const fs::path data = TempPath(std::string("levelup-") + mode);
        const std::string window = std::string(mode) == "window" ? " --window" : "";
        const Outcome o =
            Launch(Offscreen, "script '" + script.string() + "' --data-dir '" + data.string() + "'" + window);
        ASSERT_EQ(o.exitCode, 0) << mode << ": " << o.output;
        shots.push_back(TempPath(std::string("levelup-") + mode + ".png"));
        fs::rename(TempPath("levelup.png"), shots.back());
        fs::remove_all(data);
    }
    Picture headless(shots[0]), window(shots[1]);
    ASSERT_NE(headless.surface, nullptr);
    ASSERT_NE(window.surface, nullptr);
    struct Band {
        const char* what;
        int y0, y1;
    };
    for (const Band band : {Band{"status bar", 0, 100}, Band{"ball count and buttons", 780, 960}}) {
        int differing = 0;
        for (int y = band.y0; y < band.y1; ++y)
            for (int x = 0; x < 540; ++x) {
                const SDL_Color a = headless.At(x, y), b = window.At(x, y);
                differing += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 16 ? 1 : 0;
            }
        EXPECT_EQ(differing, 0) << band.what << ": pixels that differ between the window and the headless picture";
    }
    for (const fs::path& shot : shots)
        fs::remove(shot);
    fs::remove(script);
}

TEST(Window, WithoutADisplayThePlayerIsToldToSimulate)
{
    const Outcome o = Launch("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER", "");
    EXPECT_EQ(o.exitCode, 1);
    EXPECT_NE(o.output.find("simulate"), std::string::npos) << o.output;
}
