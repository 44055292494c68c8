#include "framework/pool/reference_pool.h"

#include <deque>
#include <typeindex>
#include <unordered_map>

namespace lanternfall {
namespace {

auto& ReleasedReferences() {
  // Never destroyed: static objects may still give something back after any static table is gone.
  static auto* queues = new std::unordered_map<std::type_index, std::deque<std::unique_ptr<IReference>>>;
  return *queues;
}

}  // namespace

void ReleaseToPool::operator()(IReference* reference) const {
  reference->Clear();
  ReleasedReferences()[typeid(*reference)].emplace_back(reference);
}

IReference* ReferencePool::TakeOldest(const std::type_info& type) {
  auto& queue = ReleasedReferences()[type];
  if (queue.empty()) return nullptr;
  IReference* oldest = queue.front().release();
  queue.pop_front();
  return oldest;
}

void ReferencePool::ClearAll() { ReleasedReferences().clear(); }

}  // namespace lanternfall
