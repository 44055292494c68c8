#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/core/signal.h"
#include "framework/commands/command.h"
#include "framework/core/singleton_manager.h"

namespace lanternfall {

// Runs commands strictly one at a time. Owners are served in the order in which their queues were
// opened, each until its queue is empty. A command that fails holds the queue until a stop or clear.
class CommandQueueManager : public SingletonManager<CommandQueueManager> {
 public:
  void Shutdown() override;

  void Enqueue(std::shared_ptr<ICommand> command);
  void EnqueueBatch(int serialId, const std::vector<std::shared_ptr<ICommand>>& commands);

  // Cancels the running command, which may be the caller, and drops everything queued.
  void StopImmediate();
  // Drops everything queued and lets the running command be.
  void Clear();
  bool HasUnfinishedCommands() const { return !_commandQueues.empty(); }

  // Called once, when everything has run.
  void SetOnQueueCompleted(Action callback);
  void AddOnQueueCompleted(Action callback) { _onQueueCompleted.Add(std::move(callback)); }
  void RemoveOnQueueCompleted(const Action& callback) { _onQueueCompleted.Remove(callback); }

 private:
  Task<> TryExecuteNext();
  void CloseQueue(int serialId);

  OrderedMap<int, std::deque<std::shared_ptr<ICommand>>> _commandQueues;
  std::shared_ptr<ICommand> _executing;
  CancellationSource _cancellation;
  Signal<> _onQueueCompleted;
};

}  // namespace lanternfall
