/*
 * Stages four views that are put up directly instead of being reached by presses, each half a
 * second after it appears.
 */
#include "playtest/gallery/gallery.h"
#include "playtest/staging.h"
#include "screens/developer/test_views.h"
#include "screens/village/ui_select_route.h"
#include "screens/village/ui_village.h"
#include "ui_framework/window_manager/view_deck.h"

namespace lanternfall {
namespace {

template <class View>
void ShowAlone(Driver& driver) {
  OpenMainMenu(driver);
  // Takes the main menu away first, so that the view stands alone.
  ViewDeck::HideCurrentPanel();
  ViewDeck::Show<View>();
  driver.Wait(0.5f);
}

}  // namespace

GalleryScenes DeveloperScenes() {
  return {
      {"UIVillage", ShowAlone<UIVillage>},
      {"UISelectRoute", ShowAlone<UISelectRoute>},
      {"UITest", ShowAlone<UITest>},
      {"WindowTest", ShowAlone<WindowTest>},
  };
}

}  // namespace lanternfall
