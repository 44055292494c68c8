/*
 * Assembles the HUD and connects its parts to the run. OnCreate sets the texts and buttons that
 * depend on the mode and subscribes to the game's events, and the first OnShow fills in health,
 * coins, relics, items and light from the LevelManager's current state. From then on the parts
 * update themselves from events, while the button handlers mostly just open other windows. The
 * health row, light display, boss display and side columns each keep their own state, and this
 * window only starts, clears or forwards to them.
 */
#include "windows/player_info/window_player_info.h"

#include <fmt/core.h>

#include "board/bosses/boss_manager.h"
#include "data/tables/tb_helper.h"
#include "engine/particles/particle_system.h"
#include "engine/templates/properties.h"
#include "framework/events/game_events.h"
#include "run/level_manager.h"
#include "ui_framework/window_manager/view_deck.h"
#include "windows/boss_info/window_boss_info.h"
#include "windows/endless_test/window_endless_test.h"
#include "windows/light/window_light.h"
#include "windows/player_info/boss_display.h"
#include "windows/player_info/click_action_switch.h"
#include "windows/player_info/health_row.h"
#include "windows/player_info/hud_column.h"
#include "windows/player_info/light_display.h"
#include "windows/setting/window_setting.h"
#include "windows/suffer_info/window_suffer_info.h"
#include "windows/transition/window_transition.h"

