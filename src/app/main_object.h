#pragma once

#include "engine/scene/node.h"

namespace lanternfall {

class WindowTip;
class WindowTransition;

// The entry object of the scene: connects the window manager to the doors, the toasts and the stuck
// indicator, sets the device up and opens the first panel.
class Main final : public Component {
 public:
  void Describe(Properties& properties) override;

 private:
  static constexpr float StuckTime = 0.5f;
  static constexpr int PhoneFrameRate = 120;

  void Start() override;
  void ConnectViewDeck();
  static void SetUpDevice();

  void OnStuckStart() { _stuckPanel->SetActive(true); }
  void OnStuckEnd() { _stuckPanel->SetActive(false); }

  Handle<Node> _stuckPanel;
  Handle<WindowTransition> _windowTransition;
  Handle<WindowTip> _windowTip;
};

}  // namespace lanternfall
