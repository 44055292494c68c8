/*
 * Creates sequences on demand, hands them out as shared pointers and stops them before letting go
 * of them. The stop matters because a caller may still hold a sequence after it has left the map.
 * Shutdown clears the map in the same way before the base class shuts down.
 */
#include "framework/tasks/task_sequence_manager.h"

#include "engine/core/random.h"

namespace lanternfall {
namespace {

std::string NewSequenceId() {
  std::string id = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
  for (char& digit : id) {
    if (digit == 'x') digit = "0123456789abcdef"[Random::Cosmetic().Range(0, 16)];
  }
  return id;
}

}  // namespace

void TaskSequenceManager::Shutdown() {
  ClearAllSequences();
  SingletonManager::Shutdown();
}

std::shared_ptr<TaskSequence> TaskSequenceManager::CreateSequence(std::string sequenceId) {
  if (sequenceId.empty()) sequenceId = NewSequenceId();
  // A new id gets a null entry here, which the branch below fills through the reference.
  std::shared_ptr<TaskSequence>& sequence = _sequences[sequenceId];
  if (sequence) {
    Log::Warning("序列 '{}' 已存在，将返回现有序列", sequenceId);
  } else {
    sequence = std::make_shared<TaskSequence>(sequenceId);
  }
  return sequence;
}

std::shared_ptr<TaskSequence> TaskSequenceManager::GetSequence(const std::string& sequenceId) const {
  if (!_sequences.Contains(sequenceId)) Log::Warning("序列 '{}' 不存在", sequenceId);
  return _sequences.GetOr(sequenceId);
}

void TaskSequenceManager::RemoveSequence(const std::string& sequenceId) {
  const auto sequence = _sequences.GetOr(sequenceId);
  if (!sequence) return;
  sequence->Stop();
  _sequences.Remove(sequenceId);
}

void TaskSequenceManager::StopAllSequences() {
  // Walks a copy, since a listener told of a stop may create or remove sequences and so change the
  // map.
  for (const auto& [id, sequence] : OrderedMap(_sequences)) sequence->Stop();
}

void TaskSequenceManager::ClearAllSequences() {
  StopAllSequences();
  _sequences.clear();
}

int TaskSequenceManager::GetActiveSequenceCount() const {
  return static_cast<int>(
      std::ranges::count_if(_sequences, [](const auto& entry) { return entry.second->IsRunning(); }));
}

}  // namespace lanternfall
