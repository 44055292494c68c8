/*
 * Declares a window about one boss, together with the data its caller passes.
 */
#pragma once

#include "engine/particles/particle_system.h"
#include "engine/text/text.h"
#include "ui_framework/window_manager/ui_base.h"

namespace lanternfall {

struct WindowBossInfoData : UIData {
  // The name, description and sprite are all looked up by this id, so the caller passes no text.
  int BossId = 0;
};

// The details of one boss.
class WindowBossInfo final : public UIComponent<WindowBossInfoData, WindowLayer> {
 public:
  void Describe(Properties& properties) override;

 private:
  // RefreshInfo gives this height and duration to both images, which keeps them moving together.
  static constexpr float FloatHeight = 10;
  static constexpr float FloatDuration = 1.3f;

  Task<> OnCreate() override;
  void OnShow() override;
  void RefreshInfo();
  void OnMaskClick();

  Handle<Text> _bossName;
  Handle<Text> _bossDesc;
  Handle<Image> _bossImgBk;
  Handle<Image> _bossImg;
  Handle<ParticleSystem> _effect;
};

}  // namespace lanternfall
