// The local analytics collector: one JSON object a line in a file beside the save, the
// parameters in their order and exact, written on the service's schedule or at once on a
// flush, the file bounded by one older file, and a folder that cannot be written reported
// once without stopping anything.
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "services/AnalyticsService.h"
#include "support/GameSceneSupport.h"
#include "support/JsonReader.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

using TestSupport::Json;
using TestSupport::JsonReader;

namespace {
std::vector<std::string> LinesOf(const std::string& path)
{
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

AnalyticsEvent Numbered(int n) { return {"tutorialPhase", {{"tutorialStep", static_cast<std::int32_t>(n)}}}; }

struct Collector : ::testing::Test {
    Engine::Runtime runtime{TestSupport::HeadlessOptions(1)};
    TestSupport::TempFolder folder{"sf-analytics"};
    AnalyticsService service;
    std::vector<std::string> errors;

    void SetUp() override
    {
        ASSERT_FALSE(folder.path().empty());
        runtime.log().AddSink([this](Engine::LogLevel level, std::string_view line) {
            if (level == Engine::LogLevel::Error)
                errors.emplace_back(line);
        });
    }
    std::vector<std::string> Lines() { return LinesOf(folder / AnalyticsService::c_FileName); }
};
} // namespace

TEST_F(Collector, EachEventIsOneJsonObjectALineWithItsParametersInOrderAndExact)
{
    service.Initialize(folder.path());
    service.RecordEvent({"levelPassed",
                         {{"timePlayedInLevel", 12.5f},
                          {"coinsValue", 0.1f},
                          {"gemValue", 3.4028235e38f},
                          {"coinsSpent", std::numeric_limits<float>::infinity()},
                          {"we\"ird\\key\n", 1.0f},
                          {"userLevel", static_cast<std::int32_t>(-5)}}});
    service.Flush();

    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    const std::optional<Json> parsed = JsonReader::Parse(lines[0]);
    ASSERT_TRUE(parsed.has_value()) << lines[0];
    ASSERT_NE(parsed->object(), nullptr);
    ASSERT_EQ(parsed->object()->size(), 3u);
    EXPECT_EQ(*parsed->Member("event")->string(), "levelPassed");
    EXPECT_EQ(*parsed->Member("time")->string(), "2026-01-01T12:00:00.000Z"); // the test's fake clock
    const Json::Members& params = *parsed->Member("params")->object();
    const std::vector<std::string> order = {"timePlayedInLevel", "coinsValue", "gemValue", "coinsSpent", "we\"ird\\key\n",
                                            "userLevel"};
    ASSERT_EQ(params.size(), order.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        EXPECT_EQ(params[i].first, order[i]);
    // Floats read back as the very same 32-bit value.
    EXPECT_EQ(static_cast<float>(*params[0].second.number()), 12.5f);
    EXPECT_EQ(static_cast<float>(*params[1].second.number()), 0.1f);
    EXPECT_EQ(static_cast<float>(*params[2].second.number()), 3.4028235e38f);
    EXPECT_TRUE(std::holds_alternative<std::nullptr_t>(params[3].second.value)); // not a number JSON has
    EXPECT_EQ(*params[5].second.number(), -5.0);
}

TEST_F(Collector, QueuedEventsWaitForTheScheduleAndAFlushWritesThemAtOnce)
{
    service.Initialize(folder.path());
    EXPECT_FALSE(service.IsInitialized()); // asked for, not waited for
    service.RecordEvent(Numbered(0));
    service.Pump(0.0);
    EXPECT_TRUE(service.IsInitialized());
    EXPECT_TRUE(Lines().empty());
    service.Pump(AnalyticsService::c_WriteInterval - 1.0);
    EXPECT_TRUE(Lines().empty());
    service.Pump(1.0); // the interval is up
    EXPECT_EQ(Lines().size(), 1u);

    // A full batch goes at the next pump, however soon.
    for (int i = 1; i <= static_cast<int>(AnalyticsService::c_BatchEvents); ++i)
        service.RecordEvent(Numbered(i));
    EXPECT_EQ(Lines().size(), 1u);
    service.Pump(0.0);
    EXPECT_EQ(Lines().size(), 1u + AnalyticsService::c_BatchEvents);

    service.RecordEvent(Numbered(99));
    service.Flush();
    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 2u + AnalyticsService::c_BatchEvents);
    EXPECT_NE(lines.back().find("\"tutorialStep\":99"), std::string::npos) << lines.back();
}

TEST_F(Collector, TheFileIsBoundedAndKeepsOneOlderFile)
{
    service.MaxFileBytes = 1000;
    service.Initialize(folder.path());
    for (int i = 0; i < 200; ++i) {
        service.RecordEvent(Numbered(i));
        service.Flush();
    }
    const std::string file = folder / AnalyticsService::c_FileName;
    EXPECT_LE(std::filesystem::file_size(file), 1000u);
    EXPECT_LE(std::filesystem::file_size(file + ".1"), 1000u);
    EXPECT_FALSE(std::filesystem::exists(file + ".2"));
    // The newest event closes the newest file, and the older file ends where it begins.
    const std::vector<std::string> now = Lines();
    const std::vector<std::string> older = LinesOf(file + ".1");
    ASSERT_FALSE(now.empty());
    ASSERT_FALSE(older.empty());
    EXPECT_NE(now.back().find("\"tutorialStep\":199}"), std::string::npos);
    const std::optional<Json> first = JsonReader::Parse(now.front());
    const std::optional<Json> last = JsonReader::Parse(older.back());
    ASSERT_TRUE(first && last);
    EXPECT_EQ(*first->Member("params")->Member("tutorialStep")->number(),
              *last->Member("params")->Member("tutorialStep")->number() + 1.0);
}

TEST_F(Collector, AFolderThatCannotBeWrittenIsReportedOnceAndNothingStops)
{
    // A file where the folder should be: no one can write under it, not even root.
    const std::string notAFolder = folder / "save.db";
    std::ofstream(notAFolder) << "x";
    service.Initialize(notAFolder);
    for (int i = 0; i < 3; ++i) {
        service.RecordEvent(Numbered(i));
        service.Flush();
    }
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("analytics: cannot write"), std::string::npos) << errors[0];
    EXPECT_EQ(service.Queued(), 0u); // dropped, not piling up
    EXPECT_EQ(service.Recorded().size(), 3u);
}

TEST_F(Collector, AGameInMemoryWritesNoFile)
{
    service.Initialize("");
    service.RecordEvent(Numbered(0));
    service.Flush();
    EXPECT_TRUE(service.FilePath().empty());
    EXPECT_EQ(service.Queued(), 0u);
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
    EXPECT_TRUE(errors.empty());
}
