// Text in the real window (SDL's offscreen driver, the real interface font): a crowd of
// labels whose sizes and scales change every frame must look exactly as each label does when
// it is drawn alone, however many glyph sizes the frames asked for.
#include "UiTestSupport.h"

#include "platform/sdl/FontLocator.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/ui/Painter.h"
#include "platform/ui/TextLabel.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

using namespace Engine;

namespace {
struct OffscreenDrivers {
    OffscreenDrivers()
    {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("SDL_RENDER_DRIVER", "software", 1);
    }
};

// What the window shows, read back through its screenshot.
struct Shot {
    int width = 0, height = 0;
    std::vector<Uint8> rgba;

    static Shot Of(SdlWindow& window)
    {
        const std::filesystem::path file =
            std::filesystem::temp_directory_path() / ("sf-text-" + std::to_string(::getpid()) + ".png");
        Shot shot;
        std::string error;
        window.Render();
        if (!window.SavePng(file.string(), &error)) {
            ADD_FAILURE() << error;
            return shot;
        }
        if (SDL_Surface* loaded = IMG_Load(file.c_str())) {
            if (SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0)) {
                shot.width = s->w;
                shot.height = s->h;
                for (int y = 0; y < s->h; ++y) {
                    const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
                    shot.rgba.insert(shot.rgba.end(), row, row + s->w * 4);
                }
                SDL_FreeSurface(s);
            }
            SDL_FreeSurface(loaded);
        }
        std::filesystem::remove(file);
        return shot;
    }
    const Uint8* At(int x, int y) const { return rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4; }
};

struct Box {
    int x0, y0, x1, y1; // window pixels, end exclusive
};

// The largest difference of one colour channel between two shots inside a box, and how
// many of its pixels are lit (text is white on the black window).
struct Comparison {
    int largestDifference = 0;
    int differingPixels = 0;
    int litPixels = 0;
};

Comparison Compare(const Shot& a, const Shot& b, Box box)
{
    Comparison c;
    for (int y = box.y0; y < box.y1; ++y)
        for (int x = box.x0; x < box.x1; ++x) {
            const Uint8* p = a.At(x, y);
            const Uint8* q = b.At(x, y);
            int worst = 0;
            for (int k = 0; k < 3; ++k)
                worst = std::max(worst, std::abs(int(p[k]) - int(q[k])));
            c.largestDifference = std::max(c.largestDifference, worst);
            c.differingPixels += worst > 8 ? 1 : 0;
            c.litPixels += q[0] > 128 ? 1 : 0;
        }
    return c;
}
} // namespace

TEST(SdlWindowText, LabelsAnimatingTheirSizesLookAsEachDoesAlone)
{
    OffscreenDrivers drivers;
    if (FontLocator::FindInterfaceFont().empty())
        GTEST_SKIP() << "no interface font on this machine (scripts/install-deps installs one)";
    TestSupport::UiFixture ui;
    SdlWindow window(ui.engine.runtime);
    std::string error;
    ASSERT_TRUE(window.Open("Text", 540, 960, &error)) << error;
    ASSERT_EQ(window.drawableSize(), (Vector2{540, 960}));

    // A grid of 4 x 12 cells of 270 x 160 canvas units (half as many window pixels); every
    // label is centred in its cell and never reaches the next one.
    constexpr int Columns = 4, Rows = 12;
    const char* words[] = {"Coins", "Gold", "Level", "Balls", "Wq", "Spawn", "+12", "Ag%"};
    std::vector<TextLabel*> labels;
    std::vector<Box> boxes;
    for (int i = 0; i < Columns * Rows; ++i) {
        const int column = i % Columns, row = i / Columns;
        const Vector2 centre{270.0f * (static_cast<float>(column) + 0.5f), 1920.0f - 160.0f * (static_cast<float>(row) + 0.5f)};
        GameObject& cell = ui.Box("Label" + std::to_string(i), centre, {270.0f, 160.0f});
        TextLabel& label = cell.AddComponent<TextLabel>();
        label.SetText(std::string(words[i % 8]) + std::to_string(i));
        label.SetAlignment(HorizontalAlignment::Center, VerticalAlignment::Middle);
        labels.push_back(&label);
        boxes.push_back({135 * column, 80 * row, 135 * (column + 1), 80 * (row + 1)});
    }

    // Sizes change every frame, as floating texts and block lives grow and shrink: half of
    // the labels through their font size, half through their object's scale. Each frame
    // asks for some thirty different pixel sizes.
    for (int frame = 0; frame < 8; ++frame) {
        for (int i = 0; i < static_cast<int>(labels.size()); ++i) {
            const float wave = std::fmod(static_cast<float>(i) * 5.3f + static_cast<float>(frame) * 3.1f, 40.0f);
            if (i % 2 == 0) {
                labels[i]->SetFontSize(16.0f + wave);
            } else {
                labels[i]->SetFontSize(40.0f);
                labels[i]->transform().SetLocalScale(0.4f + wave / 40.0f);
            }
        }
        window.Step(1.0 / 60.0);
    }

    const Shot crowd = Shot::Of(window);
    ASSERT_EQ(crowd.width, 540);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        for (std::size_t j = 0; j < labels.size(); ++j)
            labels[j]->gameObject().SetActive(j == i);
        const Shot alone = Shot::Of(window);
        ASSERT_EQ(alone.width, 540);
        const Comparison c = Compare(crowd, alone, boxes[i]);
        EXPECT_GT(c.litPixels, 20) << labels[i]->text() << " draws nothing";
        EXPECT_EQ(c.differingPixels, 0) << labels[i]->text() << " (size " << labels[i]->fontSize() << ") differs from "
                                        << "itself drawn alone by up to " << c.largestDifference;
    }
}

