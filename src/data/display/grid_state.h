#pragma once

namespace lanternfall {

// How a board cell looks.
enum class GridState {
  Normal = 0,  // covered
  Empty = 1,
  Number = 2,
  Exploded = 3,
};

}  // namespace lanternfall
