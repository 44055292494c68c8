/*
 * Opens screens that the tests show directly through ViewDeck and works them by touch. One test
 * follows the village's three exits, the other turns the pages of the test panel and closes the
 * window laid over it.
 */
#include "play/play_test.h"
#include "screens/developer/test_views.h"
#include "screens/village/ui_village.h"
#include "ui_framework/window_manager/view_deck.h"

namespace lanternfall {
namespace {

using DeveloperViews = PlayTest;

TEST_F(DeveloperViews, TheVillageLeadsToTheShopTheBarAndTheRoute) {
  OpenRun(_driver);
  for (const auto& [button, panel] :
       {std::pair("@ShopBtn", "UIShop"), std::pair("@BarBtn", "UIBar"), std::pair("@ExitBtn", "UINewSelectRoute")}) {
    // Each press has left the village for another panel, so it is shown afresh for the next
    // button.
    ViewDeck::HideCurrentPanel();
    ViewDeck::Show<UIVillage>();
    _driver.RunFrame();
    Press(button, "UIVillage");
    EXPECT_EQ(CurrentPanelName(), panel);
  }
}

TEST_F(DeveloperViews, TheTestPanelTurnsItsPagesAndTheWindowCloses) {
  OpenMainMenu(_driver);
  ViewDeck::Show<UITest>();
  _driver.RunFrame();
  UIControllerHost& host = *ViewDeck::CurrentPanel()->GetNode().GetComponentsInChildren<UIControllerHost>().at(0);
  Press("@CtrlTwoBtn");
  Press("@CtrlThreeBtn");
  EXPECT_EQ(host.GetCurrentPage("Test"), "Three");
  // The controllers end on different pages, so they cannot share one state.
  EXPECT_EQ(host.GetCurrentPage("Test2"), "Two");
  // Ten digits or slashes, a space, then eight digits or colons: the shape of 2001/02/03 04:05:06.
  EXPECT_THAT(ActiveTexts(), testing::Contains(testing::MatchesRegex("[0-9/]{10} [0-9:]{8}")));

  ViewDeck::Show<WindowTest>();
  Settle();
  Press("Mask", "WindowTest");
  EXPECT_THAT(ShownWindowNames(), testing::IsEmpty());
}

}  // namespace
}  // namespace lanternfall
