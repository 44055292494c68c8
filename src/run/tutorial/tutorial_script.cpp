/*
 * Writes the tutorial out as a list of commands, to be run in order. Small helpers each turn a
 * hint, and for some a cell, into one command. The lesson is the same for both tutorial types, and
 * only the farewell and the place the player goes next depend on the type.
 */
#include "run/tutorial/tutorial_script.h"

#include "run/run_presenter.h"
#include "run/tutorial/tutorial_commands.h"

namespace lanternfall {
namespace {

using ScriptLine = std::shared_ptr<ICommand>;

// No highlight: the hint speaks of no single cell.
ScriptLine Say(const char* hint) { return std::make_shared<WaitForContinueCommand>(hint, std::nullopt); }

ScriptLine PointAt(GridPosition cell, const char* hint) {
  return std::make_shared<WaitForContinueCommand>(hint, TutorialHighlight{cell, AreaTipFrameSize::Size1x1});
}

// The 3x3 frame covers the cell and the eight around it, the ones its number counts.
ScriptLine PointAround(GridPosition cell, const char* hint) {
  return std::make_shared<WaitForContinueCommand>(hint, TutorialHighlight{cell, AreaTipFrameSize::Size3x3});
}

// Needs no highlight of its own, because the command outlines its target itself.
ScriptLine AskToReveal(GridPosition cell, const char* hint) {
  return std::make_shared<WaitForGridInputCommand>(hint, cell, TutorialActionType::Reveal);
}

ScriptLine AskToFlag(GridPosition cell, const char* hint) {
  return std::make_shared<WaitForGridInputCommand>(hint, cell, TutorialActionType::Flag);
}

// The cells and the numbers in the hints depend on TutorialMineLayout. {4, 6} has no mine around
// it, so it opens its neighbours; {4, 5}, {4, 4} and {3, 3} each touch just one, {3, 4}. Order
// matters too: {3, 3} is asked for twice, first to open it and then to open the cells around its
// number, which works only with {3, 4} flagged before. That second tap must also arrive as a
// Reveal to match its step. A change to the layout means checking every line here again.
std::vector<ScriptLine> Lesson() {
  // clang-format off
  return {
      Say("现在我会跟你复习排雷最基础的玩法。\n点开<color=green>安全格</color>，避开<color=red>地雷</color>，就能过关。"),
      Say("你一定要认真听哦，毕竟你是这个世界的<color=yellow>希望</color>！"),
      AskToReveal({4, 6}, "请先点击<color=yellow>标记</color>处的格子。\n别担心，这一步是<color=green>安全</color>的。"),
      Say("刚才点击的这个格子是<color=green>空白格</color>。\n所以它自动打开了<color=green>周围的格子</color>。"),
      PointAt({4, 5}, "看到<color=yellow>标记处</color>的数字<color=green>1</color>了吗？"),
      PointAround({4, 5}, "它表示这格周围的<color=green>8</color>个格子里，一共有<color=red>1</color>颗雷。"),
      PointAt({3, 4}, "而它旁边只剩这<color=green>1</color>个没打开的格子，所以雷就在这里。"),
      AskToFlag({3, 4}, "为了方便整理思路，这时我们就要<color=yellow>标记这个雷</color>。\n<wave><color=green>长按</color></wave>就可以<color=yellow>标记</color>雷了，快试试吧！"),
      Say("当然，再次点击这个格子可以<color=yellow>取消标记</color>。\n你可以随时<color=yellow>修改标记</color>，不用担心标记错了！"),
      PointAt({4, 4}, "现在来看看<color=yellow>标记处</color>的另一个数字<color=green>1</color>。"),
      PointAround({4, 4}, "这个数字<color=green>1</color>也表示周围一共有<color=red>1</color>颗雷，而我们已经标出<color=green>1</color>颗了，所以它旁边剩下的格子都是<color=green>安全</color>的。"),
      AskToReveal({3, 3}, "现在就<color=green>放心</color>的点开它吧！"),
      Say("以上就是排雷的基本玩法了！\n但现在我再告诉你一个<color=yellow>小技巧</color>，可以让你更快地过关哦！"),
      PointAt({3, 3}, "好！我们现在来看看<color=yellow>标记处</color>的这个数字<color=green>1</color>。"),
      PointAround({3, 3}, "它周围我们已经<color=yellow>标记</color>了<color=green>1</color>颗雷了。"),
      PointAround({3, 3}, "当它<color=yellow>周围标记的雷数量</color>和<color=yellow>它自己的数字</color>相等时。"),
      AskToReveal({3, 3}, "点击这个数字，就能快速打开周围其他<color=yellow>未标记</color>的格子。\n<wave>快点试试吧！</wave>"),
      Say("但要注意：<color=red>如果标记错了，点数字时也可能直接揭开雷格。</color>\n<wave>小心哦！</wave>"),
      Say("对了！还有一个<color=yellow>很重要</color>的知识！"),
      PointAt({6, 2}, "看到<color=yellow>标记处</color>的这个<color=yellow>格子</color>了吗？\n毫无疑问！它是一颗<color=red>雷</color>！"),
      AskToReveal({6, 2}, "当它<color=yellow>爆炸</color>的时候，它周围的数字会<color=yellow>发生变化</color>！\n<wave>我们来点开试试！别担心！</wave>"),
      PointAround({6, 2}, "看见了吗？这些数字变化了是因为它们<color=red>周围</color>的<color=red>雷</color>数量变了！\n<wave>记住这个知识点哦！</wave>"),
  };
  // clang-format on
}

}  // namespace

std::vector<ScriptLine> BuildTutorialScript(TutorialType tutorialType) {
  // Made afresh on each call, so no command object is shared between two runs of the tutorial.
  std::vector<ScriptLine> script = Lesson();
  if (tutorialType == TutorialType::Review) {
    // Waits for the continue button, so the player can read it before the next command ends the
    // tutorial.
    script.push_back(Say("好了，我能教你的就这些了。\n可别再忘了哦！"));
    // The presenter is looked up when the callback runs, not when the script is built, so it is
    // the one serving at that moment.
    script.push_back(
        std::make_shared<EndGuidanceCommand>("别忘了！！", [] { Presenter().LeaveTutorialForMainMenu(); }));
  } else {
    script.push_back(Say("好了，我能教你的就这些了。\n我们出发吧，去<color=yellow>拯救世界！</color>"));
    // The same ending for a first game, except that it leads into a new run instead of the main
    // menu.
    script.push_back(std::make_shared<EndGuidanceCommand>("出发咯！", [] { Presenter().LeaveTutorialForNewRun(); }));
  }
  return script;
}

}  // namespace lanternfall
