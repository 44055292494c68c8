#pragma once

#include <optional>
#include <vector>

#include "board/grid_data.h"
#include "framework/core/singleton_manager.h"

namespace lanternfall {

class Grid;

enum class TutorialType { FirstEnterGame, Review };
enum class TutorialActionType { None, Reveal, Flag };

// Runs the scripted tutorial battle and decides which touches reach its board.
class GuidanceManager final : public SingletonManager<GuidanceManager> {
 public:
  static constexpr int TutorialWidth = 9;
  static constexpr int TutorialHeight = 9;
  static constexpr int TutorialMineCount = 8;

  bool IsTutorialActive() const { return _isTutorialActive; }
  bool IsTutorialBattle() const { return _isTutorialBattle; }
  void StartTutorial(TutorialType tutorialType);
  void StopTutorial();

  // Whether the input may go ahead.
  bool TryConsumeGridInput(const Grid& grid, TutorialActionType action);
  // Nothing outside the tutorial battle.
  std::optional<std::vector<GridPosition>> TryGetTutorialMineLayout() const;

 private:
  bool _isTutorialActive = false;
  bool _isTutorialBattle = false;
};

}  // namespace lanternfall
