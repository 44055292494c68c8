/*
 * Drives the command queue with steps that write a letter when they start, so the trace shows
 * which commands ran and in what order. A waiting step stays unfinished until the test opens its
 * gate, which gives control over when the queue moves on. Starting a command and resuming one both
 * happen inside the call that causes them, so most tests run no frames.
 */
#include "framework/commands/command_queue_manager.h"
#include "framework/framework_test.h"

namespace lanternfall {
namespace {

struct Owner final : ICommandOwner {
  explicit Owner(int id) : Id(id) {}
  int GetSerialId() const override { return Id; }

  int Id;
};

// Notes its start, does something, and if asked to, waits to be let go.
struct Step final : ICommand {
  Task<> ExecuteAsync(CancellationToken token) override {
    // Kept so that a test can ask later whether the queue cancelled this command.
    Token = token;
    *Trace += Name;
    Body();
    if (Waits) co_await Gate.GetTask();
  }
  ICommandOwner& GetOwner() const override { return *Holder; }

  std::string* Trace;
  char Name;
  Owner* Holder;
  // Instant leaves this unset and relies on make_shared to value-initialise the step, which makes
  // it false. A constructor written by hand would end that unless it set the flag.
  bool Waits;
  Action Body;
  CompletionSource<> Gate;
  CancellationToken Token;
};

struct CommandQueue : FrameworkTest {
  std::shared_ptr<Step> Instant(char name, Owner& owner, Action body = {}) {
    auto step = std::make_shared<Step>();
    step->Trace = &Trace;
    step->Name = name;
    step->Holder = &owner;
    step->Body = body;
    return step;
  }
  std::shared_ptr<Step> Waiting(char name, Owner& owner) {
    auto step = Instant(name, owner);
    step->Waits = true;
    return step;
  }

  CommandQueueManager& Queue = CommandQueueManager::Instance();
  // The owner that goes first has the higher id, so an order by id would show up in the trace.
  Owner First{9}, Second{1};
  std::string Trace;
};

TEST_F(CommandQueue, DrainsOneOwnerBeforeTheNextAndReportsTheEndOnce) {
  const auto gate = Waiting('a', First);
  Queue.SetOnQueueCompleted([&] { Trace += '.'; });
  Queue.Enqueue(gate);
  Queue.Enqueue(Instant('x', Second));
  // While a is held, x waits for the second owner. Once a is let go, b adds c for the first owner,
  // and c still goes ahead of x. The dot for the end comes once, as y is added later and brings no
  // second one.
  Queue.Enqueue(Instant('b', First, [&] { Queue.Enqueue(Instant('c', First)); }));
  EXPECT_EQ(Trace, "a");

  gate->Gate.TrySetResult();
  Queue.Enqueue(Instant('y', Second));
  EXPECT_EQ(Trace, "abcx.y");
  EXPECT_FALSE(Queue.HasUnfinishedCommands());
}

TEST_F(CommandQueue, ACommandThatOutlivesAStopLeavesTheNewQueueAlone) {
  const auto stale = Waiting('a', First);
  const auto fresh = Waiting('c', First);
  Queue.EnqueueBatch(9, {stale, Instant('b', First)});
  // Cancels the running command's token and drops b. The old command still finishes later, and
  // that must not be taken for the end of the new one, or d would start while c waits.
  Queue.StopImmediate();
  Queue.EnqueueBatch(9, {fresh, Instant('d', First)});
  EXPECT_TRUE(stale->Token.IsCancelled());
  EXPECT_FALSE(fresh->Token.IsCancelled());

  stale->Gate.TrySetResult();
  EXPECT_EQ(Trace, "ac");
  fresh->Gate.TrySetResult();
  EXPECT_EQ(Trace, "acd");
}

TEST_F(CommandQueue, ACommandThatOutlivesAClearLeavesTheNextOneAlone) {
  const auto stale = Waiting('a', First);
  Queue.Enqueue(stale);
  // Unlike a stop, clearing leaves the running command's token alone. Its late end must not start
  // c, since b is still waiting.
  Queue.Clear();
  Queue.EnqueueBatch(9, {Waiting('b', First), Instant('c', First)});
  stale->Gate.TrySetResult();
  EXPECT_FALSE(stale->Token.IsCancelled());
  EXPECT_EQ(Trace, "ab");
}

TEST_F(CommandQueue, ACommandCanStopTheQueueFromInside) {
  // The stop comes while a is still executing: b is dropped, but the queue takes c right
  // afterwards.
  Queue.EnqueueBatch(9, {Instant('a', First, [&] { Queue.StopImmediate(); }), Instant('b', First)});
  Queue.Enqueue(Instant('c', First));
  EXPECT_EQ(Trace, "ac");
}

TEST_F(CommandQueue, AFailureHoldsTheQueueUntilItIsCleared) {
  Queue.Enqueue(Instant('a', First, [] { throw std::runtime_error("broken"); }));
  // Held back behind the failed command, then dropped by Clear, so it never shows in the trace.
  Queue.Enqueue(Instant('b', First));
  RunFrames(1);
  EXPECT_EQ(_log.TakeErrors("broken"), 1);
  Queue.Clear();
  Queue.Enqueue(Instant('c', First));
  EXPECT_EQ(Trace, "ac");
}

}  // namespace
}  // namespace lanternfall
