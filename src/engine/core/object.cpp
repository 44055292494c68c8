/*
 * Keeps a table of slots through which an Id finds its living object. Construction takes a slot,
 * retirement frees it under a higher generation, and Lookup compares generations, so a stale Id
 * finds nothing even after the slot is reused.
 */
#include "engine/core/object.h"

#include <stdexcept>
#include <utility>

#include "engine/async/task.h"

namespace lanternfall {
namespace {

// The table of living objects. Generations start at 1, so a default id names nobody.
struct ObjectTable {
  struct Slot {
    Object* Tenant = nullptr;
    uint32_t Generation = 1;
  };

  std::vector<Slot> Slots;
  std::vector<uint32_t> FreeSlots;
};

ObjectTable& LivingObjects() {
  // Never destroyed: static objects may outlive any static table.
  static auto* table = new ObjectTable;
  return *table;
}

}  // namespace

Object::Object() {
  ObjectTable& table = LivingObjects();
  if (table.FreeSlots.empty()) {
    table.FreeSlots.push_back(static_cast<uint32_t>(table.Slots.size()));
    table.Slots.emplace_back();
  }
  const uint32_t slot = table.FreeSlots.back();
  table.FreeSlots.pop_back();
  table.Slots[slot].Tenant = this;
  _id = {slot, table.Slots[slot].Generation};
}

Object::~Object() { Retire(); }

Object* Object::Lookup(Id id) {
  const auto& slots = LivingObjects().Slots;
  return id.Slot < slots.size() && slots[id.Slot].Generation == id.Generation ? slots[id.Slot].Tenant : nullptr;
}

void Object::StopRoutines() {
  // The list is emptied first, so whatever a stopping routine does to _routines cannot disturb
  // this loop.
  for (const auto& routine : std::exchange(_routines, {})) routine->Stop();
}

void Object::EndOwnedWork() {
  EndTweens();
  StopRoutines();
}

void Object::Retire() {
  // The destructor calls this again after an early retirement; by then the slot may hold another
  // object.
  if (Lookup(_id) != this) return;
  ObjectTable& table = LivingObjects();
  // Slot 4 at generation 1 moves to generation 2, so the Id {4, 1} no longer matches.
  table.Slots[_id.Slot] = {nullptr, _id.Generation + 1};
  table.FreeSlots.push_back(_id.Slot);
  StopRoutines();
}

void ThrowDeadHandle() { throw std::logic_error("Used a handle whose object is missing or destroyed"); }

}  // namespace lanternfall
