// The ad network of this machine on a bare engine: its answers come in a later frame than
// the call, never inside it; one loaded ad serves one show; each behaviour of a run ends
// its loads and videos as it says (the player's watch, complete, fail-load, skip, random
// with a seed), the overlay shows exactly while a video plays, and the random behaviour
// draws from a generator of its own: the same seed repeats its run and the game's
// generator is left as it was.
#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "platform/services/AdBehaviour.h"
#include "platform/services/LocalAdNetwork.h"
#include "platform/services/LocalAdVideo.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

using namespace Engine;

namespace {

constexpr double c_Frame = 1.0 / 60.0;
constexpr const char* c_Unit = "Rewarded_Test";

// Every answer of the network as one line.
struct Heard : IAdInitializationListener, IAdLoadListener, IAdShowListener {
    std::vector<std::string> lines;
    void OnInitializationComplete() override { lines.push_back("initialized"); }
    void OnInitializationFailed(AdInitializationError e, const std::string&) override
    {
        lines.push_back("initialization failed " + std::string(NameOf(e)));
    }
    void OnAdLoaded(const std::string&) override { lines.push_back("loaded"); }
    void OnAdFailedToLoad(const std::string&, AdLoadError e, const std::string&) override
    {
        lines.push_back("load failed " + std::string(NameOf(e)));
    }
    void OnShowFailure(const std::string&, AdShowError e, const std::string&) override
    {
        lines.push_back("show failed " + std::string(NameOf(e)));
    }
    void OnShowStart(const std::string&) override { lines.push_back("started"); }
    void OnShowClick(const std::string&) override { lines.push_back("clicked"); }
    void OnShowComplete(const std::string&, AdShowCompletionState s) override
    {
        lines.push_back("complete " + std::string(NameOf(s)));
    }
    std::string Last() const { return lines.empty() ? "" : lines.back(); }
};

class AdRun {
public:
    explicit AdRun(AdBehaviour behaviour, double frame = c_Frame) : m_Frame(frame)
    {
        SceneRegistry::Register("Ads", [this, behaviour](Scene& s) { network = &LocalAdNetwork::Create(s, behaviour); });
        EXPECT_TRUE(runtime.LoadScene("Ads"));
        runtime.Frame(m_Frame);
    }
    void Seconds(double seconds)
    {
        for (double t = 0.0; t < seconds - 1e-9; t += m_Frame)
            runtime.Frame(m_Frame);
    }
    void Ready()
    {
        network->Initialize("game", true, true, &heard);
        Seconds(0.3);
        Load();
    }
    void Load()
    {
        network->Load(c_Unit, &heard);
        Seconds(0.6);
    }
    // Plays the video on show until it ends (or 10 s), the skip button pressed once
    // `skipAt` seconds have played; the real seconds it played.
    double PlayToTheEnd(std::optional<double> skipAt = std::nullopt)
    {
        double played = 0.0;
        while (network->isShowing() && played < 10.0) {
            if (skipAt && played >= *skipAt - 1e-9)
                network->m_Video->m_SkipButton->NotifyClick();
            runtime.Frame(m_Frame);
            played += m_Frame;
        }
        runtime.Frame(m_Frame); // the report of its end
        return played;
    }
    double ShowToTheEnd()
    {
        network->Show(c_Unit, &heard);
        return PlayToTheEnd();
    }
    GameObject& overlay() { return network->m_Video->gameObject(); }

    Runtime runtime{[] {
        RuntimeOptions o;
        o.echoInfo = false;
        return o;
    }()};
    LocalAdNetwork* network = nullptr;
    Heard heard;

private:
    double m_Frame;
};

AdBehaviour Behaviour(const char* word)
{
    const std::optional<AdBehaviour> b = AdBehaviour::Parse(word, 42);
    EXPECT_TRUE(b.has_value()) << word;
    return b.value_or(AdBehaviour{});
}
} // namespace

TEST(AdBehaviour, ReadsEveryModeWithItsSeedAndRefusesAnyOtherWord)
{
    struct Row {
        const char* word;
        std::optional<std::string> described; // none: refused
    };
    const Row rows[] = {
        {"watch", "watch"},       {"complete", "complete"},      {"fail-load", "fail-load"},
        {"skip", "skip"},         {"random", "random:42"},       {"random:7", "random:7"},
        {"random:", std::nullopt}, {"random:x", std::nullopt},    {"random:-1", std::nullopt},
        {"Complete", std::nullopt}, {"", std::nullopt},          {"fail", std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.word);
        const std::optional<AdBehaviour> read = AdBehaviour::Parse(row.word, 42);
        ASSERT_EQ(read.has_value(), row.described.has_value());
        if (read) {
            EXPECT_EQ(read->Describe(), *row.described);
        }
    }
}

