#pragma once

#include "engine/particles/particle_system.h"
#include "ui_framework/window_manager/ui_base.h"

namespace lanternfall {

struct WindowGetBuffData : UIData {};

// Announces a battle's debuffs, holding back every touch meanwhile, and then closes itself.
class WindowGetBuff final : public UIComponent<WindowGetBuffData, WindowLayer> {
 public:
  void Describe(Properties& properties) override;

 private:
  Task<> OnCreate() override;
  void ShowBuff();
  void Finish();

  Handle<Node> _title;
  Handle<Node> _buffList;
  Handle<ParticleSystem> _effect;
};

}  // namespace lanternfall
