/*
 * Stages the HUD in several states, and the windows that open over it. The helpers build on each
 * other: a furnished run in a battle, the boss of the last map, and the offer of a revival after a
 * death. Health, light and items are set through the managers, and most windows are then opened by
 * pressing their button.
 */
#include "board/debuffs/buff_manager.h"
#include "data/save/save_manager.h"
#include "data/tables/tb_helper.h"
#include "playtest/gallery/gallery.h"
#include "playtest/staging.h"
#include "run/level_manager.h"
#include "ui_framework/window_manager/view_deck.h"
#include "windows/get_buff/window_get_buff.h"
#include "windows/player_info/window_player_info.h"

namespace lanternfall {
namespace {

void OpenHudBattle(Driver& driver) {
  OpenRun(driver);
  FurnishRun();
  OpenNode(driver, NodeType::NormalBattle);
  driver.Wait(1.5f);
}

void OpenLastBoss(Driver& driver) {
  OpenRun(driver);
  FurnishRun();
  SaveManager::Instance().SetGridClickInputMode(GridClickInputMode::ClickMeaningSwitch);
  // The map id comes first, since the floor generated next belongs to the current map. The boss
  // node is opened on that new floor.
  LevelManager::Instance().SetCurrentMapId(LevelManager::MaxMapId);
  LevelManager::Instance().GenerateNewFloorMap();
  OpenNode(driver, NodeType::Boss);
  driver.Wait(1.2f);
}

// As much as the HUD can be asked to show.
void OpenCrowdedHud(Driver& driver) {
  OpenRun(driver);
  LevelManager& level = LevelManager::Instance();
  // Hidden while the run is replaced and the settings change, then shown again so that it starts
  // from the new state.
  ViewDeck::Hide<WindowPlayerInfo>();
  level.StartNewEndlessRun(true, false);
  SaveManager::Instance().GameSettingData()->HealthValueDisplayMode = HealthValueDisplayMode::Flat;
  SaveManager::Instance().SetGridClickInputMode(GridClickInputMode::ClickMeaningSwitch);
  ViewDeck::Show<WindowPlayerInfo>();
  // Ids divisible by 3 pass true: 11001, 11004 and so on up to 11019, seven of the twenty.
  for (int relicId = 11001; relicId <= 11020; ++relicId) level.AddItem(relicId, 1, relicId % 3 == 0);
  // Gives counts of one and of two digits: 5 for 12001, 17 for 12004 and 1 for 12005.
  for (int itemId = 12001; itemId <= 12008; ++itemId) level.AddItem(itemId, itemId % 5 * 4 + 1);
  level.AddItem(TBHelper::GetCoinItemId(), 12345);
  level.AddMaxHp(8);
  level.AddShield(4);
  level.AddBlueHp(3);
  level.SetCurrentMapLight(25);
  OpenNode(driver, NodeType::NormalBattle);
  driver.Wait(2);
}

void OpenCursedHud(Driver& driver) {
  OpenHudBattle(driver);
  for (const int buffId : TBHelper::GetBuffIds()) BuffManager::Instance().DebugAddBuff(buffId);
  // Refreshes once after the whole loop. The HUD window must exist here, as the handle is used
  // without a check.
  ViewDeck::GetUI<WindowPlayerInfo>()->RefreshDebuff();
  driver.Press("@PushRelicBtn");
  driver.Wait(2);
}

void OpenLightWindow(Driver& driver, int light) {
  OpenRun(driver);
  FurnishRun();
  // Set before the press, so that the window opens with this light.
  LevelManager::Instance().SetCurrentMapLight(light);
  driver.Wait(1.5f);
  driver.Press("@LightBtn");
  driver.Wait(1);
}

void OpenReviveOffer(Driver& driver) {
  OpenHudBattle(driver);
  LevelManager::Instance().TakeDamage(99);
  // No reveal on the board leads to this death, so its handling is called for explicitly.
  LevelManager::Instance().HandleBattleDeath();
  driver.Settle();
}

}  // namespace

GalleryScenes HudScenes() {
  return {
      {"WindowPlayerInfo", OpenHudBattle},
      {"WindowPlayerInfo-boss", OpenLastBoss},
      {"WindowPlayerInfo-crowded", OpenCrowdedHud},
      {"WindowPlayerInfo-cursed", OpenCursedHud},
      {"WindowGetBuff",
       [](Driver& driver) {
         OpenLastBoss(driver);
         ViewDeck::Show<WindowGetBuff>();
         // A fixed wait, because IsGameBusy counts this window as busy and Settle would run on
         // until it was gone.
         driver.Wait(3);
       }},
      {"WindowBuffInfo",
       [](Driver& driver) {
         OpenLastBoss(driver);
         driver.Press("BuffBtn");
         driver.Settle();
       }},
      {"WindowBossInfo",
       [](Driver& driver) {
         OpenLastBoss(driver);
         driver.Press("@BossBtn");
         driver.Settle();
       }},
      {"WindowLight", [](Driver& driver) { OpenLightWindow(driver, 70); }},
      {"WindowLight-dark", [](Driver& driver) { OpenLightWindow(driver, 10); }},
      {"WindowAdRevive", OpenReviveOffer},
      {"WindowAdTip",
       [](Driver& driver) {
         OpenReviveOffer(driver);
         driver.Press("AdBtn");
         driver.Settle();
       }},
      {"WindowClock",
       [](Driver& driver) {
         OpenReviveOffer(driver);
         driver.Press("@GiveUpBtn");
         // WindowClock counts as busy too, so Settle would miss it.
         driver.Wait(1.5f);
       }},
  };
}

}  // namespace lanternfall
