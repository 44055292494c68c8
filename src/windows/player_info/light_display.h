#pragma once

#include <optional>

#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "framework/events/payloads/player_events.h"

namespace lanternfall {

// The HUD's lantern. It plays each change of the light, and holds back those made behind the doors until they open.
class LightDisplay final : public Component {
 public:
  // Draws the light, which it follows from then on.
  void InitLightDisplay();
  // A change still shows the button for as long as it plays.
  void SetBattleLightButtonHidden(bool isHidden);

  void Describe(Properties& properties) override;

 private:
  struct Change {
    int Before = 0;
    int After = 0;
  };

  static constexpr float LightChangeInitPosY = -61.7f;
  static constexpr float LightRefreshAnimDuration = 0.5f;
  static constexpr float LightButtonFadeDuration = 0.15f;
  static constexpr float LightBtnShakeStrength = 4;
  static constexpr int LightBtnShakeVibrato = 30;

  void OnPlayerLightChanged(const PlayerLightChangedArgs& args);
  void OnTransitionOpened();
  void QueueDelayedLightRefresh(Change change);
  void PlayLightRefresh(Change change);

  void StartLightRefreshAnimation(Change change);
  void StartCurrentLightTween();
  void PlayLightColorTween(int light);
  void CompleteLightRefreshAnimation();
  void KillLightTweens();

  void SetCurrentLightText(int light);
  void RefreshLightChangeText() const;
  void ResetLightChangeText() const;
  void SetLightButtonVisible(bool isVisible) const;

  Handle<Text> _currLightValue;
  Handle<Text> _changeLightValue;
  Handle<Node> _lightBtn;
  Handle<Image> _lightBkImg;
  Handle<Image> _lightImg;
  Handle<CanvasGroup> _lightBtnCanvasGroup;

  std::optional<Change> _playing;
  std::optional<Change> _heldBack;
  Tween _lightTextColorTween;
  bool _isBattleLightButtonHidden = false;
  int _displayedLightValue = 0;
  Color _currentLightTextColor;
  Vector2 _lightBtnInitialPosition;
};

}  // namespace lanternfall
