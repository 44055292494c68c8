#pragma once

#include "data/save/game_setting_data.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace lanternfall {

// The look of the two buttons that choose between revealing and flagging.
class ClickActionSwitch final : public Component {
 public:
  void Show(GridClickActionMode mode);
  // As if the mode were chosen, with its button pulsing until the next call.
  void ShowTemporary(GridClickActionMode mode);
  void Hide();

  void Describe(Properties& properties) override;

 private:
  struct Side {
    Handle<Node> Button;
    Handle<Image> Highlight;
    Tween SizeTween;
  };

  static constexpr Vector2 ClickActionSelectedSize{126.5667f, 134.0118f};
  static constexpr Vector2 ClickActionUnselectedSize{78.8592f, 83.4980f};
  static constexpr float ClickActionSizeAnimDuration = 0.2f;
  static constexpr float ClickActionHighlightFadeDuration = 0.1f;
  static constexpr float PulseScale = 1.1f;
  static constexpr float PulseDuration = 0.2f;

  static void SetClickActionButtonState(Side& side, bool isSelected);
  void StopPulse();

  Side _reveal;
  Side _flag;
  Tween _temporaryActionScaleTween;
  Handle<Node> _temporaryActionButton;
};

}  // namespace lanternfall
