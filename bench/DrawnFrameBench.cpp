// What a drawn frame of the shipped game costs: the runtime of ShippedGame.h with 500 balls
// (their trails and sprites), the layout's blocks, 200 floating texts whose numbers change
// (new ones float up every frame, half of them shrinking in from three times their size)
// and block explosions going off, at frames of 1/60 s in a 540 x 960 window with the real
// interface font. One iteration is one frame: the game's frame, the draw list built from the
// scene and handed to a renderer.
//   NullRenderer   records the commands and the texture uploads they would need, and draws
//                  nothing: the game's own part of the frame (target 1.5 ms or less).
//   SdlSoftware    SDL's software renderer on a memory surface, as the headless screenshots
//                  draw: the whole cost on a machine without a GPU.
//   SdlOpenGl      a window of SDL's offscreen video driver (unless SDL_VIDEODRIVER says
//                  otherwise, e.g. x11 under Xvfb) drawn by SDL's OpenGL renderer, presented
//                  and read back: with Mesa's software OpenGL (llvmpipe), what a player's
//                  window costs on a machine without a GPU (target 12 ms or less).
// Counters: "draw_calls" and "triangles" per frame; "font_sizes" opened and "atlas_copies"
// (whole glyph-atlas pages copied again, by the font or by an upload) during the
// measurement, which text whose size or numbers change must not cause; "glyph_uploads",
// glyph rectangles uploaded per frame; "floating_texts" alive at the end.
#include "NullRenderer.h"
#include "DrawnGame.h"

#include "interface/UIManager.h"
#include "foundation/IPoolableObject.h"
#include "platform/sdl/SdlFont.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/TextureRegistry.h"
#include "platform/ui/TextureUploads.h"
#include "platform/ui/UISystem.h"
#include "playfield/Block.h"
#include "playfield/BlockManager.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace Engine;
using namespace BenchGame;

constexpr int c_FloatingTexts = 200;
constexpr float c_TextDuration = 0.5f;             // and 0.75 s more before it goes back
constexpr int c_TextFrames = 75;                   // (0.5 + 0.75) s at 60 frames a second
constexpr int c_ExplosionEvery = 4;                // frames

// The SDL software renderer on a memory surface.
class SdlSoftware {
public:
    SdlSoftware()
    {
        m_Surface = SDL_CreateRGBSurfaceWithFormat(0, c_Width, c_Height, 32, SDL_PIXELFORMAT_RGBA32);
        if (m_Surface != nullptr)
            m_Sdl = SDL_CreateSoftwareRenderer(m_Surface);
        if (m_Sdl != nullptr)
            m_Renderer = std::make_unique<SdlRenderer>(m_Sdl);
    }
    ~SdlSoftware()
    {
        m_Renderer.reset();
        if (m_Sdl != nullptr)
            SDL_DestroyRenderer(m_Sdl);
        if (m_Surface != nullptr)
            SDL_FreeSurface(m_Surface);
    }
    bool ok() const { return m_Renderer != nullptr; }
    void Draw(const DrawList& list) { m_Renderer->Draw(list); }
    std::size_t DrawCallsLastFrame() const { return m_Renderer->DrawCallsLastFrame(); }
    const TextureUploads& uploads() const { return m_Renderer->uploads(); }

private:
    SDL_Surface* m_Surface = nullptr;
    SDL_Renderer* m_Sdl = nullptr;
    std::unique_ptr<SdlRenderer> m_Renderer;
};

