#pragma once

#include <compare>
#include <string_view>

namespace lanternfall {

// Where the instances of a UI class are shown. A higher order draws above a lower one.
class UILayer {
 public:
  constexpr UILayer(std::string_view name, int order) : _name(name), _order(order) {}

  constexpr std::string_view GetName() const { return _name; }
  constexpr int GetOrder() const { return _order; }

  constexpr bool operator==(const UILayer& other) const { return _order == other._order; }
  constexpr auto operator<=>(const UILayer& other) const { return _order <=> other._order; }

 private:
  std::string_view _name;
  int _order;
};

// For a class that is only shown inside another UI object.
inline constexpr UILayer NoLayer{"", 0};
// Full screens, one at a time.
inline constexpr UILayer PanelLayer{"PanelLayer", 100};
// Overlays, any number at once.
inline constexpr UILayer WindowLayer{"WindowLayer", 200};

}  // namespace lanternfall
