#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/tables/dialogue_rows.h"
#include "framework/core/singleton_manager.h"

namespace lanternfall {

struct DialogueOptionRuntimeData {
  int OptionId = 0;
  int OptionNodeId = 0;
  std::string Text;
};

// The node that a dialogue stands at.
struct DialogueStateSnapshot {
  int DialogueId = -1;
  int NodeId = -1;
  DialogueNodeType NodeType = DialogueNodeType::Line;
  int SpeakerId = 0;
  std::string Content;
  std::vector<DialogueOptionRuntimeData> Options;  // Only at a Select node.
};

// Walks the dialogue tables, and announces every step with `DialogueStateChangedArgs`. A fault in the tables is
// logged and ends the dialogue.
class DialogueManager final : public SingletonManager<DialogueManager> {
 public:
  bool IsDialogueActive() const { return _isDialogueActive; }
  int CurrentDialogueId() const { return _current.DialogueId; }
  int CurrentNodeId() const { return _current.NodeId; }
  DialogueNodeType CurrentNodeType() const { return _current.NodeType; }
  int CurrentSpeakerId() const { return _current.SpeakerId; }
  const std::string& CurrentContent() const { return _current.Content; }
  const std::vector<DialogueOptionRuntimeData>& CurrentOptions() const { return _current.Options; }
  std::optional<DialogueStateSnapshot> GetCurrentDialogueState() const;

  void StartDialogue(int dialogueId, int nodeId) { EnterNode(dialogueId, nodeId); }
  // Leaves any node but a choice.
  void ContinueDialogue();
  void SelectOption(int optionId, int optionNodeId);
  void StopDialogue();

 private:
  void EnterNode(int dialogueId, int nodeId);
  // False, with the reason logged, for a choice without options.
  bool RebuildCurrentOptions(int optionId);
  void LeaveLine();
  void FollowOption(int optionId, int optionNodeId);

  bool _isDialogueActive = false;
  DialogueStateSnapshot _current;
};

}  // namespace lanternfall
