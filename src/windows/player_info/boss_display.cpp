/*
 * Stages the active boss and keeps its countdown. RefreshBossInfo clears the previous state, sets
 * the picture and the starting count, then leaves the entrance and speech to a task that runs on
 * by itself. Later count changes go through the same SetRemainingActions, so colour and size
 * follow one rule.
 */
#include "windows/player_info/boss_display.h"

#include <string>

#include "board/bosses/boss_110001.h"
#include "board/bosses/boss_110002.h"
#include "board/bosses/boss_manager.h"
#include "data/display/sprite_manager.h"
#include "data/tables/tb_helper.h"
#include "engine/async/wait.h"
#include "engine/templates/properties.h"
#include "framework/random/random_utils.h"
#include "screens/common/motions.h"

namespace lanternfall {

void BossDisplay::Describe(Properties& properties) {
  properties.Field("bossCom", _bossCom);
  properties.Field("bossBtn", _bossBtn);
  properties.Field("bossImgBk", _bossImgBk);
  properties.Field("bossImg", _bossImg);
  properties.Field("bossStep", _bossStep);
  properties.Field("bossDialogCom", _bossDialogCom);
  properties.Field("bossDialogContent", _bossDialogContent);
}

void BossDisplay::RefreshBossInfo() {
  constexpr int PenBossId = 110001;
  const int bossId = BossManager::Instance().ActiveBossId();
  // An id of 0 means no boss, and the display is left as it is.
  if (bossId == 0) return;
  // Clears any earlier bobbing, entrance or speech before new ones start on the same nodes.
  Hide();
  _bossBtn->SetY(0);
  BackAndForth(TweenY(_bossBtn, BobHeight, BobDuration));
  const Sprite* picture = SpriteManager::Instance().GetBossSpriteById(bossId);
  _bossImgBk->SetSprite(picture);
  _bossImg->SetSprite(picture);
  SetRemainingActions(bossId == PenBossId ? Boss_110001::ActionTarget : Boss_110002::ActionTarget);
  Enter(bossId);
}

Task<> BossDisplay::Enter(int bossId) {
  _bossCom->SetActive(true);
  co_await PopIn(_bossCom, PopDuration);

  const std::vector<std::string>& lines = TBHelper::GetBossInitSpeek(bossId);
  // A boss without lines just appears. Leaving here also keeps the random pick below from getting
  // an upper bound of -1.
  if (lines.empty()) co_return;
  _bossDialogContent->SetText(lines[RandomUtils::RandomInt(0, static_cast<int>(lines.size()) - 1)]);
  _bossDialogCom->SetActive(true);
  co_await PopIn(_bossDialogCom, PopDuration);
  co_await WaitSeconds(SpeechDuration);
  co_await TweenScale(_bossDialogCom, 0, PopDuration).SetEase(Ease::InBack);
  _bossDialogCom->SetActive(false);
}

void BossDisplay::Hide() {
  GetNode().EndOwnedWorkBelow();
  _bossCom->SetActive(false);
  _bossDialogCom->SetActive(false);
}

void BossDisplay::OnBossActionCountChanged(const BossActionCountChangedArgs& args) {
  const int remaining = args.TargetCount - args.CurrentCount;
  SetRemainingActions(remaining);
  // The punch has to come after SetRemainingActions, which kills the tweens on this text. With a
  // target of 10 and a count of 7, 3 remain, so the text is red and gets the stronger punch; at 4
  // it is still calm.
  PunchScale(_bossStep, remaining < UrgentBelow ? UrgentPunch : CalmPunch, PunchDuration);
}

void BossDisplay::SetRemainingActions(int remaining) const {
  const bool isUrgent = remaining < UrgentBelow;
  // A punch still running would overwrite the scale set below.
  KillTweens(_bossStep);
  _bossStep->SetText(std::to_string(remaining));
  _bossStep->GetNode().SetScale(isUrgent ? UrgentScale : 1);
  _bossStep->SetColor(isUrgent ? colors::Red : colors::Black);
}

}  // namespace lanternfall
