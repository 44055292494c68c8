#pragma once

#include "data/ad_placement_type.h"
#include "engine/text/text.h"
#include "ui_framework/window_manager/ui_base.h"

namespace lanternfall {

struct WindowAdTipData : UIData {
  AdPlacementType PlacementType{};
  Action OnClosed;
};

// Tells the player what a video has earned. The reward is given when it is tapped away.
class WindowAdTip final : public UIComponent<WindowAdTipData, WindowLayer> {
 public:
  void Describe(Properties& properties) override;

 private:
  Task<> OnCreate() override;
  void OnShow() override;
  void OnClickMask();

  Handle<Text> _content;
  bool _isClosed = false;
};

struct AdRewardTipUtility {
  static void ShowRewardTip(AdPlacementType placementType);
};

}  // namespace lanternfall
