/*
 * Feeds text commands to Drive and reads its JSON answers, with a dialog template laid over the
 * running game. The buttons listed by "state" are tapped at the coordinates it gives, and their
 * handlers record what was really hit.
 */
#include "playtest/drive.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/ui/button.h"
#include "playtest/driver.h"

namespace lanternfall {
namespace {

// Lies over whatever the game shows.
constexpr const char* Dialog = R"(
<Button name="Mask" anchor="fill">
  <Button name="Buried" size="200"/>
  <Button name="Peeking" size="400 100" pos="400 0"/>
  <Image size="900 1700"><Text text="&lt;b>你好&lt;/b>"/><Text text="藏" active="false"/></Image>
  <Button name="Away" size="100" pos="0 2000"/>
</Button>)";

TEST(DriveTest, ListsOnlyTheButtonsThatATapReachesAndAnswersEveryCommand) {
  const TemporaryFolder overlay;
  DiskFiles(overlay.Path()).WriteAndSync("Dialog.xml", Dialog);
  Driver driver({.Overlay = overlay.Path(), .Size = {540, 960}});
  driver.Settle();
  std::string clicked;
  for (Button* button : Templates::Instantiate("Dialog", Scene::Canvas()).GetComponentsInChildren<Button>()) {
    button->OnClick.Add([&clicked, button] { clicked += button->GetNode().Name(); });
  }
  // Each command gets streams of its own, while the driver keeps its state between them, so a
  // finger put down by one command can be lifted by the next.
  const auto ask = [&](const std::string& command) {
    std::istringstream input(command);
    std::stringstream output;
    Drive(driver, input, output);
    return nlohmann::json::parse(output);
  };

  const nlohmann::json state = ask("state");
  for (const auto& button : state["buttons"]) ask(fmt::format("tap {} {}", int(button["x"]), int(button["y"])));
  // The image is 900 wide and drawn last, so it covers Buried, while Peeking reaches past its
  // edge. Away lies off the screen.
  EXPECT_EQ(clicked, "MaskPeeking");
  EXPECT_EQ(state["buttons"].size(), 2u);
  EXPECT_EQ(state["texts"].back(), "你好");

  clicked.clear();
  ask("down 3 5 5");
  ask("up 3");
  // The release alone delivers no click; the game must advance first, as the wait below makes it
  // do.
  EXPECT_EQ(clicked, "") << "no time has passed";
  ask("wait 0.02");
  EXPECT_EQ(clicked, "Mask");

  for (const char* nonsense : {"jump", "tap 1", "wait soon", "shot"}) EXPECT_TRUE(ask(nonsense).contains("refused"));
  Log::Error("A deliberate error");
  EXPECT_EQ(ask("state")["errors"], 1);
}

}  // namespace
}  // namespace lanternfall