TEST(SdlWindowText, LabelsKeepingTheirGlyphsDrawWhatNewLabelsDraw)
{
    // Labels keep their glyph meshes from frame to frame. Through texts that change every
    // few frames, pivots that move and scales that cross glyph sizes, each must draw exactly
    // the glyphs a label made afresh with the same settings draws: none missing, none stale.
    OffscreenDrivers drivers;
    if (FontLocator::FindInterfaceFont().empty())
        GTEST_SKIP() << "no interface font on this machine (scripts/install-deps installs one)";
    TestSupport::UiFixture ui;
    SdlWindow window(ui.engine.runtime);
    std::string error;
    ASSERT_TRUE(window.Open("Text", 540, 960, &error)) << error;
    std::vector<TextLabel*> labels;
    for (int i = 0; i < 24; ++i) {
        GameObject& cell = ui.Box("Label" + std::to_string(i), {200.0f + 30.0f * static_cast<float>(i), 300.0f + 60.0f * static_cast<float>(i)}, {400.0f, 80.0f});
        TextLabel& label = cell.AddComponent<TextLabel>();
        label.SetAlignment(HorizontalAlignment::Center, VerticalAlignment::Middle);
        label.SetFontSize(30.0f + static_cast<float>(i));
        labels.push_back(&label);
    }
    auto drawAlone = [](TextLabel& label, float scale) {
        DrawList list;
        Painter painter(list, Affine2D::Scale({scale, scale}), ClipRect{}, 1.0f);
        label.Draw(painter, Color::White());
        return list;
    };
    for (int frame = 0; frame < 60; ++frame) {
        for (int i = 0; i < static_cast<int>(labels.size()); ++i) {
            TextLabel& label = *labels[static_cast<std::size_t>(i)];
            if ((frame + i) % 3 == 0)
                label.SetText("+" + std::to_string((frame * 37 + i * 11) % 1000) + (i % 2 ? "K" : ""));
            UIRect::Of(label.gameObject()).SetPivot({static_cast<float>(frame % 5) * 0.25f, 0.5f});
            label.transform().SetLocalScale(0.5f + static_cast<float>((frame + i) % 20) * 0.1f);
        }
        window.Step(1.0 / 60.0);
        for (TextLabel* label : labels) {
            const float scale = 0.5f * label->transform().localScale().x; // canvas to window, times the label's own
            const DrawList kept = drawAlone(*label, scale);
            GameObject& other = ui.Box("Fresh", {0.0f, 0.0f}, UIRect::Of(label->gameObject()).size());
            UIRect::Of(other).SetPivot(UIRect::Of(label->gameObject()).pivot());
            TextLabel& fresh = other.AddComponent<TextLabel>();
            fresh.SetAlignment(HorizontalAlignment::Center, VerticalAlignment::Middle);
            fresh.SetFontSize(label->fontSize());
            fresh.SetText(label->text());
            const DrawList made = drawAlone(fresh, scale);
            other.Destroy();
            ASSERT_EQ(kept.vertices().size(), made.vertices().size()) << label->text() << " in frame " << frame;
            for (std::size_t v = 0; v < kept.vertices().size(); ++v) {
                EXPECT_NEAR(kept.vertices()[v].position.x, made.vertices()[v].position.x, 0.01f) << label->text();
                EXPECT_NEAR(kept.vertices()[v].position.y, made.vertices()[v].position.y, 0.01f) << label->text();
                EXPECT_EQ(kept.vertices()[v].uv.x, made.vertices()[v].uv.x) << label->text();
                EXPECT_EQ(kept.vertices()[v].uv.y, made.vertices()[v].uv.y) << label->text();
            }
            const std::size_t ink = label->text().size();
            EXPECT_EQ(kept.TriangleCount(), 2 * ink) << label->text() << ": a glyph is missing";
        }
    }
}
