#pragma once

#include "engine/text/text.h"
#include "ui_framework/window_manager/ui_base.h"

namespace lanternfall {

class ItemCard;

struct WindowItemInfoData : UIData {
  int ItemId = 0;
  bool HasUpgradeStateOverride = false;
  bool IsUpgraded = false;  // Counts only with the override; otherwise the held relic is asked.
  bool IsHandbook = false;
  bool IsSealed = false;  // The consumable is downgraded, or the relic's upgrade is sealed.
};

// The details of an item or a relic. From the handbook, a relic's upgraded form can be looked at too.
class WindowItemInfo final : public UIComponent<WindowItemInfoData, WindowLayer> {
 public:
  void Describe(Properties& properties) override;

 private:
  void DeclareButtons(ButtonBindings& buttons) override;
  Task<> OnCreate() override;
  void OnShow() override;

  void OnClickViewUpgradeBtn();
  void RefreshInfo();
  void RefreshRelicInfo();
  void RefreshTips();

  Handle<Text> _tips;
  Handle<Text> _itemName;
  Handle<Text> _itemDesc;
  Handle<Node> _viewUpgradeBtn;
  Handle<Node> _imgBk;
  Handle<Node> _tickImg;
  Handle<ItemCard> _card;
  Handle<Node> _upgradeImg;
  Handle<Node> _downgradeImg;
  bool _isReviewMode = false;
};

}  // namespace lanternfall
