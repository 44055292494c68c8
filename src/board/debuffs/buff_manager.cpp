/*
 * Sets up and tears down the debuffs of a battle. A refresh clears the old ones, draws all new
 * ids, then decides on upgrades and activates each debuff in the order of its pick. Sealing by
 * relics and the finalized hook are separate calls that follow in this order, because a debuff
 * such as `Buff_70011` acts in that hook and must know by then whether it is sealed. Randomness
 * comes from a stream that the caller passes or that is made for the active node.
 */
#include "board/debuffs/buff_manager.h"

#include <limits>
#include <string>

#include "board/bosses/boss_manager.h"
#include "board/debuffs/buff_draw.h"
#include "board/debuffs/buff_factory.h"
#include "board/debuffs/buff_hooks.h"
#include "data/save/save_manager.h"
#include "data/tables/tb_helper.h"
#include "effects/relics/relic_manager.h"
#include "engine/core/lists.h"
#include "framework/events/game_events.h"
#include "run/difficulty/difficulty_manager.h"
#include "run/endless/endless_suffering_manager.h"
#include "run/level_manager.h"

namespace lanternfall {
namespace {

std::string DescribeTierWeights(const IntMap& weights) {
  std::string text;
  // The separator depends on whether text is already there: tier 1 at 70 and tier 2 at 30 give
  // "[1, 70], [2, 30]".
  for (const auto& [tier, weight] : weights) text += fmt::format("{}[{}, {}]", text.empty() ? "" : ", ", tier, weight);
  return text;
}

}  // namespace

std::vector<int> BuffManager::CurrentBuffIds() const {
  std::vector<int> ids;
  for (const auto& buff : _activeBuffs) ids.push_back(buff->BuffId());
  return ids;
}

std::shared_ptr<BuffBase> BuffManager::TryGetBuff(int buffId) const {
  const auto* found = FindIf(_activeBuffs, [&](const auto& buff) { return buff->BuffId() == buffId; });
  return found ? *found : nullptr;
}

void BuffManager::RefreshBuffs(int mapFloor, int levelDifficulty) {
  SeededRandom random = LevelManager::Instance().CreateNewRouteActiveNodeRandom(LevelSeedUsage::BuffEntry);
  RefreshBuffs(mapFloor, levelDifficulty, random);
}

void BuffManager::RefreshBuffs(int mapFloor, int levelDifficulty, SeededRandom& random) {
  // Old debuffs must undo their effects before new ones start.
  ClearBuffs();
  // The draw finishes before any upgrade is decided, so upgrade rolls cannot change which debuffs
  // this battle gets.
  const std::vector<int> buffIds = DrawBuffs(mapFloor, levelDifficulty, random);
  const bool upgradesAll = DifficultyManager::Instance().TriggerUpgradeBuffs();
  for (const int buffId : buffIds) {
    // When the difficulty upgrades everything, the short circuit skips the endless check and its
    // use of the stream.
    const bool isUpgraded = upgradesAll || EndlessSufferingManager::Instance().ShouldUpgradeCurse(random);
    Activate(BuffFactory::Create(buffId), isUpgraded);
    SaveManager::Instance().UnlockHandbookBuff(buffId);
  }
  LogBuffs(mapFloor);
}

std::vector<int> BuffManager::DrawBuffs(int mapFloor, int levelDifficulty, SeededRandom& random) {
  EndlessSufferingManager& sufferings = EndlessSufferingManager::Instance();
  const IntMap tierWeights = sufferings.ModifyCurseDifficultyWeights(TBHelper::GetFloorBuffInfo(mapFloor));
  // The difficulty adjusts the table's count first and the endless sufferings adjust that result;
  // swapping the two could change the number.
  const int count = sufferings.ModifyBuffCount(
      DifficultyManager::Instance().TriggerModifyBuffCount(TBHelper::GetLevelDebuffCount(levelDifficulty)));
  Log::Info("[BuffManager] MapFloor={} LevelDifficulty={} 需要抽取 {} 个 Buff，难度权重分布：{}", mapFloor,
            levelDifficulty, count, DescribeTierWeights(tierWeights));

  // An endless run has every debuff unlocked.
  const LevelManager& level = LevelManager::Instance();
  // The largest int passes every unlock comparison in `BuffDraw`, so no separate flag is needed.
  const int unlockLevel = level.IsEndlessMode() ? std::numeric_limits<int>::max() : level.GetActiveDifficultyLevel();
  BuffDraw draw(random, BossManager::Instance().ActiveBossId(), unlockLevel);
  // A count of 0 or less draws nothing. If 3 are wanted and only 2 can be had, the third pick
  // fails with `drawn` at 2, the warning reports 2, and those two are returned.
  for (int drawn = 0; drawn < count; ++drawn) {
    if (draw.PickNext(tierWeights)) continue;
    Log::Warning("[BuffManager] MapFloor={} 需要 {} 个 Buff，但全局池仅有 {} 个不重复 Buff，已提前结束抽取。", mapFloor,
                 count, drawn);
    break;
  }
  return draw.Picks();
}

// `buff` must not be null. The upgrade is set before `Init` so that a debuff can already read it
// there.
void BuffManager::Activate(std::shared_ptr<BuffBase> buff, bool isUpgraded) {
  buff->SetUpgraded(isUpgraded);
  buff->Init();
  _activeBuffs.push_back(std::move(buff));
}

void BuffManager::TriggerModifyBattleBuffs(SeededRandom& random) {
  // The relics get a copy of the list but the same debuff objects: sealing one takes effect here,
  // while adding to or removing from the copy would not.
  RelicManager::Instance().TriggerModifyBattleBuffs(Buffs(_activeBuffs), random);
}

void BuffManager::TriggerBattleBuffsFinalized() {
  SeededRandom random = LevelManager::Instance().CreateNewRouteActiveNodeRandom(LevelSeedUsage::BattleBuffEffect);
  TriggerBattleBuffsFinalized(random);
}

void BuffManager::TriggerBattleBuffsFinalized(SeededRandom& random) {
  // One stream runs through all the hooks, so the order of the debuffs decides which rolls each of
  // them gets.
  for (const auto& hook : Implementers<IOnBattleBuffsFinalized>()) hook->OnBattleBuffsFinalized(random);
}

void BuffManager::DebugAddBuff(int buffId) {
  // Keeps ids unique among the active debuffs, which `TryGetBuff` relies on by returning the first
  // match.
  if (TryGetBuff(buffId)) {
    Log::Warning("[BuffManager] DebugAddBuff: Buff {} 已存在，跳过。", buffId);
    return;
  }
  std::shared_ptr<BuffBase> buff = BuffFactory::Create(buffId);
  if (!buff) {
    Log::Warning("[BuffManager] DebugAddBuff: BuffFactory 未注册 Buff {}。", buffId);
    return;
  }
  // The upgrade follows the difficulty alone, without the endless roll that a refresh makes.
  Activate(std::move(buff), DifficultyManager::Instance().TriggerUpgradeBuffs());
  Log::Info("[BuffManager] DebugAddBuff: 已添加 Buff {}（{}）", buffId, TBHelper::GetBuffName(buffId));
}

void BuffManager::LogBuffs(int mapFloor) const {
  std::string lines;
  int position = 0;
  for (const int id : CurrentBuffIds()) {
    lines += fmt::format("\n  [{}] ID={}  难度={}  权重={}  名称={}  描述={}", position++, id,
                         TBHelper::GetBuffDifficulty(id), TBHelper::GetBuffWeight(id), TBHelper::GetBuffName(id),
                         TBHelper::GetBuffDesc(id));
  }
  Log::Info("[BuffManager] 精英关卡 MapFloor={} 抽取 {} 个 Buff：{}", mapFloor, _activeBuffs.size(), lines);
}

void BuffManager::ClearBuffs() {
  // Walks a copy, so the loop stays valid even if a `Clear` touches the active list. It must run
  // before the list is emptied, since debuffs take back their effects here.
  for (const auto& buff : Buffs(_activeBuffs)) buff->Clear();
  _activeBuffs.clear();
  // Sent once the list is empty, so a listener that asks back finds no flag limit.
  Broadcast<BuffFlagLimitChangedArgs>(this, false, 0, 0, 0);
}

}  // namespace lanternfall
