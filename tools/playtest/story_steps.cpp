/*
 * Plays the scripted parts of a run, mixing real taps with direct calls into the run. Dialogues,
 * tutorial hints and mines are answered with touches at pixels worked out from the present screen,
 * while the last battle is won through LevelManager. Open-ended steps go through RepeatUntil,
 * which turns a stuck game into an exception instead of an endless loop.
 */
#include "playtest/story_steps.h"

#include "board/grid.h"
#include "board/map_creator.h"
#include "engine/scene/scene.h"
#include "playtest/game_state.h"
#include "playtest/screen_state.h"
#include "playtest/staging.h"
#include "run/level_manager.h"
#include "run/tutorial/guidance_manager.h"

namespace lanternfall {
namespace {

// Taps the first covered cell that holds a mine, or the first that does not.
void TapCoveredCell(Driver& driver, bool isMine) {
  for (Grid* grid : LevelManager::Instance().MapCreator()->Grids()) {
    // Flagged cells are passed over along with revealed ones, so a board whose remaining matches
    // are all flagged ends in the exception below.
    if (grid->Data().IsRevealed || grid->Data().IsFlagged || grid->Data().IsMine != isMine) continue;
    driver.Tap(PixelOf(grid));
    driver.Settle();
    return;
  }
  throw std::runtime_error("The board has no such cell left");
}

// Calls the step until the condition holds, and gives up on a game that goes nowhere.
template <class Condition, class Step>
void RepeatUntil(const Condition& isDone, const Step& step) {
  constexpr int MostSteps = 1000;
  // The condition is checked before each step, so nothing is done if it holds already, and it gets
  // a last check after step 1000.
  for (int steps = 0; !isDone(); ++steps) {
    if (steps == MostSteps) throw std::runtime_error("The game goes nowhere on " + CurrentPanelName());
    step();
  }
}

}  // namespace

void TapDialogue(Driver& driver) {
  driver.Tap(PixelOf(Scene::Canvas()));
  driver.Settle();
}

void PlayDialogue(Driver& driver, size_t answer) {
  RepeatUntil([] { return CurrentPanelName() != "UIDialogue"; },
              [&] {
                // Collected anew on each pass, since every tap can change which answers are up.
                std::vector<ReachableButton> answers = ReachableButtons();
                std::erase_if(answers,
                              [](const ReachableButton& button) { return button.Owner != "DialogueOptionBtn"; });
                if (answers.empty()) return TapDialogue(driver);
                // An index beyond the answers on offer throws here instead of tapping something
                // else.
                driver.Tap(answers.at(answer).Pixel);
                driver.Settle();
              });
}

void AnswerTutorialStep(Driver& driver) {
  constexpr float LongPressSeconds = 0.8f;
  const GuidanceManager& guidance = GuidanceManager::Instance();
  if (const std::optional<GridPosition> target = guidance.TryGetCurrentTargetGrid()) {
    const Vector2 pixel = PixelOf(LevelManager::Instance().MapCreator()->GetGrid(target->Col, target->Row));
    driver.Down(0, pixel);
    // The hint's words decide the gesture: if it contains the Chinese for "long press", the finger
    // stays down for 0.8 seconds, otherwise for 0.05.
    driver.Wait(guidance.CurrentHintText().find("长按") != std::string::npos ? LongPressSeconds : 0.05f);
    driver.Up(0);
    driver.RunFrame();
  } else {
    driver.Wait(0.2f);
    if (!driver.Press("@ContinueBtn", "WindowGuidance")) throw std::runtime_error("The tutorial offers no way on");
  }
  driver.Settle();
}

void StepOnMinesUntilDead(Driver& driver) {
  const LevelManager& level = LevelManager::Instance();
  // The kind of cell is decided anew for each tap: a mine when IsMineReady says so, otherwise a
  // cell without one, until the player is dead.
  RepeatUntil([&] { return level.IsDead(); }, [&] { TapCoveredCell(driver, level.IsMineReady()); });
}

void WinLastBattle(Driver& driver) {
  LevelManager& level = LevelManager::Instance();
  // The map id is set before the floor is generated, so that the boss found next belongs to the
  // last map.
  level.SetCurrentMapId(LevelManager::MaxMapId);
  level.GenerateNewFloorMap();
  OpenNode(driver, NodeType::Boss);
  level.GameWin();
  // Runs single frames until the closing dialogue is up, at most 1000 of them, and only then
  // settles.
  RepeatUntil([] { return CurrentPanelName() == "UIDialogue"; }, [&] { driver.RunFrame(); });
  driver.Settle();
}

}  // namespace lanternfall
