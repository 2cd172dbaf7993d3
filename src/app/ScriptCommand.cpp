/*
 * Runs a script file against the real game scene, in a window or headless, and turns the result
 * into an exit code. RunScript builds the runtime on a clock of its own, settles quality, ads and
 * purchases, loads the scene and then hands a host to the script runner. The host carries out the
 * runner's requests: it feeds input, presses widgets by scene path, reads their state and takes
 * pictures. Time moves in its frames by a fixed step, for the clock and the runtime alike, so the
 * pace of a run does not depend on the speed of the machine.
 */
#include "app/ScriptCommand.h"

#include "app/ContentStartup.h"

#include "app/CommandLimits.h"
#include "app/GameCalls.h"
#include "app/ScenePaths.h"
#include "app/ScriptHost.h"
#include "app/ScriptRunner.h"
#include "platform/Application.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "platform/WallClock.h"
#include "platform/services/AdBehaviour.h"
#include "platform/services/LocalPurchaseService.h"
#include "platform/sdl/SdlOffscreen.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/ui/Canvas.h"
#include "interface/UIManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputState.h"
#include "platform/ui/LabelBounds.h"
#include "platform/ui/TextLabel.h"
#include "scene/GameScene.h"

#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>

namespace App {

namespace {
// Sixty frames make one second of game time, however long they take to run.
constexpr double FrameDelta = 1.0 / 60.0;
constexpr int PictureWidth = 540;
constexpr int PictureHeight = 960;

// Runs the frames itself, with fixed steps, and draws only for screenshots (headless) or
// after every frame (in a window). Headless, the frames are seen only shortly before a
// screenshot (the runner says which).
class GameScriptHost final : public ScriptHost {
public:
    GameScriptHost(Engine::Runtime& runtime, Engine::FakeWallClock& clock, Engine::SdlWindow* window)
        : m_Runtime(runtime), m_Clock(clock), m_Window(window)
    {
        // Without a window there is no source of input, so the host lends the runtime its own and
        // gives it the picture's size as the screen.
        if (m_Window == nullptr) {
            m_Runtime.devices().input = &m_Input;
            m_Input.SetScreenSize(PictureWidth, PictureHeight);
        }
    }
    ~GameScriptHost() override
    {
        // The runtime outlives the host and would otherwise keep a pointer to the host's destroyed
        // input.
        if (m_Window == nullptr)
            m_Runtime.devices().input = nullptr;
    }

    Engine::Runtime& runtime() override { return m_Runtime; }
    Engine::FakeWallClock& clock() override { return m_Clock; }
    double frameDelta() const override { return FrameDelta; }

    void Frame() override
    {
        BeginFrame();
        EndFrame();
    }

    // Takes a point in canvas units and maps it through the letterbox to window pixels, where
    // input is expected. The finger goes down in one frame and lifts in the next, so a tap costs
    // two frames and the game sees both states.
    bool Tap(float x, float y, std::string* error) override
    {
        Engine::InputState& input = this->input();
        const Engine::Vector2 screen = input.screenSize();
        Engine::Canvas* canvas = FindRootCanvas();
        if (canvas == nullptr) {
            *error = "there is no interface canvas to tap on";
            return false;
        }
        const Engine::Vector2 window = canvas->letterbox(screen).CanvasToWindow({x, y});
        BeginFrame();
        input.PointerDown(0, window.x, window.y);
        EndFrame();
        BeginFrame();
        input.PointerUp(0, window.x, window.y);
        EndFrame();
        return true;
    }

    bool PressKey(Engine::Key key, std::string* /*error*/) override
    {
        // The key is set after the input frame has begun and before the runtime runs, so that it
        // belongs to this frame.
        BeginFrame();
        input().KeyDown(key);
        EndFrame();
        return true;
    }

    bool Press(const std::string& path, std::string* error) override
    {
        if (!ScenePaths::Press(m_Runtime.scene(), path, error))
            return false;
        // The press goes straight to the button, not through the input; this frame lets the game
        // act on it before the script's next line.
        Frame();
        return true;
    }

    bool ReadText(const std::string& path, std::string* text, std::string* error) override
    {
        Engine::TextLabel* label = ScenePaths::FindLabel(m_Runtime.scene(), path, error);
        if (label == nullptr)
            return false;
        *text = label->text();
        return true;
    }

    // A window shows every frame; headless, only the frames before a screenshot are seen.
    void SetFramesDrawn(bool drawn) override
    {
        if (m_Window == nullptr)
            m_Runtime.SetFramesDrawn(drawn);
    }

