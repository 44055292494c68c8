/*
 * Takes a rewarded video from the tap to the granted reward. `OnClick` checks the offer, locks the
 * button and starts a `Viewing`, which works on its own copy of the offer and placement. The
 * video's callbacks lead to the notice, and closing the notice leads to `Complete`, where the use
 * is spent and the reward given. The manager methods for each kind of offer come from one table,
 * so the flow itself is the same for all of them.
 */
#include "screens/widgets/ad_button.h"

#include <fmt/core.h>

#include <array>
#include <memory>

#include "engine/templates/properties.h"
#include "run/level_manager.h"
#include "screens/common/refusal.h"
#include "services/ads/ad_manager.h"
#include "ui_framework/window_manager/view_deck.h"
#include "windows/ad_tip/window_ad_tip.h"

namespace lanternfall {
namespace {

// Member pointers, called on the singletons of the two managers, so that no other code has to
// switch over the offer type.
struct AdOfferCalls {
  AdPlacementType (LevelManager::*Placement)() const;
  void (AdManager::*ShowVideo)(RewardedVideoCallbacks);
  // Null where granting the reward spends the use by itself.
  bool (LevelManager::*SpendUse)(AdPlacementType);
};

const AdOfferCalls& CallsOf(AdOfferType type) {
  using Level = LevelManager;
  // In the order of AdOfferType.
  static constexpr auto Calls = std::to_array<AdOfferCalls>({
      {&Level::CurrentRefreshShopAdPlacement, &AdManager::ShowRefreshShopRewardedVideo,
       &Level::CompleteAdRefreshShopAfterTip},
      {&Level::CurrentFreeShopGoodsAdPlacement, &AdManager::ShowFreeShopGoodsRewardedVideo,
       &Level::CompleteAdFreeShopGoodsAfterTip},
      {&Level::CurrentDoubleSpoilsAdPlacement, &AdManager::ShowDoubleSpoilsRewardedVideo,
       &Level::CompleteAdDoubleSpoilsAfterTip},
      {&Level::CurrentRelicUpgradeAdPlacement, &AdManager::ShowRelicUpgradeRewardedVideo,
       &Level::CompleteAdRelicUpgradeAfterTip},
      {&Level::CurrentRefreshSufferingAdPlacement, &AdManager::ShowRefreshSufferingRewardedVideo,
       &Level::CompleteAdRefreshSufferingAfterTip},
      {&Level::CurrentCompleteTrialAdPlacement, &AdManager::ShowCompleteTrialRewardedVideo,
       &Level::CompleteAdEndlessTrialAfterTip},
      {&Level::CurrentRestoreLightAdPlacement, &AdManager::ShowRestoreLightRewardedVideo,
       &Level::CompleteAdRestoreLightAfterTip},
      {&Level::CurrentReviveAdPlacement, &AdManager::ShowReviveRewardedVideo, nullptr},
  });
  // The enum's value is the row number: `RefreshSuffering` has the value 4 and takes the fifth
  // row. A new type needs its row at the matching place, and a value past the end makes `at`
  // throw.
  return Calls.at(static_cast<size_t>(type));
}

}  // namespace

// One video, from the tap to the reward. It lives in its own callbacks, and touches the button only if that lives.
class AdButton::Viewing : public std::enable_shared_from_this<Viewing> {
 public:
  // The placement is read once, so the notice and the spending use the same one even if the
  // button's offer is changed during the video.
  explicit Viewing(AdButton& button) : _button(button), _offer(button._offer), _placement(button.Placement()) {}

  void Start() {
    // The copies in the callbacks keep this object alive after `OnClick` has returned. A shared
    // pointer must already own it, so this cannot be called from the constructor.
    const auto self = shared_from_this();
    (AdManager::Instance().*CallsOf(_offer.Type).ShowVideo)({
        .OnRewarded = [self] { self->OnRewarded(); },
        .OnClosed = [self](const std::string&) { self->OnClosed(); },
        .OnError = [self](const std::string& error) { self->OnError(error); },
    });
  }

