/*
 * Turns one answer button in with its text and passes a tap to the `DialogueManager` as the ids
 * held in its data. Init adds the click listener and Clear removes it, so that a reused button
 * doesn't answer twice.
 */
#include "screens/dialogue/dialogue_option_btn.h"

#include "engine/templates/properties.h"
#include "run/dialogue/dialogue_manager.h"
#include "screens/common/motions.h"

namespace lanternfall {

void DialogueOptionBtn::Describe(Properties& properties) {
  UIWidgets::Describe(properties);
  properties.Field("optionText", _optionText);
  properties.Field("dialogueOptionBtn", _dialogueOptionBtn);
}

void DialogueOptionBtn::Init() {
  _dialogueOptionBtn->SetInteractable(true);
  SwingIn(this, TurnDuration);
  _optionText->SetText(Data().Text);
  _dialogueOptionBtn->OnClick.Add({this, &DialogueOptionBtn::OnClickDialogueOptionBtn});
}

void DialogueOptionBtn::Clear() {
  _dialogueOptionBtn->OnClick.Remove({this, &DialogueOptionBtn::OnClickDialogueOptionBtn});
  UIWidgets::Clear();
}

void DialogueOptionBtn::Recycle() {
  // Nobody would see the turn of a hidden button, so it goes back at once.
  if (!IsActiveInScene()) return UIWidgets::Recycle();
  // Input stops first, so that an answer can't be picked while it turns away.
  _dialogueOptionBtn->SetInteractable(false);
  // A swing-in that is still running would pull against the swing-out.
  KillTweens(this);
  SwingOut(this, TurnDuration).OnComplete([this] { UIWidgets::Recycle(); });
}

void DialogueOptionBtn::OnClickDialogueOptionBtn() {
  DialogueManager::Instance().SelectOption(Data().OptionId, Data().OptionNodeId);
}

}  // namespace lanternfall
