/*
 * Shows a number that pops up beside the board and follows the mines of one row or column. Init
 * shows the count it was given and subscribes to explosions. Each explosion in the watched line
 * then makes it recount the board, until Clear unsubscribes.
 */
#include "board/effect_widgets/num_tip.h"

#include <algorithm>
#include <string>

#include "board/map_creator.h"
#include "board/number_color.h"
#include "engine/core/random.h"
#include "engine/templates/properties.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "framework/events/game_events.h"
#include "framework/pools/pool_manager.h"
#include "run/level_manager.h"

namespace lanternfall {

NumTip& NumTip::Show(Vector2 worldPosition, int mineCount, NumTipListenType listenType, int listenIndex) {
  return PoolManager::Instance().GetGameObj<NumTip>(
      Path, worldPosition, {.AdjacentMineCount = mineCount, .ListenType = listenType, .ListenIndex = listenIndex});
}

void NumTip::Init() {
  PlayShowAnim();
  RefreshText(Data().AdjacentMineCount);
  // Keeps a repeated Init from subscribing the same handler twice.
  if (!IsSubscribed<BombExplodedArgs>(this, &NumTip::OnBombExploded))
    Subscribe<BombExplodedArgs>(this, &NumTip::OnBombExploded);
}

void NumTip::Clear() {
  SafeUnsubscribe<BombExplodedArgs>(this, &NumTip::OnBombExploded);
  Widgets::Clear();
}

void NumTip::PlayShowAnim() {
  constexpr float Duration = 0.3f;
  constexpr float LongestDelay = 0.3f;

  // Set at once, because the tween may wait up to 0.3 s and the number must stay hidden until
  // then. It is at full size after 0.6 s at the latest.
  GetNode().SetScale(0);
  TweenScale(this, 1, Duration).SetEase(Ease::OutBack).SetDelay(Random::Cosmetic().Range(0.0f, LongestDelay));
}

void NumTip::RefreshText(int count) {
  _numText->SetText(std::to_string(count));
  // A count without a colour of its own keeps the colour shown before.
  if (const std::optional<Color> color = NumberColor(count)) _numText->SetColor(*color);
}

void NumTip::OnBombExploded(const BombExplodedArgs& args) {
  if (IsInLine(args.Col, args.Row)) RefreshText(CountRemainingMines());
}

bool NumTip::IsInLine(int col, int row) const {
  const NumTipData& data = Data();
  // A row tip with index 2 matches column 5, row 2, but not column 2, row 5.
  return data.ListenType != NumTipListenType::None &&
         data.ListenIndex == (data.ListenType == NumTipListenType::Row ? row : col);
}

int NumTip::CountRemainingMines() const {
  return static_cast<int>(
      std::ranges::count_if(LevelManager::Instance().MapCreator()->Grids(), [this](const Grid* grid) {
        const GridData& cell = grid->Data();
        // GameController reveals a mine before it broadcasts the explosion, so the mine that has
        // just gone off is already left out.
        return IsInLine(cell.Col, cell.Row) && cell.IsMine && !cell.IsRevealed;
      }));
}

void NumTip::Describe(Properties& properties) {
  Widgets::Describe(properties);
  properties.Field("numText", _numText);
}

}  // namespace lanternfall
