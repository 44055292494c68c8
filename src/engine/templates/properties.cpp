/*
 * Turns the attribute text of one template element into typed values and into a node's placement.
 * The readers fetch their text through Read, which marks the attribute as used, and text that does
 * not parse throws a TemplateError that carries the attribute's source. RefuseUnread then throws
 * for an attribute that was never marked, so it has to run after all the reading. Has and HasSize
 * look without marking.
 */
#include "engine/templates/properties.h"

#include <fmt/core.h>

#include <charconv>

#include "engine/core/lists.h"
#include "engine/resources/resources.h"

namespace lanternfall {
namespace {

struct NamedAnchor {
  std::string_view Name;
  Vector2 Min;
  Vector2 Max;
  Vector2 Pivot{0.5f, 0.5f};
};

const NamedAnchor* FindAnchor(std::string_view name) {
  // The plain edges keep the centred pivot, so a node at "top" straddles the edge until a pivot is
  // given. The pivot of "fill-top" lies on the edge, so a size of "0 100" hangs 100 units down
  // from it.
  static const NamedAnchor Anchors[] = {
      {"center", {0.5f, 0.5f}, {0.5f, 0.5f}},
      {"top", {0.5f, 1}, {0.5f, 1}},
      {"bottom", {0.5f, 0}, {0.5f, 0}},
      {"left", {0, 0.5f}, {0, 0.5f}},
      {"right", {1, 0.5f}, {1, 0.5f}},
      {"top-left", {0, 1}, {0, 1}},
      {"top-right", {1, 1}, {1, 1}},
      {"bottom-left", {0, 0}, {0, 0}},
      {"bottom-right", {1, 0}, {1, 0}},
      {"fill", {0, 0}, {1, 1}},
      {"fill-x", {0, 0.5f}, {1, 0.5f}},
      {"fill-y", {0.5f, 0}, {0.5f, 1}},
      {"fill-top", {0, 1}, {1, 1}, {0.5f, 1}},
      {"fill-bottom", {0, 0}, {1, 0}, {0.5f, 0}},
      {"fill-left", {0, 0}, {0, 1}, {0, 0.5f}},
      {"fill-right", {1, 0}, {1, 1}, {1, 0.5f}},
  };
  return FindIf(Anchors, [&](const NamedAnchor& anchor) { return anchor.Name == name; });
}

template <class Visitor>
void ForEachWord(std::string_view text, const Visitor& visitor) {
  for (size_t start = text.find_first_not_of(' '); start != std::string_view::npos;) {
    // For the last word, end is npos: substr clips the excess length and the next search finds
    // nothing, which ends the loop.
    const size_t end = text.find(' ', start);
    visitor(text.substr(start, end - start));
    start = text.find_first_not_of(' ', end);
  }
}

[[noreturn]] void Refuse(const Element::Attribute& attribute, std::string_view expected) {
  throw TemplateError(attribute.Source, fmt::format("{}=\"{}\" is not {}", attribute.Name, attribute.Value, expected));
}

template <class T>
T OrRefuse(const std::optional<T>& value, const Element::Attribute& attribute, std::string_view expected) {
  if (!value) Refuse(attribute, expected);
  return *value;
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be the number, so "12px" is refused, and so are "inf" and "nan", which
  // from_chars accepts for floats.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
  return number;
}

}  // namespace

const Element::Attribute* Properties::Read(std::string_view name) {
  const Element::Attribute* attribute = _element.Find(name);
  // The flags run parallel to the attributes, so the pointer's offset is the index. The element's
  // attributes must not change while this object is in use.
  if (attribute) _isAttributeRead[attribute - _element.Attributes.data()] = true;
  return attribute;
}

std::vector<float> Properties::ReadNumbers(std::string_view name, size_t fewest, size_t most) {
  const Element::Attribute* attribute = Read(name);
  if (!attribute) return {};
  std::vector<float> numbers;
  ForEachWord(attribute->Value, [&](std::string_view word) {
    numbers.push_back(OrRefuse(ParseNumber<float>(word), *attribute, "made of numbers"));
  });
  // An attribute with no words is refused here when fewest is above zero, so for those callers an
  // empty result means that it is absent.
  if (numbers.size() < fewest || numbers.size() > most) Refuse(*attribute, "the right count of numbers");
  return numbers;
}

std::optional<int> Properties::ReadChoice(std::string_view name, std::initializer_list<std::string_view> names) {
  const Element::Attribute* attribute = Read(name);
  if (!attribute) return std::nullopt;
  const auto found = std::find(names.begin(), names.end(), attribute->Value);
  if (found == names.end()) Refuse(*attribute, "one of its choices");
  return static_cast<int>(found - names.begin());
}

void Properties::Value(std::string_view name, bool& value) { Choice(name, value, {"false", "true"}); }

void Properties::Value(std::string_view name, int& value) {
  if (const auto* given = Read(name)) value = OrRefuse(ParseNumber<int>(given->Value), *given, "a whole number");
}

void Properties::Value(std::string_view name, float& value) {
  if (const auto* given = Read(name)) value = OrRefuse(ParseNumber<float>(given->Value), *given, "a number");
}

void Properties::Value(std::string_view name, Vector2& value) {
  if (const auto numbers = ReadNumbers(name, 1, 2); !numbers.empty()) value = {numbers.front(), numbers.back()};
}

void Properties::Value(std::string_view name, Color& value) {
  if (const auto* given = Read(name)) value = OrRefuse(Color::Parse(given->Value), *given, "a colour");
}

void Properties::Value(std::string_view name, Ease& value) {
  if (const auto* given = Read(name)) value = OrRefuse(ParseEase(given->Value), *given, "an ease");
}

void Properties::Value(std::string_view name, const Sprite*& value) {
  const auto* given = Read(name);
  if (!given) return;
  value = Resources::Current().FindSprite(given->Value);
  if (!value) Refuse(*given, "a sprite");
}

void Properties::Value(std::string_view name, std::string& value) {
  const auto* given = Read(name);
  if (!given) return;
  value = given->Value;
  for (size_t at = value.find("\\n"); at != std::string::npos; at = value.find("\\n", at)) value.replace(at, 2, "\n");
}

void Properties::Value(std::string_view name, std::vector<float>& values) {
  // ReadNumbers gives an empty list both for an absent attribute and for an empty one. Has tells
  // them apart, so an empty one clears the values.
  if (Has(name)) values = ReadNumbers(name, 0, values.max_size());
}

void Properties::Value(std::string_view name, std::vector<std::string>& values) {
  const auto* given = Read(name);
  if (!given) return;
  values.clear();
  ForEachWord(given->Value, [&](std::string_view word) { values.emplace_back(word); });
}

void Properties::Place(std::string_view name, Vector2& value) {
  const auto* given = Read(name);
  const NamedAnchor* named = given ? FindAnchor(given->Value) : nullptr;
  // Only an anchor that is a point will do. "fill" goes on to the number parser, which refuses it.
  if (named && named->Min == named->Max) {
    value = named->Min;
  } else {
    Value(name, value);
  }
}

void Properties::Records(std::string_view tag, const std::function<void(Properties&)>& read) {
  for (size_t i = 0; i < _element.Children.size(); ++i) {
    if (_element.Children[i].Tag != tag) continue;
    _isChildTaken[i] = true;
    Properties record(_element.Children[i]);
    read(record);
    record.RefuseUnread();
    // A record makes no nodes, so each child must have been taken by a nested Records call.
    if (Contains(record._isChildTaken, false)) record.Fail("unknown element inside " + std::string(tag));
  }
}

bool Properties::HasSize() const {
  const auto* anchor = _element.Find("anchor");
  const NamedAnchor* named = anchor ? FindAnchor(anchor->Value) : nullptr;
  // Four-number anchors count as a size even when both points are the same.
  return Has("size") || Has("inset") || (anchor && (!named || named->Min != named->Max));
}

void Properties::ReadPlacement(Node& node) {
  Vector2 pivot = node.Pivot();
  if (const auto* anchor = Read("anchor")) {
    if (const NamedAnchor* named = FindAnchor(anchor->Value)) {
      node.SetAnchors(named->Min, named->Max);
      pivot = named->Pivot;
    } else {
      const auto corners = ReadNumbers("anchor", 4, 4);
      node.SetAnchors({corners[0], corners[1]}, {corners[2], corners[3]});
    }
  }
  Place("pivot", pivot);
  node.SetPivot(pivot);

  // These start from defaults and not from the node, so an absent attribute resets what the node
  // had. An absent rotation leaves it alone.
  Vector2 position;
  Vector2 size;
  Vector2 scale(1);
  Value("pos", position);
  Value("size", size);
  Value("scale", scale);
  node.SetPosition(position);
  node.SetSizeDelta(size);
  node.SetScale(scale);

  if (const auto degrees = ReadNumbers("rotation", 1, 3); !degrees.empty()) {
    node.SetRotation(degrees.size() == 3 ? Vector3(degrees[0], degrees[1], degrees[2]) : Vector3(0, 0, degrees[0]));
  }

  // Left, top, right and bottom, repeated if fewer are given. It applies to the axes that stretch.
  if (const auto inset = ReadNumbers("inset", 1, 4); !inset.empty()) {
    // "10 20 30" gives left 10, top 20, right 30 and, as 3 % 3 is 0, bottom 10.
    const auto side = [&](size_t index) { return inset[index % inset.size()]; };
    Vector2 min = node.OffsetMin();
    Vector2 max = node.OffsetMax();
    // Insets point inwards, so right and top are negated. On a parent 100 wide, "fill-x" with an
    // inset of 10 has offsets of 10 and -10, which leaves a width of 80. An axis that does not
    // stretch keeps the offsets from pos and size.
    if (node.AnchorMin().x != node.AnchorMax().x) std::tie(min.x, max.x) = std::pair(side(0), -side(2));
    if (node.AnchorMin().y != node.AnchorMax().y) std::tie(min.y, max.y) = std::pair(side(3), -side(1));
    node.SetOffsets(min, max);
  }
}

void Properties::RefuseUnread() const {
  for (size_t i = 0; i < _isAttributeRead.size(); ++i) {
    const Element::Attribute& attribute = _element.Attributes[i];
    if (!_isAttributeRead[i]) throw TemplateError(attribute.Source, "unknown attribute " + attribute.Name);
  }
}

}  // namespace lanternfall
