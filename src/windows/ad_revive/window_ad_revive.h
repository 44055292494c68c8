#pragma once

#include "screens/widgets/ad_button.h"
#include "ui_framework/window_manager/ui_base.h"

namespace lanternfall {

struct WindowAdReviveData : UIData {};

// The choice after a death: a video for one more life, or the end of the run.
class WindowAdRevive final : public UIComponent<WindowAdReviveData, WindowLayer> {
 public:
  void Describe(Properties& properties) override;

 private:
  void DeclareButtons(ButtonBindings& buttons) override;
  void OnShow() override;
  void OnClickGiveUpBtn();

  Handle<AdButton> _adBtn;
};

}  // namespace lanternfall
