/*
 * Links nodes into a graph, and unlinks a node from its children while leaving its own Children
 * list whole for the caller to walk.
 */
#include "ui/animation/animation_node.h"

Ref<AnimationNode> AnimationNode::AddChild(Ref<AnimationNode> other) {
  Children.push_back(other);
  other->Parents.push_back(this);
  return other;
}

Ref<AnimationNode> AnimationNode::RemoveChild(Ref<AnimationNode> other) {
  std::erase(Children, other);
  for (const auto& child : other->Children) std::erase(child->Parents, other.Get());
  return other;
}
