#include "app/ScriptRunner.h"

#include "platform/DevCommands.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "platform/WallClock.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

using namespace Engine;

namespace {
// A host that records what the script asked of it.
class FakeHost : public App::ScriptHost {
public:
    FakeHost() : m_Clock(std::make_shared<FakeWallClock>()), m_Runtime(Options(m_Clock))
    {
        SceneRegistry::Register("ScriptTest", [](Scene&) {});
        m_Runtime.LoadScene("ScriptTest");
    }
    Runtime& runtime() override { return m_Runtime; }
    FakeWallClock& clock() override { return *m_Clock; }
    double frameDelta() const override { return 0.02; }
    void Frame() override
    {
        ++frames;
        m_Runtime.Frame(0.02);
    }
    bool Tap(float x, float y, std::string*) override
    {
        taps.push_back({x, y});
        return true;
    }
    bool Press(const std::string& path, std::string* error) override
    {
        if (path != "UI/Button") {
            *error = "no button at " + path;
            return false;
        }
        labels["UI/Label"] = "pressed";
        return true;
    }
    bool ReadText(const std::string& path, std::string* text, std::string* error) override
    {
        auto it = labels.find(path);
        if (it == labels.end()) {
            *error = "no label at " + path;
            return false;
        }
        *text = it->second;
        return true;
    }
    bool Screenshot(const std::string& file, std::string*) override
    {
        shots.push_back(file);
        return true;
    }

    int frames = 0;
    std::vector<std::pair<float, float>> taps;
    std::vector<std::string> shots;
    std::map<std::string, std::string> labels{{"UI/Label", "Coins: 0"}};

private:
    static RuntimeOptions Options(std::shared_ptr<FakeWallClock> clock)
    {
        RuntimeOptions o;
        o.clock = std::move(clock);
        o.echoInfo = false;
        return o;
    }
    std::shared_ptr<FakeWallClock> m_Clock;
    Runtime m_Runtime;
};
} // namespace

TEST(ScriptRunner, RunsEveryCommandAgainstTheHost)
{
    FakeHost host;
    std::ostringstream out;
    DevCommands::Register("double", "doubles a number", [](const std::vector<std::string>& args) {
        return DevCommandResult::Ok(std::to_string(std::stoi(args.at(0)) * 2));
    });
    App::ScriptRunner runner(host, out);
    const auto before = host.clock().UtcNow();
    std::string error;
    const bool ok = runner.RunText("demo.script", R"(# a comment, then a blank line

seed 5
wait 0.5
frames 3
tap 540 960
expect-text UI/Label Coins: 0
press UI/Button
expect-text UI/Label pressed
pref set Gems int 12
pref set Name string Ada Lovelace
pref set Speed float 1.5
expect-pref Gems 12
expect-pref Name Ada Lovelace
expect-pref Speed 1.5
pref get Gems
call double 21
clock +3600
screenshot shot.png
)",
                                   &error);
    EXPECT_TRUE(ok) << error;
    EXPECT_EQ(host.frames, 28);
    ASSERT_EQ(host.taps.size(), 1u);
    EXPECT_EQ(host.taps[0], (std::pair<float, float>{540.0f, 960.0f}));
    EXPECT_EQ(host.shots, (std::vector<std::string>{"shot.png"}));
    EXPECT_EQ(host.clock().UtcNow() - before, std::chrono::seconds(3600));
    EXPECT_NE(out.str().find("Gems = int 12"), std::string::npos);
    EXPECT_NE(out.str().find("42"), std::string::npos);
}

TEST(ScriptRunner, AFailedLineNamesTheFileTheLineAndWhatWasFound)
{
    struct Case {
        const char* script;
        const char* error;
    };
    const Case cases[] = {
        {"pref set Gems int 3\nexpect-pref Gems 4", "t.script:2: expected pref Gems to be 4, found int 3"},
        {"expect-pref Missing 1", "t.script:1: expected pref Missing to be 1, found no value"},
        {"pref set Gems float 3\nexpect-pref Gems x", "t.script:2: expected pref Gems to be x, found float 3"},
        {"\n\nexpect-text UI/Label Coins: 9",
         "t.script:3: expected the text of UI/Label to be \"Coins: 9\", found \"Coins: 0\""},
        {"press UI/Nothing", "t.script:1: no button at UI/Nothing"},
        {"fly away", "t.script:1: unknown command fly"},
        {"wait soon", "t.script:1: wait takes a number of seconds, not soon"},
        {"frames 2 3", "t.script:1: usage: frames N"},
        {"pref set Gems int 99999999999", "t.script:1: pref set Gems int needs a 32-bit whole number"},
        {"pref set Gems bool 1", "t.script:1: pref set takes the type int, float or string, not bool"},
        {"clock 60", "t.script:1: clock takes a signed number of seconds, such as +3600"},
        {"call nobody", "t.script:1: call nobody failed: no operation is registered under the name nobody"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        FakeHost host;
        std::ostringstream out;
        App::ScriptRunner runner(host, out);
        std::string error;
        EXPECT_FALSE(runner.RunText("t.script", c.script, &error));
        EXPECT_EQ(error, c.error);
    }
}
