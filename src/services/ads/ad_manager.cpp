/*
 * Runs the ad SDK's start-up, the loading of a video and its showing as three steps tracked by
 * flags. Requests go out through the bridge, and its answers come back through Receiver to the
 * Handle methods, which move the flags on. Start-up and loading each run against a timer that
 * gives up the request if no answer comes. A show parks its callbacks in _pending, and the close
 * or the error takes them out again. A show that closes or fails then asks for the next video.
 */
#include "services/ads/ad_manager.h"

#include "engine/async/wait.h"
#include "engine/core/time.h"
#include "services/service_settings.h"

namespace lanternfall {

class AdManager::Receiver final : public AdManagerCallbackReceiver {
 public:
  explicit Receiver(AdManager& manager) : _manager(manager) {}

  void OnAdSdkInitialized(const std::string& message) override { _manager.HandleSdkInitialized(message); }
  void OnAdSdkInitFailed(const std::string& message) override { _manager.HandleSdkFailed(message); }
  void OnRewardedVideoLoaded(const std::string& message) override { _manager.HandleRewardedVideoLoaded(message); }
  void OnRewardedVideoFailed(const std::string& message) override { _manager.HandleRewardedVideoFailed(message); }
  void OnRewardedVideoRewarded(const std::string& message) override { _manager.HandleRewardedVideoRewarded(message); }
  void OnRewardedVideoClosed(const std::string& message) override { _manager.HandleRewardedVideoClosed(message); }

