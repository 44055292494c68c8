#pragma once

#include "framework/events/event_args.h"

namespace lanternfall {

struct EndlessTrialChangedArgs final : GenericEventArgs<EndlessTrialChangedArgs> {
  int SlotIndex = 0;
  int TrialId = 0;
  int Progress = 0;
  int ChangedAmount = 0;
  bool IsCompletedAndRefreshed = false;

  auto Fields() { return std::tie(SlotIndex, TrialId, Progress, ChangedAmount, IsCompletedAndRefreshed); }
  // The flag comes before the amount here, so that the amount can be left out.
  static Pooled<EndlessTrialChangedArgs> Create(int slotIndex, int trialId, int progress, bool isCompletedAndRefreshed,
                                                int changedAmount = 0) {
    return GenericEventArgs::Create(slotIndex, trialId, progress, changedAmount, isCompletedAndRefreshed);
  }
};

// The item revealed what a route node was hiding.
struct NewRouteNodeInfoRevealedArgs final : GenericEventArgs<NewRouteNodeInfoRevealedArgs> {
  int NodeId = 0;
  int ItemId = 0;

  auto Fields() { return std::tie(NodeId, ItemId); }
};

struct PurificationMarkChangedArgs final : GenericEventArgs<PurificationMarkChangedArgs> {
  int CurrentCount = 0;
  int ChangedAmount = 0;

  auto Fields() { return std::tie(CurrentCount, ChangedAmount); }
};

struct RunCompletedArgs final : GenericEventArgs<RunCompletedArgs> {
  int MapId = 0;

  auto Fields() { return std::tie(MapId); }
};

struct ShopGoodsChangedArgs final : GenericEventArgs<ShopGoodsChangedArgs> {};

}  // namespace lanternfall
