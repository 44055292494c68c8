#pragma once

#include "engine/text/text.h"
#include "ui_framework/window_manager/ui_base.h"

namespace lanternfall {

struct UIBarData : UIData {};

// The tavern: a rest and a good rest, each sold once a map, and light for those whose relic grants it.
class UIBar final : public UIComponent<UIBarData, PanelLayer> {
 public:
  void Describe(Properties& properties) override;

 private:
  void DeclareButtons(ButtonBindings& buttons) override;
  Task<> OnCreate() override;
  void OnShow() override;

  void OnClickRestBtn();
  void OnClickRestestBtn();
  void OnClickRestoreLightBtn();
  void OnClickExitBtn();

  void RefreshRestInfo();
  static void AnswerOrder(bool isServed, Node& button, Node& shakingPart);

  Handle<Text> _restNum;
  Handle<Text> _restestNum;
  Handle<Text> _restoreLightNum;
  Handle<Text> _restHealNum;
  Handle<Text> _restestHealNum;
  Handle<Node> _restBtn;
  Handle<Node> _restestBtn;
  Handle<Node> _restoreLightBtn;
  Handle<Node> _restCom;
  Handle<Node> _restestCom;
  Handle<Node> _restoreLightCom;
};

}  // namespace lanternfall
