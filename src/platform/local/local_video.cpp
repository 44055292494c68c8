#include "platform/local/local_video.h"

#include "engine/async/wait.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "engine/templates/properties.h"
#include "engine/templates/templates.h"
#include "engine/ui/button.h"

namespace lanternfall {
namespace {

struct VideoCard final : Component {
  void Describe(Properties& properties) override {
    properties.Field("progress", Progress);
    properties.Field("closeBtn", CloseButton);
  }

  Handle<Image> Progress;
  Handle<Button> CloseButton;
};

}  // namespace

void LocalVideo::Init(const std::string& /*appId*/, const std::string& /*appName*/,
                      Handle<AdManagerCallbackReceiver> receiver) {
  Templates::Current().Register<VideoCard>();
  _receiver = receiver;
  SendNextFrame(&AdManagerCallbackReceiver::OnAdSdkInitialized);
}

void LocalVideo::LoadRewardedVideo(const std::string& /*slotId*/) {
  SendNextFrame(&AdManagerCallbackReceiver::OnRewardedVideoLoaded);
}

Task<> LocalVideo::Play() {
  Handle<VideoCard> card;
  // A failure chosen in advance skips the card altogether. A card that cannot be instantiated ends
  // the same way.
  if (_ending == Ending::Failed ||
      !Guarded([&] { card = Templates::Instantiate<VideoCard>(CardPath, Scene::Canvas()); })) {
    co_await NextFrame();
    Send(&AdManagerCallbackReceiver::OnRewardedVideoFailed, "");
    co_return;
  }

  _isClosedEarly = false;
  card->CloseButton->OnClick.Add(this, [this] { _isClosedEarly = true; });
  // The card is tested on each pass because it may be destroyed during the wait. At 1.5 of the 3
  // seconds the bar is half full.
  for (float elapsed = 0; card && elapsed < Seconds && !_isClosedEarly; elapsed += Time::RealDeltaTime()) {
    card->Progress->SetFillAmount(elapsed / Seconds);
    co_await NextFrame();
  }
  if (card) card->GetNode().DestroyImmediate();

  // The reward goes out before the close, and the close follows even when nothing was earned.
  if (_ending == Ending::Rewarded && !_isClosedEarly) Send(&AdManagerCallbackReceiver::OnRewardedVideoRewarded);
  Send(&AdManagerCallbackReceiver::OnRewardedVideoClosed);
}

Task<> LocalVideo::SendNextFrame(Answer answer) {
  co_await NextFrame();
  Send(answer);
}

void LocalVideo::Send(Answer answer, const std::string& message) const {
  if (_receiver) (*_receiver.*answer)(message);
}

}  // namespace lanternfall
