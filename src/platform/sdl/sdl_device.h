#pragma once

#include "engine/core/device.h"
#include "platform/version.h"

namespace lanternfall {

// The machine as SDL sees it. The window host obeys what is asked of it here.
class SdlDevice final : public Device {
 public:
  std::string AppVersion() const override { return Version; }
  bool IsPhone() const override;

  void LockPortrait() override;
  void SetMultiTouch(bool isEnabled) override { _isMultiTouch = isEnabled; }
  void SetVerticalSync(bool isEnabled) override;
  void SetTargetFrameRate(int framesPerSecond) override { _targetFrameRate = framesPerSecond; }

  void SetClipboardText(const std::string& text) override;
  void OpenUrl(const std::string& url) override;
  void Quit() override { _hasQuit = true; }

  bool IsMultiTouch() const { return _isMultiTouch; }
  int TargetFrameRate() const { return _targetFrameRate; }
  bool HasQuit() const { return _hasQuit; }

 private:
  bool _isMultiTouch = true;
  int _targetFrameRate = -1;
  bool _hasQuit = false;
};

}  // namespace lanternfall
