/*
 * Answers at compile time which platform the build targets, and passes text to the current
 * device's clipboard. The first branch of the macro chain that matches sets one constant, and the
 * platform queries compare against it, so at most one of them is true.
 */
#pragma once

#include <string>

#include "engine/core/device.h"

namespace lanternfall {

// What this build is for.
class PlatformHelper {
 public:
  static constexpr bool IsEditor() { return false; }
  static constexpr bool IsWindows() { return BuildTarget == Target::Windows; }
  static constexpr bool IsAndroid() { return BuildTarget == Target::Android; }
  static constexpr bool IsIOS() { return BuildTarget == Target::IOS; }
  static constexpr bool IsWeb() { return BuildTarget == Target::Web; }

 private:
  enum class Target { Windows, Android, IOS, Web, Other };

#if defined(_WIN32)
  static constexpr Target BuildTarget = Target::Windows;
#elif defined(__ANDROID__)
  static constexpr Target BuildTarget = Target::Android;
#elif defined(__ENVIRONMENT_IPHONE_OS_VERSION_MIN_REQUIRED__)
  static constexpr Target BuildTarget = Target::IOS;
#elif defined(__wasm__)
  static constexpr Target BuildTarget = Target::Web;
#else
  // A desktop Linux build ends up here, for example, and each of the queries then returns false.
  static constexpr Target BuildTarget = Target::Other;
#endif
};

inline void CopyToClipboard(const std::string& text) { Device::Current().SetClipboardText(text); }

}  // namespace lanternfall
