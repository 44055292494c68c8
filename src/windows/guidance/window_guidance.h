#pragma once

#include "engine/text/typewriter.h"
#include "run/tutorial/guidance_manager.h"
#include "ui_framework/window_manager/ui_base.h"

namespace lanternfall {

struct WindowGuidanceData : UIData {
  lanternfall::TutorialType TutorialType = lanternfall::TutorialType::FirstEnterGame;
};

// The guide's speech over the tutorial battle. Showing it starts the tutorial.
class WindowGuidance final : public UIComponent<WindowGuidanceData, WindowLayer> {
 public:
  // While it is on, the board gets no touches.
  void SetBlockImgeActive(bool isActive) { _blockImg->SetActive(isActive); }

  void Describe(Properties& properties) override;

 private:
  static constexpr float ContinuePopDuration = 0.1f;

  void DeclareButtons(ButtonBindings& buttons) override;
  Task<> OnCreate() override;
  void OnShow() override;

  void OnGuidanceStateChanged();
  void OnContentTypewriterShowed();
  void OnClickContinueBtn();

  Handle<Typewriter> _contentTypewriter;
  Handle<Node> _continueBtn;
  Handle<Node> _blockImg;
};

}  // namespace lanternfall
