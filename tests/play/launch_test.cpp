/*
 * Launches the game over a folder holding one broken asset, and expects a runtime_error whose
 * message names the culprit.
 */
#include "play/play_test.h"

namespace lanternfall {
namespace {

TEST(LaunchTest, ADamagedAssetStopsTheLaunchWithAMessageThatNamesIt) {
  struct Case {
    const char* File;
    const char* Text;
    const char* Message;
  };
  for (const auto& [file, text, message] : {
           // An empty icon table is reported under tbitem.json, so the file named need not be the
           // one replaced.
           Case{"Tables/tbicon.json", R"([{"ID": 1}])", "tbicon.json"},
           Case{"Tables/tbicon.json", "[]", "tbitem.json"},
           Case{"Config/Services.json", "{", "Config/Services.json"},
           Case{"Scenes/Main.xml", "<Node/>", "Scenes/Main.xml:1"},
           Case{"Prefabs/UI/PanelLayer/UIShop/UIShop.xml", "<Node>\n<Imag/></Node>", "UIShop.xml:2"},
           Case{"Prefabs/UI/PanelLayer/UIShop/UIShop.xml", "<Node/>", "UIShop.xml:1"},
       }) {
    const TemporaryFolder overlay;
    DiskFiles(overlay.Path()).WriteAtomically(file, text);
    // ThrowsMessage must make the call itself to catch what the Driver's constructor throws.
    const auto launch = [&] { Driver driver({.Overlay = overlay.Path(), .LeastPrinted = LogKind::Error}); };
    EXPECT_THAT(launch, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(message))) << file;
  }
}

}  // namespace
}  // namespace lanternfall
