/*
 * Gives managers the integer priorities that are passed to ManagerEntry::Of and sorted by the
 * bootstrapper. Only the order of the numbers counts, not their distance. Managers with equal
 * values would start in the order of the entry list and also stop in that order, because both
 * sorts are stable.
 */
#pragma once

namespace lanternfall {

// The start order of the whole game: a lower priority starts earlier and shuts down later.
struct ManagerModule {
  static constexpr int TapTapManager = -10;
  static constexpr int TalkingDataManager = -9;
  static constexpr int TBManager = 0;
  static constexpr int SaveManager = 1;
  static constexpr int AnimatorManager = 2;
  static constexpr int EventManager = 3;
  static constexpr int MonoManager = 4;
  static constexpr int MusicManager = 5;
  static constexpr int PoolManager = 6;
  static constexpr int ResManager = 7;
  static constexpr int TouchManager = 8;
  // Starts after EventManager and stops before it, so BroadcastNextFrame looks for the timers with
  // TryInstance and dispatches at once without them.
  static constexpr int TimerManager = 9;
  static constexpr int FsmManager = 10;
  static constexpr int TaskSequenceManager = 11;
  static constexpr int ProcedureManager = 12;
  static constexpr int CommandQueueManager = 13;
  static constexpr int SpriteManager = 14;
  static constexpr int GuidanceManager = 99;
  static constexpr int CameraManager = 100;
  static constexpr int LevelManager = 101;
  static constexpr int RelicManager = 102;
  static constexpr int ItemManager = 103;
  static constexpr int BuffManager = 104;
  static constexpr int DialogueManager = 105;
  static constexpr int DifficultyManager = 106;
  static constexpr int BossManager = 107;
  static constexpr int LightManager = 108;
  static constexpr int EndlessSufferingManager = 109;
  static constexpr int EndlessTrialManager = 110;
  static constexpr int AdManager = 111;
  static constexpr int PostProcessingManager = 112;
};

}  // namespace lanternfall
