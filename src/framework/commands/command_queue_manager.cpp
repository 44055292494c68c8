/*
 * Feeds commands from per-owner queues to one coroutine loop. Both enqueue calls append and then
 * call TryExecuteNext, which runs commands while _executing is null and closes a queue once it
 * finds it empty; closing the last one fires the completion signal. StopImmediate and Clear only
 * change shared state, and a loop waiting on a command sees that afterwards through its token or
 * _executing and ends.
 */
#include "framework/commands/command_queue_manager.h"

#include <utility>

namespace lanternfall {

void CommandQueueManager::Shutdown() {
  SingletonManager::Shutdown();
  _cancellation.Cancel();
}

void CommandQueueManager::Enqueue(std::shared_ptr<ICommand> command) {
  if (_cancellation.IsCancelled()) {
    Log::Warning("[CommandQueue] 队列已停止，无法添加命令");
    return;
  }
  const int serialId = command->GetOwner().GetSerialId();
  auto& queue = _commandQueues[serialId];
  queue.push_back(command);
  Log::Info("[CommandQueue] 入队:  {},所属：{} 当前队列长度:  {}", TypeNameOf(*command), serialId, queue.size());
  TryExecuteNext();
}

void CommandQueueManager::EnqueueBatch(int serialId, const std::vector<std::shared_ptr<ICommand>>& commands) {
  auto& queue = _commandQueues[serialId];
  queue.insert(queue.end(), commands.begin(), commands.end());
  Log::Info("[CommandQueue] 批量入队完成, 当前队列长度:  {}", queue.size());
  TryExecuteNext();
}

void CommandQueueManager::StopImmediate() {
  Log::Warning("[CommandQueue] ===== 立即停止所有命令 =====");
  _cancellation.Cancel();
  _commandQueues.clear();
  _onQueueCompleted.Clear();
  _executing.reset();
  // The cancelled source is replaced so that later commands are accepted, while the old loop still
  // holds a token of the cancelled one.
  _cancellation = {};
}

void CommandQueueManager::Clear() {
  _commandQueues.clear();
  _executing.reset();
  Log::Info("[CommandQueue] 队列已清空");
}

void CommandQueueManager::SetOnQueueCompleted(Action callback) {
  _onQueueCompleted.Clear();
  _onQueueCompleted.Add(std::move(callback));
}

Task<> CommandQueueManager::TryExecuteNext() {
  const CancellationToken token = _cancellation.Token();
  if (token.IsCancelled()) {
    Log::Info("[CommandQueue] 队列已停止");
    co_return;
  }
  while (!_executing && HasUnfinishedCommands()) {
    auto& [serialId, queue] = *_commandQueues.begin();
    // An emptied queue stays first until its last command has ended: if B1 for owner 3 and then A2
    // for owner 7 arrive while owner 7's A1 runs, A2 still runs before B1.
    if (queue.empty()) {
      CloseQueue(serialId);
      if (token.IsCancelled()) co_return;
      continue;
    }
    const std::shared_ptr<ICommand> command = _executing = std::move(queue.front());
    queue.pop_front();
    Log::Info("[CommandQueue] 开始执行: {}, 剩余队列:  {}", TypeNameOf(*command), queue.size());
    // If this throws, the reset below is skipped, and _executing keeps later calls out of the
    // loop.
    co_await command->ExecuteAsync(token);

    // After a stop or a clear the queue may already be running something else.
    if (token.IsCancelled() || _executing != command) co_return;
    _executing.reset();
  }
}

void CommandQueueManager::CloseQueue(int serialId) {
  _commandQueues.Remove(serialId);
  Log::Info("[CommandQueue] 队列已空，移除队列: {}", serialId);
  if (HasUnfinishedCommands()) return;

  Log::Info("[CommandQueue] ===== 所有命令执行完成 =====");
  if (!_onQueueCompleted.HasListeners()) return;
  Log::Info("[CommandQueue] 队列已全部执行完成，触发回调");
  // The signal is emptied before the call, so listeners added by a callback wait for the next
  // completion.
  std::exchange(_onQueueCompleted, {})();
}

}  // namespace lanternfall
