#pragma once

#include <string>
#include <string_view>

#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "ui_framework/widgets/ui_widgets.h"

namespace lanternfall {

struct DialogueOptionBtnData : UIData {
  int OptionId = 0;
  int OptionNodeId = 0;
  std::string Text;
};

// One answer that the player can give.
class DialogueOptionBtn final : public UIWidgets<DialogueOptionBtnData> {
 public:
  static constexpr std::string_view Path = "Prefabs/UI/PanelLayer/UIDialogue/DialogueOptionBtn";

  void Clear() override;
  // It turns away first, unless it is out of sight already.
  void Recycle() override;
  void Describe(Properties& properties) override;

 private:
  static constexpr float TurnDuration = 0.15f;

  void Init() override;
  void OnClickDialogueOptionBtn();

  Handle<Text> _optionText;
  Handle<Button> _dialogueOptionBtn;
};

}  // namespace lanternfall
