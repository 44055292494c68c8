/*
 * Covers small helpers that need little or no scene around them: pooled lists, finger tracking,
 * queue draining, text formatting, digests and timestamps. The tests share no fixture, and each
 * sets up the state it needs.
 */
#include "framework/pool/reusable_collections.h"
#include "framework/touch/touch_manager.h"
#include "framework/util/collection_extensions.h"
#include "framework/util/encrypt_utils.h"
#include "framework/util/text_extensions.h"
#include "framework/util/time_utils.h"
#include "support/engine_test.h"

namespace lanternfall {
namespace {

TEST(ReferencePool, HandsBackTheOldestReleasedObjectCleared) {
  // The pool outlives a single test. A list left in it from elsewhere would be older than the two
  // released here and come out first.
  ReferencePool::ClearAll();
  auto first = ReusableList<int>::Create();
  auto second = ReusableList<int>::Create();
  const auto* oldest = first.get();
  first->push_back(7);
  first.reset();
  second.reset();

  const auto again = ReusableList<int>::Create();
  EXPECT_EQ(again.get(), oldest);
  EXPECT_TRUE(again->empty());
}

TEST(TouchManager, KeepsTheLatestStateOfEachFinger) {
  TouchManager touches;
  touches.AddFinger(3, {.Type = TouchType::Click});
  touches.AddFinger(3, {.Type = TouchType::Drag});
  touches.RemoveFinger(4);
  ASSERT_EQ(touches.GetFingerCount(), 1);
  EXPECT_EQ(touches.GetFinger(3)->Type, TouchType::Drag);
  touches.RemoveFinger(3);
  EXPECT_EQ(touches.GetFinger(3), nullptr);
}

TEST(Utilities, DequeueAllHandlesWhatIsAddedMeanwhile) {
  std::deque<int> queue;
  std::vector<int> handled;
  EnqueueAll(queue, std::vector{1, 2});
  DequeueAll(queue, [&](int value) {
    handled.push_back(value);
    if (value == 1) queue.push_back(3);
  });
  EXPECT_THAT(handled, testing::ElementsAre(1, 2, 3));
}

TEST(Utilities, FormatColoursAndDigests) {
  // Channels are held between 0 and 1 before they become hex: 2 gives FF, 0.5 gives 80 and -1
  // gives 00. Alpha is left out.
  EXPECT_EQ(HtmlColor("灯", Color{2, 0.5f, -1, 0.3f}), "<color=#FF8000>灯</color>");
  EXPECT_EQ(EncryptUtils::ComputeMD5Hash("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(Utilities, TimestampsRefuseToWrap) {
  Time time(2147483646);
  // This brings the clock to 2147483647.5, whose whole seconds are the largest int. One second
  // more no longer fits and must throw.
  time.BeginFrame(1.5f);
  EXPECT_EQ(TimeUtils::GetCurrentTimestamp(), 2147483647);
  EXPECT_EQ(TimeUtils::GetCurrentMilliTimestamp(), 2147483647500);
  time.BeginFrame(1);
  EXPECT_THROW(TimeUtils::GetCurrentTimestamp(), std::overflow_error);
}

}  // namespace
}  // namespace lanternfall
