/*
 * Adds one more of a consumable the player already holds, chosen by a seeded generator. The
 * candidates are the other consumables with a count above zero, in id order. Their ids and counts
 * go into the seed together with this item's own id and count.
 */
#pragma once

#include <algorithm>
#include <vector>

#include "data/tables/tb_helper.h"
#include "effects/items/item_base.h"
#include "framework/audio/music_manager.h"
#include "framework/random/seeded_random.h"
#include "run/level_manager.h"

namespace lanternfall {

// Copies another consumable that the player holds. The same inventory on the same map copies the same one.
class Item_12008 final : public ItemBase {
 public:
  int ItemId() const override { return 12008; }

  bool CanUse() const override { return !CollectCandidates().empty(); }

  void Use() override {
    const std::vector<int> candidates = CollectCandidates();
    // CanUse is not asked again for a repeated use, so the empty list is ruled out here before a
    // pick is made.
    if (candidates.empty()) return;
    LevelManager& run = LevelManager::Instance();
    SeededRandom random =
        run.CreateItemCopyConsumableRandom(ItemId(), run.GetItemCount(ItemId()), BuildCandidateHash(candidates));
    run.AddItem(random.RandomSelect(candidates), CopyCount);
    MusicManager::Instance().PlayOnceShotSound("复刻卷");
  }

 private:
  static constexpr int CopyCount = 1;

  std::vector<int> CollectCandidates() const {
    std::vector<int> candidates;
    for (const auto& [id, count] : LevelManager::Instance().PlayerItems()) {
      if (count > 0 && id != ItemId() && TBHelper::GetItemType(id) == ItemType::Consumable) candidates.push_back(id);
    }
    // The pick and the hash both depend on the order, so sorting frees them from the order of
    // PlayerItems.
    std::ranges::sort(candidates);
    return candidates;
  }

  static int BuildCandidateHash(const std::vector<int>& candidates) {
    int hash = BuildSeed({});
    // The counts matter as well as the ids: raising a candidate from 1 to 2 gives the next use
    // other seed input.
    for (const int id : candidates) hash = ExtendSeed(hash, {id, LevelManager::Instance().GetItemCount(id)});
    return hash;
  }
};

}  // namespace lanternfall
