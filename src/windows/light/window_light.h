#pragma once

#include <vector>

#include "engine/text/text.h"
#include "screens/widgets/ad_button.h"
#include "ui_framework/window_manager/ui_base.h"

namespace lanternfall {

struct WindowLightData : UIData {};

// Explains the light, points at the band that it is in, and offers a video that refills it.
class WindowLight final : public UIComponent<WindowLightData, WindowLayer> {
 public:
  void Describe(Properties& properties) override;

 private:
  static constexpr float HaloAlpha = 0.4f;
  static constexpr float PointerTravel = 15;
  static constexpr float BlinkAlpha = 0.2f;
  static constexpr float BlinkDuration = 0.5f;
  static constexpr int BlinkPasses = 6;

  Task<> OnCreate() override;
  void OnShow() override;
  void RefreshInfo();
  static void PlayHighlight(Image& highlight);

  Handle<Text> _currLightValue;
  Handle<Image> _lightImg;
  Handle<Image> _lightBkImg;
  Handle<AdButton> _adBtn;
  std::vector<Handle<Image>> _highlights;  // By band.
};

}  // namespace lanternfall
