#pragma once

#include "engine/async/task.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "framework/events/payloads/battle_events.h"

namespace lanternfall {

// The boss as the HUD shows it: its picture, its opening line and the actions left before it moves.
class BossDisplay final : public Component {
 public:
  // Brings the active boss on, if there is one.
  void RefreshBossInfo();
  void Hide();
  void OnBossActionCountChanged(const BossActionCountChangedArgs& args);

  void Describe(Properties& properties) override;

 private:
  static constexpr float BobHeight = 10;
  static constexpr float BobDuration = 1.3f;
  static constexpr float PopDuration = 0.5f;
  static constexpr float SpeechDuration = 2;
  static constexpr int UrgentBelow = 4;
  static constexpr float UrgentScale = 1.2f;
  static constexpr float UrgentPunch = 1.3f;
  static constexpr float CalmPunch = 1.1f;
  static constexpr float PunchDuration = 0.2f;

  Task<> Enter(int bossId);
  void SetRemainingActions(int remaining) const;

  Handle<Node> _bossCom;
  Handle<Node> _bossBtn;
  Handle<Image> _bossImgBk;
  Handle<Image> _bossImg;
  Handle<Text> _bossStep;
  Handle<Node> _bossDialogCom;
  Handle<Text> _bossDialogContent;
};

}  // namespace lanternfall
