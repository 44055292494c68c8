/*
 * Drives FsmTest by timers: entering a state arms a delay, and its OnTimeUp names the next state
 * or, after the attack, calls back into the owner's StopFsm. StartFsm creates the machine with all
 * three states and enters the waiting one first.
 */
#include "data/examples/fsm_example.h"

#include "data/tables/tb_helper.h"
#include "framework/fsm/fsm_manager.h"
#include "framework/timers/timer_manager.h"

namespace lanternfall {
namespace {

// Moves on after a while. The delay is keyed by the state, so entering it again restarts the delay.
class TimedState : public FsmState<FsmTest> {
 public:
  void OnEnter() override { TimerManager::Instance().Delay(Seconds, {this, &TimedState::OnTimeUp}); }
  // Cancels with the same key, or an early exit would leave OnTimeUp to fire in a state already
  // left.
  void OnExit(bool) override { TimerManager::Instance().Remove({this, &TimedState::OnTimeUp}); }

 private:
  static constexpr float Seconds = 3;

  virtual void OnTimeUp() = 0;
};

class TestAttackState final : public TimedState {
  void OnEnter() override {
    Owner().Attack();
    // Without this call the delay is never set and the state would not end.
    TimedState::OnEnter();
  }
  void OnTimeUp() override { Owner().StopFsm(); }
};

class TestMoveState final : public TimedState {
  void OnUpdate() override { Owner().Move(); }
  void OnTimeUp() override { ChangeState<TestAttackState>(); }
};

class TestWaitState final : public TimedState {
  void OnEnter() override {
    Owner().Wait();
    TimedState::OnEnter();
  }
  void OnTimeUp() override { ChangeState<TestMoveState>(); }
};

}  // namespace

void FsmTest::Start() { Log::Info("{}", TBHelper::GetTestItemName(TestItemId)); }

void FsmTest::StartFsm() {
  _fsm = FsmManager::Instance().CreateFsm<TestMoveState, TestAttackState, TestWaitState>(*this);
  _fsm->Awake<TestWaitState>();
}

void FsmTest::StopFsm() {
  // The handle is emptied before the machine is destroyed, so the later StopFsm from OnDestroyed
  // cannot pass the same machine twice.
  if (FsmManager* machines = FsmManager::TryInstance()) machines->DestroyFsm(std::exchange(_fsm, nullptr).Get());
}

void FsmTest::Move() const { Log::Info("Move"); }
void FsmTest::Attack() const { Log::Info("Attack"); }
void FsmTest::Wait() const { Log::Info("Wait"); }

}  // namespace lanternfall
