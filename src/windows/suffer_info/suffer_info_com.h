#pragma once

#include <string>

#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "ui_framework/widgets/ui_widgets.h"

namespace lanternfall {

struct SufferInfoComData : UIData {
  std::string Text;
  bool IsBeneficial = false;
};

// One line of the sufferings' summary, tinted by whether it helps or hurts.
class SufferInfoCom final : public UIWidgets<SufferInfoComData> {
 public:
  static constexpr const char* Path = "Prefabs/UI/WindowLayer/WindowSufferInfo/SufferInfoCom";

  void Describe(Properties& properties) override;

 private:
  void Init() override;

  Handle<Text> _sufferText;
  Handle<Image> _sufferImg;
};

}  // namespace lanternfall
