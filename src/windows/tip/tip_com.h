#pragma once

#include <string>

#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "ui_framework/widgets/ui_widgets.h"

namespace lanternfall {

struct TipComData : UIData {
  std::string Tip;
};

// One toast.
class TipCom final : public UIWidgets<TipComData> {
 public:
  static constexpr const char* Path = "Prefabs/UI/WindowLayer/WindowTip/TipCom";

  // From the height that it is heading for, so that quick toasts never overlap.
  void Rise(float distance, float duration);
  void HideAnimAndRecycle();

  void Describe(Properties& properties) override;

 private:
  static constexpr float AnimDuration = 0.2f;

  void Init() override;
  void ShowAnim();

  Handle<Text> _tipContent;
  float _targetHeight = 0;
  Tween _move;
};

}  // namespace lanternfall
