#pragma once

#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "framework/pool/reference_pool.h"
#include "framework/timers/time_span.h"

namespace lanternfall {

class BaseFsm;

// One state of a machine. States derive from `FsmState<T>`.
class BaseFsmState : public Object, public IReference {
 public:
  // The class's name unless another was set.
  const std::string& Name() const;
  void SetName(std::string name) { _name = std::move(name); }

  // Zero while this is not the current state.
  TimeSpan ElapsedTime() const;
  TimeSpan UnscaledElapsedTime() const;

  virtual void OnAwake(BaseFsm& fsm);
  virtual void OnShutdown() {}
  virtual void OnEnter() {}
  virtual void OnExit(bool /*isShutdown*/) {}
  virtual void OnUpdate() {}
  void Clear() override;

 protected:
  // Known from the machine's start on.
  BaseFsm& Machine() const;

 private:
  bool IsCurrent() const;

  Handle<BaseFsm> _fsm;
  std::string _name;
};

// A finite state machine whose states are classes, ticked by the timer service while it runs. A
// state may change, stop or destroy its machine from any of its steps. Misuse throws `GenericException`.
class BaseFsm : public Object, public IReference {
 public:
  const std::string& Name() const { return _name; }
  int StateCount() const { return static_cast<int>(_states.size()); }
  bool IsRunning() const { return _currentState != nullptr; }
  BaseFsmState* CurrentState() const { return _currentState; }
  TimeSpan CurrentStateElapsedTime() const { return _elapsedTime; }
  TimeSpan CurrentStateUnscaledElapsedTime() const { return _unscaledElapsedTime; }

  void Awake(const std::type_info& stateType);
  void ChangeState(const std::type_info& stateType);
  void Shutdown();
  // By exact class. Null if the machine has no such state.
  BaseFsmState* GetState(const std::type_info& stateType) const;
  std::vector<BaseFsmState*> GetAllStates() const;

  template <class State>
  void Awake() {
    Awake(typeid(State));
  }
  template <class State>
  void ChangeState() {
    ChangeState(typeid(State));
  }
  template <class State>
  State* GetState() const {
    return static_cast<State*>(GetState(typeid(State)));
  }
  template <class State>
  bool HasState() const {
    return GetState<State>() != nullptr;
  }

  void Clear() override;

 protected:
  void SetUp(std::string name, std::vector<Pooled<BaseFsmState>> states);

 private:
  [[noreturn]] void Fail(std::string_view reason) const;
  BaseFsmState& RequireState(const std::type_info& stateType) const;
  void Enter(BaseFsmState& state);
  void Update();

  std::string _name;
  std::vector<Pooled<BaseFsmState>> _states;
  BaseFsmState* _currentState = nullptr;
  TimeSpan _elapsedTime;
  TimeSpan _unscaledElapsedTime;
  int _stopCount = 0;  // Tells a step that the machine was stopped under it.
  bool _isExiting = false;
};

template <class T>
class FsmState;

// A machine over an owner of class T, which must outlive it.
template <class T>
class Fsm final : public BaseFsm {
 public:
  template <std::derived_from<FsmState<T>>... States>
  static Pooled<Fsm> Create(T& owner, std::string name) {
    std::vector<Pooled<BaseFsmState>> states;
    (states.push_back(ReferencePool::Acquire<States>()), ...);
    Pooled<Fsm> fsm = ReferencePool::Acquire<Fsm>();
    fsm->_owner = &owner;
    fsm->SetUp(std::move(name), std::move(states));
    return fsm;
  }

  T& Owner() const { return *_owner; }

 private:
  T* _owner = nullptr;
};

template <class T>
class FsmState : public BaseFsmState {
 protected:
  T& Owner() const { return static_cast<Fsm<T>&>(Machine()).Owner(); }

  template <std::derived_from<FsmState> State>
  void ChangeState() {
    Machine().ChangeState(typeid(State));
  }
};

}  // namespace lanternfall
