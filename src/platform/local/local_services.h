#pragma once

#include "platform/local/local_account.h"
#include "platform/local/local_analytics.h"
#include "platform/local/local_video.h"

namespace lanternfall {

// The stand-ins for all the outside services. They must outlive the managers.
struct LocalServices {
  LocalAccount Account;
  LocalAnalytics Analytics;
  LocalVideo Video;
};

}  // namespace lanternfall
