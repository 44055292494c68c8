#pragma once

#include "engine/core/log.h"
#include "services/analytics/analytics_bridge.h"

namespace lanternfall {

// Stands in for the second analytics service by writing to the log.
class LocalAnalytics final : public IAnalyticsBridge {
 public:
  bool Init(const std::string& /*appId*/, const std::string& /*channelId*/, const std::string& /*custom*/) override {
    return true;
  }

  void LogEvent(const std::string& eventName, const PropertyArrays& properties) override {
    std::string line = eventName;
    for (size_t i = 0; i < properties.Keys.size(); ++i) {
      line += properties.IsNumber[i] ? fmt::format(" {}={}", properties.Keys[i], properties.NumberValues[i])
                                     : fmt::format(" {}={}", properties.Keys[i], properties.TextValues[i]);
    }
    Log::Info("[Analytics] {}", line);
  }
};

}  // namespace lanternfall
