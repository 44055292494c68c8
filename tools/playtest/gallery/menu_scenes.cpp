/*
 * Stages the login panel, the main menu and the windows that open over the menu. A saved run
 * changes what the menu does, so some scenes leave one behind first.
 */
#include "playtest/gallery/gallery.h"
#include "playtest/staging.h"
#include "ui_framework/window_manager/view_deck.h"

namespace lanternfall {
namespace {

void OpenMenuWithSavedRun(Driver& driver) {
  OpenRun(driver);
  // Ends the live run but keeps the data folder, so the menu finds the run in the save.
  driver.Restart();
  OpenMainMenu(driver);
}

}  // namespace

GalleryScenes MenuScenes() {
  return {
      {"UIlogin", [](Driver& driver) { driver.Wait(0.5f); }},
      {"UIMainMenu", OpenMenuWithSavedRun},
      {"UIMainMenu-first", OpenMainMenu},
      {"WindowConfirm",
       [](Driver& driver) {
         OpenMenuWithSavedRun(driver);
         driver.Press("@StartBtn");
         driver.Wait(0.5f);
       }},
      {"WindowSetting",
       [](Driver& driver) {
         OpenMainMenu(driver);
         driver.Press("@SettingBtn");
         driver.Settle();
       }},
      {"WindowTip",
       [](Driver& driver) {
         OpenMainMenu(driver);
         for (const char* tip : {"复活成功！", "广告 SDK 正在初始化，请稍后再试。", "已复制QQ群号到剪贴板"})
           ViewDeck::ShowTip(tip);
         driver.Wait(0.5f);
       }},
      {"WindowTransition",
       [](Driver& driver) {
         OpenMainMenu(driver);
         ViewDeck::ShowTransition({});
         // Stops partway. Settle would wait until the transition was over.
         driver.Wait(0.36f);
       }},
  };
}

}  // namespace lanternfall
