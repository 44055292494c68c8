/*
 * Ties the village's three buttons to their handlers: the shop and bar buttons change the screen,
 * the exit leaves through `LeaveRepeatableNode`, and showing the screen starts the route's music.
 */
#include "screens/village/ui_village.h"

#include "screens/bar/ui_bar.h"
#include "screens/common/node_screen.h"
#include "screens/shop/ui_shop.h"

namespace lanternfall {

void UIVillage::DeclareButtons(ButtonBindings& buttons) {
  buttons.Add("@ShopBtn", &UIVillage::OnClickShopBtn);
  buttons.Add("@BarBtn", &UIVillage::OnClickBarBtn);
  buttons.Add("@ExitBtn", &UIVillage::OnClickExitBtn);
}

void UIVillage::OnShow() { PlayRouteMusic(); }

void UIVillage::OnClickShopBtn() { ChangeScreen<UIVillage, UIShop>(); }
void UIVillage::OnClickBarBtn() { ChangeScreen<UIVillage, UIBar>(); }
void UIVillage::OnClickExitBtn() { LeaveRepeatableNode<UIVillage>(); }

}  // namespace lanternfall