 private:
  void OnRewarded() {
    // Set before the venue is checked, so a video that earned its reward is not reported as
    // unfinished when its screen has gone.
    _isRewarded = true;
    if (!_offer.Venue) return;
    AdRewardTipUtility::ShowRewardTip(_placement);
    // The notice's callback holds its own shared pointer, since the video's callbacks may be
    // released before the notice is closed.
    ViewDeck::Show<WindowAdTip>(
        {.PlacementType = _placement, .OnClosed = [self = shared_from_this()] { self->Complete(); }});
    _offer.OnRewarded();
  }

  // Unlocks the button with or without a reward. The reward callback has to come first, because a
  // closing without it counts as an unfinished video.
  void OnClosed() const {
    if (_button) _button->SetShowingAd(false);
    if (!_isRewarded) ViewDeck::ShowTip("广告观看未完成");
  }

  void OnError(const std::string& error) const {
    if (_button) _button->SetShowingAd(false);
    ViewDeck::ShowTip(error.empty() ? "广告暂时不可用" : error);
    PlayRefusalSound();
  }

  void Complete() const {
    if (!_offer.Venue) return;
    // The order counts: a condition that no longer holds stops the chain before a use is spent,
    // and `Grant` runs only after the spending has succeeded.
    const bool isGranted = _offer.Condition() && SpendUse() && _offer.Grant();
    if (_button) _button->Refresh();
    if (isGranted) {
      _offer.OnGranted();
    } else if (_button) {
      _button->Fail();
    }
  }

  // A missing method counts as success, so the chain in `Complete` goes on to `Grant`.
  bool SpendUse() const {
    const auto spend = CallsOf(_offer.Type).SpendUse;
    return !spend || (LevelManager::Instance().*spend)(_placement);
  }

  Handle<AdButton> _button;
  AdOffer _offer;
  AdPlacementType _placement;
  bool _isRewarded = false;
};

void AdButton::Describe(Properties& properties) {
  properties.Field("adBtn", _adBtn);
  properties.Field("adBtnBk", _adBtnBk);
  properties.Field("adRemainCount", _adRemainCount);
}

void AdButton::OnCreated() { _adBtn->OnClick.Add({this, &AdButton::OnClick}); }

void AdButton::SetOffer(AdOffer offer) {
  _offer = std::move(offer);
  // With the button as the default, an empty venue in `Viewing` means that the object has gone,
  // not that none was named.
  if (!_offer.Venue) _offer.Venue = this;
  Refresh();
}

void AdButton::SetWanted(bool isWanted) {
  _isWanted = isWanted;
  Refresh();
}

AdPlacementType AdButton::Placement() const { return (LevelManager::Instance().*CallsOf(_offer.Type).Placement)(); }

void AdButton::Refresh() {
  LevelManager& level = LevelManager::Instance();
  const AdPlacementType placement = Placement();
  _adRemainCount->SetText(
      fmt::format("({}/{})", level.GetAdPlacementRemainCount(placement), level.GetAdPlacementMaxCount(placement)));
  SetActive(_isWanted && level.ShouldShowAdButton(placement));
}

void AdButton::OnClick() {
  if (_isShowingAd) return;
  // `Complete` asks the condition again, because the state may change while the video plays.
  if (!_offer.Condition() || LevelManager::Instance().GetAdPlacementRemainCount(Placement()) <= 0) return Fail();
  SetShowingAd(true);
  std::make_shared<Viewing>(*this)->Start();
}

// The partner only stops taking taps. Its own `_isShowingAd` stays as it was, so `IsShowingAd`
// still tells which of the two buttons is playing.
void AdButton::SetShowingAd(bool isShowing) {
  _isShowingAd = isShowing;
  _adBtn->SetInteractable(!isShowing);
  if (_partner) _partner->_adBtn->SetInteractable(!isShowing);
}

void AdButton::Fail() const { Refuse(_adBtnBk); }

}  // namespace lanternfall
