/*
 * Draws the state of the `DialogueManager` and sends taps back to it. OnShow starts the dialogue,
 * and each state change rebuilds the speaker, the line and the answers from a snapshot. The
 * typewriter's callbacks are broadcast again as events, which is how a portrait follows the line.
 * `_isShowingDialogue` is up while a line is being typed and decides whether a tap skips or
 * continues.
 */
#include "screens/dialogue/ui_dialogue.h"

#include <fmt/core.h>

#include "data/tables/tb_helper.h"
#include "engine/core/log.h"
#include "engine/templates/properties.h"
#include "engine/templates/templates.h"
#include "framework/events/event_extensions.h"
#include "framework/events/game_events.h"
#include "framework/pools/pool_manager.h"
#include "run/dialogue/dialogue_manager.h"
#include "run/level_manager.h"
#include "screens/common/motions.h"

namespace lanternfall {

void UIDialogue::Describe(Properties& properties) {
  UIComponent::Describe(properties);
  properties.Field("npcNameText", _npcNameText);
  properties.Field("contentTypewriter", _contentTypewriter);
  properties.Field("touchMask", _touchMask);
  properties.Field("nPCPos", _npcPos);
  properties.Field("optionList", _optionList);
  properties.Field("continueHint", _continueHint);
}

Task<> UIDialogue::OnCreate() {
  AddCustomEventListener(_touchMask, PointerEventType::Click, {this, &UIDialogue::OnClickTouchMask});
  _contentTypewriter->OnTextShowed.Add({this, &UIDialogue::OnTextShowed});
  _contentTypewriter->OnCharacterVisible.Add({this, &UIDialogue::OnCharacterVisible});
  // Nothing else calls RefreshDialogueState, so even the first line appears only through this
  // event.
  Subscribe<DialogueStateChangedArgs>(this, &UIDialogue::RefreshDialogueState);
  return {};
}

void UIDialogue::OnShow() {
  DialogueManager::Instance().StartDialogue(Data().DialogueId, Data().DialogueNodeId);
  BackAndForth(TweenY(_npcPos, HoverHeight, HoverDuration));
}

void UIDialogue::OnHide() {
  ClearOptionButtons();
  _isShowingDialogue = false;
  // The dialogue may have ended by itself, and then there is nothing to stop.
  if (DialogueManager::Instance().IsDialogueActive()) DialogueManager::Instance().StopDialogue();
}

void UIDialogue::RefreshDialogueState() {
  // The old answers go before the early return below, so that none outlive a dialogue that has
  // ended.
  ClearOptionButtons();
  _continueHint->SetActive(false);
  const std::optional<DialogueStateSnapshot> state = DialogueManager::Instance().GetCurrentDialogueState();
  _isShowingDialogue = state.has_value();
  if (!state) return;

  ShowSpeaker(state->SpeakerId);
  _contentTypewriter->ShowText(state->Content);
  for (const DialogueOptionRuntimeData& option : state->Options) {
    _spawnedOptionBtns.emplace_back(PoolManager::Instance().GetUIObj<DialogueOptionBtn>(
        DialogueOptionBtn::Path, _optionList,
        {.OptionId = option.OptionId, .OptionNodeId = option.OptionNodeId, .Text = option.Text}));
  }
}

void UIDialogue::ShowSpeaker(int speakerId) {
  // The name from the table is itself the format string, so a name may hold a placeholder for the
  // completed runs: "Guest {}" reads "Guest 2" after two. It is set before the early return
  // because the count can change while the speaker stays.
  _npcNameText->SetText(
      fmt::format(fmt::runtime(TBHelper::GetNPCName(speakerId)), LevelManager::Instance().CompletedRunCount()));
  // The same speaker keeps the portrait, and with it the place its voice has reached.
  if (speakerId == _currSpeakerId) return;
  // Noted before the portrait is made, so one that fails to load is not tried again until the
  // speaker changes.
  _currSpeakerId = speakerId;
  if (_portrait) _portrait->DestroyImmediate();
  // The dialogue can be read without its portrait.
  Guarded(
      [&] { _portrait = Templates::Instantiate("Prefabs/NPCS/" + TBHelper::GetNPCPrefabName(speakerId), *_npcPos); });
}

void UIDialogue::OnClickTouchMask() {
  if (_isShowingDialogue) {
    _contentTypewriter->Skip();
  } else {
    DialogueManager::Instance().ContinueDialogue();
  }
}

void UIDialogue::OnTextShowed() {
  _isShowingDialogue = false;
  const DialogueManager& dialogue = DialogueManager::Instance();
  // At a Select node an answer has to be picked, so no hint invites a tap there.
  _continueHint->SetActive(dialogue.IsDialogueActive() && dialogue.CurrentNodeType() != DialogueNodeType::Select);
  Broadcast<DialogueTextShowFinishedArgs>(this);
}

void UIDialogue::OnCharacterVisible() { Broadcast<DialogueCharacterVisibleArgs>(this); }

}  // namespace lanternfall
