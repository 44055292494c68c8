#pragma once

#include "ui_framework/window_manager/ui_base.h"

namespace lanternfall {

struct UIChestData : UIData {};

// An open chest, whose contents are taken all at once or left behind for good.
class UIChest final : public UIComponent<UIChestData, PanelLayer> {
 public:
  void Describe(Properties& properties) override;

 private:
  void DeclareButtons(ButtonBindings& buttons) override;
  Task<> OnCreate() override;
  Task<> OnRefresh() override;
  void OnShow() override;

  void OnClickReceiveBtn();
  void OnClickExitBtn();
  void RefreshItems();

  Handle<Node> _receiveBtn;
  Handle<Node> _exitBtn;
  Handle<Node> _rewardList;
  Handle<Node> _emptyCom;
};

}  // namespace lanternfall
