/*
 * Takes the place of a real machine in runs without a display: requests are stored in public
 * fields instead of being carried out, so that the caller can read them afterwards. PosesAsPhone
 * works the other way round, as it is set from outside and steers what IsPhone answers.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/device.h"
#include "platform/version.h"

namespace lanternfall {

// A machine that does nothing, and remembers what it was asked.
class HeadlessDevice final : public Device {
 public:
  std::string AppVersion() const override { return Version; }
  bool IsPhone() const override { return PosesAsPhone; }

  void LockPortrait() override { IsPortraitLocked = true; }
  void SetMultiTouch(bool isEnabled) override { MultiTouch = isEnabled; }
  void SetVerticalSync(bool isEnabled) override { VerticalSync = isEnabled; }
  void SetTargetFrameRate(int framesPerSecond) override { TargetFrameRate = framesPerSecond; }

  void SetClipboardText(const std::string& text) override { ClipboardText = text; }
  void OpenUrl(const std::string& url) override { OpenedUrls.push_back(url); }
  void Quit() override { HasQuit = true; }

  bool PosesAsPhone = false;
  bool IsPortraitLocked = false;
  // Empty until the first request, which tells "never asked" from "asked for false".
  std::optional<bool> MultiTouch;
  std::optional<bool> VerticalSync;
  std::optional<int> TargetFrameRate;
  std::string ClipboardText;
  // Keeps repeats, in the order of the calls.
  std::vector<std::string> OpenedUrls;
  bool HasQuit = false;
};

}  // namespace lanternfall
