#pragma once

#include <string>
#include <vector>

#include "ui_framework/window_manager/ui_base.h"
#include "windows/tip/tip_com.h"

namespace lanternfall {

struct WindowTipData : UIData {};

// Shows toasts, each pushing the older ones up. It is a fixture of the scene, above everything else.
class WindowTip final : public UIComponent<WindowTipData, WindowLayer> {
 public:
  void ShowTip(const std::string& tip);

  void Describe(Properties& properties) override;

 private:
  static constexpr float TipMoveDistance = 85;
  static constexpr float TipMoveDuration = 0.2f;
  static constexpr float TipStayDuration = 2;

  void OnDestroyed() override;
  void RecycleTip(const Handle<TipCom>& tipCom);

  Handle<Node> _tipRoot;
  std::vector<Handle<TipCom>> _activeTips;  // Oldest first.
};

}  // namespace lanternfall
