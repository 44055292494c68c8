#pragma once

#include <vector>

#include "data/save/game_setting_data.h"
#include "engine/core/ordered_map.h"
#include "engine/text/text.h"
#include "ui_framework/window_manager/ui_base.h"

namespace lanternfall {

class BossDisplay;
class BuffBtn;
class ClickActionSwitch;
class HealthRow;
class HudColumn;
class ItemOperateCom;
class LightDisplay;
class ParticleSystem;
class RelicBtn;
struct BuffFlagLimitChangedArgs;
struct EndlessTrialChangedArgs;
struct GameWinArgs;
struct PlayerItemChangedArgs;

struct WindowPlayerInfoData : UIData {};

// The HUD that lies over every screen of a run. In a battle it also holds what a tap on the board means, and when the
// battle is over it is the HUD that moves the game on. Each group below has a source file of its own.
class WindowPlayerInfo final : public UIComponent<WindowPlayerInfoData, WindowLayer> {
 public:
  void Describe(Properties& properties) override;

  // ---- Inventory: where flying coins and trial orbs go, and what they do on landing

  Node& CoinComTransform() const { return *_coinCom; }
  void PunchCoinCom();
  Node& TestLightAreaTransform() const { return *_testLightArea; }
  Node& TestBtnTransform() const { return *_testBtn; }
  void PunchPurifyCount();

  // ---- Battle

  void StartBattleHud();
  void EndBattle();
  bool IsBattleHudActive() const { return _isBattleHudActive; }
  // Lists the battle's debuffs and brings its boss on.
  void RefreshDebuff();

  // What a tap does now: the first of a battle always reveals.
  GridClickActionMode GetGridClickActionMode() const;
  GridClickActionMode GetSelectedGridClickActionMode() const { return _gridClickActionMode; }
  // A long press borrows the switch to show the other meaning.
  void BeginTemporaryGridClickActionMode(GridClickActionMode mode);
  void EndTemporaryGridClickActionMode() { RefreshClickChangeCom(); }

  // ---- Endings

  void ShowAdReviveWindowAfterDeathMask(Action onComplete);
  void HideAdReviveDeathMask();

 private:
  void DeclareButtons(ButtonBindings& buttons) override;
  Task<> OnCreate() override;
  void OnShow() override;
  void OnDied() override;
  void RefreshMapFloorText();
  void OnClickSettingBtn();
  void OnClickStateBtn();
  void OnClickLightBtn();
  void OnClickTestBtn();
  void OnClickBossBtn();

  // Inventory
  void OnPlayerItemChanged(const PlayerItemChangedArgs& args);
  void RefreshCoin();
  void AddSingleRelic(int relicId);
  void RemoveSingleRelic(int relicId);
  void RefreshSingleItem(int itemId, int count);
  void OnGameStart();
  void PlayItemTip();
  void RefreshPurifyCount();
  void OnEndlessTrialChanged(const EndlessTrialChangedArgs& args);
  void RefreshTestNewState();

  // Battle
  Task<> RunTimer();
  void StopTimer() { _timer.Stop(); }
  void ApplyBattleHudBuffState();
  void SetHiddenByDebuffs(bool areMinesHidden, bool isHealthHidden);
  void RefreshBoomNum();
  void OnBuffFlagLimitChanged(const BuffFlagLimitChangedArgs& args);
  void ClearDebuff();
  void OnClickFlagModBtn() { SetGridClickActionMode(GridClickActionMode::Reveal); }
  void OnClickPlantFlagModBtn() { SetGridClickActionMode(GridClickActionMode::Flag); }
  void SetGridClickActionMode(GridClickActionMode mode);
  void ResetGridClickActionMode();
  void RefreshClickChangeCom();

  // Endings
  void OnGameWin(const GameWinArgs& args);
  void OnGameLose();
  void LeaveBattle();
  Tween DimForEnding(float alpha, float duration);
  void ShowSpoils();
  void OnClickExitBtn();

  Handle<HealthRow> _healthRow;
  Handle<LightDisplay> _lightDisplay;
  Handle<Text> _mapFloorText;
  Handle<Node> _coinCom;
  Handle<Text> _coinText;
  Handle<HudColumn> _relicList;
  Handle<Node> _itemList;
  Handle<Text> _itemTip;
  Handle<Node> _stateBtn;
  Handle<Node> _testBtn;
  Handle<Node> _testNewImg;
  Handle<Node> _testLightArea;
  Handle<Text> _purifyCount;

  Handle<Node> _timeCom;
  Handle<Text> _timeText;
  Handle<Node> _boomCount;
  Handle<Text> _boomNumText;
  Handle<Node> _flagCount;
  Handle<Text> _flagNumText;
  Handle<ParticleSystem> _boomEffect;
  Handle<ParticleSystem> _healthEffect;
  Handle<HudColumn> _buffList;
  Handle<BossDisplay> _bossDisplay;
  Handle<ClickActionSwitch> _clickChangeCom;
  Handle<Image> _blockMask;

  OrderedMap<int, Handle<RelicBtn>> _relics;
  OrderedMap<int, Handle<ItemOperateCom>> _items;
  std::vector<Handle<BuffBtn>> _buffs;
  int _displayedCoins = 0;
  Tween _coinCount;
  Tween _itemTipFade;
  Task<> _timer;
  GridClickActionMode _gridClickActionMode = GridClickActionMode::Reveal;
  bool _isBuilt = false;
  bool _isBattleHudActive = false;
  bool _isEndingBattle = false;
};

}  // namespace lanternfall
