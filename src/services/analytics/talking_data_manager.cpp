/*
 * Sends analytics events through a bridge that takes parallel lists in place of typed properties.
 * LogEvent makes sure the SDK is started, cleans each key, and files each value as a number or a
 * text. Failures while sending end as warnings and don't reach the caller.
 */
#include "services/analytics/talking_data_manager.h"

#include <cctype>

#include "services/service_settings.h"

namespace lanternfall {
namespace {

// Files one value as a number or as a text.
struct ValueAppender {
  // Each overload ends in one Append: true becomes 1.0, a list of ids becomes joined text, and an
  // empty value becomes empty text.
  void operator()(std::monostate) const { (*this)(std::string()); }
  void operator()(bool flag) const { (*this)(flag ? 1.0 : 0.0); }
  void operator()(int64_t number) const { (*this)(static_cast<double>(number)); }
  void operator()(const std::vector<int>& ids) const { (*this)(JoinIds(ids)); }
  void operator()(double number) const { Append("", number, true); }
  void operator()(const std::string& text) const { Append(text, 0, false); }

  // Fills all three lists each time, with a placeholder for the unused kind, so that one index
  // fits them all.
  void Append(const std::string& text, double number, bool isNumber) const {
    Arrays.TextValues.push_back(text);
    Arrays.NumberValues.push_back(number);
    Arrays.IsNumber.push_back(isNumber);
  }

  PropertyArrays& Arrays;
};

}  // namespace

void TalkingDataManager::Initialize() {
  SingletonManager::Initialize();
  InitializeSdk();
}

void TalkingDataManager::Shutdown() {
  _isSdkInitialized = false;
  SingletonManager::Shutdown();
}

void TalkingDataManager::InitializeSdk() {
  if (_isSdkInitialized) return;
  // A false answer leaves the flag down, so the next event tries again.
  _isSdkInitialized = IAnalyticsBridge::Current().Init(ServiceSettings::Load().TalkingDataAppId, ChannelId, Custom);
  if (!_isSdkInitialized) Log::Warning("TalkingData SDK init was not scheduled.");
}

void TalkingDataManager::LogEvent(const std::string& eventName, const AnalyticsProperties& properties) {
  if (eventName.empty()) {
    Log::Warning("TalkingData event name is empty.");
    return;
  }
  try {
    InitializeSdk();
    IAnalyticsBridge::Current().LogEvent(eventName, CreateJavaPropertyArrays(properties));
  } catch (const std::exception& failure) {
    Log::Warning("TalkingData LogEvent failed. EventName: {}, Error: {}", eventName, failure.what());
  }
}

PropertyArrays TalkingDataManager::CreateJavaPropertyArrays(const AnalyticsProperties& properties) {
  PropertyArrays arrays;
  for (const AnalyticsProperty& property : properties) {
    std::string key = NormalizeKey(property.Key);
    // Skipped before anything is appended, or the keys would no longer line up with the values.
    if (key.empty()) continue;
    arrays.Keys.push_back(std::move(key));
    std::visit(ValueAppender{arrays}, property.Value);
  }
  return arrays;
}

std::string TalkingDataManager::NormalizeKey(std::string_view key) {
  constexpr std::string_view Blanks = " \t\r\n";
  constexpr std::string_view SingleValueSuffix = "_v2";
  // For a key of blanks alone the search finds nothing, and the minimum then removes the whole
  // key.
  key.remove_prefix(std::min(key.find_first_not_of(Blanks), key.size()));
  key = key.substr(0, key.find_last_not_of(Blanks) + 1);
  if (key.starts_with('#')) key.remove_prefix(1);
  // Only this suffix goes: "#item_id_v2" becomes "itemId", while "#ids_v3" becomes "idsV3".
  if (key.ends_with(SingleValueSuffix)) key.remove_suffix(SingleValueSuffix.size());

  std::string converted = SnakeToCamel(key);
  if (converted.size() <= MaxKeyLength) return converted;
  Log::Warning("TalkingData property key is longer than 64 characters and will be ignored: {}", converted);
  return {};
}

std::string TalkingDataManager::SnakeToCamel(std::string_view value) {
  std::string camel;
  bool startsWord = false;
  for (const unsigned char letter : value) {
    if (letter != '_') camel += static_cast<char>(startsWord ? std::toupper(letter) : letter);
    // Leading underscores don't capitalize and repeated ones count once, so "_item__id" gives
    // "itemId".
    startsWord = letter == '_' && !camel.empty();
  }
  return camel;
}

}  // namespace lanternfall
