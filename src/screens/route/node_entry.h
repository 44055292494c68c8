#pragma once

#include "data/node_type.h"

namespace lanternfall {

// Pays the way to a selectable node and changes from the route map to its screen.
void EnterRouteNode(int nodeId, NodeType type);

}  // namespace lanternfall
