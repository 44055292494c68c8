/*
 * Checks how long nodes, components and the work they own live, and in which order their hooks
 * run. A Witness writes its hooks and the progress of its routines into the fixture's story, and
 * tests compare that story with the expected order. TakeStory empties it between steps, so each
 * comparison covers only what is new. Later tests cover stopping, failures and paused time for
 * tasks, and the start of components.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/async/cancellation.h"
#include "engine/async/wait.h"
#include "engine/core/scope_exit.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "support/engine_test.h"

namespace lanternfall {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Story = std::vector<std::string>;

// Writes down what happens to it.
struct Witness final : Component {
  void OnCreated() override { Tell("created"); }
  void OnEnabled() override {
    Tell("enabled");
    // Called after the entry is written, so whatever it sets off appears after "enabled".
    if (WhenEnabled) WhenEnabled();
  }
  void Start() override { Tell("start"); }
  void OnDisabled() override { Tell("disabled"); }
  void OnDestroyed() override { Tell("destroyed"); }

  Task<> Sleep(float seconds) {
    // The guard runs when the routine finishes and also when it is stopped while waiting, whereas
    // "woke" needs the wait to end. An early stop therefore leaves only "cleaned up".
    const ScopeExit cleanUp([this] { Tell("cleaned up"); });
    co_await WaitSeconds(seconds);
    Tell("woke");
  }

  Task<> Await(Task<> task) {
    co_await task;
    Tell("went on");
  }

  Task<> DestroyItself() {
    const ScopeExit cleanUp([this] { Tell("cleaned up"); });
    co_await NextFrame();
    // The routine is still running here, so it goes on to its next wait and is dropped there. The
    // entry after this line still reads the node's name, so node and component must outlast the
    // call.
    GetNode().DestroyImmediate();
    Tell("ran on");
    co_await NextFrame();
    Tell("woke");
  }

  void Tell(const std::string& event) const { Events->push_back(GetNode().Name() + " " + event); }

  Story* Events = nullptr;
  std::function<void()> WhenEnabled;
};

Task<int> AnswerOrFail(bool fails) {
  co_await NextFrame();
  if (fails) throw std::runtime_error("no answer");
  co_return 42;
}

Task<> Ask(bool fails, Story* story) {
  try {
    const int answer = co_await AnswerOrFail(fails);
    story->push_back(std::to_string(answer));
  } catch (const std::exception& failure) {
    story->push_back(failure.what());
  }
}

class Ownership : public EngineTest {
 protected:
  // Hooks that run during this clearing write into the story. Members are destroyed after this
  // body, so the story still exists here, which it would not in the base destructor.
  ~Ownership() override { Scene::Current().Clear(); }

  Witness& AddWitness(Node& parent, const std::string& name, bool isActive = true) {
    auto node = std::make_unique<Node>(name);
    node->SetActive(isActive);
    auto& witness = node->AddComponent<Witness>();
    // Set before Adopt, because hooks write through this pointer as soon as the node becomes
    // active in the scene.
    witness.Events = &_story;
    parent.Adopt(std::move(node));
    return witness;
  }

  Witness& StartedWitness(const std::string& name = "a") {
    Witness& witness = AddWitness(Scene::Canvas(), name);
    RunFrames();
    // Drops the entries for creation, enabling and start. A second call also wipes what earlier
    // witnesses have written.
    _story.clear();
    return witness;
  }

  Story TakeStory() { return std::exchange(_story, {}); }

  Story _story;
};

TEST_F(Ownership, HooksFollowTheEffectiveActiveFlag) {
  Witness& parent = AddWitness(Scene::Canvas(), "parent", false);
  AddWitness(parent.GetNode(), "child");
  AddWitness(parent.GetNode(), "off", false);
  RunFrames();
  // The child's own flag is on, but an inactive parent keeps it from being created.
  EXPECT_THAT(TakeStory(), IsEmpty());

  parent.SetActive(true);
  RunFrames();
  EXPECT_THAT(TakeStory(), ElementsAre("parent created", "parent enabled", "child created", "child enabled",
                                       "parent start", "child start"));
  parent.SetActive(false);
  // No frame runs in between, so disabling takes effect inside SetActive, parent first.
  EXPECT_THAT(TakeStory(), ElementsAre("parent disabled", "child disabled"));

  parent.GetNode().Destroy();
  EXPECT_THAT(TakeStory(), IsEmpty());
  RunFrames();
  // There is no second "disabled", as both were disabled already. The node "off" was never
  // created, so it is not reported as destroyed either.
  EXPECT_THAT(TakeStory(), ElementsAre("parent destroyed", "child destroyed"));
}

// What a hook switches on has its hooks run inside that hook, and the rest of the first change follows.
TEST_F(Ownership, AHookCanSwitchOnAnotherNodeWhileItsOwnChangeGoesOn) {
  Witness& parent = AddWitness(Scene::Canvas(), "parent", false);
  Witness& first = AddWitness(parent.GetNode(), "first");
  AddWitness(parent.GetNode(), "second");
  Witness& other = AddWitness(Scene::Canvas(), "other", false);
  AddWitness(other.GetNode(), "inner");
  // The other tree hangs beside this one, so its inner node must be finished before "second" gets
  // its turn.
  first.WhenEnabled = [&] { other.SetActive(true); };
  RunFrames();

  parent.SetActive(true);
  EXPECT_THAT(TakeStory(),
              ElementsAre("parent created", "parent enabled", "first created", "first enabled", "other created",
                          "other enabled", "inner created", "inner enabled", "second created", "second enabled"));
}

TEST_F(Ownership, ADeadHandleStaysDeadWhenItsSlotIsReused) {
  const Handle<Node> handle = Scene::World().CreateChild("first");
  handle->Destroy();
  // Destroy only marks the node, and the handle stays valid until the frame has run.
  EXPECT_TRUE(handle);
  RunFrames();

  // The new node takes the same slot, so the slot alone cannot tell the handle that its node is
  // gone.
  EXPECT_EQ(Scene::World().CreateChild("second").ObjectId().Slot, handle.ObjectId().Slot);
  EXPECT_FALSE(handle);
  EXPECT_THROW(handle->Name(), std::logic_error);
}

TEST_F(Ownership, WorkEndsWithItsOwnerWithoutCompleting) {
  Witness& witness = StartedWitness();
  Signal<> signal;
  signal.Add(&witness, [&] { witness.Tell("heard"); });
  witness.Sleep(1);
  TweenScale(witness, 2, 1).OnComplete([&] { witness.Tell("completed"); });
  DelayedCall(witness, 1, [&] { witness.Tell("called"); });

  witness.GetNode().Destroy();
  // The routine, the tween and the delayed call are all due after 1 second, so 2 seconds would
  // bring out any that survived. Their callbacks refer to the witness, which no longer exists by
  // then.
  RunSeconds(2);
  signal();
  EXPECT_THAT(TakeStory(), ElementsAre("a cleaned up", "a disabled", "a destroyed"));
}

TEST_F(Ownership, AnOwnerCanBeDestroyedFromInsideItsOwnRoutine) {
  StartedWitness().DestroyItself();
  // Two frames would be enough to reach "woke", so its absence shows that the routine ended at its
  // second wait.
  RunFrames(3);
  EXPECT_THAT(TakeStory(), ElementsAre("a disabled", "a destroyed", "a ran on", "a cleaned up"));
}

TEST_F(Ownership, AnOwnerCanBeDestroyedFromInsideItsOwnSequence) {
  Witness& witness = StartedWitness();
  // A sequence ends with the step that destroys its owner, while a routine runs on to its next
  // wait.
  Sequence(witness)
      .AppendCallback([&] { witness.GetNode().DestroyImmediate(); })
      .AppendCallback([&] { witness.Tell("second step"); })
      .OnComplete([&] { witness.Tell("completed"); });
  RunFrames(2);
  EXPECT_THAT(TakeStory(), ElementsAre("a disabled", "a destroyed"));
}

TEST_F(Ownership, AButtonCanBeDestroyedFromInsideItsOwnClick) {
  const Handle<Button> button = Build(R"(<Button size="200"/>)").GetComponent<Button>();
  // The callback reads its captured word after its listener and its button are gone, so the signal
  // must keep the callback alive until it returns. The long word makes the string hold memory of
  // its own.
  button->OnClick.Add([this, button, word = std::string("still here, and too long for a small string")] {
    button->OnClick.Clear();
    button->GetNode().DestroyImmediate();
    _story.push_back(word);
  });
  Tap(button);
  EXPECT_FALSE(button);
  EXPECT_THAT(_story, ElementsAre(testing::StartsWith("still here")));
}

TEST_F(Ownership, AwaitingWhatHasEndedGoesOnInsideTheCall) {
  Witness& witness = StartedWitness();
  // An empty task counts as ended, so both nested calls run through at once and leave two entries.
  EXPECT_FALSE(witness.Await(witness.Await({})).IsRunning());

  const CompletionSource<> source;
  witness.Await(source.GetTask());
  EXPECT_EQ(_story.size(), 2u);
  // No frame follows, so the waiter has to go on inside this call.
  source.TrySetResult();
  EXPECT_EQ(_story.size(), 3u);
}

TEST_F(Ownership, AStopTakesItsOwnPartsAndItsWaitersButNotOtherOwnersWork) {
  Witness& a = StartedWitness("a");
  Witness& b = StartedWitness("b");
  const Task<> outer = a.Await(a.Sleep(1));
  const Task<> waiter = b.Await(outer);
  outer.Stop();
  // Stopping outer reaches down to the sleep it awaits, which cleans up, and up to b's waiter,
  // which never writes "went on".
  EXPECT_TRUE(waiter.IsStopped());

  // The sleep belongs to b, so it goes on and wakes although a's wait for it is stopped.
  a.Await(b.Sleep(1)).Stop();
  RunSeconds(2);
  EXPECT_THAT(TakeStory(), ElementsAre("a cleaned up", "b woke", "b cleaned up"));
}

TEST_F(Ownership, AFailureReachesWhoeverAwaitsItAndIsOtherwiseLoggedOnce) {
  Ask(false, &_story);
  Ask(true, &_story);
  const Task<int> kept = AnswerOrFail(true);
  AnswerOrFail(true);
  RunFrames(3);
  EXPECT_THAT(TakeStory(), ElementsAre("42", "no answer"));
  // Ask catches one of the three failures. The kept task and the discarded one have no waiter, so
  // each is logged once.
  EXPECT_EQ(_log.TakeErrors("no answer"), 2);
}

TEST_F(Ownership, RealTimeGoesOnWhileTheGameIsPaused) {
  Witness& witness = StartedWitness();
  Time::SetScale(0);
  CancellationSource source;
  const Task<> sleep = witness.Sleep(0.1f);
  const Task<bool> elapsed = RealDelay(0.1f, source.Token());
  const Task<bool> cancelled = RealDelay(5, source.Token());
  RunSeconds(1);
  // The first delay has already elapsed and keeps its true result, while the one of 5 seconds ends
  // at once with false.
  source.Cancel();

  EXPECT_TRUE(sleep.IsRunning());
  EXPECT_TRUE(elapsed.Result());
  EXPECT_FALSE(cancelled.Result());
}

TEST_F(Ownership, AComponentThatMissedItsStartGetsNoUpdate) {
  struct Starter final : Component {
    void Start() override {
      *Trace += 's';
      // The late starter is given no callback, so this relies on an empty Action being callable.
      OnStart();
    }
    void Update() override { *Trace += 'u'; }

    std::string* Trace;
    Action OnStart;
  };
  std::string others;
  std::string trace;
  const auto add = [](std::string& to) -> Starter& {
    Starter& starter = Scene::World().CreateChild("node").AddComponent<Starter>();
    starter.Trace = &to;
    return starter;
  };
  Starter& before = add(others);
  Starter& late = add(trace);
  // Starts run in order of creation: the first switches late off before its turn, and the third
  // switches it on again after its turn has passed. An update in that same frame would put "u"
  // ahead of "s".
  before.OnStart = [&] { late.SetActive(false); };
  add(others).OnStart = [&] { late.SetActive(true); };
  RunFrames(2);
  EXPECT_EQ(trace, "su");
}

}  // namespace
}  // namespace lanternfall
