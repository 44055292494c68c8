#pragma once

#include <vector>

#include "screens/endless_suffering/suffering_com.h"
#include "screens/widgets/ad_button.h"
#include "ui_framework/window_manager/ui_base.h"

namespace lanternfall {

struct UIEndlessSufferingData : UIData {};

// The choice that follows every boss of an endless run: one suffering of the pending group, plain or purified.
class UIEndlessSuffering final : public UIComponent<UIEndlessSufferingData, PanelLayer> {
 public:
  void Describe(Properties& properties) override;

 private:
  Task<> OnCreate() override;
  void OnShow() override;
  void OnHide() override { ClearSufferings(); }
  void OnDied() override { ClearSufferings(); }

  void RefreshSufferings();
  void RefreshPurifyCount();
  void ClearSufferings() { RecycleAll(_sufferingComs); }
  void OnSufferingSelected(SufferingCom& card, int sufferingId, bool isPurified);
  Task<> PlayResults(Handle<SufferingCom> chosen);
  static void PlayRouteTransition();

  Handle<Text> _purifyCount;
  Handle<AdButton> _adBtn;
  Handle<Node> _sufferingList;

  std::vector<Handle<SufferingCom>> _sufferingComs;
  bool _isSelecting = false;
};

}  // namespace lanternfall
