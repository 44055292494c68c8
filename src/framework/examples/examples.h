#pragma once

#include <memory>
#include <tuple>

#include "engine/scene/component.h"
#include "framework/commands/command.h"
#include "framework/events/event_args.h"

// How the framework's services are used. Each runs when a developer puts it into a template. The
// state machine's example reads a table, and so lives in data/examples/.
namespace lanternfall {

class TaskSequence;

struct TestEventArgs final : GenericEventArgs<TestEventArgs> {
  int Value = 0;

  auto Fields() { return std::tie(Value); }
};

// The event bus: subscribes, raises twice and unsubscribes.
class Test final : public Component {
 private:
  void Start() override;
  void OnTestEvent(const TestEventArgs& args);
};

// The command queue: enqueues one command twice, and the second run waits for the first.
class Test_1 final : public Component, public ICommandOwner {
 public:
  int GetSerialId() const override { return static_cast<int>(ObjectId().Slot); }

 private:
  void Start() override;
};

class TestCommand final : public ICommand {
 public:
  explicit TestCommand(Test_1& owner) : _owner(owner) {}

  Task<> ExecuteAsync(CancellationToken cancellationToken) override;
  Test_1& GetOwner() const override { return *_owner; }

 private:
  Handle<Test_1> _owner;
};

// A task sequence of a routine, two actions and a delay.
class TestTaskSepuence final : public Component {
 private:
  void Start() override;
  void OnDestroyed() override;
  Task<> CountSeconds();

  std::shared_ptr<TaskSequence> _mySequence;
};

}  // namespace lanternfall
