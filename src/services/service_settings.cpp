/*
 * Loads the service registration from JSON in which every declared field must be present.
 */
#include "services/service_settings.h"

#include "services/config_file.h"

namespace lanternfall {

ServiceSettings ServiceSettings::Load() {
  return ReadConfigFile<ServiceSettings>("Config/Services.json", RecordReader::Missing::Fails);
}

}  // namespace lanternfall
