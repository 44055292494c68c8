/*
 * Picks the options an event offers from the option table. An option can be drawn if its weight is
 * positive and its type is executable; the event's exit is looked up separately and goes last.
 */
#include "run/events/event_options.h"

#include <algorithm>

#include "data/tables/tb_helper.h"

namespace lanternfall {
namespace {

bool IsSupportedExecutableEventOption(EventOptionType type) {
  // Relies on the order of the enum: a new type placed outside these two ends is never drawn.
  return type >= EventOptionType::ExchangeRelicForRelic && type <= EventOptionType::LoseRelicGainCold;
}

// Option index to weight.
IntMap DrawableOptions(int groupId) {
  IntMap options;
  for (const int index : TBHelper::GetEventOptionIndexes(groupId)) {
    const int weight = TBHelper::GetOptionWeight(groupId, index);
    if (weight > 0 && IsSupportedExecutableEventOption(TBHelper::GetEventOptionType(groupId, index))) {
      options[index] = weight;
    }
  }
  return options;
}

NewRouteEventOptionInfo CreateTableEventOptionInfo(int groupId, int index) {
  const TB_EventOption& row = TBHelper::TBEventOption().At(groupId, index);
  return {groupId, index, row.OptionType, row.Text, row.EffectText, row.Param1, row.Param2, row.Param3};
}

}  // namespace

NewRouteEventOptionInfo NewRouteEventOptionInfo::StandardExit() {
  // The ids of -1 mark an option without a table row.
  return {.OptionGroupId = -1,
          .OptionIndex = -1,
          .OptionType = EventOptionType::IsExitOption,
          .Text = "离开",
          .EffectText = "继续前进"};
}

bool HasSupportedEventOption(int eventId) { return !DrawableOptions(TBHelper::GetEventOptionGroupId(eventId)).empty(); }

std::vector<NewRouteEventOptionInfo> DrawEventOptions(int eventId, RandomStream& random) {
  const int groupId = TBHelper::GetEventOptionGroupId(eventId);
  const IntMap drawable = DrawableOptions(groupId);
  // An event set to 3 options with only 2 drawable asks for 2, and a negative count becomes 0.
  const int count = std::clamp(TBHelper::GetEventOptionCount(eventId), 0, CountOf(drawable));
  std::vector<int> indexes = random.WeightedRandomSelect(drawable, count, false);

  // The exit takes no draw from the stream, and its weight plays no part in this lookup.
  const int* exitIndex = FindIf(TBHelper::GetEventOptionIndexes(groupId), [&](int index) {
    return TBHelper::GetEventOptionType(groupId, index) == EventOptionType::IsExitOption;
  });
  if (exitIndex) indexes.push_back(*exitIndex);

  std::vector<NewRouteEventOptionInfo> options;
  options.reserve(indexes.size());
  for (const int index : indexes) options.push_back(CreateTableEventOptionInfo(groupId, index));
  return options;
}

}  // namespace lanternfall
