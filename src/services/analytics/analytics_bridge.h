#pragma once

#include <string>
#include <vector>

#include "engine/core/service.h"

namespace lanternfall {

// An event's properties as the bridge takes them: one entry of each list per property.
struct PropertyArrays {
  std::vector<std::string> Keys;
  std::vector<std::string> TextValues;
  std::vector<double> NumberValues;
  std::vector<bool> IsNumber;
};

// The platform's side of the second analytics service.
class IAnalyticsBridge : public Service<IAnalyticsBridge> {
 public:
  virtual ~IAnalyticsBridge() = default;

  // Whether the start-up was scheduled.
  virtual bool Init(const std::string& appId, const std::string& channelId, const std::string& custom) = 0;
  virtual void LogEvent(const std::string& eventName, const PropertyArrays& properties) = 0;
};

}  // namespace lanternfall
