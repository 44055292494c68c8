#pragma once

#include <string>
#include <string_view>

#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "framework/events/payloads/relic_events.h"
#include "screens/widgets/item_card.h"
#include "ui_framework/widgets/ui_widgets.h"

namespace lanternfall {

struct RelicBtnData : UIData {
  int ItemId = 0;
  // Shows `IsUpgraded` in place of the live relic's state, for a run that is over.
  bool HasUpgradeStateOverride = false;
  bool IsUpgraded = false;
};

// One relic, with its counter and marks, in the HUD's column or on the result screen. It is 108 square.
class RelicBtn final : public UIWidgets<RelicBtnData> {
 public:
  static constexpr std::string_view Path = "Prefabs/UI/Widgets/RelicBtn";

  void RefreshUpgradeIndicators();
  void SetCounterText(bool isVisible, const std::string& text) const;
  void HideAnim();

  void Clear() override;
  void Describe(Properties& properties) override;

 private:
  static constexpr int LampRelicId = 11031;
  static constexpr int RefundRelicId = 11040;
  static constexpr int InterestRelicId = 11050;
  static constexpr float TurnDuration = 0.2f;
  static constexpr float SwayAngle = 5;
  static constexpr float SwayDuration = 5;
  static constexpr float PulseScale = 1.8f;
  static constexpr float PulseDuration = 1;

  void Init() override;
  void ShowAnim();
  void StartSway();

  void OnRelicBtnClick();
  void OnCounterChanged(const RelicCounterChangedArgs& args);
  void OnTriggered(const RelicTriggeredArgs& args);
  void OnCoinRefund(const Relic_11040CoinRefundArgs& args);
  void OnInterest(const Relic_11050InterestArgs& args);
  void OnUpgrade(const RelicUpgradeArgs& args);
  void OnSealChanged(const RelicUpgradeSealChangedArgs& args);
  void OnBattleChanged();

  Handle<Text> _num;
  Handle<Button> _relicBtn;
  Handle<ItemCard> _card;
  Handle<Image> _spriteEffect;
  Handle<Node> _upgradeImg;
  Handle<Node> _downgradeImg;
  bool _isSealed = false;
};

}  // namespace lanternfall
