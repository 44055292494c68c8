/*
 * Gives the effect tests a fresh run and short steps for playing it. `FreshRun` sets the starting
 * health and coins, `BuildBoard` enters a battle on a board of known size, and `OpenBattle` adds
 * the first reveal. The run lives in the shared level and managers rather than in the fixture, so
 * a test may call `FreshRun` again inside a loop to start over.
 */
#pragma once

#include <algorithm>
#include <string>

#include "board/debuffs/buff_manager.h"
#include "board/game_controller.h"
#include "board/map_creator.h"
#include "data/tables/tb_helper.h"
#include "effects/items/item_manager.h"
#include "effects/relics/relic_manager.h"
#include "support/rules_test.h"

namespace lanternfall {

// A run with 10 of 20 health and no coins, and the means to play on a board too crowded to be won by chance.
class EffectsTest : public RulesTest {
 protected:
  static constexpr int Coin = TBHelper::GetCoinItemId();
  static constexpr int BoardSide = 12;
  static constexpr int MineCount = 45;

  void SetUp() override {
    RulesTest::SetUp();
    FreshRun();
  }

  static void FreshRun() {
    StartRun();
    // Half health leaves room to see both healing and harm. The values are set after `StartRun`,
    // so they belong to the new run.
    Record().PlayerHp = 10;
    Record().PlayerMaxHp = 20;
    SetCoins(0);
  }

  void SaveAndContinue() {
    // The order matters: what a relic or item holds only in memory is gone after the restart, so
    // whatever is left has come through the save.
    Level().PersistSaveData();
    Restart();
    Level().PrepareContinueRun();
  }

  static RelicManager& Relics() { return RelicManager::Instance(); }
  static GameController& Board() { return *Level().GameController(); }
  static std::string Counter(int relicId) { return Relics().ActiveRelics().At(relicId)->CounterDisplayText(); }

  static bool GiveAndUse(int itemId) {
    Level().AddItem(itemId);
    return ItemManager::Instance().UseItem(itemId);
  }

  static void BuildBoard(int mineCount = MineCount) {
    EnterNode(NodeType::NormalBattle);
    // Size and mine count have to be in place before `CreateMap` builds the board from them.
    Level().MapCreator()->SetDimensions(BoardSide, BoardSide);
    Board().SetMineCount(mineCount);
    Level().MapCreator()->CreateMap();
  }

  // Up to and including the first reveal.
  static void OpenBattle() {
    BuildBoard();
    Board().HandleReveal(Untouched(false), true);
  }

  static Grid& Untouched(bool isMine) {
    // Takes the first match in grid order. A revealed or flagged cell is no longer untouched, so
    // repeated calls move on to the next one.
    for (Grid* cell : Level().MapCreator()->Grids()) {
      if (cell->Data().IsUntouched() && cell->Data().IsMine == isMine) return *cell;
    }
    throw std::logic_error("The board has no such cell left");
  }

  static void HitMine() { Board().HandleReveal(Untouched(true), true); }

  static int FlaggedMines() {
    return static_cast<int>(std::ranges::count_if(
        Level().MapCreator()->Grids(), [](const Grid* cell) { return cell->Data().IsFlagged && cell->Data().IsMine; }));
  }

  // Relic 11002 counts them, so it must be held.
  static int SafeReveals() { return std::stoi(Counter(11002)); }

  static int CountNodes(bool NewRouteNodeEntry::*mark) {
    return static_cast<int>(std::ranges::count(RouteMap().Nodes, true, mark));
  }

  static void Repeat(int times, auto action) {
    for (int i = 0; i < times; ++i) action();
  }
};

}  // namespace lanternfall
