/*
 * Drives the ad manager with a bridge that stays silent, while the tests play the network through
 * the stored receiver. A video can be shown only after initialization and loading have both been
 * answered. The callbacks of each show end up in one list, so that their order and number can be
 * checked.
 */
#include "services/ads/ad_manager.h"

#include "support/engine_test.h"

namespace lanternfall {
namespace {

using testing::ElementsAre;

// Answers only when the test tells it to.
struct ScriptedBridge final : IRewardedVideoBridge {
  void Init(const std::string&, const std::string&, Handle<AdManagerCallbackReceiver> receiver) override {
    Receiver = receiver;
    ++Inits;
  }
  void LoadRewardedVideo(const std::string&) override { ++Loads; }
  void ShowRewardedVideo() override {
    // The only way in which showing itself fails; otherwise the outcome comes through the
    // receiver.
    if (IsBroken) throw std::runtime_error("broken");
  }

  Handle<AdManagerCallbackReceiver> Receiver;
  int Inits = 0;
  int Loads = 0;
  bool IsBroken = false;
};

class Ads : public EngineTest {
 protected:
  Ads() { _ads.Initialize(); }
  // Runs before the members are destroyed, so the bridge still exists during the shutdown.
  ~Ads() override { _ads.Shutdown(); }

  void Show() {
    _ads.ShowReviveRewardedVideo({[this] { _heard.emplace_back("rewarded"); },
                                  [this](const std::string&) { _heard.emplace_back("closed"); },
                                  [this](const std::string& error) { _heard.push_back(error); }});
  }

  ScriptedBridge _bridge;
  AdManager _ads;
  std::vector<std::string> _heard;
};

TEST_F(Ads, AShowIsRefusedUntilAVideoIsReadyAndWhileOneRuns) {
  Show();
  _bridge.Receiver->OnAdSdkInitialized("");
  Show();
  _bridge.Receiver->OnRewardedVideoLoaded("");
  // This one is accepted and stays open, so it adds no message; the next is refused because of it.
  Show();
  Show();
  EXPECT_THAT(_heard, ElementsAre("广告 SDK 正在初始化，请稍后再试。", "广告正在加载，请稍后再试。",
                                  "广告正在展示，请稍后再试。"));
  EXPECT_EQ(_bridge.Inits, 1);
}

TEST_F(Ads, EveryEndingIsReportedOnceAndLoadsTheNextVideo) {
  AdManagerCallbackReceiver& network = *_bridge.Receiver;
  const auto show = [&] {
    network.OnRewardedVideoLoaded("");
    Show();
  };
  network.OnAdSdkInitialized("");

  show();
  network.OnRewardedVideoRewarded("");
  network.OnRewardedVideoClosed("");
  show();
  network.OnRewardedVideoClosed("");
  show();
  // A reward is passed on only when the video closes. Here a failure comes first, so just the
  // failure is heard, and the late close adds nothing.
  network.OnRewardedVideoRewarded("");
  network.OnRewardedVideoFailed("no fill");
  network.OnRewardedVideoClosed("");
  _bridge.IsBroken = true;
  show();

  EXPECT_THAT(_heard, ElementsAre("rewarded", "closed", "closed", "no fill", "show_exception:broken"));
  // One load after the initialization and one after each of the four endings.
  EXPECT_EQ(_bridge.Loads, 5);
}

TEST_F(Ads, UnansweredRequestsTimeOutInRealTimeAndLoadsCoolDown) {
  // Stops game time, so the timeouts have to run on real time.
  Time::SetScale(0);
  RunSeconds(10.1f);
  Show();
  EXPECT_EQ(_bridge.Inits, 2);

  _bridge.Receiver->OnAdSdkInitialized("");
  RunSeconds(15.1f);
  Show();
  // The load has timed out, but its cool-down still holds back a second one; another 15 seconds
  // later it is allowed.
  EXPECT_EQ(_heard.back(), "广告尚未加载完成，请稍后再试。");
  EXPECT_EQ(_bridge.Loads, 1);

  RunSeconds(15);
  Show();
  EXPECT_EQ(_bridge.Loads, 2);
}

}  // namespace
}  // namespace lanternfall
