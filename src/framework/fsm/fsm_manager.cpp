/*
 * Looks up and removes state machines in one flat list, where the owner's address and the name
 * together identify an entry.
 */
#include "framework/fsm/fsm_manager.h"

#include <algorithm>
#include <stdexcept>

namespace lanternfall {

void FsmManager::Shutdown() {
  while (!_machines.empty()) DestroyFsm(_machines.front().Machine.get());
  SingletonManager::Shutdown();
}

bool FsmManager::DestroyFsm(const BaseFsm* fsm) {
  const auto found = std::ranges::find_if(_machines, [&](const Entry& entry) { return entry.Machine.get() == fsm; });
  if (found == _machines.end()) return false;
  // Taken out of the list before it is stopped, so a state that asks for the same machine's
  // destruction while leaving finds no entry and gets false. The local then returns the machine to
  // the pool at the end of the call.
  const Pooled<BaseFsm> machine = std::move(found->Machine);
  _machines.erase(found);
  if (machine->IsRunning()) machine->Shutdown();
  return true;
}

void FsmManager::RequireFreeName(const void* owner, std::string_view ownerName, std::string_view name) const {
  if (!Find(owner, name)) return;
  Log::Error("持有者 {} 已经存在名为 {} 的有限状态机", ownerName, name);
  throw std::invalid_argument("The owner already has a state machine of that name");
}

BaseFsm* FsmManager::Find(const void* owner, std::string_view name) const {
  for (BaseFsm* machine : MachinesOf(owner)) {
    if (machine->Name() == name) return machine;
  }
  return nullptr;
}

std::vector<BaseFsm*> FsmManager::MachinesOf(const void* owner) const {
  std::vector<BaseFsm*> machines;
  for (const Entry& entry : _machines) {
    if (entry.Owner == owner) machines.push_back(entry.Machine.get());
  }
  return machines;
}

}  // namespace lanternfall
