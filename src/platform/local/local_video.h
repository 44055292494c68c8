#pragma once

#include "engine/async/task.h"
#include "services/ads/rewarded_video_bridge.h"

namespace lanternfall {

// Stands in for the ad network with a short card that covers the screen. Closing it early earns nothing.
class LocalVideo final : public Object, public IRewardedVideoBridge {
 public:
  enum class Ending { Rewarded, Skipped, Failed };

  // How the following videos end if the player leaves them alone.
  void SetEnding(Ending ending) { _ending = ending; }

  void Init(const std::string& appId, const std::string& appName, Handle<AdManagerCallbackReceiver> receiver) override;
  void LoadRewardedVideo(const std::string& slotId) override;
  void ShowRewardedVideo() override { Play(); }

 private:
  using Answer = void (AdManagerCallbackReceiver::*)(const std::string&);

  static constexpr const char* CardPath = "Prefabs/Local/VideoCard";
  static constexpr float Seconds = 3;

  Task<> Play();
  Task<> SendNextFrame(Answer answer);
  void Send(Answer answer, const std::string& message = "local") const;

  Handle<AdManagerCallbackReceiver> _receiver;
  Ending _ending = Ending::Rewarded;
  bool _isClosedEarly = false;
};

}  // namespace lanternfall