namespace lanternfall {

void WindowPlayerInfo::Describe(Properties& properties) {
  UIComponent::Describe(properties);
  properties.Field("healthRow", _healthRow);
  properties.Field("lightDisplay", _lightDisplay);
  properties.Field("mapFloorText", _mapFloorText);
  properties.Field("coinCom", _coinCom);
  properties.Field("coinText", _coinText);
  properties.Field("relicList", _relicList);
  properties.Field("itemList", _itemList);
  properties.Field("itemTip", _itemTip);
  properties.Field("stateBtn", _stateBtn);
  properties.Field("testBtn", _testBtn);
  properties.Field("testNewImg", _testNewImg);
  properties.Field("testLightArea", _testLightArea);
  properties.Field("purifyCount", _purifyCount);
  properties.Field("timeCom", _timeCom);
  properties.Field("timeText", _timeText);
  properties.Field("boomCount", _boomCount);
  properties.Field("boomNumText", _boomNumText);
  properties.Field("flagCount", _flagCount);
  properties.Field("flagNumText", _flagNumText);
  properties.Field("boomEffect", _boomEffect);
  properties.Field("healthEffect", _healthEffect);
  properties.Field("buffList", _buffList);
  properties.Field("bossDisplay", _bossDisplay);
  properties.Field("clickChangeCom", _clickChangeCom);
  properties.Field("blockMask", _blockMask);
}

void WindowPlayerInfo::DeclareButtons(ButtonBindings& buttons) {
  buttons.Add("@SettingBtn", &WindowPlayerInfo::OnClickSettingBtn);
  buttons.Add("@ExitBtn", &WindowPlayerInfo::OnClickExitBtn);
  buttons.Add("@StateBtn", &WindowPlayerInfo::OnClickStateBtn);
  buttons.Add("@LightBtn", &WindowPlayerInfo::OnClickLightBtn);
  buttons.Add("@TestBtn", &WindowPlayerInfo::OnClickTestBtn);
  buttons.Add("@BossBtn", &WindowPlayerInfo::OnClickBossBtn);
  buttons.Add("@FlagModBtn", &WindowPlayerInfo::OnClickFlagModBtn);
  buttons.Add("@PlantFlagModBtn", &WindowPlayerInfo::OnClickPlantFlagModBtn);
  // The two toggles go straight to their columns. Both handles are read at this point, so they
  // must be set before the buttons are declared.
  buttons.Add("@PushRelicBtn", Action(_relicList.Get(), &HudColumn::Toggle));
  buttons.Add("@PushBuffBtn", Action(_buffList.Get(), &HudColumn::Toggle));
}

Task<> WindowPlayerInfo::OnCreate() {
  RefreshMapFloorText();
  // The two endless-mode buttons get their visibility here, from the mode the run has when the
  // window is created.
  _testBtn->SetActive(LevelManager::Instance().IsEndlessMode());
  _stateBtn->SetActive(LevelManager::Instance().IsEndlessMode());
  RefreshPurifyCount();

  Subscribe<PlayerItemChangedArgs>(this, &WindowPlayerInfo::OnPlayerItemChanged);
  Subscribe<BoomNumChangedArgs>(this, &WindowPlayerInfo::RefreshBoomNum);
  Subscribe<GameWinArgs>(this, &WindowPlayerInfo::OnGameWin);
  Subscribe<GameLoseArgs>(this, &WindowPlayerInfo::OnGameLose);
  Subscribe<GameStartArgs>(this, &WindowPlayerInfo::OnGameStart);
  // Delivered to the boss display itself; the window only sets up the subscription.
  Subscribe<BossActionCountChangedArgs>(_bossDisplay.Get(), &BossDisplay::OnBossActionCountChanged);
  Subscribe<GridClickInputModeChangedArgs>(this, &WindowPlayerInfo::ResetGridClickActionMode);
  Subscribe<BuffFlagLimitChangedArgs>(this, &WindowPlayerInfo::OnBuffFlagLimitChanged);
  Subscribe<PurificationMarkChangedArgs>(this, &WindowPlayerInfo::RefreshPurifyCount);
  Subscribe<EndlessTrialChangedArgs>(this, &WindowPlayerInfo::OnEndlessTrialChanged);
  // An endless run moves to its next map behind the doors, without a battle.
  WindowTransition::TransitionOpened.Add(this, &WindowPlayerInfo::RefreshMapFloorText);
  // Nothing above is awaited, so creation is finished as soon as this returns.
  return {};
}

void WindowPlayerInfo::OnShow() {
  // The contents are built on the first show only. Building again would repeat the subscriptions
  // made by the health row and the light display and add each relic a second time.
  if (std::exchange(_isBuilt, true)) return;
  // What the player already owns is read directly, since the events only report changes made after
  // subscribing.
  const LevelManager& level = LevelManager::Instance();
  _healthRow->Init();
  RefreshCoin();
  for (const int relicId : level.PlayerRelics()) AddSingleRelic(relicId);
  for (const auto& [itemId, count] : level.PlayerItems()) {
    // Only consumables get a button in the item bar; items of other types are passed over.
    if (TBHelper::GetItemType(itemId) == ItemType::Consumable) RefreshSingleItem(itemId, count);
  }
  // Records the light button's current position as its resting place, another reason to run this
  // once.
  _lightDisplay->InitLightDisplay();
  RefreshTestNewState();
}

// Recycles the row's hearts, blue hearts and shields, which come from the shared pool instead of
// belonging to this window.
void WindowPlayerInfo::OnDied() { _healthRow->Clear(); }

void WindowPlayerInfo::RefreshMapFloorText() {
  const LevelManager& level = LevelManager::Instance();
  // Without the colour tags, an endless run on map 2 reads "无尽冒险第2阶段", and a normal run of
  // difficulty 3 reads "重绘3层第2阶段".
  const std::string prefix = level.IsEndlessMode()
                                 ? "无尽冒险"
                                 : fmt::format("重绘<color=#FAA2FF>{}</color>层", level.CurrentRunDifficultyLevel());
  _mapFloorText->SetText(fmt::format("{}第<color=#FAA2FF>{}</color>阶段", prefix, level.CurrentRandomMapId()));
}

void WindowPlayerInfo::OnClickSettingBtn() {
  ViewDeck::Show<WindowSetting>();
#ifndef NDEBUG
  // Compiled only when NDEBUG is not defined; in such builds every press of the settings button
  // also makes this call.
  LevelManager::Instance().GMAddConfiguredRelic();
#endif
}

void WindowPlayerInfo::OnClickStateBtn() { ViewDeck::Show<WindowSufferInfo>(); }

void WindowPlayerInfo::OnClickLightBtn() { ViewDeck::Show<WindowLight>(); }

void WindowPlayerInfo::OnClickTestBtn() { ViewDeck::Show<WindowEndlessTest>(); }

void WindowPlayerInfo::OnClickBossBtn() {
  // An id of 0 counts as no active boss, and the press then does nothing.
  if (const int bossId = BossManager::Instance().ActiveBossId()) ViewDeck::Show<WindowBossInfo>({.BossId = bossId});
}

}  // namespace lanternfall
