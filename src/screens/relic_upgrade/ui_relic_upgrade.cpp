/*
 * Upgrades one chosen relic, paid with coins or by watching an ad. Choosing a relic stores its id
 * and refreshes the panel, which derives the previews, the price and the ad offer from it. Both
 * ways of paying end in PlayUpgradeCoinEffects, which sends coin pictures to the relic and blocks
 * the exit. The last picture to land lifts the block and refreshes the panel, so the new form
 * appears only then.
 */
#include "screens/relic_upgrade/ui_relic_upgrade.h"

#include <algorithm>

#include "engine/templates/properties.h"
#include "framework/pools/pool_manager.h"
#include "screens/common/node_screen.h"
#include "screens/common/refusal.h"
#include "screens/common/screen_ripple_source.h"
#include "screens/relic_upgrade/relic_preview.h"
#include "screens/relic_upgrade/upgrade_effect.h"
#include "screens/widgets/ad_button.h"
#include "screens/widgets/coin_effect.h"
#include "screens/widgets/item_texts.h"
#include "windows/select_relic/window_select_relic.h"

namespace lanternfall {

void UIRelicUpgrade::Describe(Properties& properties) {
  UIComponent::Describe(properties);
  properties.Field("sourcePreview", _sourcePreview);
  properties.Field("nextPreview", _nextPreview);
  properties.Field("selectRelicTip", _selectRelicTip);
  properties.Field("costNum", _costNum);
  properties.Field("sourceRelicBtn", _sourceRelicBtn);
  properties.Field("upgradeAdBtn", _adBtn);
  properties.Field("upgradeEffect", _upgradeEffect);
  properties.Field("cantUpgradeImg", _cantUpgradeImg);
  properties.Field("upgradeBtnBk", _upgradeBtnBk);
  properties.Field("upgradeRippleSource", _upgradeRippleSource);
}

void UIRelicUpgrade::DeclareButtons(ButtonBindings& buttons) {
  buttons.Add("@SourceRelicBtn", &UIRelicUpgrade::OnClickSourceRelicBtn);
  buttons.Add("@UpgradeBtn", &UIRelicUpgrade::OnClickUpgradeBtn);
  buttons.Add("@ExitBtn", &UIRelicUpgrade::OnClickExitBtn);
}

void UIRelicUpgrade::OnShow() {
  RefreshPanel();
  PlayRouteMusic();
}

// The coins still in the air belong to the canvas, and will land on nothing.
void UIRelicUpgrade::OnDied() {
  // Gives back the exit block taken by PlayUpgradeCoinEffects. No later arrival will do it once
  // the panel is gone, and the exit would stay blocked.
  if (IsPlayingUpgradeEffect()) LevelManager::Instance().PopUiExitBlock();
}

bool UIRelicUpgrade::CanUpgradeRelic(int relicId) {
  // The coin upgrade has the ad upgrade's conditions plus the price, so a relic can qualify for
  // the ad while the coins fall short.
  return CanUpgradeRelicForAd(relicId) &&
         LevelManager::Instance().Coins() >= RelicManager::Instance().CurrentRelicUpgradeCost();
}

bool UIRelicUpgrade::CanUpgradeRelicForAd(int relicId) {
  const auto relic = RelicManager::Instance().TryGetRelic(relicId);
  return relic && relic->CanApplyUpgrade();
}

void UIRelicUpgrade::RefreshPanel() {
  RefreshPreviews();
  ShowPrice(*_costNum, RelicManager::Instance().CurrentRelicUpgradeCost());
  _selectRelicTip->SetActive(_selectedSourceRelicId == InvalidRelicId);
  _cantUpgradeImg->SetActive(!CanUpgradeRelic(_selectedSourceRelicId));
  RefreshAdOffer();
}

void UIRelicUpgrade::RefreshPreviews() {
  const int relicId = _selectedSourceRelicId;
  // Both are emptied first, so no earlier relic stays visible when nothing is selected. The second
  // also remains empty for a relic with no upgrade left.
  _sourcePreview->ShowEmpty();
  _nextPreview->ShowEmpty();
  if (relicId == InvalidRelicId) return;
  _sourcePreview->Show(relicId, IsRelicUpgraded(relicId));
  if (HasUpgradeLeft(relicId)) _nextPreview->Show(relicId, true);
}

void UIRelicUpgrade::RefreshAdOffer() {
  const int relicId = _selectedSourceRelicId;
  // The relic id is captured by value, which ties the offer to the relic selected now. A new
  // selection therefore has to rebuild the offer, as RefreshPanel does. The running effect is read
  // through the panel each time the condition is asked.
  _adBtn->SetOffer({.Type = AdOfferType::RelicUpgrade,
                    .Venue = this,
                    .Condition = [this, relicId] { return !IsPlayingUpgradeEffect() && CanUpgradeRelicForAd(relicId); },
                    .Grant = [relicId] { return RelicManager::Instance().TryUpgradeRelicForAd(relicId); },
                    .OnGranted = {this, [this] { PlayUpgradeCoinEffects(AdUpgradeCoinAmount); }}});
}

void UIRelicUpgrade::OnClickSourceRelicBtn() {
  if (IsPlayingUpgradeEffect()) return;
  ViewDeck::Show<WindowSelectRelic>(
      {.SelectedRelicId = _selectedSourceRelicId, .OnSelectConfirmed = {this, &UIRelicUpgrade::OnSourceRelicSelected}});
}

void UIRelicUpgrade::OnSourceRelicSelected(int relicId) {
  _selectedSourceRelicId = relicId;
  RefreshPanel();
}

void UIRelicUpgrade::OnClickUpgradeBtn() {
  if (IsPlayingUpgradeEffect()) return;
  RelicManager& relics = RelicManager::Instance();
  const int price = relics.CurrentRelicUpgradeCost();  // An upgrade raises it.
  // The click is not filtered by the can't-upgrade picture. TryUpgradeRelic decides, and a refusal
  // is shown on the button's background.
  if (relics.TryUpgradeRelic(_selectedSourceRelicId)) {
    PlayUpgradeCoinEffects(price);
  } else {
    Refuse(_upgradeBtnBk);
  }
}

void UIRelicUpgrade::OnClickExitBtn() {
  if (!LevelManager::Instance().IsUiExitBlocked()) LeaveRepeatableNode<UIRelicUpgrade>();
}

// The coin stream

void UIRelicUpgrade::PlayUpgradeCoinEffects(int amount) {
  MusicManager::Instance().PlayOnceShotSound("魔法敲打");
  // With nothing to fly, no arrival would ever finish the effect, so the punch and the refresh
  // happen here and no exit block is taken.
  if (amount <= 0) {
    PunchSourceRelicBtn();
    RefreshPanel();
    return;
  }
  // One picture for every three coins, rounded up and then limited: 20 coins give 19 / 3 + 1 = 7
  // pictures, 10 give 4 and are raised to 5, and 40 give 14 and are cut to 10.
  _coinsInFlight = std::clamp((amount - 1) / CoinsPerPicture + 1, FewestCoinPictures, MostCoinPictures);
  // One block for the whole stream, matched by one pop at the last arrival or in OnDied.
  LevelManager::Instance().PushUiExitBlock();
  CoinEffectUtility::SpawnPictures(_costNum->GetNode().GlobalCenter(), _sourceRelicBtn->GlobalCenter(), _coinsInFlight,
                                   {this, &UIRelicUpgrade::OnCoinArrived},
                                   {.FlyPathType = CoinEffectFlyPathType::RandomBezier});
}

void UIRelicUpgrade::OnCoinArrived() {
  PunchSourceRelicBtn();
  // Each picture punches the relic, but only the last one goes on to end the effect.
  if (--_coinsInFlight > 0) return;
  LevelManager::Instance().PopUiExitBlock();
  RefreshPanel();
}

void UIRelicUpgrade::PunchSourceRelicBtn() {
  constexpr float HalfPunch = SourceRelicBtnPunchDuration / 2;
  // Pictures can land faster than a punch ends. Dropping the running tween and restoring the base
  // scale makes each punch start from the same size.
  KillTweens(_sourceRelicBtn);
  _sourceRelicBtn->SetScale(SourceRelicBtnBaseScale);
  Sequence(*_sourceRelicBtn)
      .Append(TweenScale(_sourceRelicBtn, SourceRelicBtnPunchScale, HalfPunch))
      .Append(TweenScale(_sourceRelicBtn, SourceRelicBtnBaseScale, HalfPunch).SetEase(Ease::InQuad));
  _upgradeRippleSource->Play();
  PoolManager::Instance().GetUIObj<UpgradeEffect>(UpgradeEffect::Path, _upgradeEffect);
}

}  // namespace lanternfall
