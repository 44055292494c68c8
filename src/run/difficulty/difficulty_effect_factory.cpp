/*
 * Maps a difficulty level from 1 to 8 to a new effect object, which the caller owns.
 */
#include "run/difficulty/difficulty_effect_factory.h"

#include "run/difficulty/difficulty_levels.h"

namespace lanternfall {

std::unique_ptr<DifficultyEffectBase> DifficultyEffectFactory::Create(int difficultyLevel) {
  switch (difficultyLevel) {
    case 1:
      return std::make_unique<DifficultyLevel_1>();
    case 2:
      return std::make_unique<DifficultyLevel_2>();
    case 3:
      return std::make_unique<DifficultyLevel_3>();
    case 4:
      return std::make_unique<DifficultyLevel_4>();
    case 5:
      return std::make_unique<DifficultyLevel_5>();
    case 6:
      return std::make_unique<DifficultyLevel_6>();
    case 7:
      return std::make_unique<DifficultyLevel_7>();
    case 8:
      return std::make_unique<DifficultyLevel_8>();
    // DifficultyManager stops at the first null, so a gap in the numbering would also switch off
    // the levels above it.
    default:
      return nullptr;
  }
}

}  // namespace lanternfall