// An SDL window drawn with OpenGL; every frame is presented and a pixel read back, so that
// the frame's rasterising is finished within the iteration.
class SdlOpenGl {
public:
    SdlOpenGl()
    {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            return;
        m_Window = SDL_CreateWindow("bench", 0, 0, c_Width, c_Height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (m_Window == nullptr)
            return;
        for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
            SDL_RendererInfo info;
            if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::string(info.name) == "opengl")
                m_Sdl = SDL_CreateRenderer(m_Window, i, SDL_RENDERER_ACCELERATED);
        }
        if (m_Sdl == nullptr)
            return;
        m_Renderer = std::make_unique<SdlRenderer>(m_Sdl);
        using GetString = const unsigned char* (*)(unsigned int);
        if (auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString")))
            if (const unsigned char* name = get(0x1F01 /* GL_RENDERER */))
                m_Name = reinterpret_cast<const char*>(name);
    }
    ~SdlOpenGl()
    {
        m_Renderer.reset();
        if (m_Sdl != nullptr)
            SDL_DestroyRenderer(m_Sdl);
        if (m_Window != nullptr)
            SDL_DestroyWindow(m_Window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    bool ok() const { return m_Renderer != nullptr; }
    const std::string& name() const { return m_Name; }
    void Draw(const DrawList& list)
    {
        m_Renderer->Draw(list);
        SDL_RenderPresent(m_Sdl);
        const SDL_Rect one{0, 0, 1, 1};
        std::uint32_t pixel = 0;
        SDL_RenderReadPixels(m_Sdl, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
    }
    std::size_t DrawCallsLastFrame() const { return m_Renderer->DrawCallsLastFrame(); }
    const TextureUploads& uploads() const { return m_Renderer->uploads(); }

private:
    SDL_Window* m_Window = nullptr;
    SDL_Renderer* m_Sdl = nullptr;
    std::unique_ptr<SdlRenderer> m_Renderer;
    std::string m_Name;
};

// Floats `count` texts of changing numbers over the blocks, the way hits and critical strikes
// do.
void FloatTexts(UIManager& ui, const std::vector<Transform*>& over, int count, std::uint32_t& serial)
{
    for (int i = 0; i < count; ++i, ++serial) {
        const bool shrinking = serial % 2 == 0;
        Transform* at = over[serial * 31u % over.size()];
        ui.SpawnFloatingText(ui.FormatNumber(static_cast<float>(serial * 7919u % 100000u), true, 2), at,
                             GUIFloatingText::e_TextColor::Yellow, GUIFloatingText::e_Icon::Coin, 40.0f + static_cast<float>(serial % 5) * 10.0f,
                             c_TextDuration, 0.75f, 5.0f, 3.0f, true, true, shrinking, serial % 3 == 0);
    }
}

// An explosion from the blocks' pool somewhere in the upper field.
void Explode(Vantor::Gameplay::Balls::BlockManager& blocks, std::uint32_t serial, UIManager& ui)
{
    if (blocks.BlockExplosionPool == nullptr)
        return;
    if (IPoolableObject* explosion = blocks.BlockExplosionPool->GetAvailableObject()) {
        explosion->InitializePoolableObject(nullptr, &ui);
        explosion->transform().SetPosition({-3.0f + static_cast<float>(serial % 7), 2.0f + static_cast<float>(serial % 5), 0.0f});
        explosion->gameObject().SetActive(true);
    }
}

int AliveTexts(const UIManager& ui)
{
    int alive = 0;
    for (const Transform* layer : {ui.FloatingTextPositionUI, ui.FloatingTextPositionGameplay})
        if (layer != nullptr)
            for (const Transform* child : layer->children())
                alive += child->gameObject().activeSelf() && child->gameObject().GetComponent<GUIFloatingText>() != nullptr;
    return alive;
}

template <class Renderer>
void DrawnFrame(benchmark::State& state)
{
    DrawnGame game;
    if (!game.Open(state, "drawnframe"))
        return;
    Renderer renderer;
    SdlFont& font = game.font;
    const GameContent& content = game.content;
    Runtime& runtime = *game.runtime;
    Scene& scene = runtime.scene();
    UIManager& ui = *scene.Find("UIManager")->GetComponent<UIManager>();
    auto& blocks = *scene.Find("PlayField/BlockManager")->GetComponent<Vantor::Gameplay::Balls::BlockManager>();
    std::vector<Transform*> blockPlaces;
    DrawList list;
    std::uint32_t serial = 0;
    long long frame = 0;
    auto step = [&] {
        // 200 texts alive: as many new ones every frame as go back to the pool.
        if (!blockPlaces.empty())
            FloatTexts(ui, blockPlaces, static_cast<int>((frame + 1) * c_FloatingTexts / c_TextFrames - frame * c_FloatingTexts / c_TextFrames),
                   serial);
        if (frame % c_ExplosionEvery == 0)
            Explode(blocks, serial, ui);
        ++frame;
        game.Frame(renderer, list);
    };

    step(); // the starts
    for (auto* block : scene.Find("PlayField")->GetComponentsInChildren<Vantor::Gameplay::Balls::Block>())
        blockPlaces.push_back(&block->transform());
    if (!game.SpawnBalls(state, step))
        return;

    const std::size_t sizesBefore = font.sizesOpened();
    const std::size_t pagesBefore = font.atlas().pagesCleared();
    const TextureUploads::Counts uploadsBefore = renderer.uploads().counts();
    std::size_t drawCalls = 0, triangles = 0;
    for (auto _ : state) {
        step();
        drawCalls += renderer.DrawCallsLastFrame();
        triangles += list.TriangleCount();
    }
    const double frames = static_cast<double>(state.iterations());
    const TextureUploads::Counts uploads = renderer.uploads().counts();
    state.counters["draw_calls"] = static_cast<double>(drawCalls) / frames;
    state.counters["triangles"] = static_cast<double>(triangles) / frames;
    state.counters["font_sizes"] = static_cast<double>(font.sizesOpened() - sizesBefore);
    state.counters["atlas_copies"] =
        static_cast<double>(uploads.wholeAgain - uploadsBefore.wholeAgain + font.atlas().pagesCleared() - pagesBefore);
    state.counters["glyph_uploads"] = static_cast<double>(uploads.regions - uploadsBefore.regions) / frames;
    state.counters["floating_texts"] = AliveTexts(ui);
    std::string label = content.Layouts.front().Name + ", " + std::to_string(content.Layouts.front().Slots.size()) + " blocks";
    if constexpr (requires { renderer.name(); })
        label += ", " + renderer.name();
    state.SetLabel(label);
    runtime.Quit();
}

void BM_DrawnFrame_NullRenderer(benchmark::State& state) { DrawnFrame<NullRenderer>(state); }

void BM_DrawnFrame_SdlSoftware(benchmark::State& state)
{
    SdlSoftware probe;
    if (!probe.ok()) {
        state.SkipWithError("no SDL software renderer");
        return;
    }
    DrawnFrame<SdlSoftware>(state);
}

void BM_DrawnFrame_SdlOpenGl(benchmark::State& state)
{
    bool ok = false;
    {
        SdlOpenGl probe;
        ok = probe.ok();
    }
    if (!ok) {
        state.SkipWithError("no OpenGL renderer for an SDL window");
        return;
    }
    DrawnFrame<SdlOpenGl>(state);
}

} // namespace

BENCHMARK(BM_DrawnFrame_NullRenderer)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_DrawnFrame_SdlSoftware)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_DrawnFrame_SdlOpenGl)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