    bool ReadActive(const std::string& path, bool* active, std::string* why, std::string* error) override
    {
        Engine::GameObject* object = ScenePaths::FindObject(m_Runtime.scene(), path, error);
        if (object == nullptr)
            return false;
        *active = ScenePaths::IsActive(*object, why);
        return true;
    }

    bool ReadInteractable(const std::string& path, bool* interactable, std::string* why, std::string* error) override
    {
        Engine::Button* button = ScenePaths::FindButton(m_Runtime.scene(), path, error);
        if (button == nullptr)
            return false;
        *why = ScenePaths::WhyNotInteractable(*button);
        *interactable = why->empty();
        return true;
    }

    // Presses without running a frame, and stays down until Release. The life token is kept beside
    // the pointer because the frames in between may destroy the button.
    bool Hold(const std::string& path, std::string* error) override
    {
        m_Held = ScenePaths::FindPressable(m_Runtime.scene(), path, error);
        if (m_Held == nullptr)
            return false;
        m_HeldLife = m_Held->gameObject().LifeToken();
        ScenePaths::PointerDown(*m_Held);
        return true;
    }

    // A button that went away while held is let go quietly, as a finger's press would be.
    void Release() override
    {
        // The order matters: the token is tested before the pointer is followed, since an expired
        // one means the object is gone. An object that still exists but is marked destroyed gets
        // no click either.
        if (m_Held != nullptr && !m_HeldLife.expired() && !m_Held->gameObject().IsDestroyed())
            ScenePaths::PointerUp(*m_Held);
        m_Held = nullptr;
        m_HeldLife.reset();
        // Runs even when nothing was held, so Release takes one frame either way.
        Frame();
    }

    bool ReadScreen(int* id, std::string* name, std::string* error) override
    {
        // Looks the manager up anew at each call, so no pointer to it is kept between frames.
        Engine::GameObject* object = m_Runtime.scene().Find("UIManager");
        const UIManager* ui = object != nullptr ? object->GetComponent<UIManager>() : nullptr;
        if (ui == nullptr) {
            *error = "the scene has no interface manager (UIManager) to ask which screen is open";
            return false;
        }
        *id = -1;
        // The id is the position of the first active entry. With none active it stays -1 and *name
        // is left as the caller had it, which still counts as a successful read.
        for (std::size_t i = 0; i < ui->m_ActiveScreen.size(); ++i)
            if (ui->m_ActiveScreen[i]) {
                *id = static_cast<int>(i);
                *name = i < ui->m_Screens.size() && ui->m_Screens[i] != nullptr ? ui->m_Screens[i]->name() : "no object";
                break;
            }
        return true;
    }

    bool ReadLabelInside(const std::string& path, bool* inside, std::string* overflow, std::string* error) override
    {
        Engine::TextLabel* label = ScenePaths::FindLabel(m_Runtime.scene(), path, error);
        if (label == nullptr)
            return false;
        const std::vector<Engine::LabelOverflow> found = Engine::LabelBounds::CheckLabel(*label);
        *inside = found.empty();
        // Adds to the caller's text, with "; " between entries, so the string should come in
        // empty.
        for (const Engine::LabelOverflow& o : found)
            *overflow += (overflow->empty() ? "" : "; ") + o.Describe();
        return true;
    }

    bool Screenshot(const std::string& file, std::string* error) override
    {
        if (m_Window != nullptr) {
            // Draws once more first, so that the picture shows changes made since the last frame,
            // such as a button held down.
            m_Window->Render();
            return m_Window->SavePng(file, error);
        }
        // Opened at the first screenshot, so a headless script that takes none needs no drawing
        // surface.
        if (m_Offscreen == nullptr) {
            m_Offscreen = std::make_unique<Engine::SdlOffscreen>(m_Runtime);
            if (!m_Offscreen->Open(PictureWidth, PictureHeight, error))
                return false;
        }
        return m_Offscreen->Screenshot(file, error);
    }

private:
    Engine::InputState& input() { return m_Window != nullptr ? m_Window->input() : m_Input; }

    void BeginFrame()
    {
        if (m_Window != nullptr)
            m_Window->PumpEvents(); // also starts the input frame
        else
            m_Input.BeginFrame();
    }
    void EndFrame()
    {
        // The clock moves before the runtime, so code that reads the time during a frame sees the
        // time at that frame's end.
        m_Clock.AdvanceSeconds(FrameDelta);
        m_Runtime.Frame(FrameDelta);
        if (m_Window != nullptr)
            m_Window->Render();
    }

