#include "playtest/bench/bench.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

namespace lanternfall {
namespace {

// The benchmark is too slow for a test and its figures belong to no test, so this only sees that one short scene
// still comes through every instrument with figures that make sense.
TEST(BenchTest, AShortSceneIsMeasuredWhole) {
  constexpr BenchPace Short{
      .Rounds = 1, .CalmDownSeconds = 0.2f, .IdleSeconds = 0.2f, .FloorFrames = 3, .SoftwareDriverSize = {135, 240}};
  const Figures figures = MeasureBench({.LeastPrinted = LogKind::Error}, "menu", Short);

  EXPECT_GT(figures["floor"]["frameMs"].get<double>(), 0);
  ASSERT_EQ(figures["scenes"].size(), 1u);
  const Figures& menu = figures["scenes"][0];
  EXPECT_EQ(menu["name"], "menu");
  EXPECT_EQ(menu["frames"], 60) << "one round of a second";
  for (const char* key : {"cpuP99Ms", "frameMs", "frameOverFloor", "bloomFrameOverFloor", "peakMb"}) {
    EXPECT_GT(menu[key].get<double>(), 0) << key;
  }
  EXPECT_LE(menu["cpuMedianMs"].get<double>(), menu["cpuP99Ms"].get<double>());
  EXPECT_LE(menu["cpuP99Ms"].get<double>(), menu["cpuMaxMs"].get<double>());
  EXPECT_GT(menu["drawCalls"].get<int>(), 1) << "the bloom draws apart from the scene";
  EXPECT_TRUE(menu["idleAllocations"].is_number());
  EXPECT_FALSE(figures.contains("screenChanges"));
}

}  // namespace
}  // namespace lanternfall
