#include "engine/templates/templates.h"
#include "play/play_test.h"
#include "ui_framework/window_manager/ui_base.h"

namespace lanternfall {
namespace {

using ShippedTemplatesTest = PlayTest;

TEST_F(ShippedTemplatesTest, EveryOneBuildsAndHasExactlyTheButtonsThatItsClassHandles) {
  const std::vector<std::string> paths = Templates::ListWhole("Prefabs");
  ASSERT_THAT(paths, testing::Contains("Prefabs/UI/PanelLayer/UIShop/UIShop"));
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    const std::unique_ptr<Node> root = Templates::Build(path);
    if (UIBase* ui = root->GetComponent<UIBase>()) {
      const ButtonBindings buttons(*ui);
      EXPECT_THAT(buttons.MissingButtons(), testing::IsEmpty());
      EXPECT_THAT(buttons.UnhandledButtons(), testing::IsEmpty());
    }
  }
}

TEST(LaunchTest, ADamagedAssetStopsTheLaunchWithAMessageThatNamesIt) {
  struct Case {
    const char* File;
    const char* Text;
    const char* Message;
  };
  for (const auto& [file, text, message] : {
           Case{"Tables/tbicon.json", R"([{"ID": 1}])", "tbicon.json"},
           Case{"Config/Services.json", "{", "Config/Services.json"},
           Case{"Scenes/Main.xml", "<Node", "Scenes/Main.xml:1"},
           Case{"Prefabs/UI/PanelLayer/UIShop/UIShop.xml", "<Node>\n<Imag/></Node>", "UIShop.xml:2"},
       }) {
    const TemporaryFolder overlay;
    DiskFiles(overlay.Path()).WriteAtomically(file, text);
    const auto launch = [&] { Driver driver({.Overlay = overlay.Path(), .LeastPrinted = LogKind::Error}); };
    EXPECT_THAT(launch, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(message))) << file;
  }
}

}  // namespace
}  // namespace lanternfall
