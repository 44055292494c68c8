#pragma once

#include "engine/text/text.h"
#include "ui_framework/window_manager/ui_base.h"

namespace lanternfall {

struct UIEndlessModeData : UIData {};

// The way into the endless mode: starts, continues or abandons its run. Locked until a normal run has been finished.
class UIEndlessMode final : public UIComponent<UIEndlessModeData, PanelLayer> {
 public:
  void Describe(Properties& properties) override;

 private:
  void DeclareButtons(ButtonBindings& buttons) override;
  void OnShow() override;

  void OnClickStartBtn();
  void OnClickClearBtn();
  void OnClickExitBtn();

  void RefreshStartText();
  void AbandonEndlessRun();
  // As the record stands on disk.
  static bool HasUnfinishedEndlessRun();
  static void StartNewEndlessRun();
  static void ContinueEndlessRun();

  Handle<Text> _startText;
  Handle<Node> _startBtn;
  Handle<Node> _clearBtn;
  Handle<Node> _lockImg;
  Handle<Node> _tipCom2;
};

}  // namespace lanternfall
