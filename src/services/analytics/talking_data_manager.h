#pragma once

#include <string>
#include <string_view>

#include "framework/core/singleton_manager.h"
#include "services/analytics/analytics_bridge.h"
#include "services/analytics/analytics_properties.h"

namespace lanternfall {

// Starts the second analytics service and can translate events for it. The game's own events all go
// through `TapTapManager`.
class TalkingDataManager final : public SingletonManager<TalkingDataManager> {
 public:
  void Initialize() override;
  void Shutdown() override;

  void InitializeSdk();
  // Never fails its caller.
  void LogEvent(const std::string& eventName, const AnalyticsProperties& properties = {});

 private:
  static constexpr const char* ChannelId = "TapTap";
  static constexpr const char* Custom = "";
  static constexpr size_t MaxKeyLength = 64;

  static PropertyArrays CreateJavaPropertyArrays(const AnalyticsProperties& properties);
  // "#difficulty_level_v2" becomes "difficultyLevel". Empty for a key that cannot be sent.
  static std::string NormalizeKey(std::string_view key);
  static std::string SnakeToCamel(std::string_view value);

  bool _isSdkInitialized = false;
};

}  // namespace lanternfall
