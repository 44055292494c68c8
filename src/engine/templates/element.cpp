/*
 * Finds an element's attributes by name and merges further ones in without repeating a name.
 */
#include "engine/templates/element.h"

#include "engine/core/lists.h"

namespace lanternfall {

const Element::Attribute* Element::Find(std::string_view name) const {
  return FindIf(Attributes, [&](const Attribute& attribute) { return attribute.Name == name; });
}

void Element::Merge(const Attribute& attribute) {
  Attribute* existing = FindIf(Attributes, [&](const Attribute& other) { return other.Name == attribute.Name; });
  if (!existing) {
    Attributes.push_back(attribute);
  } else if (attribute.Name == "class" || attribute.Name == "field") {
    *existing = {attribute.Name, existing->Value + " " + attribute.Value, attribute.Source};
  } else {
    *existing = attribute;
  }
}

}  // namespace lanternfall
