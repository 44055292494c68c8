#pragma once

#include "framework/core/singleton_manager.h"
#include "framework/fsm/fsm_manager.h"

namespace lanternfall {

class ProcedureManager;

class GameInitState final : public FsmState<ProcedureManager> {};

// Runs the machine of the game's top-level procedures, of which there is only the one.
class ProcedureManager : public SingletonManager<ProcedureManager> {
 public:
  void Initialize() override {
    SingletonManager::Initialize();
    _fsm = FsmManager::Instance().CreateFsm<GameInitState>(*this);
    _fsm->Awake<GameInitState>();
  }

  void Shutdown() override {
    SingletonManager::Shutdown();
    FsmManager::Instance().DestroyFsm(std::exchange(_fsm, nullptr).Get());
  }

 private:
  Handle<BaseFsm> _fsm;
};

}  // namespace lanternfall
