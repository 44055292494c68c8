/*
 * Steps through a dialogue one node at a time, keeping the current node in _current. EnterNode
 * loads a node from the tables and broadcasts it. ContinueDialogue and SelectOption check that the
 * step fits the node, then LeaveLine or FollowOption runs its events before entering the next node
 * or stopping. Exceptions are caught at these steps, so a failed lookup ends the dialogue instead
 * of reaching the caller.
 */
#include "run/dialogue/dialogue_manager.h"

#include <algorithm>

#include "data/tables/tb_helper.h"
#include "engine/core/lists.h"
#include "framework/events/event_extensions.h"
#include "framework/events/game_events.h"
#include "run/run_presenter.h"

namespace lanternfall {
namespace {

// The presenter may end the dialogue while an event runs, so callers must check _isDialogueActive
// again afterwards. A type without a case is only logged.
void ExecuteDialogueEvent(int eventId) {
  const DialogueEventType type = TBHelper::GetDialogueEventType(eventId);
  switch (type) {
    case DialogueEventType::EnterTutorial:
      Presenter().LeaveDialogueForTutorial();
      break;
    case DialogueEventType::EnterGame:
      Presenter().LeaveDialogueForNewRun();
      break;
    case DialogueEventType::ReturnMainMenu:
      Presenter().LeaveDialogueForResult();
      break;
  }
  Log::Info("DialogueManager: ran event {} of type {}.", eventId, static_cast<int>(type));
}

}  // namespace

// Hands out a copy, which stays valid after the dialogue moves on.
std::optional<DialogueStateSnapshot> DialogueManager::GetCurrentDialogueState() const {
  return _isDialogueActive ? std::optional(_current) : std::nullopt;
}

// The state is cleared before the broadcast, so a listener that asks for it finds no dialogue.
void DialogueManager::StopDialogue() {
  _isDialogueActive = false;
  _current = {};
  Broadcast<DialogueStateChangedArgs>(this);
}

void DialogueManager::EnterNode(int dialogueId, int nodeId) {
  try {
    // The new node is built in full before it is assigned, so Options starts empty and a failed
    // lookup never leaves a half-filled node.
    _current = {.DialogueId = dialogueId,
                .NodeId = nodeId,
                .NodeType = TBHelper::GetDialogueNodeType(dialogueId, nodeId),
                .SpeakerId = TBHelper::GetDialogueSpeakerId(dialogueId, nodeId),
                .Content = TBHelper::GetDialogueContent(dialogueId, nodeId),
                .Options = {}};
    _isDialogueActive = true;
    const bool isChoice = _current.NodeType == DialogueNodeType::Select;
    // Options must be ready before the node is announced. If they cannot be built, listeners hear
    // only of the stop.
    if (isChoice && !RebuildCurrentOptions(TBHelper::GetDialogueOptionId(dialogueId, nodeId))) return StopDialogue();
    Broadcast<DialogueStateChangedArgs>(this);
  } catch (const std::exception& failure) {
    Log::Error("DialogueManager EnterNode failed for dialogue {}, node {}: {}", dialogueId, nodeId, failure.what());
    StopDialogue();
  }
}

// Appends to _current.Options, so EnterNode must have set up the new node first.
bool DialogueManager::RebuildCurrentOptions(int optionId) {
  if (optionId <= 0) {
    Log::Error("DialogueManager: select node {}/{} has invalid option id.", _current.DialogueId, _current.NodeId);
    return false;
  }
  std::vector<int> optionNodeIds = TBHelper::GetDialogueOptionNodeIds(optionId);
  if (optionNodeIds.empty()) {
    Log::Error("DialogueManager: option group {} has no options.", optionId);
    return false;
  }
  // Stable, so options of equal order keep their table order: ids 10, 11, 12 with orders 2, 1, 1
  // become 11, 12, 10.
  std::ranges::stable_sort(optionNodeIds, {},
                           [&](int id) { return TBHelper::GetDialogueOptionSortOrder(optionId, id); });
  for (const int id : optionNodeIds) {
    _current.Options.push_back({optionId, id, TBHelper::GetDialogueOptionText(optionId, id)});
  }
  return true;
}

// Lines

void DialogueManager::ContinueDialogue() {
  // A choice can only be left through SelectOption, since it needs to know which way to go.
  if (!_isDialogueActive || _current.NodeType == DialogueNodeType::Select) return;
  try {
    LeaveLine();
  } catch (const std::exception& failure) {
    Log::Error("DialogueManager ContinueDialogue failed: {}", failure.what());
    StopDialogue();
  }
}

void DialogueManager::LeaveLine() {
  // Copied before the events run, because an event can reset _current and the ids are still needed
  // below.
  const int dialogueId = _current.DialogueId;
  const int nodeId = _current.NodeId;
  for (const int eventId : TBHelper::GetDialogueFinishedEventId(dialogueId, nodeId)) ExecuteDialogueEvent(eventId);
  // Without this check, a dialogue stopped by its own event would start again at the next node.
  if (!_isDialogueActive) return;
  // Tested before the lookup, so an End node needs no successor in the tables.
  if (_current.NodeType == DialogueNodeType::End) return StopDialogue();

  const int nextNodeId = TBHelper::GetNextDialogueNodeId(dialogueId, nodeId);
  if (nextNodeId > 0) return EnterNode(dialogueId, nextNodeId);
  Log::Warning("DialogueManager: invalid next node from dialogue {}, node {}.", dialogueId, nodeId);
  StopDialogue();
}

// Choices

void DialogueManager::SelectOption(int optionId, int optionNodeId) {
  if (!_isDialogueActive || _current.NodeType != DialogueNodeType::Select) return;
  // Both ids must match an option on offer. A late click from an earlier node is refused, and the
  // dialogue stays where it is.
  const auto isChosen = [&](const DialogueOptionRuntimeData& option) {
    return option.OptionId == optionId && option.OptionNodeId == optionNodeId;
  };
  if (!FindIf(_current.Options, isChosen)) {
    Log::Warning("DialogueManager: option {}/{} is not part of current node.", optionId, optionNodeId);
    return;
  }
  try {
    FollowOption(optionId, optionNodeId);
  } catch (const std::exception& failure) {
    Log::Error("DialogueManager SelectOption failed: {}", failure.what());
    StopDialogue();
  }
}

void DialogueManager::FollowOption(int optionId, int optionNodeId) {
  for (const int eventId : TBHelper::GetDialogueOptionSelectedEventId(optionId, optionNodeId)) {
    ExecuteDialogueEvent(eventId);
  }
  // As in LeaveLine, an event may have ended the dialogue.
  if (!_isDialogueActive) return;

  const int nextDialogueId = TBHelper::GetDialogueOptionNextDialogueId(optionId, optionNodeId);
  const int nextNodeId = TBHelper::GetDialogueOptionNextDialogueNodeId(optionId, optionNodeId);
  // A next dialogue id of 0 or less means the same dialogue: in dialogue 3, ids 0 and 5 lead to
  // node 5 of dialogue 3.
  if (nextNodeId > 0) return EnterNode(nextDialogueId > 0 ? nextDialogueId : _current.DialogueId, nextNodeId);
  Log::Error("DialogueManager: invalid next node from option {}/{}.", optionId, optionNodeId);
  StopDialogue();
}

}  // namespace lanternfall
