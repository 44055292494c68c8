/*
 * Declares a card that is filled from a suffering's id and reports the player's choice through a
 * callback. Its owner replies with one of the two public animations. Of its own state the card
 * keeps little more than the side it shows, and the rest are handles into its template.
 */
#pragma once

#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "ui_framework/widgets/ui_widgets.h"

namespace lanternfall {

// The callback below names the card, while the card's base class needs the finished data type, so
// one of them has to be declared ahead.
class SufferingCom;

struct SufferingComData : UIData {
  int SufferingId = 0;
  // The card, its suffering, and whether it shows its purified side.
  Callback<SufferingCom&, int, bool> OnSelected;
};

// A card with a suffering on one side and its purification on the other.
class SufferingCom final : public UIWidgets<SufferingComData> {
 public:
  static constexpr const char* Path = "Prefabs/UI/PanelLayer/UIEndlessSuffering/SufferingCom";

  void PlaySelectFailed();
  // The chosen card rises as it fades, and the others sink.
  Tween PlaySelectedResult(bool isSelected);

  void Describe(Properties& properties) override;

 private:
  static constexpr Color PurifyTipNormalColor{0.32156864f, 0.32156864f, 0.32156864f};
  static constexpr Color PurifyTipPurifiedColor = colors::White;
  // Flashes when the card turns back to its suffering, and the next colour when it turns to the
  // purified side.
  static constexpr Color PurifyEffectBackColor{0.5019608f, 0.13725491f, 0.14117648f};
  static constexpr Color PurifyEffectForwardColor{0.7921569f, 0.7921569f, 0.7921569f};
  static constexpr float PurifyEffectDuration = 0.18f;
  static constexpr float SelectButtonHideDuration = 0.2f;
  // Taken as positive for the chosen card and negative for the others.
  static constexpr float SelectedMoveDistance = 80;
  static constexpr float ResultFadeDuration = 0.35f;
  static constexpr float IdleFloatDistance = 8;
  static constexpr float IdleFloatDuration = 3;

  void OnCreated() override;
  void Init() override;

  void SetTakesInput(bool takesInput);
  void RefreshBaseTexts();
  void RefreshState(bool isPurifiedView);
  void PlayIdleFloatAnim();
  void PlayPurifyEffect();
  void OnClickSelectBtn();
  void OnClickPurifyBtn();

  Handle<CanvasGroup> _canvasGroup;
  Handle<Node> _totalCom;
  Handle<Button> _selectBtn;
  Handle<Text> _selectText;
  Handle<Button> _purifyBtn;
  Handle<Text> _purifyTipText;
  // Transparent except during the short flash after a turn.
  Handle<Image> _purifyEffect;

  Handle<Node> _sufferImg;
  Handle<Image> _sufferEmblem;
  Handle<Text> _sufferTitle;
  Handle<Text> _sufferText;

  Handle<Node> _purifyImg;
  Handle<Node> _purifyLightImg;
  Handle<Image> _purifyEmblem;
  Handle<Text> _purifyTitle;
  Handle<Text> _purifyText;
  Handle<Text> _purifyCost;

  // Read from the template and kept, since RefreshState paints the text white on the purified side
  // and needs this to go back.
  Color _selectTextColor;
  bool _isPurifiedView = false;
};

}  // namespace lanternfall
