/*
 * Declares a window about one buff or its upgrade, chosen by the data it is shown with.
 */
#pragma once

#include "engine/particles/particle_system.h"
#include "engine/text/text.h"
#include "ui_framework/window_manager/ui_base.h"

namespace lanternfall {

// The window only holds a Handle to the card, so the header can do without the full type.
class BuffCard;

struct WindowBuffInfoData : UIData {
  int BuffId = 0;
  // Changes the description but not the name.
  bool IsUpgrade = false;
};

// The details of one debuff.
class WindowBuffInfo final : public UIComponent<WindowBuffInfoData, WindowLayer> {
 public:
  void Describe(Properties& properties) override;

 private:
  Task<> OnCreate() override;
  void OnShow() override;
  void OnMaskClick();

  Handle<Text> _buffName;
  Handle<Text> _buffDesc;
  Handle<BuffCard> _card;
  Handle<ParticleSystem> _buffEffect;
};

}  // namespace lanternfall
