/*
 * Waits a frame, then moves the view's normalized position towards the item by one step per frame.
 */
#include "ui_framework/controllers/scroll_to_item.h"

#include "engine/async/wait.h"
#include "engine/ui/scroll_view.h"

namespace lanternfall {

Task<> ScrollToItem(ScrollView& view, int itemIndex, float duration) {
  constexpr float FixedStep = 0.02f;

  // Items that were added in this frame have no place yet.
  co_await NextFrame();
  const int lastIndex = view.Content().ChildCount() - 1;
  // Fewer than two children would make the division below one by zero or less.
  if (lastIndex < 1) co_return;

  const float start = view.NormalizedPosition();
  const float target = static_cast<float>(itemIndex) / static_cast<float>(lastIndex);
  // Each frame counts as 0.02, whatever it really took. A duration of 0 skips the loop and jumps
  // to the target.
  for (float elapsed = 0; elapsed < duration; elapsed += FixedStep) {
    view.SetNormalizedPosition(Lerp(start, target, elapsed / duration));
    co_await NextFrame();
  }
  view.SetNormalizedPosition(target);
}

}  // namespace lanternfall
