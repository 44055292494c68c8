/*
 * Gives a run its seed and derives from it the random streams for maps, rewards, shops and endless
 * content. CreateRandom folds the run seed, a usage number and the map id into one hash, and the
 * named creators add whatever sets one draw apart from the next, such as a node, a slot or a
 * refresh count. The same inputs therefore give the same stream after a reload. Endless mode keeps
 * its seed in a record of its own, and the current mode decides which of the two is used.
 */
#include "data/save/save_manager.h"
#include "engine/core/random.h"
#include "run/level_manager.h"

namespace lanternfall {

int LevelManager::RunSeed() const {
  // The endless record is dereferenced without a check, so it must exist whenever the mode is
  // endless.
  return IsEndlessMode() ? CurrentEndlessSaveData()->EndlessRunSeed : CurrentRunSaveData().RunSeed;
}

// The conditional yields a reference to the seed in one record or the other, and the assignment
// writes through it.
void LevelManager::SetRunSeed(int seed) {
  (IsEndlessMode() ? CurrentEndlessSaveData()->EndlessRunSeed : CurrentRunSaveData().RunSeed) = seed;
}

int LevelManager::CurrentRandomMapId() const { return IsEndlessMode() ? EndlessMapId() : CurrentMapId(); }

// Never 0, which stands for no seed.
int LevelManager::GenerateSeed() { return Random::Range(1, RandomStream::RawLimit); }

void LevelManager::EnsureRunSeed() {
  // A seed that is already set stays, because replacing it would change the streams of a run in
  // progress.
  if (RunSeed() == 0) PrepareNewRunSeed();
}

void LevelManager::PrepareNewRunSeed() { SetRunSeed(GenerateSeed()); }

// Writes to the endless record whatever the current mode is, whereas PrepareNewRunSeed follows the
// mode.
void LevelManager::PrepareNewEndlessRunSeed() {
  SaveManager::Instance().EndlessSaveData()->EndlessRunSeed = GenerateSeed();
}

SeededRandom LevelManager::CreateRandom(LevelSeedUsage usage, std::initializer_list<int> extras) {
  EnsureRunSeed();
  // Folding starts at 17 and multiplies by 31 before each addition, so the order of the values
  // counts. Run seed 5, usage 2 and map 3 give 532, 16494 and then 511317; an extra of 0 makes
  // that 15850827.
  return SeededRandom(ExtendSeed(BuildSeed({RunSeed(), static_cast<int>(usage), CurrentRandomMapId()}), extras));
}

SeededRandom LevelManager::CreateNewRouteMapRandom() { return CreateRandom(LevelSeedUsage::NewRouteMap); }

// Reads the active node's id and type, so both must be set before the call.
SeededRandom LevelManager::CreateNewRouteActiveNodeRandom(LevelSeedUsage usage) {
  return CreateRandom(usage, {_activeNewRouteNodeId, static_cast<int>(_activeNewRouteNodeType)});
}

SeededRandom LevelManager::CreateNewRouteEventRandom(LevelSeedUsage usage, int nodeId) {
  return CreateRandom(usage, {nodeId, static_cast<int>(NodeType::Event)});
}

SeededRandom LevelManager::CreateInitialRewardRandom() { return CreateRandom(LevelSeedUsage::InitialRewardEntry); }

SeededRandom LevelManager::CreateShopRefreshRandom(int refreshCount) {
  return CreateRandom(LevelSeedUsage::ShopEntry, {refreshCount});
}

SeededRandom LevelManager::CreateShopReplacementRandom(int refreshCount, int obtainedRelicId, int shopSlotIndex) {
  return CreateRandom(LevelSeedUsage::ShopReplacement, {refreshCount, obtainedRelicId, shopSlotIndex});
}

SeededRandom LevelManager::CreateShopSlotExpansionRandom(int refreshCount, ItemType itemType, int shopSlotIndex,
                                                         int reasonRelicId) {
  return CreateRandom(LevelSeedUsage::ShopSlotExpansion,
                      {refreshCount, static_cast<int>(itemType), shopSlotIndex, reasonRelicId});
}

SeededRandom LevelManager::CreateNewRouteInfoRevealRandom(int relicId) {
  return CreateRandom(LevelSeedUsage::NewRouteInfoReveal, {relicId});
}

SeededRandom LevelManager::CreateExtraRewardEliteNodeRandom(int relicId) {
  return CreateRandom(LevelSeedUsage::ExtraRewardEliteNode, {relicId});
}

SeededRandom LevelManager::CreateItemNewRouteInfoRevealRandom(int itemId) {
  return CreateRandom(LevelSeedUsage::ItemNewRouteInfoReveal, {itemId});
}

// The count before use is part of the seed, so using the same item again with one fewer left gives
// another stream.
SeededRandom LevelManager::CreateItemCopyConsumableRandom(int itemId, int itemCountBeforeUse, int candidateHash) {
  return CreateRandom(LevelSeedUsage::ItemCopyConsumable, {itemId, itemCountBeforeUse, candidateHash});
}

SeededRandom LevelManager::CreateDoubleSpoilsAdRandom(int currentSpoilsHash) {
  return CreateRandom(LevelSeedUsage::DoubleSpoilsAd,
                      {_activeNewRouteNodeId, static_cast<int>(_activeNewRouteNodeType), currentSpoilsHash});
}

SeededRandom LevelManager::CreateEndlessSufferingGroupRandom() {
  return CreateRandom(LevelSeedUsage::EndlessSufferingGroup);
}

SeededRandom LevelManager::CreateEndlessSufferingGroupRandom(int adRemainCount) {
  return CreateRandom(LevelSeedUsage::EndlessSufferingGroup, {adRemainCount});
}

SeededRandom LevelManager::CreateEndlessTrialSlotRandom(int slotIndex, int refreshCount) {
  return CreateRandom(LevelSeedUsage::EndlessTrialSlot, {slotIndex, refreshCount});
}

SeededRandom LevelManager::CreateEndlessBossRandom() { return CreateRandom(LevelSeedUsage::EndlessBoss); }

}  // namespace lanternfall
