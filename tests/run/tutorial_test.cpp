/*
 * Plays the tutorials through the guidance and the board together. The guidance decides whether an
 * input is accepted, and the test then carries out the move on the board itself, as accepting
 * alone is not relied on to do so. Between moves, hints are pressed away until the script waits
 * for the board or ends.
 */
#include "board/effect_widgets/area_tip_frame.h"
#include "board/game_controller.h"
#include "board/map_creator.h"
#include "run/tutorial/guidance_manager.h"
#include "support/rules_test.h"

namespace lanternfall {
namespace {

using enum TutorialActionType;

class TutorialTest : public RulesTest {
 protected:
  static GuidanceManager& Guidance() { return GuidanceManager::Instance(); }
  static Grid& Cell(int col, int row) { return *Level().MapCreator()->GetGrid(col, row); }

  // The count tells how many hints came before the next stop, so an added or dropped hint is
  // noticed.
  static int ContinueWhilePossible() {
    int presses = 0;
    while (Guidance().TryConsumeContinue()) ++presses;
    return presses;
  }

  // The search can also return recycled frames, so only those not marked as such are counted.
  static int CountFrames() {
    const auto frames = Scene::World().GetComponentsInChildren<AreaTipFrame>();
    return static_cast<int>(std::ranges::count(frames, false, &AreaTipFrame::IsRecycled));
  }
};

TEST_F(TutorialTest, TheScriptFitsItsBoardAndEndsByItsType) {
  for (const auto& [type, wayOut] : {std::pair{TutorialType::Review, "LeaveTutorialForMainMenu"},
                                     {TutorialType::FirstEnterGame, "LeaveTutorialForNewRun"}}) {
    // Drops the calls of the previous round, since each ending must leave exactly one.
    _presenter.Calls.clear();
    Guidance().StartTutorial(type);
    RunFrames();
    GameController& board = *Level().GameController();
    // Walks to the next stop of the script. A wrong cell and a wrong action are tried first and
    // must be refused without using up the step; only then is the right input accepted.
    const auto reach = [&](int presses, int col, int row, TutorialActionType action) -> Grid& {
      EXPECT_EQ(ContinueWhilePossible(), presses);
      EXPECT_EQ(CountFrames(), 1);
      EXPECT_FALSE(Guidance().TryConsumeGridInput(Cell(0, 0), action));
      EXPECT_FALSE(Guidance().TryConsumeGridInput(Cell(col, row), action == Flag ? Reveal : Flag));
      EXPECT_TRUE(Guidance().TryConsumeGridInput(Cell(col, row), action));
      return Cell(col, row);
    };

    board.HandleReveal(reach(2, 4, 6, Reveal), true);
    EXPECT_EQ(Cell(4, 5).Data().DisplayNumber, 1);
    EXPECT_EQ(Cell(4, 4).Data().DisplayNumber, 1);
    board.HandleFlag(reach(4, 3, 4, Flag));
    // The next step reveals this cell, which makes sense only while it is still untouched.
    ASSERT_TRUE(Cell(3, 3).Data().IsUntouched());
    board.HandleReveal(reach(3, 3, 3, Reveal), true);
    EXPECT_EQ(Cell(3, 3).Data().DisplayNumber, 1);
    // The guidance knows a chord as a Reveal on the same cell.
    board.HandleChord(reach(4, 3, 3, Reveal));
    board.HandleReveal(reach(3, 6, 2, Reveal), true);
    // Gives the last reveal time to take its 1 HP, the only loss in the whole script.
    RunSeconds(2);
    EXPECT_EQ(Level().PlayerHp(), Level().PlayerMaxHp() - 1);

    EXPECT_EQ(ContinueWhilePossible(), 2);
    EXPECT_FALSE(Guidance().IsTutorialActive());
    EXPECT_EQ(CountFrames(), 0);
    EXPECT_THAT(_presenter.Calls, testing::ElementsAre(wayOut));
  }
}

TEST_F(TutorialTest, AStopTakesTheFrameAwayAndARestartBeginsAtTheTop) {
  Guidance().StartTutorial(TutorialType::Review);
  const std::string firstHint = Guidance().CurrentHintText();
  ContinueWhilePossible();
  // Restarts without a stop: the old frame must go, or there would be two.
  Guidance().StartTutorial(TutorialType::Review);
  EXPECT_EQ(Guidance().CurrentHintText(), firstHint);
  EXPECT_EQ(ContinueWhilePossible(), 2);
  EXPECT_EQ(CountFrames(), 1);

  Guidance().StopTutorial();
  EXPECT_EQ(CountFrames(), 0);
  // The same cell is refused during the script; once stopped, the guidance lets it through.
  EXPECT_TRUE(Guidance().TryConsumeGridInput(Cell(0, 0), Flag));
  EXPECT_FALSE(Guidance().TryGetTutorialMineLayout());
}

}  // namespace
}  // namespace lanternfall
