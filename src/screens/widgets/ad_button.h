#pragma once

#include <functional>

#include "data/ad_placement_type.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"

namespace lanternfall {

// What a video can be watched for. Each has a placement for either run mode.
enum class AdOfferType {
  RefreshShop,
  FreeShopGoods,
  DoubleSpoils,
  RelicUpgrade,
  RefreshSuffering,
  CompleteTrial,
  RestoreLight,
  Revive,
};

// The terms of one video. A tap copies them and the copy may outlive the view, so `Condition` and `Grant` capture
// values only, unless the view is also the `Venue`.
struct AdOffer {
  AdOfferType Type = AdOfferType::RefreshShop;
  // The offer is gone with this object, and then no use is spent. The button's own screen unless given.
  Handle<Object> Venue;
  // Asked at the tap, and again before the use is spent.
  std::function<bool()> Condition = [] { return true; };
  // Gives the reward once the use is spent. False is answered with a refusal.
  std::function<bool()> Grant = [] { return true; };
  // For the view: when the reward is earned and its notice opens, and after it has been granted.
  Action OnRewarded;
  Action OnGranted;
};

// The button of every rewarded video (Prefabs/UI/Widgets/AdButton). It shows the uses left, plays the video, puts up
// the reward notice, and spends a use and grants the reward when that notice is closed. It binds its own tap:
//
//   _adBtn->SetOffer({.Type = AdOfferType::RefreshShop,
//                     .Grant = [] { return LevelManager::Instance().TryRefreshShopForAd(); },
//                     .OnGranted = {this, &UIShop::RefreshGoods}});
class AdButton final : public Component {
 public:
  // Also refreshes the button. Call it again when the terms change.
  void SetOffer(AdOffer offer);
  // Rewrites the count. The button is visible while a use is left and its screen wants it.
  void Refresh();
  void SetWanted(bool isWanted);
  // This button's video also disables `other`.
  void LockWith(AdButton& other) { _partner = other; }

  bool IsShowingAd() const { return _isShowingAd; }
  AdPlacementType Placement() const;

  void Describe(Properties& properties) override;

 private:
  class Viewing;

  void OnCreated() override;
  void OnClick();
  void SetShowingAd(bool isShowing);
  void Fail() const;

  Handle<Button> _adBtn;
  Handle<Node> _adBtnBk;
  Handle<Text> _adRemainCount;

  AdOffer _offer;
  Handle<AdButton> _partner;
  bool _isWanted = true;
  bool _isShowingAd = false;
};

}  // namespace lanternfall
