#pragma once

#include <string>

#include "data/fields.h"

namespace lanternfall {

// How the game is registered with the outside services. The client token must never be logged.
struct ServiceSettings {
  LF_FIELDS((std::string, ClientId), (std::string, ClientToken), (std::string, TalkingDataAppId),
            (std::string, AdAppId), (std::string, RewardedVideoCodeId))

  // From Config/Services.json. Throws if that is missing or damaged.
  static ServiceSettings Load();
};

}  // namespace lanternfall
