#pragma once

#include <vector>

#include "ui_framework/window_manager/ui_base.h"
#include "windows/endless_test/endless_test_com.h"

namespace lanternfall {

struct WindowEndlessTestData : UIData {};

// The trials of the endless run and the marks held. Closing it counts as having seen them.
class WindowEndlessTest final : public UIComponent<WindowEndlessTestData, WindowLayer> {
 public:
  void Describe(Properties& properties) override;

 private:
  void DeclareButtons(ButtonBindings& buttons) override;
  Task<> OnCreate() override;
  void OnShow() override;
  void OnHide() override;
  void OnDied() override { OnHide(); }

  void OnClickCloseBtn() { CloseWindowAnim(); }
  void OnClickMask() { CloseWindowAnim(); }
  void OnEndlessTrialChanged();
  void RefreshPurifyCount();
  void RefreshTrials();
  void ClearTrials() { RecycleAll(_testComs); }

  Handle<Text> _purifyCount;
  Handle<Node> _testList;
  std::vector<Handle<EndlessTestCom>> _testComs;
};

}  // namespace lanternfall
