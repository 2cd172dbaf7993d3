// Fuzzes the reading of scripts: the input is a script's text, run by the script runner
// against a host that plays no game (frames advance a bare runtime, taps and screenshots
// succeed without doing anything, one label (shown) and one developer operation exist),
// so what is exercised is the splitting into words, the reading of numbers and scene
// paths, and the checks of every command. A script may ask for more frames than a fuzz input can afford; the host stops
// such a script after a fixed number of frames, as that is the command doing what it says.
#include "FuzzFailure.h"
#include "app/ScriptHost.h"
#include "app/ScriptRunner.h"
#include "platform/DevCommands.h"
#include "platform/Runtime.h"
#include "platform/WallClock.h"

#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

namespace {

// Thrown by the host when a script has used its frames.
struct FramesUsedUp {};

class FuzzHost : public App::ScriptHost {
public:
    static constexpr int MaxFrames = 2000;

    FuzzHost() : m_Clock(std::make_shared<Engine::FakeWallClock>()), m_Runtime(Options(m_Clock)) {}

    // Back to the same start for every input.
    void Reset()
    {
        m_Clock->Set(Engine::FakeWallClock().UtcNow());
        m_Runtime.random().Seed(1);
        m_Runtime.prefs().DeleteAll();
        m_Frames = 0;
    }

    Engine::Runtime& runtime() override { return m_Runtime; }
    Engine::FakeWallClock& clock() override { return *m_Clock; }
    double frameDelta() const override { return 1.0 / 60.0; }
    void Frame() override
    {
        if (++m_Frames > MaxFrames)
            throw FramesUsedUp{};
        m_Runtime.Frame(frameDelta());
    }
    bool Tap(float, float, std::string*) override { return true; }
    bool Press(const std::string& path, std::string* error) override
    {
        if (path == "UI/Button")
            return true;
        *error = "no button at " + path;
        return false;
    }
    bool ReadText(const std::string& path, std::string* text, std::string* error) override
    {
        if (path == "UI/Label") {
            *text = "Coins: 0";
            return true;
        }
        *error = "no label at " + path;
        return false;
    }
    bool ReadActive(const std::string& path, bool* active, std::string*, std::string* error) override
    {
        if (path == "UI/Label") {
            *active = true;
            return true;
        }
        *error = "no object at " + path;
        return false;
    }
    bool Hold(const std::string& path, std::string* error) override { return Press(path, error); }
    void Release() override { Frame(); }
    bool ReadScreen(int* id, std::string*, std::string*) override
    {
        *id = -1;
        return true;
    }
    bool Screenshot(const std::string&, std::string*) override { return true; }

private:
    static Engine::RuntimeOptions Options(std::shared_ptr<Engine::FakeWallClock> clock)
    {
        Engine::RuntimeOptions o;
        o.clock = std::move(clock);
        o.echoInfo = false;
        return o;
    }

    std::shared_ptr<Engine::FakeWallClock> m_Clock;
    Engine::Runtime m_Runtime;
    int m_Frames = 0;
};

FuzzHost& Host()
{
    static FuzzHost host;
    return host;
}

// The step under test: reading (and here also running) one script. When the reading is
// a step of its own, this calls that instead.
bool ReadScript(const std::string& text, std::string* error)
{
    std::ostringstream out;
    App::ScriptRunner runner(Host(), out);
    return runner.RunText("fuzz.script", text, error);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Host();
    Engine::DevCommands::Register("Echo", "answers with its arguments", [](const std::vector<std::string>& args) {
        std::string text;
        for (const std::string& arg : args)
            text += (text.empty() ? "" : " ") + arg;
        return Engine::DevCommandResult::Ok(text);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Host().Reset();
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    bool ok = false;
    try {
        ok = ReadScript(text, &error);
    } catch (const FramesUsedUp&) {
        return 0;
    }
    // A failed script names its place: "fuzz.script:LINE: what".
    if (!ok && error.rfind("fuzz.script:", 0) != 0)
        Fuzz::Failure("a failed script's message does not name its line: " + Fuzz::Printable(error, 300));
    return 0;
}
