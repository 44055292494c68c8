#pragma once

#include "ui_framework/window_manager/ui_base.h"

namespace lanternfall {

struct UIDialogueData : UIData {
  int DialogueId = 0;
  int DialogueNodeId = 0;
};

class UIDialogue final : public UIComponent<UIDialogueData, PanelLayer> {};

}  // namespace lanternfall
