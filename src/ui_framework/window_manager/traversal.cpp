/*
 * Lists a tree from its root, with one loop for both orders and both kinds of tree. The overloads
 * of `ChildrenOf` fetch what lies under a scene node or a UI object, and `Walk` keeps a queue of
 * what is still to be visited. The order depends solely on the end of the queue at which children
 * join.
 */
#include "ui_framework/window_manager/traversal.h"

#include <deque>

#include "ui_framework/window_manager/ui_base.h"

namespace lanternfall {
namespace {

enum class WalkOrder { BreadthFirst, DepthFirst };

std::vector<Node*> ChildrenOf(const Node& node, const NodeTest& except) {
  std::vector<Node*> children;
  if (except && except(node)) return children;
  for (const auto& child : node.Children()) children.push_back(child.get());
  return children;
}

std::vector<UIBase*> ChildrenOf(const UIBase& ui) {
  std::vector<UIBase*> children;
  for (const Handle<UIBase>& child : ui.Children()) {
    // A handle whose object is gone is skipped.
    if (child) children.push_back(child.Get());
  }
  return children;
}

template <class T>
std::vector<T*> Walk(WalkOrder order, T& root, const auto&... except) {
  std::vector<T*> visited;
  for (std::deque<T*> waiting{&root}; !waiting.empty();) {
    visited.push_back(waiting.front());
    waiting.pop_front();
    const std::vector<T*> children = ChildrenOf(*visited.back(), except...);
    // With A and B under the root and C under A, visiting A leaves B, C waiting breadth first but
    // C, B depth first.
    waiting.insert(order == WalkOrder::BreadthFirst ? waiting.end() : waiting.begin(), children.begin(),
                   children.end());
  }
  return visited;
}

}  // namespace

std::vector<Node*> BreadthTraversal(Node& root, const NodeTest& except) {
  return Walk(WalkOrder::BreadthFirst, root, except);
}

std::vector<Node*> DepthTraversal(Node& root, const NodeTest& except) {
  return Walk(WalkOrder::DepthFirst, root, except);
}

std::vector<UIBase*> BreadthTraversal(UIBase& root) { return Walk(WalkOrder::BreadthFirst, root); }

std::vector<UIBase*> DepthTraversal(UIBase& root) { return Walk(WalkOrder::DepthFirst, root); }

}  // namespace lanternfall
