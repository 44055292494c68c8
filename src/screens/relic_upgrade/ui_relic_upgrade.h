/*
 * Declares the forge panel, which rests on two pieces of state: the selected relic, which decides
 * the previews and whether an upgrade is possible, and the number of coins in flight, which locks
 * the panel's actions while the effect plays.
 */
#pragma once

#include "effects/relics/relic_manager.h"
#include "engine/text/text.h"
#include "ui_framework/window_manager/ui_base.h"

namespace lanternfall {

class AdButton;
class RelicPreview;
class ScreenRippleSource;

struct UIRelicUpgradeData : UIData {};

// The forge: a held relic beside its upgraded form, upgraded for coins or for a video.
class UIRelicUpgrade final : public UIComponent<UIRelicUpgradeData, PanelLayer> {
 public:
  void Describe(Properties& properties) override;

 private:
  static constexpr int InvalidRelicId = RelicManager::NoRelic;
  // The resting scale, which each punch starts from and returns to.
  static constexpr float SourceRelicBtnBaseScale = 2.625f;
  static constexpr float SourceRelicBtnPunchScale = 3;
  // Covers the way up and the way back, half of it each.
  static constexpr float SourceRelicBtnPunchDuration = 0.1f;
  static constexpr int CoinsPerPicture = 3;
  static constexpr int FewestCoinPictures = 5;
  // Must not fall below FewestCoinPictures, since std::clamp needs its limits in order.
  static constexpr int MostCoinPictures = 10;
  // What the stream of a free upgrade looks like.
  static constexpr int AdUpgradeCoinAmount = 30;

  void DeclareButtons(ButtonBindings& buttons) override;
  void OnShow() override;
  void OnDied() override;

  void OnClickSourceRelicBtn();
  void OnClickUpgradeBtn();
  void OnClickExitBtn();
  void OnSourceRelicSelected(int relicId);

  static bool CanUpgradeRelic(int relicId);
  static bool CanUpgradeRelicForAd(int relicId);
  void RefreshPanel();
  void RefreshPreviews();
  void RefreshAdOffer();

  bool IsPlayingUpgradeEffect() const { return _coinsInFlight > 0; }
  void PlayUpgradeCoinEffects(int amount);
  void OnCoinArrived();
  void PunchSourceRelicBtn();

  Handle<RelicPreview> _sourcePreview;
  Handle<RelicPreview> _nextPreview;
  Handle<Node> _selectRelicTip;
  Handle<Text> _costNum;
  Handle<Node> _sourceRelicBtn;
  Handle<AdButton> _adBtn;
  Handle<Node> _upgradeEffect;
  Handle<Node> _cantUpgradeImg;
  Handle<Node> _upgradeBtnBk;
  Handle<ScreenRippleSource> _upgradeRippleSource;

  // Kept after an upgrade, so the refresh shows the same relic in its new form.
  int _selectedSourceRelicId = InvalidRelicId;
  // Zero when no effect plays. While it is above zero, this panel holds one exit block.
  int _coinsInFlight = 0;
};

}  // namespace lanternfall
