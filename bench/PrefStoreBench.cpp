// What a preference write costs when the frame's writes share one transaction, next to
// one commit per write, on a real store file (WAL) in a temporary folder. The "per_write"
// counter reads as seconds of wall time per write: a frame waits for its writes.
#include "platform/Log.h"
#include "platform/PrefStore.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A store file in a fresh temporary folder, removed with the object.
class ScratchStore {
public:
    ScratchStore()
    {
        std::string pattern = (fs::temp_directory_path() / "prefbench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            std::abort();
        m_Dir = pattern;
        m_Log.SetEchoInfo(false);
        std::string error;
        m_Store = Engine::PrefStore::OpenFile((m_Dir / "prefs.sqlite").string(), m_Log, &error);
        if (m_Store == nullptr)
            std::abort();
    }
    ~ScratchStore()
    {
        m_Store.reset();
        fs::remove_all(m_Dir);
    }
    Engine::PrefStore& store() { return *m_Store; }

private:
    fs::path m_Dir;
    Engine::Log m_Log;
    std::unique_ptr<Engine::PrefStore> m_Store;
};

std::vector<std::string> Keys(int count)
{
    std::vector<std::string> keys;
    for (int i = 0; i < count; ++i)
        keys.push_back("upgrade.level." + std::to_string(i));
    return keys;
}

void ReportPerWrite(benchmark::State& state, double writesPerFrame)
{
    state.SetItemsProcessed(static_cast<std::int64_t>(static_cast<double>(state.iterations()) * writesPerFrame));
    state.counters["per_write"] =
        benchmark::Counter(writesPerFrame, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// One iteration is one frame: K distinct keys set, then the frame's transaction.
void BM_WriteAmortisedPerFrame(benchmark::State& state)
{
    ScratchStore scratch;
    const auto keys = Keys(static_cast<int>(state.range(0)));
    std::int32_t frame = 0;
    for (auto _ : state) {
        ++frame;
        for (const std::string& key : keys)
            scratch.store().SetInt(key, frame);
        scratch.store().Flush();
    }
    ReportPerWrite(state, static_cast<double>(keys.size()));
}
BENCHMARK(BM_WriteAmortisedPerFrame)->Name("PrefStore/BM_WriteAmortisedPerFrame")->Arg(10)->Arg(100)->Arg(1000)->UseRealTime();

// One write, one commit: what the store would cost without per-frame transactions.
void BM_WriteCommitPerWrite(benchmark::State& state)
{
    ScratchStore scratch;
    std::int32_t value = 0;
    for (auto _ : state) {
        scratch.store().SetInt("coins", ++value);
        scratch.store().Flush();
    }
    ReportPerWrite(state, 1.0);
}
BENCHMARK(BM_WriteCommitPerWrite)->Name("PrefStore/BM_WriteCommitPerWrite")->UseRealTime();

// A typical frame: the same handful of keys (coins, score, ...) written again and again.
void BM_WriteMixedFrame(benchmark::State& state)
{
    ScratchStore scratch;
    const auto keys = Keys(5);
    constexpr int WritesPerKey = 50;
    std::int32_t value = 0;
    for (auto _ : state) {
        for (int round = 0; round < WritesPerKey; ++round)
            for (const std::string& key : keys)
                scratch.store().SetInt(key, ++value);
        scratch.store().Flush();
    }
    ReportPerWrite(state, static_cast<double>(keys.size() * WritesPerKey));
}
BENCHMARK(BM_WriteMixedFrame)->Name("PrefStore/BM_WriteMixedFrame")->UseRealTime();

} // namespace
