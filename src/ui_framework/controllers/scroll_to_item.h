#pragma once

#include "engine/async/task.h"

namespace lanternfall {

class ScrollView;

// Scrolls to that child's share of the way from the left or the bottom. The routine is the view's.
Task<> ScrollToItem(ScrollView& view, int itemIndex, float duration = 0);

}  // namespace lanternfall
