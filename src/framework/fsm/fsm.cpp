/*
 * Runs a state machine whose states may stop it from inside their own callbacks. `SetUp()` takes
 * the states, `Awake()` introduces them to the machine, enters the first and joins the timer
 * service, whose ticks reach the current state through `Update()`. The methods that go on after a
 * callback compare `_stopCount` with its earlier value and give up if it has moved.
 */
#include "framework/fsm/fsm.h"

#include "engine/core/lists.h"
#include "engine/core/scope_exit.h"
#include "framework/core/generic_exception.h"
#include "framework/timers/timer_manager.h"

namespace lanternfall {

const std::string& BaseFsmState::Name() const { return _name.empty() ? TypeName(typeid(*this)) : _name; }

TimeSpan BaseFsmState::ElapsedTime() const { return IsCurrent() ? _fsm->CurrentStateElapsedTime() : TimeSpan(); }

TimeSpan BaseFsmState::UnscaledElapsedTime() const {
  return IsCurrent() ? _fsm->CurrentStateUnscaledElapsedTime() : TimeSpan();
}

// An override has to call this one, or `Machine()` has nothing to hand out and `IsCurrent()` stays
// false.
void BaseFsmState::OnAwake(BaseFsm& fsm) { _fsm = fsm; }

void BaseFsmState::Clear() {
  EndOwnedWork();
  _fsm = nullptr;
  _name.clear();
}

BaseFsm& BaseFsmState::Machine() const { return *_fsm; }

bool BaseFsmState::IsCurrent() const { return _fsm && _fsm->CurrentState() == this; }

void BaseFsm::SetUp(std::string name, std::vector<Pooled<BaseFsmState>> states) {
  if (name.empty()) throw GenericException("有限状态机名称不能为空");
  _name = std::move(name);
  if (states.empty()) Fail("状态类型列表不能为空");
  for (Pooled<BaseFsmState>& state : states) {
    const BaseFsmState& added = *state;
    if (GetState(typeid(added))) Fail("状态类型不能重复：" + state->Name());
    _states.push_back(std::move(state));
  }
}

void BaseFsm::Awake(const std::type_info& stateType) {
  if (IsRunning()) Fail("正在运行中，不能重复启动");
  if (_states.empty()) Fail("状态列表不能为空");
  BaseFsmState& start = RequireState(stateType);

  const int stopCount = _stopCount;
  for (BaseFsmState* state : GetAllStates()) {
    state->OnAwake(*this);
    if (_stopCount != stopCount) return;
  }
  Enter(start);
  // Joined only if `OnEnter()` did not stop the machine, which would otherwise be ticked with no
  // current state.
  if (_stopCount == stopCount) TimerManager::Instance().AddUpdate({this, &BaseFsm::Update});
}

void BaseFsm::ChangeState(const std::type_info& stateType) {
  if (!IsRunning()) Fail("未启动，不能切换状态");
  // Looked up before the exit, so that an unknown target throws while the current state is still
  // in place.
  BaseFsmState& target = RequireState(stateType);

  const int stopCount = _stopCount;
  {
    _isExiting = true;
    const ScopeExit exited([this] { _isExiting = false; });
    _currentState->OnExit(false);
  }
  if (_stopCount == stopCount) Enter(target);
}

void BaseFsm::Shutdown() {
  if (!IsRunning()) Fail("不在运行中，无法关闭");
  TimerManager::Instance().Remove({this, &BaseFsm::Update});
  const int stopCount = ++_stopCount;

  // A state that stops the machine on its way out is not asked to leave again.
  const ScopeExit exited([this] { _isExiting = false; });
  if (!std::exchange(_isExiting, true)) _currentState->OnExit(true);
  if (_stopCount != stopCount) return;

  // Cleared before the `OnShutdown()` calls, so during them the machine counts as stopped and the
  // states' elapsed times read zero.
  _currentState = nullptr;
  for (BaseFsmState* state : GetAllStates()) {
    if (_stopCount == stopCount) state->OnShutdown();
  }
}

BaseFsmState* BaseFsm::GetState(const std::type_info& stateType) const {
  const auto* found = FindIf(_states, [&](const auto& state) { return typeid(*state) == stateType; });
  return found ? found->get() : nullptr;
}

// Returns a copy of the list, so a loop over it survives a callback that empties `_states`.
std::vector<BaseFsmState*> BaseFsm::GetAllStates() const {
  std::vector<BaseFsmState*> states;
  for (const auto& state : _states) states.push_back(state.get());
  return states;
}

void BaseFsm::Clear() {
  if (TimerManager* timers = TimerManager::TryInstance()) timers->Remove({this, &BaseFsm::Update});
  // Raised and not reset to 0, so that a step still under way when the machine is recycled sees a
  // different count and stops.
  ++_stopCount;
  _name.clear();
  _states.clear();
  _currentState = nullptr;
  _elapsedTime = _unscaledElapsedTime = {};
}

void BaseFsm::Fail(std::string_view reason) const {
  throw GenericException(fmt::format("有限状态机 {} {}", _name, reason));
}

BaseFsmState& BaseFsm::RequireState(const std::type_info& stateType) const {
  BaseFsmState* state = GetState(stateType);
  if (!state) Fail("没有找到状态：" + TypeName(stateType));
  return *state;
}

void BaseFsm::Enter(BaseFsmState& state) {
  _currentState = &state;
  _elapsedTime = _unscaledElapsedTime = {};
  state.OnEnter();
}

void BaseFsm::Update() {
  // Time is added before the state runs: with ticks of 0.02 s, the first `OnUpdate()` after entry
  // reads 0.02 and the second 0.04. Nothing follows that call, as it may have stopped the machine.
  _elapsedTime += TimerManager::Instance().DeltaTime();
  _unscaledElapsedTime += TimerManager::Instance().UnscaledDeltaTime();
  _currentState->OnUpdate();
}

}  // namespace lanternfall
