/*
 * Defines the payloads that carry battle news over the event bus. The struct type serves as the
 * event id, and GenericEventArgs::Create writes the values through Fields, so the order in Fields
 * is the argument order of Broadcast. Structs without fields are pure signals.
 */
#pragma once

#include "framework/events/event_args.h"

namespace lanternfall {

struct BombExplodedArgs final : GenericEventArgs<BombExplodedArgs> {
  int Col = 0;
  int Row = 0;

  // The tuple holds references, so assigning to it writes the fields: Create(3, 5) sets Col to 3
  // and Row to 5.
  auto Fields() { return std::tie(Col, Row); }
};

// The number of mines left changed.
struct BoomNumChangedArgs final : GenericEventArgs<BoomNumChangedArgs> {};

struct BossActionCountChangedArgs final : GenericEventArgs<BossActionCountChangedArgs> {
  int BossId = 0;
  int CurrentCount = 0;
  int TargetCount = 0;

  auto Fields() { return std::tie(BossId, CurrentCount, TargetCount); }
};

struct BossAreaChangedArgs final : GenericEventArgs<BossAreaChangedArgs> {
  int BossId = 0;
  int CenterCol = 0;
  int CenterRow = 0;
  int AreaSize = 0;

  auto Fields() { return std::tie(BossId, CenterCol, CenterRow, AreaSize); }
};

struct BuffFlagLimitChangedArgs final : GenericEventArgs<BuffFlagLimitChangedArgs> {
  bool IsActive = false;
  int MaxFlagCount = 0;
  int PlacedFlagCount = 0;
  int RemainingFlagCount = 0;

  auto Fields() { return std::tie(IsActive, MaxFlagCount, PlacedFlagCount, RemainingFlagCount); }
};

// The battle is lost for good: no revive is left.
struct GameLoseArgs final : GenericEventArgs<GameLoseArgs> {};

// The board is built and ready.
struct GameStartArgs final : GenericEventArgs<GameStartArgs> {};

struct GameWinArgs final : GenericEventArgs<GameWinArgs> {
  bool IsRunCompleted = false;

  auto Fields() { return std::tie(IsRunCompleted); }
  // Hides the inherited Create so that a broadcast may leave the value out; the inherited one
  // would not compile without it.
  static Pooled<GameWinArgs> Create(bool isRunCompleted = false) { return GenericEventArgs::Create(isRunCompleted); }
};

struct PlayerRevealGridArgs final : GenericEventArgs<PlayerRevealGridArgs> {
  int Col = 0;
  int Row = 0;

  auto Fields() { return std::tie(Col, Row); }
};

}  // namespace lanternfall
