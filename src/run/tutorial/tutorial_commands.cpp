/*
 * Carries out the lines of the tutorial's script. The waiting commands set whether the board takes
 * touches, outline their cells, then open a step on the GuidanceManager and suspend until it ends.
 */
#include "run/tutorial/tutorial_commands.h"

#include "board/map_creator.h"
#include "run/level_manager.h"
#include "run/run_presenter.h"

namespace lanternfall {
namespace {

// Outlines cells for as long as it lives.
class HighlightFrame {
 public:
  explicit HighlightFrame(std::optional<TutorialHighlight> highlight) {
    if (!highlight) return;
    const Grid* grid = LevelManager::Instance().MapCreator()->GetGrid(highlight->Center.Col, highlight->Center.Row);
    // With no such cell there is no outline, but the hint still appears.
    if (grid) _frame = AreaTipFrame::Show(grid->WorldPosition(), highlight->AreaSize);
  }
  HighlightFrame(const HighlightFrame&) = delete;
  HighlightFrame& operator=(const HighlightFrame&) = delete;
  ~HighlightFrame() { RecycleAndForget(_frame); }

 private:
  Handle<AreaTipFrame> _frame;
};

}  // namespace

Task<> WaitForContinueCommand::ExecuteAsync(CancellationToken cancellationToken) {
  Presenter().SetTutorialBoardBlocked(true);
  // A local of the coroutine, so the outline stays through the wait and goes away whether the step
  // is answered or cancelled.
  const HighlightFrame frame(_highlight);
  const Task<> step = GetOwner().StartContinueStepAsync(_hintText, cancellationToken);
  co_await step;
}

Task<> WaitForGridInputCommand::ExecuteAsync(CancellationToken cancellationToken) {
  // The whole board opens to touches; TryConsumeGridInput is what narrows them to the target.
  Presenter().SetTutorialBoardBlocked(false);
  const HighlightFrame frame(TutorialHighlight{_target});
  const Task<> step = GetOwner().StartGridStepAsync(_hintText, _target, _actionType, cancellationToken);
  co_await step;
}

Task<> EndGuidanceCommand::ExecuteAsync(CancellationToken /*cancellationToken*/) {
  // Stopping comes first, so the parting hint and the callback find the tutorial already inactive.
  // It leaves the hint alone, hence the new text set next.
  GetOwner().StopTutorial();
  GetOwner().SetCurrentHintText(_hintText);
  _onCompleted();
  return {};
}

}  // namespace lanternfall
