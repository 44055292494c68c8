/*
 * Looks the optional JSON resource up before reading it, so an absent one gives none, while a
 * field it leaves out keeps its default.
 */
#include "services/gm_tool_settings.h"

#include "engine/core/log.h"
#include "services/config_file.h"

namespace lanternfall {

std::optional<GMToolSettings> GMToolSettings::Current() {
  const std::string path = std::string(DefaultResourcePath) + ".json";
  std::optional<GMToolSettings> settings;
  if (Resources::Current().Locate(path)) {
    Guarded([&] { settings = ReadConfigFile<GMToolSettings>(path, RecordReader::Missing::KeepsDefault); });
  }
  return settings;
}

}  // namespace lanternfall
