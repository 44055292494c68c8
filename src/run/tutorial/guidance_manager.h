#pragma once

#include <optional>
#include <string>
#include <vector>

#include "board/grid_data.h"
#include "framework/commands/command.h"
#include "framework/core/singleton_manager.h"

namespace lanternfall {

class Grid;

enum class TutorialType { FirstEnterGame, Review };
enum class TutorialActionType { None, Reveal, Flag };

// Runs the scripted tutorial battle and decides which touches reach its board. Every change that the tutorial window
// shows is announced with `GuidanceStateChangedArgs`.
class GuidanceManager final : public SingletonManager<GuidanceManager>, public ICommandOwner {
 public:
  static constexpr int SerialId = 99001;
  static constexpr int TutorialWidth = 9;
  static constexpr int TutorialHeight = 9;
  // One cell is listed twice, so the counter shows a mine more than the board has.
  static constexpr GridPosition TutorialMineLayout[] = {{2, 1}, {3, 1}, {5, 2}, {6, 2}, {1, 2}, {8, 8}, {6, 2}, {3, 4}};
  static constexpr int TutorialMineCount = std::size(TutorialMineLayout);

  void Shutdown() override;
  int GetSerialId() const override { return SerialId; }

  bool IsTutorialActive() const { return _isTutorialActive; }
  bool IsTutorialBattle() const { return _isTutorialBattle; }
  const std::string& CurrentHintText() const { return _currentHintText; }
  bool ShouldShowContinueButton() const { return _step && _step->Action == TutorialActionType::None; }
  // The cell that the current step waits for.
  std::optional<GridPosition> TryGetCurrentTargetGrid() const;
  // Nothing outside the tutorial battle.
  std::optional<std::vector<GridPosition>> TryGetTutorialMineLayout() const;

  void StartTutorial(TutorialType tutorialType);
  // The hint stays.
  void StopTutorial();

  // Whether the input may go ahead.
  bool TryConsumeGridInput(const Grid& grid, TutorialActionType action);
  bool TryConsumeContinue();

  // For the script's commands. A step ends with the player's answer, or as stopped when the token is cancelled.
  Task<> StartContinueStepAsync(std::string hintText, const CancellationToken& token);
  Task<> StartGridStepAsync(std::string hintText, GridPosition target, TutorialActionType action,
                            const CancellationToken& token);
  void SetCurrentHintText(std::string text);

 private:
  struct Step {
    TutorialActionType Action = TutorialActionType::None;  // None waits for the continue button.
    GridPosition Target;
    CompletionSource<> Answered;
  };

  void CompleteStep();

  bool _isTutorialActive = false;
  bool _isTutorialBattle = false;
  std::string _currentHintText;
  std::optional<Step> _step;
};

}  // namespace lanternfall
