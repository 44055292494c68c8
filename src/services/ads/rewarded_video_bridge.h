#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/core/service.h"

namespace lanternfall {

// Where the ad network's answers arrive, on the main thread. Each text is the network's own description.
class AdManagerCallbackReceiver : public Object {
 public:
  virtual void OnAdSdkInitialized(const std::string& message) = 0;
  virtual void OnAdSdkInitFailed(const std::string& message) = 0;
  virtual void OnRewardedVideoLoaded(const std::string& message) = 0;
  virtual void OnRewardedVideoFailed(const std::string& message) = 0;
  virtual void OnRewardedVideoRewarded(const std::string& message) = 0;
  virtual void OnRewardedVideoClosed(const std::string& message) = 0;
};

// The platform's side of the ad network. Every call is answered later, through the receiver.
class IRewardedVideoBridge : public Service<IRewardedVideoBridge> {
 public:
  virtual ~IRewardedVideoBridge() = default;

  virtual void Init(const std::string& appId, const std::string& appName,
                    Handle<AdManagerCallbackReceiver> receiver) = 0;
  virtual void LoadRewardedVideo(const std::string& slotId) = 0;
  // Must end in a close or a failure. A reward that was earned is reported before the close.
  virtual void ShowRewardedVideo() = 0;
};

}  // namespace lanternfall
