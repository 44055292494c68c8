/*
 * Checks random numbers at two levels. The seeded generator is held to fixed raw numbers, since a
 * saved run must replay the same way. Ranges, weighted picks and shuffles are fed from a scripted
 * stream instead, so the expected result follows from raw numbers chosen at the low end, just over
 * the middle and at the high end.
 */
#include <climits>

#include "engine/core/ordered_map.h"
#include "framework/random/random_utils.h"
#include "framework/random/seeded_random.h"
#include "support/engine_test.h"

namespace lanternfall {
namespace {

using testing::ElementsAre;

// Gives the raw numbers that it was handed, and throws if asked for more.
struct ScriptedStream final : RandomStream {
  explicit ScriptedStream(std::vector<int> raw) : Raw(std::move(raw)) {}
  // Running past the script throws std::out_of_range, so a draw too many cannot go unnoticed.
  // Comparing Draws with the script's length catches a draw too few.
  int NextRaw() override { return Raw.at(Draws++); }

  std::vector<int> Raw;
  size_t Draws = 0;
};

constexpr int Low = 0;
constexpr int Middle = RandomStream::RawLimit / 2 + 1;
constexpr int High = RandomStream::RawLimit - 1;

std::vector<int> FirstRawNumbers(int seed) {
  SeededRandom random(seed);
  return {random.NextRaw(), random.NextRaw(), random.NextRaw()};
}

TEST(SeededRandom, GivesTheNumbersThatSavedRunsRelyOn) {
  EXPECT_THAT(FirstRawNumbers(42), ElementsAre(1434747710, 302596119, 269548474));
  EXPECT_THAT(FirstRawNumbers(2000000000), ElementsAre(224431583, 2141996799, 1553033465));
  // The sign of a seed is dropped. INT_MIN has no positive int to match it and counts as INT_MAX.
  EXPECT_EQ(FirstRawNumbers(-42), FirstRawNumbers(42));
  EXPECT_EQ(FirstRawNumbers(INT_MIN), FirstRawNumbers(INT_MAX));
}

TEST(RandomStream, RangesIncludeBothEndsAndEmptyOnesStillDraw) {
  ScriptedStream stream({Low, High, High, High, Middle, High, 0, High, 1});
  EXPECT_EQ(stream.RandomInt(-2, 3), -2);
  EXPECT_EQ(stream.RandomInt(-2, 3), 3);
  EXPECT_EQ(stream.RandomInt(5, 5), 5);
  // An upper end one below the lower still uses a draw and gives the lower end. The call with (5,
  // 3) throws without drawing, which leaves Middle for RandomFloat: 4 + (2 - 4) * 0.5 = 3.
  EXPECT_EQ(stream.RandomInt(5, 4), 5);
  EXPECT_THROW(stream.RandomInt(5, 3), std::invalid_argument);
  EXPECT_FLOAT_EQ(stream.RandomFloat(4, 2), 3);

  // A range wider than one draw takes its sign from a second.
  EXPECT_EQ(stream.NextInt(INT_MIN, INT_MAX), INT_MIN);
  EXPECT_GT(stream.NextInt(INT_MIN, INT_MAX), INT_MAX - 4);
}

TEST(RandomStream, WeightedPicksTakeAFixedNumberOfDraws) {
  const struct {
    std::vector<int> Weights;
    int Count;
    bool Repeatable;
    std::vector<int> Raw, Picks;
  } cases[] = {
      {{1, 2, 1}, 3, true, {Low, Middle, High}, {0, 1, 2}},
      {{1, 2, 1}, 2, false, {Middle, Middle}, {1, 2}},
      {{0, 0, 0}, 1, true, {Low}, {2}},
      {{5, 0, 0, 0}, 3, false, {High, Low, Low}, {0, 3, 3}},
      {{7}, 1, false, {Low}, {0}},
      {{7}, 4, true, {}, {0, 0, 0, 0}},
      {{1, 9}, 3, false, {}, {0, 1}},
      {{1, 9}, 0, true, {}, {}},
      {{}, 2, true, {}, {}},
  };
  // In the second case Middle falls just past 2 of a total of 4, inside index 1, which spans 1 to
  // 3. With that weight gone the total is 2, and Middle falls just past 1, in index 2. Where no
  // weight remains, the last index is picked.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.Weights));
    ScriptedStream ints(c.Raw);
    EXPECT_EQ(ints.RandomIndex(c.Weights, c.Count, c.Repeatable), c.Picks);
    EXPECT_EQ(ints.Draws, c.Raw.size());
  }
}

TEST(RandomStream, SelectsFromOptionsInTheirOwnOrder) {
  ScriptedStream stream({Low, High, Low, Middle - 1000, Middle, Low});
  const OrderedMap<int, int> options{{30, 1}, {10, 1}, {20, 1}};
  EXPECT_EQ(stream.WeightedRandomSelect(options), 30);
  EXPECT_THAT(stream.WeightedRandomSelect(options, 2, false), ElementsAre(20, 30));
  EXPECT_THAT(stream.RandomIndex(std::vector{0.5f, 0.5f}, 2), ElementsAre(0, 1));

  EXPECT_THROW(stream.RandomIndex(std::vector{INT_MAX, 1}), std::overflow_error);
  EXPECT_THROW(stream.WeightedRandomSelect(OrderedMap<int, int>()), std::out_of_range);
}

TEST(RandomStream, ShufflesAndSelectsWithoutRepeats) {
  ScriptedStream stream({High, High, Low, Low});
  std::vector list{1, 2, 3};
  stream.Shuffle(list);
  // The shuffle goes from front to back: the first High swaps 1 with 3, giving 3, 2, 1, and the
  // second swaps 2 with 1.
  EXPECT_THAT(list, ElementsAre(3, 1, 2));
  EXPECT_THAT(stream.RandomSelect(list, 2, false), ElementsAre(3, 1));
}

TEST(RandomUtils, FollowsTheEnginesSeed) {
  const auto drawWith = [](uint64_t seed) {
    const Random random(seed);
    return RandomUtils::RandomInt(0, 1'000'000);
  };
  EXPECT_EQ(drawWith(1), drawWith(1));
  EXPECT_NE(drawWith(1), drawWith(2));
}

}  // namespace
}  // namespace lanternfall
