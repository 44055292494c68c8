#pragma once

#include <string>
#include <vector>

#include "data/fields.h"
#include "data/tables/table.h"

namespace lanternfall {

// One field a line.
// clang-format off

enum class DialogueNodeType {
  Line = 0,  // a tap goes on to NextNodeId
  Select = 1,  // only a choice goes on
  End = 2,  // a tap ends the dialogue
};

enum class DialogueEventType {
  EnterTutorial = 0,
  EnterGame = 1,
  ReturnMainMenu = 2,
};

struct TB_Dialogue {
  LF_FIELDS(
      (int, DialogueId),
      (int, NodeId),
      (DialogueNodeType, NodeType),
      (int, SpeakerId),
      (std::string, Content),
      (int, NextNodeId),
      (int, OptionId),  // the choices of a Select node
      (std::vector<int>, OnFinishedEventIds))

  static constexpr const char* File = "tbdialogue";
  static constexpr const char* KeyName = "DialogueId, NodeId";
  KeyPair Key() const { return {DialogueId, NodeId}; }
};
using TBDialogue = UnionKeyTable<TB_Dialogue>;

// One choice of the group OptionId.
struct TB_DialogueOption {
  LF_FIELDS(
      (int, OptionId),
      (int, OptionNodeId),
      (int, SortOrder),
      (std::string, Text),
      (int, NextDialogId),  // 0 or less stays in the current dialogue
      (int, NextNodeId),
      (std::vector<int>, OnSelectedEventIds))

  static constexpr const char* File = "tbdialogueoption";
  static constexpr const char* KeyName = "OptionId, OptionNodeId";
  KeyPair Key() const { return {OptionId, OptionNodeId}; }
};
using TBDialogueOption = UnionKeyTable<TB_DialogueOption>;

struct TB_DialogueEvent {
  LF_FIELDS(
      (int, EventId),
      (DialogueEventType, EventType))

  static constexpr const char* File = "tbdialogueevent";
  static constexpr const char* KeyName = "EventId";
  int Key() const { return EventId; }
};
using TBDialogueEvent = KeyTable<TB_DialogueEvent>;

struct TB_NPC {
  LF_FIELDS(
      (int, SpeakerId),
      (std::string, Name),  // {0} stands for the number of completed runs
      (std::string, PrefabName))  // the portrait, under Prefabs/NPCS/

  static constexpr const char* File = "tbnpc";
  static constexpr const char* KeyName = "SpeakerId";
  int Key() const { return SpeakerId; }
};
using TBNPC = KeyTable<TB_NPC>;

// clang-format on

}  // namespace lanternfall
