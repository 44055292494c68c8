#pragma once

#include <functional>
#include <vector>

namespace lanternfall {

class Node;
class UIBase;

// A node for which this holds is listed, but nothing under it is.
using NodeTest = std::function<bool(const Node&)>;

// The scene's tree from `root` on, as it stands now.
std::vector<Node*> BreadthTraversal(Node& root, const NodeTest& except = {});
std::vector<Node*> DepthTraversal(Node& root, const NodeTest& except = {});

// The same over the `Children` of UI objects.
std::vector<UIBase*> BreadthTraversal(UIBase& root);
std::vector<UIBase*> DepthTraversal(UIBase& root);

}  // namespace lanternfall
