#pragma once

#include <vector>

#include "engine/text/typewriter.h"
#include "screens/dialogue/dialogue_option_btn.h"
#include "ui_framework/window_manager/ui_base.h"

namespace lanternfall {

// Where a dialogue starts.
struct UIDialogueData : UIData {
  int DialogueId = 0;
  int DialogueNodeId = 0;

  // Before the very first run, and after a completed one.
  static UIDialogueData Opening() { return {.DialogueId = 60001, .DialogueNodeId = 600011}; }
  static UIDialogueData Closing() { return {.DialogueId = 60003, .DialogueNodeId = 600031}; }
};

// Mirrors the `DialogueManager`: the speaker, the line as it is typed, and the choices. A tap first completes the
// line and then goes on.
class UIDialogue final : public UIComponent<UIDialogueData, PanelLayer> {
 public:
  void Describe(Properties& properties) override;

 private:
  static constexpr int NoSpeaker = -1;
  static constexpr float HoverHeight = 25;
  static constexpr float HoverDuration = 1.3f;

  Task<> OnCreate() override;
  void OnShow() override;
  void OnHide() override;

  void RefreshDialogueState();
  void ShowSpeaker(int speakerId);
  void ClearOptionButtons() { RecycleAll(_spawnedOptionBtns); }

  void OnClickTouchMask();
  void OnTextShowed();
  void OnCharacterVisible();

  Handle<Text> _npcNameText;
  Handle<Typewriter> _contentTypewriter;
  Handle<Node> _touchMask;
  Handle<Node> _npcPos;
  Handle<Node> _optionList;
  // Shown while a tap would go on to the next line.
  Handle<Node> _continueHint;

  std::vector<Handle<DialogueOptionBtn>> _spawnedOptionBtns;
  Handle<Node> _portrait;
  bool _isShowingDialogue = false;
  int _currSpeakerId = NoSpeaker;
};

}  // namespace lanternfall
