/*
 * Creates, finds and destroys state machines on behalf of their owners. `CreateFsm()` files a
 * machine under its owner's address and a name, and the lookups compare these two. The manager
 * holds the machines, so the pointers and references it hands out are good only until the machine
 * is destroyed.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/core/singleton_manager.h"
#include "framework/fsm/fsm.h"

namespace lanternfall {

// Owns the state machines, filed by owner and name.
class FsmManager : public SingletonManager<FsmManager> {
 public:
  static constexpr const char* DefaultFsmName = "Unamed Fsm";

  void Shutdown() override;

  // `CreateFsm<Idle, Walk>(owner)`. The machine is not started yet.
  template <class... States, class T>
  Fsm<T>& CreateFsm(T& owner, const std::string& name = DefaultFsmName) {
    // Checked first, so a name already taken throws before anything is built. An owner can thus
    // have only one machine under the default name.
    RequireFreeName(&owner, TypeName<T>(), name);
    _machines.push_back({&owner, Fsm<T>::template Create<States...>(owner, name)});
    return static_cast<Fsm<T>&>(*_machines.back().Machine);
  }

  template <class T>
  Fsm<T>* GetFsm(const T& owner, std::string_view name) const {
    // Gives null both for an unknown name and for a machine whose owner type is not T.
    return dynamic_cast<Fsm<T>*>(Find(&owner, name));
  }

  int FsmCount() const { return static_cast<int>(_machines.size()); }
  std::vector<BaseFsm*> GetFsms(const auto& owner) const { return MachinesOf(&owner); }
  int GetCount(const auto& owner) const { return static_cast<int>(MachinesOf(&owner).size()); }
  bool HasFsms(const auto& owner) const { return GetCount(owner) > 0; }
  bool HasFsm(const auto& owner, std::string_view name) const { return Find(&owner, name) != nullptr; }

  // These stop a machine that runs, and answer whether there was any.
  bool DestroyFsm(const BaseFsm* fsm);
  bool DestroyFsm(const auto& owner, std::string_view name) { return DestroyFsm(Find(&owner, name)); }
  bool DestroyFsms(const auto& owner) {
    // A copy of the pointers, because each `DestroyFsm()` erases from `_machines`.
    const std::vector<BaseFsm*> machines = MachinesOf(&owner);
    for (const BaseFsm* fsm : machines) DestroyFsm(fsm);
    return !machines.empty();
  }

 private:
  struct Entry {
    // Serves only as a key and is never dereferenced.
    const void* Owner;
    Pooled<BaseFsm> Machine;
  };

  void RequireFreeName(const void* owner, std::string_view ownerName, std::string_view name) const;
  BaseFsm* Find(const void* owner, std::string_view name) const;
  std::vector<BaseFsm*> MachinesOf(const void* owner) const;

  std::vector<Entry> _machines;
};

}  // namespace lanternfall
