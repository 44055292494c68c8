/*
 * Produces broken save files for tests, with one fault at a time. All choices come from the given
 * random stream, so an equal stream repeats the same damage. Cuts and flipped bits work on the raw
 * text, while the other kinds parse it, replace one value and write it out again.
 */
#include "support/damaged_files.h"

#include <climits>
#include <cstdlib>
#include <vector>

#include "data/record_json.h"
#include "engine/core/lists.h"

namespace lanternfall {
namespace {

RecordJson NonsenseFor(const RecordJson& value, FileDamage damage, RandomStream& random) {
  const auto oneOf = [&](const std::vector<RecordJson>& values) { return RecordJson(random.RandomSelect(values)); };
  switch (damage) {
    case FileDamage::WrongKind:
      return oneOf({"text", true, 0.5, RecordJson::array(), RecordJson::array({7}), RecordJson::object()});
    case FileDamage::AbsurdValue:
      return oneOf({INT_MAX, INT_MIN, 1e300, 9'999, 5'000'000, -5'000'000, 99, -1, 0});
    case FileDamage::UnknownId:  // Or one of another table.
      return oneOf({11'999, 12'999, 70'099, 110'003, 10'002, 11'001, 12'001, 70'001});
    case FileDamage::SmallValue:
      // The only kind that looks at the old value: a boolean is turned round, so that it surely
      // changes.
      return value.is_boolean() ? RecordJson(!value.get<bool>()) : RecordJson(random.RandomInt(-1, 22));
    default:
      // A missing value keeps its key and becomes null.
      return nullptr;
  }
}

}  // namespace

std::string DamageFile(std::string text, FileDamage damage, RandomStream& random) {
  // The text must not be empty. A cut keeps what lies before this position, so at least the last
  // byte is lost.
  const int position = random.RandomInt(0, CountOf(text) - 1);
  if (damage == FileDamage::Cut) return text.substr(0, position);
  if (damage == FileDamage::FlippedBit) {
    text[position] = static_cast<char>(text[position] ^ (1 << random.RandomInt(0, 7)));
    return text;
  }

  // A field first and then a value inside it, so that the long lists do not take all the hits.
  RecordJson file = RecordJson::parse(text);
  // Descends from the first entry of the file, which must not be empty. The walk ends at a plain
  // value or an empty list; for two kinds of damage it may also stop at a filled list and replace
  // it whole.
  RecordJson* value = &file.front();
  const bool mayStopAtList = damage == FileDamage::WrongKind || damage == FileDamage::MissingValue;
  do {
    value = &*std::next(value->begin(), random.RandomInt(0, CountOf(*value) - 1));
  } while (value->is_structured() && !value->empty() && !(mayStopAtList && random.RandomInt(0, 1) == 0));
  *value = NonsenseFor(*value, damage, random);
  // Written without spaces, which is the form DamageRecord searches for.
  return file.dump();
}

DataFolder DamageRecord(const DataFolder& sound, const std::string& path, FileDamage damage, RandomStream& random) {
  DataFolder damaged = sound;
  do {
    // Each try starts from the sound file, so faults do not pile up.
    damaged[path] = DamageFile(sound.at(path), damage, random);
  } while (damaged[path].find(R"("HasDiedInRun":true)") != std::string::npos);
  return damaged;
}

int DamagedCaseCount(const DamagedRecord& record, int byDefault) {
  const char* total = std::getenv("LANTERNFALL_DAMAGED_SAVES");
  // Rounds down: 1000 cases at 7 percent give 70, but 10 give none. Text that is no number counts
  // as 0.
  return (total ? std::atoi(total) : byDefault) * record.Percent / 100;
}

}  // namespace lanternfall
