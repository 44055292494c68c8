#pragma once

#include "engine/core/signal.h"
#include "ui_framework/window_manager/ui_base.h"

namespace lanternfall {

// The two doors behind which screens are swapped. It is a fixture of the scene, above every window, and
// swallows all touches while the doors move.
class WindowTransition final : public UIComponent<WindowTransitionData, WindowLayer> {
 public:
  // Raised when the doors begin to open.
  static inline Signal<> TransitionOpened;

  static bool IsTransitionPlaying() { return _isTransitionPlaying; }
  // Whether a change of the light should wait until the player can see it.
  static bool ShouldDelayUntilTransitionOpened() { return _isTransitionPlaying || _delayNextLightRefreshUntilOpened; }
  static void DelayNextLightRefreshUntilOpened() { _delayNextLightRefreshUntilOpened = true; }

  // Replaces a running transition, whose remaining callbacks never run.
  void StartTransition(const WindowTransitionData& data);

  void Describe(Properties& properties) override;

 private:
  // How far beyond the middle of the screen a door travels.
  static constexpr float Overtravel = 452;

  void OnDisabled() override;
  Task<> PlayDoors(WindowTransitionData data);
  Tween MoveDoors(float distance, float duration, Ease ease);

  static inline bool _isTransitionPlaying = false;
  static inline bool _delayNextLightRefreshUntilOpened = false;

  Handle<Node> _upImg;
  Handle<Node> _downImg;
  float _closeDuration = 0.5f;
  float _openDuration = 0.5f;
  Ease _closeEase = Ease::InOutCubic;
  Ease _openEase = Ease::InOutCubic;
};

}  // namespace lanternfall
