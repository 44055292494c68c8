/*
 * Shows three services at work, each from a component's `Start()`. The event bus is used up within
 * that one call, while the queued command and the task sequence go on after it has returned. Both
 * therefore have to cope with an owner that goes away in the meantime.
 */
#include "framework/examples/examples.h"

#include "engine/async/wait.h"
#include "engine/scene/node.h"
#include "framework/animation/animator_manager.h"
#include "framework/commands/command_queue_manager.h"
#include "framework/events/event_extensions.h"
#include "framework/tasks/task_sequence_manager.h"

namespace lanternfall {

void Test::Start() {
  Subscribe<TestEventArgs>(this, &Test::OnTestEvent);
  Broadcast<TestEventArgs>(this, 123);
  Broadcast<TestEventArgs>(this, 123);
  Unsubscribe<TestEventArgs>(this, &Test::OnTestEvent);
}

void Test::OnTestEvent(const TestEventArgs& args) { Log::Info("Test: {}", args.Value); }

void Test_1::Start() {
  const auto command = std::make_shared<TestCommand>(*this);
  CommandQueueManager::Instance().Enqueue(command);
  CommandQueueManager::Instance().Enqueue(command);
}

Task<> TestCommand::ExecuteAsync(CancellationToken cancellationToken) {
  if (!_owner) co_return;
  // Read before the wait, since the owner may be destroyed during those 2 seconds and the last
  // message still needs the id.
  const int ownerId = _owner->GetSerialId();
  Log::Info("Start: {}", ownerId);
  co_await AnimatorManager::WaitForSecondsAsync(2, cancellationToken);
  Log::Info("End: {}", ownerId);
}

void TestTaskSepuence::Start() {
  _mySequence = TaskSequenceManager::Instance().CreateSequence(GetNode().Name());
  _mySequence->AddRoutine([this] { return CountSeconds(); })
      .AddTask([] { Log::Info("协程结束"); })
      .AddDelay(1)
      .AddTask({this, [this] { Log::Info("{}: 1秒后", GetNode().Name()); }})
      .Start();
}

void TestTaskSepuence::OnDestroyed() {
  TaskSequenceManager* sequences = TaskSequenceManager::TryInstance();
  if (sequences && _mySequence) sequences->RemoveSequence(_mySequence->SequenceId());
}

Task<> TestTaskSepuence::CountSeconds() {
  for (int second = 1; second <= 5; ++second) {
    // The pause comes before the message, so the fifth message appears after about 5 seconds.
    co_await WaitSeconds(1);
    Log::Info("协程第{}秒", second);
  }
}

}  // namespace lanternfall