TEST(LocalAdNetwork, AnswersInALaterFrameNeverInsideTheCallAndOneLoadedAdServesOneShow)
{
    AdRun run(Behaviour("complete"));
    run.network->Load(c_Unit, &run.heard);
    EXPECT_TRUE(run.heard.lines.empty());
    run.runtime.Frame(c_Frame);
    EXPECT_EQ(run.heard.Last(), "load failed NOT_INITIALIZED");

    run.network->Initialize("game", true, true, &run.heard);
    run.network->Load(c_Unit, &run.heard);
    EXPECT_EQ(run.heard.lines.size(), 1u);
    run.runtime.Frame(c_Frame);
    EXPECT_EQ(run.heard.Last(), "load failed INITIALIZING");
    run.Seconds(0.3);
    EXPECT_EQ(run.heard.Last(), "initialized");

    run.network->Show(c_Unit, &run.heard);
    EXPECT_EQ(run.heard.Last(), "initialized");
    run.runtime.Frame(c_Frame);
    EXPECT_EQ(run.heard.Last(), "show failed NOT_READY");
    EXPECT_FALSE(run.overlay().activeSelf());

    run.Load();
    EXPECT_EQ(run.heard.Last(), "loaded");
    EXPECT_TRUE(run.network->isLoaded(c_Unit));
    run.ShowToTheEnd();
    EXPECT_EQ(run.heard.Last(), "complete COMPLETED");
    EXPECT_FALSE(run.network->isLoaded(c_Unit));
    run.network->Show(c_Unit, &run.heard);
    run.runtime.Frame(c_Frame);
    EXPECT_EQ(run.heard.Last(), "show failed NOT_READY");

    // A listener that went away hears nothing more.
    run.network->Load(c_Unit, &run.heard);
    run.network->Forget(&run.heard);
    const std::size_t before = run.heard.lines.size();
    run.Seconds(1.0);
    EXPECT_EQ(run.heard.lines.size(), before);
}

TEST(LocalAdNetwork, EachBehaviourEndsItsLoadsAndVideosAsItSays)
{
    struct Row {
        const char* what;
        const char* behaviour;
        std::optional<double> playerSkipsAt;
        const char* loaded;  // the answer to the load
        const char* ending;  // the last answer after the show
        double playedFrom, playedTo; // real seconds the overlay was up
        bool skipButton;
    };
    const Row rows[] = {
        {"the player watches it to the end", "watch", std::nullopt, "loaded", "complete COMPLETED", 5.9, 6.1, true},
        {"the player skips it", "watch", 2.0, "loaded", "complete SKIPPED", 1.9, 2.1, true},
        {"every video completes", "complete", std::nullopt, "loaded", "complete COMPLETED", 5.9, 6.1, false},
        {"every video is skipped", "skip", std::nullopt, "loaded", "complete SKIPPED", 1.4, 1.6, false},
        {"no ad ever loads", "fail-load", std::nullopt, "load failed NO_FILL", "show failed NOT_READY", 0.0, 0.05, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        AdRun run(Behaviour(row.behaviour));
        run.Ready();
        EXPECT_EQ(run.heard.Last(), row.loaded);
        run.network->Show(c_Unit, &run.heard);
        const bool showing = run.network->isShowing();
        EXPECT_EQ(run.overlay().activeSelf(), showing);
        if (showing) {
            EXPECT_EQ(run.network->m_Video->m_SkipButton->gameObject().activeSelf(), row.skipButton);
            EXPECT_EQ(run.network->m_Video->m_Countdown->text(), "Reward in 6 s");
            run.Seconds(1.1);
            EXPECT_EQ(run.heard.lines.back(), "started");
            EXPECT_EQ(run.network->m_Video->m_Countdown->text(), "Reward in 5 s");
        }
        double played = showing ? 1.1 : 0.0;
        played += run.PlayToTheEnd(row.playerSkipsAt ? std::optional(*row.playerSkipsAt - 1.1) : std::nullopt);
        EXPECT_GE(played, row.playedFrom);
        EXPECT_LE(played, row.playedTo);
        EXPECT_EQ(run.heard.Last(), row.ending);
        EXPECT_FALSE(run.overlay().activeSelf());
    }
}

// Each cycle: a load, then a show played out; the outcome as one letter (L: the load
// failed, F: the show failed, S: skipped, C: completed).
std::string RandomOutcomes(const char* behaviour, int cycles, Rng* gameAfter)
{
    AdRun run(Behaviour(behaviour), 0.05);
    const Rng gameBefore = run.runtime.random();
    run.network->Initialize("game", true, true, &run.heard);
    run.Seconds(0.3);
    std::string outcomes;
    for (int i = 0; i < cycles; ++i) {
        run.Load();
        if (run.heard.Last() != "loaded") {
            outcomes += 'L';
            continue;
        }
        run.ShowToTheEnd();
        const std::string end = run.heard.Last();
        outcomes += end == "complete COMPLETED" ? 'C' : end == "complete SKIPPED" ? 'S' : 'F';
    }
    EXPECT_EQ(run.runtime.random().NextU32(), Rng(gameBefore).NextU32());
    *gameAfter = run.runtime.random();
    return outcomes;
}

TEST(LocalAdNetwork, RandomFailsAndSkipsNowAndThenTheSameWayForTheSameSeedWithoutTheGamesDraws)
{
    Rng game;
    const std::string first = RandomOutcomes("random:7", 80, &game);
    for (char outcome : std::string("LFSC"))
        EXPECT_NE(first.find(outcome), std::string::npos) << outcome << " never came in " << first;
    EXPECT_GT(std::count(first.begin(), first.end(), 'C'), 40) << first;
    EXPECT_EQ(RandomOutcomes("random:7", 80, &game), first);
    EXPECT_NE(RandomOutcomes("random:8", 80, &game), first);
}
