#include "screens/village/ui_village.h"

#include "framework/audio/music_manager.h"
#include "run/level_manager.h"
#include "screens/bar/ui_bar.h"
#include "screens/common/screen_change.h"
#include "screens/route/ui_new_select_route.h"
#include "screens/shop/ui_shop.h"

namespace lanternfall {

void UIVillage::DeclareButtons(ButtonBindings& buttons) {
  buttons.Add("@ShopBtn", &UIVillage::OnClickShopBtn);
  buttons.Add("@BarBtn", &UIVillage::OnClickBarBtn);
  buttons.Add("@ExitBtn", &UIVillage::OnClickExitBtn);
}

void UIVillage::OnShow() { MusicManager::Instance().ChangeMusicAsync("选择们", 0.5f, 0.5f); }

void UIVillage::OnClickShopBtn() { ChangeScreen<UIVillage, UIShop>(); }
void UIVillage::OnClickBarBtn() { ChangeScreen<UIVillage, UIBar>(); }

void UIVillage::OnClickExitBtn() {
  ChangeScreen<UIVillage, UINewSelectRoute>([] {
    LevelManager::Instance().SetContinueRunTarget(ContinueRunTarget::RouteMap);
    LevelManager::Instance().PersistSaveData();
  });
}

}  // namespace lanternfall
