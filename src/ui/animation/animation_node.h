// One action in the animation queue's graph. It starts when all its parents have finished.
#pragma once

#include <any>

#include "ui/animation/animation_actions.h"

struct NodeParameters {
  std::any Argument;  // Lets the caller find the node again.
  std::any Input;     // The output of the parent that finished last.
  std::any Output;
};

class AnimationNode : public Object {
 public:
  explicit AnimationNode(std::any argument = {}) : Parameters{.Argument = std::move(argument)} {}

  // Both return `other`.
  Ref<AnimationNode> AddChild(Ref<AnimationNode> other);
  // Its children no longer wait for it.
  Ref<AnimationNode> RemoveChild(Ref<AnimationNode> other);

  Ref<AnimationAction> Node;
  std::vector<const AnimationNode*> Parents;  // Only compared: a parent owns its children, and not the reverse.
  std::vector<Ref<AnimationNode>> Children;
  NodeParameters Parameters;
};
