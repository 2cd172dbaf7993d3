// content/drones.toml: the shipped file reads cleanly and paces the drones as its comments
// say, and a file whose values cannot work names each problem with its file, line and
// column (a speed of 0, gem amounts that do not match the value weights, factor bounds the
// wrong way round, a heading that points nowhere).
#include "content/ContentLoader.h"
#include "support/GameSceneSupport.h"

#include "ContentFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

TEST(DronesContent, TheShippedFileSendsADroneEveryMinuteOrTwoAcrossTheField)
{
    const DronesData& drones = TestSupport::ShippedContent().Drones;
    ASSERT_FALSE(drones.EventTimers.empty());
    EXPECT_GE(*std::min_element(drones.EventTimers.begin(), drones.EventTimers.end()), 60.0f);
    EXPECT_LE(*std::max_element(drones.EventTimers.begin(), drones.EventTimers.end()), 120.0f);
    EXPECT_EQ(drones.CargoTypeWeights.size(), 3u);
    EXPECT_EQ(drones.Cargo.DroneGemValue.size(), drones.CargoValueWeights.size());
    ASSERT_FALSE(drones.SpawnLocations.empty());
    for (const DronesData::SpawnLocation& spawn : drones.SpawnLocations) {
        // Each starts beside the field and crosses it within its lifetime, with time to spare.
        const float across = 2.0f * std::abs(spawn.Position.x) + drones.Size;
        EXPECT_GT(std::abs(spawn.Position.x), 4.5f);
        EXPECT_LT(across / drones.Speed, drones.Lifetime);
        EXPECT_GT(spawn.Position.y, -6.6f);
        EXPECT_LT(spawn.Position.y, 6.4f);
    }
}

TEST(DronesContent, ValuesThatCannotWorkAreReportedWithTheirPlace)
{
    ContentTest::ContentFolder folder;
    folder.Write("drones.toml", "[drone]\n"
                                "speed = 0\n"
                                "lifetime = 12\n"
                                "[timing]\n"
                                "event_timers = [60]\n"
                                "[cargo]\n"
                                "type_weights = [1, 1, 1]\n"
                                "value_weights = [1, 1]\n"
                                "gem_values = [5]\n"
                                "[coins]\n"
                                "base_value = 10\n"
                                "min_value = 50\n"
                                "multiplier_min = 3\n"
                                "multiplier_max = 2\n"
                                "[transmute]\n"
                                "end_radius = 4\n"
                                "seconds = 1.5\n"
                                "[[spawn]]\n"
                                "position = [5, 0]\n"
                                "heading = [0, 0]\n");
    const std::vector<std::string> expected = {
        "drones.toml:2:9: drone: speed must be > 0 and <= 50, found 0",
        "drones.toml:9:14: cargo: gem_values needs one amount per entry of value_weights (2), found 1",
        "drones.toml:14:18: coins: multiplier_max must be at least multiplier_min",
        "drones.toml:20:11: spawn[0]: heading must be a direction, not [0, 0]",
    };
    EXPECT_EQ(folder.Problems(), expected);
}
