/*
 * Fills a two-sided card from the suffering and purification tables, and lets the player turn it
 * over and choose it. Turning changes only the view. A choice goes to the owner through the
 * callback in the data, and the owner answers with PlaySelectFailed or PlaySelectedResult. Init
 * undoes what the last use of a pooled card left behind.
 */
#include "screens/endless_suffering/suffering_com.h"

#include "data/tables/tb_helper.h"
#include "engine/core/random.h"
#include "engine/templates/properties.h"
#include "framework/audio/music_manager.h"
#include "screens/common/motions.h"
#include "screens/common/refusal.h"
#include "screens/endless_suffering/suffering_emblems.h"

namespace lanternfall {

void SufferingCom::Describe(Properties& properties) {
  properties.Field("canvasGroup", _canvasGroup);
  properties.Field("totalCom", _totalCom);
  properties.Field("selectBtn", _selectBtn);
  properties.Field("selectText", _selectText);
  properties.Field("purifyBtn", _purifyBtn);
  properties.Field("purifyTipText", _purifyTipText);
  properties.Field("purifyEffect", _purifyEffect);
  properties.Field("sufferImg", _sufferImg);
  properties.Field("sufferEmblem", _sufferEmblem);
  properties.Field("sufferTitle", _sufferTitle);
  properties.Field("sufferText", _sufferText);
  properties.Field("purifyImg", _purifyImg);
  properties.Field("purifyLightImg", _purifyLightImg);
  properties.Field("purifyEmblem", _purifyEmblem);
  properties.Field("purifyTitle", _purifyTitle);
  properties.Field("purifyText", _purifyText);
  properties.Field("purifyCost", _purifyCost);
  properties.Value("selectTextColor", _selectTextColor);
}

// The listeners are added once for the object's life. In Init they would be added again with each
// reuse, and one tap would turn the card twice.
void SufferingCom::OnCreated() {
  _selectBtn->OnClick.Add({this, &SufferingCom::OnClickSelectBtn});
  _purifyBtn->OnClick.Add({this, &SufferingCom::OnClickPurifyBtn});
}

void SufferingCom::Init() {
  // PlaySelectedResult leaves the card transparent, deaf to input, moved by 80 and with its button
  // shrunk to 0. Without these resets a reused card would stay that way.
  _canvasGroup->SetAlpha(1);
  SetTakesInput(true);
  _totalCom->SetPosition({});
  _selectBtn->GetNode().SetScale(1);
  _purifyEffect->SetAlpha(0);
  RefreshBaseTexts();
  RefreshState(false);
  PlayIdleFloatAnim();
}

void SufferingCom::SetTakesInput(bool takesInput) {
  _canvasGroup->SetInteractable(takesInput);
  _canvasGroup->SetBlocksInput(takesInput);
}

void SufferingCom::RefreshBaseTexts() {
  const TB_Suffering& suffering = TBHelper::GetSuffering(Data().SufferingId);
  _sufferEmblem->SetSprite(GetSufferingEmblem(suffering));
  _sufferTitle->SetText(suffering.Name);
  _sufferText->SetText(suffering.Content);

  // The suffering's row names its purification through `GainId`.
  const TB_PurifySuffering& purification = TBHelper::GetPurifySuffering(suffering.GainId);
  _purifyEmblem->SetSprite(GetPurificationEmblem(suffering, purification));
  _purifyTitle->SetText(purification.Name);
  _purifyText->SetText(purification.Content);
  // The price reads as a loss: a cost of 2 shows "-2".
  _purifyCost->SetText(fmt::format("-{}", suffering.Cost));
}

// Each side's texts lie under its picture, and the price under the toggle's light.
void SufferingCom::RefreshState(bool isPurifiedView) {
  _isPurifiedView = isPurifiedView;
  _sufferImg->SetActive(!isPurifiedView);
  _purifyImg->SetActive(isPurifiedView);
  _purifyLightImg->SetActive(isPurifiedView);
  _selectText->SetColor(isPurifiedView ? colors::White : _selectTextColor);
  _purifyTipText->SetColor(isPurifiedView ? PurifyTipPurifiedColor : PurifyTipNormalColor);
}

void SufferingCom::PlayIdleFloatAnim() {
  // A draw of 0.7 floats the card by 8 and one of 0.3 by -8, so neighbouring cards need not move
  // in step.
  const float height = Random::Cosmetic().Value() > 0.5f ? IdleFloatDistance : -IdleFloatDistance;
  BackAndForth(TweenY(_totalCom, height, IdleFloatDuration));
}

void SufferingCom::OnClickPurifyBtn() {
  // The side changes first, because the effect and the sound below both go by the new one.
  RefreshState(!_isPurifiedView);
  PlayPurifyEffect();
  MusicManager::Instance().PlayOnceShotSound(_isPurifiedView ? "净化1" : "放弃净化");
}

void SufferingCom::PlayPurifyEffect() {
  // On a quick second turn, the old fade would still be running on the same image.
  KillTweens(_purifyEffect);
  _purifyEffect->SetColor(_isPurifiedView ? PurifyEffectForwardColor : PurifyEffectBackColor);
  TweenAlpha(_purifyEffect, 0, PurifyEffectDuration);
}

void SufferingCom::OnClickSelectBtn() { Data().OnSelected(*this, Data().SufferingId, _isPurifiedView); }

void SufferingCom::PlaySelectFailed() { Refuse(_selectBtn); }

Tween SufferingCom::PlaySelectedResult(bool isSelected) {
  // Input stops before anything moves, so a fading card can't be chosen or turned.
  SetTakesInput(false);
  // The idle float has no end of its own and moves the same node as the rise or fall below. The
  // button may likewise still be playing a refusal.
  KillTweens(_totalCom);
  KillTweens(_selectBtn);
  const float height = isSelected ? SelectedMoveDistance : -SelectedMoveDistance;
  // The three tweens start together: the button is gone after 0.2 seconds, and the whole ends with
  // the fade at 0.35. The tween is returned so that the owner can join the cards and wait for
  // them.
  return Sequence(*this)
      .Append(TweenScale(_selectBtn, 0, SelectButtonHideDuration).SetEase(Ease::InBack))
      .Join(TweenY(_totalCom, height, ResultFadeDuration).SetEase(Ease::OutCubic))
      .Join(TweenAlpha(_canvasGroup, 0, ResultFadeDuration).SetEase(Ease::OutSine));
}

}  // namespace lanternfall
