/*
 * Draws one relic as a button and keeps it in step with the run. Init fills the widget from its
 * data and from RelicManager, then subscribes to relic and battle events. Those events reach this
 * button whichever relic they concern, so the handlers compare ids before they change the counter,
 * the marks, the pulse or the coins. The seal state is kept in _isSealed, which the refresh and
 * the seal event write and the click passes on to the info window. Clear must undo every
 * subscription that Init makes, so the two lists change together.
 */
#include "screens/widgets/relic_btn.h"

#include "data/display/sprite_manager.h"
#include "effects/relics/relic_base.h"
#include "effects/relics/relic_manager.h"
#include "engine/templates/properties.h"
#include "framework/events/game_events.h"
#include "screens/common/motions.h"
#include "screens/widgets/coin_effect.h"
#include "ui_framework/window_manager/view_deck.h"
#include "windows/item_info/window_item_info.h"

namespace lanternfall {

void RelicBtn::Describe(Properties& properties) {
  properties.Field("num", _num);
  properties.Field("relicBtn", _relicBtn);
  properties.Field("card", _card);
  properties.Field("spriteEffect", _spriteEffect);
  properties.Field("upgradeImg", _upgradeImg);
  properties.Field("downgradeImg", _downgradeImg);
}

void RelicBtn::Init() {
  ShowAnim();
  const auto relic = RelicManager::Instance().TryGetRelic(Data().ItemId);
  // The manager may have no such relic, so the pointer is tested first. An override also hides the
  // counter, as the live relic's count doesn't belong to a finished run.
  const bool hasCounter = relic && !Data().HasUpgradeStateOverride && relic->HasCounterDisplay();
  SetCounterText(hasCounter, hasCounter ? relic->CounterDisplayText() : "");
  _card->Show(Data().ItemId);
  _spriteEffect->SetSprite(SpriteManager::Instance().GetItemSpriteById(Data().ItemId));
  // The overlay stays invisible until OnTriggered flashes it.
  _spriteEffect->SetAlpha(0);
  RefreshUpgradeIndicators();

  _relicBtn->OnClick.Add(this, &RelicBtn::OnRelicBtnClick);
  Subscribe<RelicCounterChangedArgs>(this, &RelicBtn::OnCounterChanged);
  Subscribe<RelicTriggeredArgs>(this, &RelicBtn::OnTriggered);
  Subscribe<Relic_11040CoinRefundArgs>(this, &RelicBtn::OnCoinRefund);
  Subscribe<Relic_11050InterestArgs>(this, &RelicBtn::OnInterest);
  Subscribe<RelicUpgradeArgs>(this, &RelicBtn::OnUpgrade);
  Subscribe<RelicUpgradeSealChangedArgs>(this, &RelicBtn::OnSealChanged);
  Subscribe<GameStartArgs>(this, &RelicBtn::OnBattleChanged);
  Subscribe<GameWinArgs>(this, &RelicBtn::OnBattleChanged);
  Subscribe<GameLoseArgs>(this, &RelicBtn::OnBattleChanged);
}

void RelicBtn::Clear() {
  UIWidgets::Clear();
  _relicBtn->OnClick.Clear();
  SafeUnsubscribe<RelicCounterChangedArgs>(this, &RelicBtn::OnCounterChanged);
  SafeUnsubscribe<RelicTriggeredArgs>(this, &RelicBtn::OnTriggered);
  SafeUnsubscribe<Relic_11040CoinRefundArgs>(this, &RelicBtn::OnCoinRefund);
  SafeUnsubscribe<Relic_11050InterestArgs>(this, &RelicBtn::OnInterest);
  SafeUnsubscribe<RelicUpgradeArgs>(this, &RelicBtn::OnUpgrade);
  SafeUnsubscribe<RelicUpgradeSealChangedArgs>(this, &RelicBtn::OnSealChanged);
  SafeUnsubscribe<GameStartArgs>(this, &RelicBtn::OnBattleChanged);
  SafeUnsubscribe<GameWinArgs>(this, &RelicBtn::OnBattleChanged);
  SafeUnsubscribe<GameLoseArgs>(this, &RelicBtn::OnBattleChanged);
}

void RelicBtn::RefreshUpgradeIndicators() {
  const auto relic = RelicManager::Instance().TryGetRelic(Data().ItemId);
  _isSealed = relic && relic->IsUpgradeSealed();
  // An override supplies the upgrade state, but the seal still comes from the live relic and hides
  // the upgrade mark. With neither an override nor a relic, both marks are off.
  _upgradeImg->SetActive(Data().HasUpgradeStateOverride ? Data().IsUpgraded && !_isSealed
                                                        : relic && relic->IsUpgraded());
  _downgradeImg->SetActive(_isSealed);
}

void RelicBtn::SetCounterText(bool isVisible, const std::string& text) const {
  _num->SetActive(isVisible);
  if (isVisible) _num->SetText(text);
}

void RelicBtn::ShowAnim() {
  // The sway waits for the entrance to end, so that the two don't turn the widget at once.
  SpinIn(this).OnComplete([this] { StartSway(); });
}

void RelicBtn::StartSway() { Rock(this, RandomSign() * SwayAngle, SwayDuration); }

void RelicBtn::HideAnim() {
  // Stops an unfinished entrance or the sway, which would otherwise go on turning the widget
  // during its exit.
  KillTweens(this);
  TweenAngle(this, -360, TurnDuration).SetEase(Ease::Linear);
  TweenScale(this, 0, TurnDuration).SetEase(Ease::Linear).OnComplete([this] { SetActive(false); });
}

void RelicBtn::OnRelicBtnClick() {
  ViewDeck::Show<WindowItemInfo>({.ItemId = Data().ItemId,
                                  .HasUpgradeStateOverride = Data().HasUpgradeStateOverride,
                                  .IsUpgraded = Data().IsUpgraded,
                                  .IsSealed = _isSealed});
}

void RelicBtn::OnCounterChanged(const RelicCounterChangedArgs& args) {
  if (args.RelicId == Data().ItemId) SetCounterText(args.Visible, args.Text);
}

void RelicBtn::OnTriggered(const RelicTriggeredArgs& args) {
  if (args.RelicId != Data().ItemId) return;
  // A trigger during a pulse restarts it. Color and scale are reset because the last pulse left
  // the overlay transparent and 1.8 times its size.
  KillTweens(_spriteEffect);
  _spriteEffect->SetColor(colors::White);
  _spriteEffect->GetNode().SetScale(1);
  TweenScale(_spriteEffect, PulseScale, PulseDuration);
  TweenAlpha(_spriteEffect, 0, PulseDuration);
}

void RelicBtn::OnCoinRefund(const Relic_11040CoinRefundArgs& args) {
  // This event is matched against a fixed id, 11040, so only that relic's button sends out coins.
  if (Data().ItemId == RefundRelicId) CoinEffectUtility::SpawnToPlayerCoin(this, args.CoinCount);
}

void RelicBtn::OnInterest(const Relic_11050InterestArgs& args) {
  if (Data().ItemId == InterestRelicId) CoinEffectUtility::SpawnToPlayerCoin(this, args.CoinCount);
}

void RelicBtn::OnUpgrade(const RelicUpgradeArgs& args) {
  if (args.RelicId == Data().ItemId) RefreshUpgradeIndicators();
}

void RelicBtn::OnSealChanged(const RelicUpgradeSealChangedArgs& args) {
  if (args.RelicId != Data().ItemId) return;
  // The event's own values are used here, without asking RelicManager again.
  _isSealed = args.IsSealed;
  _upgradeImg->SetActive(args.EffectiveIsUpgraded);
  _downgradeImg->SetActive(args.IsSealed);
}

// The lamp looks cracked for as long as a debuff weakens it.
void RelicBtn::OnBattleChanged() {
  // Battle start, win and loss all arrive here, and the lamp's card is shown again under the same
  // id.
  if (Data().ItemId == LampRelicId) _card->Show(LampRelicId);
}

}  // namespace lanternfall
