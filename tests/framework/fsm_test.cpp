/*
 * Checks the order of a state machine's steps, above all when a state changes, stops or destroys
 * the machine from inside one of them. The states report each step to their owner, Hero, which
 * lists it and can run one action at a chosen step. The tests arm that action, wake the machine,
 * run frames and compare the list. Leaving a state reads as exit on a change and as quit on a
 * shutdown.
 */
#include "framework/core/generic_exception.h"
#include "framework/framework_test.h"
#include "framework/fsm/fsm_manager.h"

namespace lanternfall {
namespace {

// Notes its states' steps, and does something at one of them.
struct Actor {
  void Note(const std::string& step) {
    Steps.push_back(step);
    // Takes the action out before running it, so it runs once even if it causes the same step
    // again.
    if (step == When) std::exchange(Then, {})();
  }

  std::vector<std::string> Steps;
  std::string When;
  Action Then;
};

struct NotingState : FsmState<Actor> {
  void OnEnter() override { Owner().Note("enter " + Name()); }
  void OnUpdate() override { Owner().Note("update " + Name()); }
  void OnShutdown() override {
    // Reported only on request, so the other tests need not list it.
    if (Owner().When == "shutdown") Owner().Note("shutdown");
  }
  void OnExit(bool isShutdown) override { Owner().Note((isShutdown ? "quit " : "exit ") + Name()); }
};
struct Idle final : NotingState {};
struct Walk final : NotingState {};

struct StateMachine : FrameworkTest {
  // Removes the machines while Hero still exists, as members are destroyed after this body and
  // leaving a state writes to Hero.
  ~StateMachine() override { Registry.DestroyFsms(Hero); }

  Actor Hero;
  FsmManager& Registry = FsmManager::Instance();
  // Needs Hero and Registry, so it must be declared after both.
  Fsm<Actor>& Machine = Registry.CreateFsm<Idle, Walk>(Hero);
};

TEST_F(StateMachine, TicksChangesStateAndStops) {
  Hero.When = "update Idle";
  Hero.Then = [&] { Machine.ChangeState<Walk>(); };
  Machine.Awake<Idle>();
  RunFrames(3);
  // Walk has been updated once, so its time is a single frame's step.
  EXPECT_EQ(Machine.GetState<Walk>()->ElapsedTime(), TimeSpan(0.017f));
  EXPECT_TRUE(Registry.DestroyFsm(Hero, FsmManager::DefaultFsmName));
  RunFrames(3);
  EXPECT_THAT(Hero.Steps,
              ElementsAre("enter Idle", "update Idle", "exit Idle", "enter Walk", "update Walk", "quit Walk"));
}

TEST_F(StateMachine, DestroyedOnEntryItNeverTicks) {
  Hero.When = "enter Idle";
  // Destroys the machine in the middle of entering. The state is still left properly, with quit,
  // but gets no update.
  Hero.Then = [&] { Registry.DestroyFsm(&Machine); };
  Machine.Awake<Idle>();
  RunFrames(3);
  EXPECT_THAT(Hero.Steps, ElementsAre("enter Idle", "quit Idle"));
}

TEST_F(StateMachine, StoppedOnExitItDoesNotEnterTheTarget) {
  Hero.When = "exit Idle";
  // Stops the machine halfway through a change. Walk must not be entered, and Idle, already left,
  // gets no second exit.
  Hero.Then = [&] { Machine.Shutdown(); };
  Machine.Awake<Idle>();
  Machine.ChangeState<Walk>();
  RunFrames(3);
  EXPECT_THAT(Hero.Steps, ElementsAre("enter Idle", "exit Idle"));
  EXPECT_FALSE(Machine.IsRunning());
}

TEST_F(StateMachine, DestroyedWhileStoppingItLeavesItsReleasedStatesAlone) {
  Hero.When = "shutdown";
  // By this step the state has been left and its shutdown is under way. Destroying the machine now
  // must not run either step again.
  Hero.Then = [&] { Registry.DestroyFsm(&Machine); };
  Machine.Awake<Idle>();
  Machine.Shutdown();
  EXPECT_THAT(Hero.Steps, ElementsAre("enter Idle", "quit Idle", "shutdown"));
}

TEST_F(StateMachine, RefusesMisuseAndStaysAsItWas) {
  // The machine is not awake yet, so it can neither change state nor stop.
  EXPECT_THROW(Machine.ChangeState<Walk>(), GenericException);
  EXPECT_THROW(Machine.Shutdown(), GenericException);
  // Only Idle and Walk were given to the machine; their base class is not one of its states.
  EXPECT_THROW(Machine.Awake<NotingState>(), GenericException);
  Machine.Awake<Idle>();
  EXPECT_THROW(Machine.Awake<Walk>(), GenericException);
  // Two states of one type are refused. The extra parentheses keep the macro from splitting its
  // argument at the comma between the template arguments.
  EXPECT_THROW((Registry.CreateFsm<Idle, Idle>(Hero, "twice")), GenericException);
  // Without a name it gets the default one, which Machine already has for this owner.
  EXPECT_THROW(Registry.CreateFsm<Idle>(Hero), std::invalid_argument);
  EXPECT_EQ(_log.TakeErrors("已经存在名为 Unamed Fsm"), 1);
  EXPECT_THAT(Registry.GetFsms(Hero), ElementsAre(&Machine));
  EXPECT_THAT(Hero.Steps, ElementsAre("enter Idle"));
}

}  // namespace
}  // namespace lanternfall