 private:
  AdManager& _manager;
};

void AdManager::Initialize() {
  SingletonManager::Initialize();
  const ServiceSettings settings = ServiceSettings::Load();
  _appId = settings.AdAppId;
  _slotId = settings.RewardedVideoCodeId;
  // The receiver must exist before InitializeSdk hands its pointer to the bridge.
  _callbackReceiver = std::make_unique<Receiver>(*this);
  InitializeSdk();
}

void AdManager::Shutdown() {
  // A show still under way is dropped without a call to OnClosed or OnError.
  _pending = {};
  StopAllTimeouts();
  _callbackReceiver.reset();
  SingletonManager::Shutdown();
}

void AdManager::InitializeSdk() {
  if (_isSdkReady || _sdkInitRequested) return;
  _sdkInitRequested = true;
  // The timer is set before the call, so that a failure inside Init already has it to stop.
  _sdkInitTimeoutRoutine = TimeOutSdkInit();
  try {
    IRewardedVideoBridge::Current().Init(_appId, AppName, _callbackReceiver.get());
  } catch (const std::exception& failure) {
    HandleSdkFailed(fmt::format("init_exception:{}", failure.what()));
  }
}

void AdManager::LoadRewardedVideo(const std::string& slotId, bool ignoreCooldown) {
  if (slotId.empty()) {
    Log::Warning("广告加载失败：广告位 ID 为空。");
    return;
  }
  if (_isRewardedVideoReady || _rewardedVideoLoading) return;
  if (!_isSdkReady) {
    // The request isn't queued: this only starts the SDK, and the caller's slot is forgotten.
    InitializeSdk();
    return;
  }
  // The time counts from the start of the last load, whatever became of it. After a load at 100 s,
  // a request at 120 s is refused and one at 130 s goes through.
  if (!ignoreCooldown && Time::RealNow() - _lastRewardedVideoLoadTime < RewardedVideoLoadCooldown) {
    Log::Warning("广告加载请求过于频繁，等待一会儿再重试。");
    return;
  }

  _rewardedVideoLoading = true;
  _lastRewardedVideoLoadTime = Time::RealNow();
  _rewardedVideoLoadTimeoutRoutine = TimeOutLoad();
  try {
    IRewardedVideoBridge::Current().LoadRewardedVideo(slotId);
  } catch (const std::exception& failure) {
    HandleRewardedVideoFailed(fmt::format("load_exception:{}", failure.what()));
  }
}

void AdManager::PreloadNextRewardedVideo() {
  // If the load below returns early, this reset stays, so the next ordinary request isn't held
  // back by the cooldown.
  _lastRewardedVideoLoadTime = LongAgo;
  LoadRewardedVideo(_slotId, true);
}

const char* AdManager::PrepareShow(const std::string& slotId) {
  if (slotId.empty()) return "广告位 ID 为空。";
  // Tested before readiness, because the video stops counting as ready once its show begins, and a
  // load would otherwise start here.
  if (_rewardedVideoShowing) return "广告正在展示，请稍后再试。";
  if (!_isSdkReady) {
    InitializeSdk();
    return "广告 SDK 正在初始化，请稍后再试。";
  }
  if (_rewardedVideoLoading) return "广告正在加载，请稍后再试。";
  if (!_isRewardedVideoReady) {
    // The cooldown applies here, so repeated presses don't each start a load.
    LoadRewardedVideo(slotId);
    return "广告尚未加载完成，请稍后再试。";
  }
  return nullptr;
}

void AdManager::ShowRewardedVideo(const std::string& slotId, RewardedVideoCallbacks callbacks) {
  if (const char* refusal = PrepareShow(slotId)) {
    // The refusal goes straight to this caller and leaves the _pending callbacks of a running show
    // alone.
    callbacks.OnError(refusal);
    return;
  }

  _pending = std::move(callbacks);
  _pendingRewardGranted = false;
  // A loaded video serves one show. All of this state is set before the bridge call, so a failure
  // inside it can be reported.
  _isRewardedVideoReady = false;
  _rewardedVideoShowing = true;
  try {
    IRewardedVideoBridge::Current().ShowRewardedVideo();
  } catch (const std::exception& failure) {
    CompleteShowWithError(fmt::format("show_exception:{}", failure.what()), true);
  }
}

void AdManager::StopAllTimeouts() {
  _sdkInitTimeoutRoutine.Stop();
  _rewardedVideoLoadTimeoutRoutine.Stop();
}

void AdManager::HandleSdkInitialized(const std::string& message) {
  _sdkInitRequested = false;
  _isSdkReady = true;
  _sdkInitTimeoutRoutine.Stop();
  Log::Info("广告 SDK 初始化完成：{}", message);
  // Only the first successful start-up loads a video by itself.
  if (!std::exchange(_initialRewardedVideoLoadRequested, true)) LoadReviveRewardedVideo();
}

void AdManager::HandleSdkFailed(const std::string& message) {
  _isSdkReady = false;
  _sdkInitRequested = false;
  _sdkInitTimeoutRoutine.Stop();
  Log::Warning("广告 SDK 初始化失败：{}", message);
  // No preload here: it would find the SDK not ready and start it again at once, endlessly if Init
  // keeps throwing.
  CompleteShowWithError(message, false);
}

void AdManager::HandleRewardedVideoLoaded(const std::string& message) {
  _rewardedVideoLoading = false;
  _rewardedVideoLoadTimeoutRoutine.Stop();
  _isRewardedVideoReady = true;
  Log::Info("激励视频广告加载完成：{}", message);
}

void AdManager::HandleRewardedVideoFailed(const std::string& message) {
  _rewardedVideoLoading = false;
  _rewardedVideoLoadTimeoutRoutine.Stop();
  _isRewardedVideoReady = false;
  Log::Warning("激励视频广告失败：{}", message);
  // The same answer serves failed loads and failed shows. Only a show has a caller to tell, and a
  // failed load isn't retried here.
  if (_rewardedVideoShowing) CompleteShowWithError(message, true);
}

void AdManager::HandleRewardedVideoRewarded(const std::string& message) {
  Log::Info("激励视频奖励达成：{}", message);
  // Only noted here, as the reward is handed out at the close.
  _pendingRewardGranted = true;
}

void AdManager::HandleRewardedVideoClosed(const std::string& message) {
  _rewardedVideoShowing = false;
  _isRewardedVideoReady = false;
  const RewardedVideoCallbacks callbacks = std::exchange(_pending, {});
  // The caller must hear of the close even if its reward fails, or its button stays disabled.
  if (std::exchange(_pendingRewardGranted, false)) Guarded(callbacks.OnRewarded);
  Guarded([&] { callbacks.OnClosed(message); });
  PreloadNextRewardedVideo();
}

Task<> AdManager::TimeOutSdkInit() {
  co_await WaitRealSeconds(SdkInitTimeout);
  _isSdkReady = false;
  // Allows a new attempt. A late success is still accepted by HandleSdkInitialized.
  _sdkInitRequested = false;
  Log::Warning("广告 SDK 初始化超时，已自动放弃本次请求。");
  CompleteShowWithError("广告 SDK 初始化超时，请稍后再试。", false);
}

Task<> AdManager::TimeOutLoad() {
  co_await WaitRealSeconds(RewardedVideoLoadTimeout);
  // The cooldown goes on: a load begun at 100 s is given up at 115 s, but an ordinary retry must
  // wait until 130 s.
  _rewardedVideoLoading = false;
  _isRewardedVideoReady = false;
  Log::Warning("激励视频广告加载超时，已自动放弃本次加载。");
}

void AdManager::CompleteShowWithError(const std::string& message, bool preloadNext) {
  _rewardedVideoShowing = false;
  _pendingRewardGranted = false;
  // _pending is emptied before the call, so the error is reported once.
  Guarded([&] { std::exchange(_pending, {}).OnError(message); });
  if (preloadNext) PreloadNextRewardedVideo();
}

}  // namespace lanternfall
