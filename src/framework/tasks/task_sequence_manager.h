#pragma once

#include <memory>
#include <string>

#include "engine/core/ordered_map.h"
#include "framework/core/singleton_manager.h"
#include "framework/tasks/task_sequence.h"

namespace lanternfall {

// Files task sequences by id.
class TaskSequenceManager : public SingletonManager<TaskSequenceManager> {
 public:
  void Shutdown() override;

  // Makes up an id if none is given. An id that is taken gives the sequence that has it.
  std::shared_ptr<TaskSequence> CreateSequence(std::string sequenceId = {});
  // Null, with a warning, if there is none.
  std::shared_ptr<TaskSequence> GetSequence(const std::string& sequenceId) const;
  void RemoveSequence(const std::string& sequenceId);

  void StopAllSequences();
  void ClearAllSequences();
  int GetActiveSequenceCount() const;

 private:
  OrderedMap<std::string, std::shared_ptr<TaskSequence>> _sequences;
};

}  // namespace lanternfall