    Engine::Canvas* FindRootCanvas()
    {
        // Asks each root object for the first canvas found in it and passes over one that is not a
        // root canvas.
        for (Engine::GameObject* root : m_Runtime.scene().RootObjects())
            if (auto* canvas = root->GetComponentInChildren<Engine::Canvas>(); canvas != nullptr && canvas->isRootCanvas())
                return canvas;
        return nullptr;
    }

    Engine::Runtime& m_Runtime;
    Engine::FakeWallClock& m_Clock;
    // Null when headless; the host's other methods tell the two modes apart by it.
    Engine::SdlWindow* m_Window;
    // Used only when headless; a window brings its own input.
    Engine::InputState m_Input;
    std::unique_ptr<Engine::SdlOffscreen> m_Offscreen;
    Engine::Button* m_Held = nullptr;
    std::weak_ptr<void> m_HeldLife;
};

// ReadScreen reports positions from 0, so the highest id is one less than the count. Changing the
// number of screens without the script limit stops the build here.
static_assert(CommandLimits::ScreenIds.hi == UIManager::c_ScreenCount - 1, "expect-screen takes every screen id");

} // namespace

int RunScript(const ScriptOptions& options)
{
    std::string why;
    // Asked before the content is loaded, so a machine without a display gets its answer at once.
    if (options.window && !Engine::SdlWindow::DisplayAvailable(&why)) {
        std::fprintf(stderr, "shatterfield: %s; run the script without --window to run it headless\n", why.c_str());
        return 1;
    }
    const std::unique_ptr<GameContent> content = ContentStartup::Load();
    if (content == nullptr)
        return 1;
    // Set before the scene is built: its managers read the clock as they wake.
    auto clock = std::make_shared<Engine::FakeWallClock>(options.clockStart.value_or(Engine::SystemWallClock{}.UtcNow()));
    // The clock is shared between the runtime and the host, so the steps the host makes are what
    // the game reads.
    Engine::RuntimeOptions runtimeOptions;
    runtimeOptions.dataDir = options.dataDir;
    runtimeOptions.seed = options.seed;
    runtimeOptions.clock = clock;
    runtimeOptions.echoInfo = false;
    Engine::Runtime runtime(runtimeOptions);
    // A word that is not a quality mode leaves the runtime's own setting in place.
    if (const auto mode = Engine::VisualQuality::Parse(options.quality))
        runtime.quality().SetMode(*mode);
    // The ads take the same seed as the runtime, so one seed option covers both.
    if (const auto ads = Engine::AdBehaviour::Parse(options.ads.empty() ? "watch" : options.ads, options.seed))
        Engine::AdBehaviour::Current() = *ads;
    std::string error;
    if (!runtime.Open(&error)) {
        std::fprintf(stderr, "shatterfield: %s\n", error.c_str());
        return 1;
    }

    std::unique_ptr<Engine::SdlWindow> window;
    if (options.window) {
        window = std::make_unique<Engine::SdlWindow>(runtime);
        if (!window->Open("Shatterfield", PictureWidth, PictureHeight, &error)) {
            std::fprintf(stderr, "shatterfield: %s\n", error.c_str());
            return 1;
        }
    }
    // The store answers as the script asked before the scene registers its products.
    runtime.services().Get<Engine::Purchasing::LocalPurchaseService>().Configure(options.purchases);
    GameScene::Register(*content);
    if (!runtime.LoadScene(GameScene::Name))
        return 1;

    // Declared after the runtime and the window, and so destroyed before them: its destructor
    // still writes to the runtime's devices.
    GameScriptHost host(runtime, *clock, window.get());
    // Development builds let the script reach the roster, the stats and the blocks.
    std::optional<GameCalls> calls;
    if (Engine::Application::isDevelopmentBuild())
        calls.emplace(runtime);
    ScriptRunner runner(host, std::cout);
    const bool ok = runner.RunFile(options.file, &error);
    // The calls were set up on the runtime, so they are dropped while it is still running.
    calls.reset();
    runtime.Quit();
    if (!ok)
        std::fprintf(stderr, "%s\n", error.c_str());
    // A run whose progress did not reach the disk has not done what it was asked.
    const std::string unsaved = runtime.prefs().UnsavedWarning();
    if (!unsaved.empty())
        std::fprintf(stderr, "shatterfield: %s\n", unsaved.c_str());
    return ok && unsaved.empty() ? 0 : 1;
}

} // namespace App
