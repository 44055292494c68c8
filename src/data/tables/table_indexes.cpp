/*
 * Goes once through each source table when constructed and collects ids, weights and option
 * numbers into lists, in table order, so the tables must be fully loaded first.
 */
#include "data/tables/table_indexes.h"

#include "data/tables/tables.h"

namespace lanternfall {

TableIndexes::TableIndexes(const Tables& tables) {
  for (const TB_Item& item : tables.TBItem.DataList()) {
    const auto type = static_cast<ItemType>(item.Type);
    ItemIds.push_back(item.ID);
    ItemsByType.Add(type, {item.ID, item.Weight});
    // The item goes into both groupings, one by type alone and one by type and quality, so a
    // lookup by type needs no merging.
    ItemsByTypeAndQuality.Add({type, item.Quality}, {item.ID, item.Weight});
  }
  for (const TB_Buff& buff : tables.TBBuff.DataList()) {
    BuffIds.push_back(buff.ID);
    BuffIdsByDifficulty.Add(buff.BuffDifficulty, buff.ID);
  }
  for (const TB_BOSS& boss : tables.TBBOSS.DataList()) BossIds.push_back(boss.BossId);
  for (const TB_DialogueOption& option : tables.TBDialogueOption.DataList()) {
    OptionNodeIdsByOptionId.Add(option.OptionId, option.OptionNodeId);
  }
  for (const TB_EventOption& option : tables.TBEventOption.DataList()) {
    OptionIndexesByGroupId.Add(option.OptionGroupId, option.OptionIndex);
  }
}

}  // namespace lanternfall
