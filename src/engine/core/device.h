#pragma once

#include <string>

#include "engine/core/service.h"

namespace lanternfall {

// What the game asks of the machine that it runs on, besides pictures, sound and files.
class Device : public Service<Device> {
 public:
  virtual ~Device() = default;

  virtual std::string AppVersion() const = 0;
  virtual bool IsPhone() const = 0;

  virtual void LockPortrait() = 0;
  virtual void SetMultiTouch(bool isEnabled) = 0;
  virtual void SetVerticalSync(bool isEnabled) = 0;
  // -1 asks for the display's own rate.
  virtual void SetTargetFrameRate(int framesPerSecond) = 0;

  virtual void SetClipboardText(const std::string& text) = 0;
  virtual void OpenUrl(const std::string& url) = 0;
  // The program ends after the current frame.
  virtual void Quit() = 0;
};

#ifdef NDEBUG
constexpr bool IsDebugBuild = false;
#else
constexpr bool IsDebugBuild = true;
#endif

}  // namespace lanternfall
