#pragma once

#include <memory>
#include <string>

#include "engine/async/task.h"
#include "engine/core/callback.h"
#include "framework/core/singleton_manager.h"
#include "services/ads/rewarded_video_bridge.h"

namespace lanternfall {

// How a show ends: with `OnError`, at once if it cannot start, or with `OnClosed`, which `OnRewarded`
// precedes if the reward was earned.
struct RewardedVideoCallbacks {
  Action OnRewarded;
  Callback<const std::string&> OnClosed;
  Callback<const std::string&> OnError;
};

// Plays rewarded videos. It keeps one loaded, loads the next as soon as that is used, and gives up on a
// start-up or a load that is not answered in time.
class AdManager final : public SingletonManager<AdManager> {
 public:
  void Initialize() override;
  void Shutdown() override;

  bool IsSdkReady() const { return _isSdkReady; }
  bool IsRewardedVideoReady() const { return _isRewardedVideoReady; }
  bool IsRewardedVideoShowing() const { return _rewardedVideoShowing; }

  void InitializeSdk();
  void LoadRewardedVideo(const std::string& slotId, bool ignoreCooldown = false);
  void LoadReviveRewardedVideo() { LoadRewardedVideo(_slotId); }
  void PreloadNextRewardedVideo();
  void ShowRewardedVideo(const std::string& slotId, RewardedVideoCallbacks callbacks);
  void StopAllTimeouts();

  // One entry per offer, so that each can be given a slot of its own. Today they share one.
  void ShowReviveRewardedVideo(RewardedVideoCallbacks then) { ShowRewardedVideo(_slotId, then); }
  void ShowRelicUpgradeRewardedVideo(RewardedVideoCallbacks then) { ShowRewardedVideo(_slotId, then); }
  void ShowRefreshShopRewardedVideo(RewardedVideoCallbacks then) { ShowRewardedVideo(_slotId, then); }
  void ShowFreeShopGoodsRewardedVideo(RewardedVideoCallbacks then) { ShowRewardedVideo(_slotId, then); }
  void ShowDoubleSpoilsRewardedVideo(RewardedVideoCallbacks then) { ShowRewardedVideo(_slotId, then); }
  void ShowRestoreLightRewardedVideo(RewardedVideoCallbacks then) { ShowRewardedVideo(_slotId, then); }
  void ShowCompleteTrialRewardedVideo(RewardedVideoCallbacks then) { ShowRewardedVideo(_slotId, then); }
  void ShowRefreshSufferingRewardedVideo(RewardedVideoCallbacks then) { ShowRewardedVideo(_slotId, then); }

 private:
  class Receiver;

  static constexpr const char* AppName = "Lanternfall";
  // In seconds of real time.
  static constexpr double RewardedVideoLoadCooldown = 30;
  static constexpr float SdkInitTimeout = 10;
  static constexpr float RewardedVideoLoadTimeout = 15;
  static constexpr double LongAgo = -999;

  void HandleSdkInitialized(const std::string& message);
  void HandleSdkFailed(const std::string& message);
  void HandleRewardedVideoLoaded(const std::string& message);
  void HandleRewardedVideoFailed(const std::string& message);
  void HandleRewardedVideoRewarded(const std::string& message);
  void HandleRewardedVideoClosed(const std::string& message);

  Task<> TimeOutSdkInit();
  Task<> TimeOutLoad();
  // Null if a show can start. Otherwise it sets about whatever is missing.
  const char* PrepareShow(const std::string& slotId);
  void CompleteShowWithError(const std::string& message, bool preloadNext);

  std::string _appId;
  std::string _slotId;
  std::unique_ptr<AdManagerCallbackReceiver> _callbackReceiver;
  RewardedVideoCallbacks _pending;
  bool _pendingRewardGranted = false;
  bool _sdkInitRequested = false;
  bool _rewardedVideoLoading = false;
  bool _rewardedVideoShowing = false;
  bool _initialRewardedVideoLoadRequested = false;
  double _lastRewardedVideoLoadTime = LongAgo;
  Task<> _sdkInitTimeoutRoutine;
  Task<> _rewardedVideoLoadTimeoutRoutine;
  bool _isSdkReady = false;
  bool _isRewardedVideoReady = false;
};

}  // namespace lanternfall
