/*
 * Runs the dialogue manager on a small set of tables, some rows of which are faulty on purpose.
 * The tests start a dialogue at a given node, step through it with ContinueDialogue and
 * SelectOption, and watch the presenter's calls and the log to see which events ran and how the
 * dialogue ended.
 */
#include "data/tables/tb_manager.h"
#include "run/dialogue/dialogue_manager.h"
#include "support/rules_test.h"

namespace lanternfall {
namespace {

class DialogueTest : public RulesTest {
 protected:
  static DialogueManager& Dialogue() { return DialogueManager::Instance(); }

  // The launch would refuse these tables, so they are loaded after it: the dialogue still stops safely on them.
  void SetUp() override {
    RulesTest::SetUp();
    // The events are pasted between brackets, so an empty text gives an empty list and "3" gives a
    // list with one id.
    const auto node = [](int dialogueId, int nodeId, DialogueNodeType type, int next, int optionId,
                         const char* events) {
      return fmt::format(R"({{"DialogueId": {}, "NodeId": {}, "NodeType": {}, "NextNodeId": {}, "OptionId": {},
                             "OnFinishedEventIds": [{}], "SpeakerId": 1, "Content": ""}})",
                         dialogueId, nodeId, static_cast<int>(type), next, optionId, events);
    };
    using enum DialogueNodeType;
    // Dialogue 1 goes from a line to a choice and then to an end with event 3. Dialogue 2 is one
    // line without a next node. Dialogue 3 has a choice without an option id and one whose option
    // id 9 has no rows.
    PutResource("Tables/tbdialogue.json",
                fmt::format("[{},{},{},{},{},{}]", node(1, 1, Line, 2, 0, ""), node(1, 2, Select, 0, 1, ""),
                            node(1, 3, End, 0, 0, "3"), node(2, 3, Line, 0, 0, "2"), node(3, 1, Select, 0, 0, ""),
                            node(3, 2, Select, 0, 9, "")));
    // SortOrder runs against the option numbers, so "jump" is shown first although it is number 2.
    PutResource("Tables/tbdialogueoption.json", R"([
      {"OptionId": 1, "OptionNodeId": 1, "SortOrder": 2, "Text": "stay", "NextDialogId": 0, "NextNodeId": 3, "OnSelectedEventIds": []},
      {"OptionId": 1, "OptionNodeId": 2, "SortOrder": 1, "Text": "jump", "NextDialogId": 2, "NextNodeId": 3, "OnSelectedEventIds": [1]}])");
    // The new rows count only once the tables are loaded again.
    TBManager::Load();
  }
};

TEST_F(DialogueTest, OnlyAnOfferedOptionLeavesAChoiceAndEventsRunOnLeaving) {
  Dialogue().StartDialogue(1, 1);
  Dialogue().ContinueDialogue();
  // At a choice, neither continuing nor an option that isn't offered may move on, so node 2 stays
  // current.
  Dialogue().ContinueDialogue();
  Dialogue().SelectOption(1, 7);
  ASSERT_EQ(Dialogue().CurrentNodeId(), 2);
  EXPECT_EQ(Dialogue().CurrentOptions().at(0).Text, "jump");

  // A next dialogue of 0 means the same one, so this leads to node 3 of dialogue 1.
  Dialogue().SelectOption(1, 1);
  EXPECT_EQ(Dialogue().CurrentDialogueId(), 1);
  // Node 3 has been entered, but its event waits until it is left.
  EXPECT_THAT(_presenter.Calls, testing::IsEmpty());
  Dialogue().ContinueDialogue();
  // One call more than needed, which must not run the event twice.
  Dialogue().ContinueDialogue();
  EXPECT_THAT(_presenter.Calls, testing::ElementsAre("LeaveDialogueForResult"));
  EXPECT_FALSE(Dialogue().GetCurrentDialogueState());
}

TEST_F(DialogueTest, AnOptionMayJumpToAnotherDialogueAndALineWithoutANextEndsIt) {
  Dialogue().StartDialogue(1, 2);
  Dialogue().SelectOption(1, 2);
  EXPECT_EQ(Dialogue().CurrentDialogueId(), 2);
  Dialogue().ContinueDialogue();
  // The first call comes from the option's event 1, the second from event 2 when the line is left.
  EXPECT_THAT(_presenter.Calls, testing::ElementsAre("LeaveDialogueForTutorial", "LeaveDialogueForNewRun"));
  EXPECT_EQ(_log.Count(LogKind::Warning, "invalid next node from dialogue 2, node 3"), 1);
  EXPECT_FALSE(Dialogue().IsDialogueActive());
}

TEST_F(DialogueTest, AFaultInTheTablesIsLoggedAndEndsTheDialogue) {
  for (const auto& [nodeId, error] :
       {std::pair{1, "invalid option id"}, {2, "has no options"}, {3, "EnterNode failed"}}) {
    // A sound dialogue is started first, so that the faulty start has a running one to end.
    Dialogue().StartDialogue(1, 1);
    Dialogue().StartDialogue(3, nodeId);
    EXPECT_EQ(_log.TakeErrors(error), 1);
    EXPECT_FALSE(Dialogue().IsDialogueActive());
  }
}

}  // namespace
}  // namespace lanternfall
