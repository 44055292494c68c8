#pragma once

#include <map>

#include "ui_framework/window_manager/ui_base.h"

namespace lanternfall {

class AdButton;
class ItemCom;

struct UISpoilsData : UIData {};

// What a won battle left behind, spread on a cloth. Whatever is not taken is lost on leaving.
class UISpoils final : public UIComponent<UISpoilsData, PanelLayer> {
 public:
  // Takes away the card of a spoil that has been claimed.
  void ClearAppointedItems(int entryId);

  void Describe(Properties& properties) override;

 private:
  void DeclareButtons(ButtonBindings& buttons) override;
  void OnShow() override;

  void OnClickReceiveBtn();
  void OnClickExitBtn();

  static bool CanDoubleSpoils();
  void RefreshSpoilsView();
  void ClearItems();
  void ShowEmptyComAnim();

  Handle<Node> _receiveBtn;
  Handle<AdButton> _adBtn;
  Handle<Node> _exitBtn;
  Handle<Node> _rewardList;
  Handle<Node> _emptyCom;
  std::map<int, Handle<ItemCom>> _entryIdToItemCom;
};

}  // namespace lanternfall
