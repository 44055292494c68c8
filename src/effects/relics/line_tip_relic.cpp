/*
 * Places mine-count tips when a battle starts and keeps handles to them, so that a win, a loss, a
 * new map or clearing the relic can recycle them all.
 */
#include "effects/relics/line_tip_relic.h"

#include <algorithm>
#include <utility>

#include "framework/events/event_extensions.h"
#include "framework/events/game_events.h"
#include "run/level_manager.h"

namespace lanternfall {

void LineTipRelic::Init() {
  Subscribe<GameWinArgs>(this, &LineTipRelic::RecycleTips);
  Subscribe<GameLoseArgs>(this, &LineTipRelic::RecycleTips);
}

void LineTipRelic::Clear() {
  Unsubscribe<GameWinArgs>(this, &LineTipRelic::RecycleTips);
  Unsubscribe<GameLoseArgs>(this, &LineTipRelic::RecycleTips);
  RecycleTips();
}

void LineTipRelic::OnBattleStart() {
  PlaceTips(*LevelManager::Instance().MapCreator());
  BroadcastTriggered();
}

void LineTipRelic::PlaceTip(NumTipListenType line, int index, Vector2 position) {
  // Scans the whole grid for each tip and goes by IsMine alone, so a mine counts whatever else has
  // happened to its cell.
  const auto mineCount = std::ranges::count_if(LevelManager::Instance().MapCreator()->Grids(), [=](const Grid* cell) {
    const GridData& data = cell->Data();
    return data.IsMine && (line == NumTipListenType::Row ? data.Row : data.Col) == index;
  });
  _spawnedTips.emplace_back(NumTip::Show(position, static_cast<int>(mineCount), line, index));
}

void LineTipRelic::RecycleTips() {
  // The exchange empties the list before any tip is recycled, so a repeated call finds nothing.
  // The checks skip tips that are already gone.
  for (const Handle<NumTip>& tip : std::exchange(_spawnedTips, {})) {
    if (tip && !tip->IsRecycled()) tip->Recycle();
  }
}

}  // namespace lanternfall
