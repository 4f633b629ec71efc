// Plays graphs of interface animations from a loop of its own, so that they outlive the call that asked for them.
#pragma once

#include "ui/animation/animation_node.h"

class AnimationQueueService {
 public:
  void DoInitialize() { Detach(TryPlayingNodes()); }
  // It starts at the end of the frame. A node that has a parent is left for that parent to release.
  void AddNodeToRoot(const Ref<AnimationNode>& node);
  bool AnyPlaying() const { return !_root->Children.empty(); }
  // A node whose action fails stays in the queue, and its children never start.
  Task<> PlayAction(Ref<AnimationNode> node, Ref<AnimationAction> action);
  // Depth first, the last child first, each once.
  std::vector<Ref<AnimationNode>> AllNodes() const;

  // These pass over arguments of other types, and are null when no node matches.
  template <class T>
  Ref<AnimationNode> FindWithMatchingArgument(const std::function<bool(const T&)>& predicate) const {
    for (const auto& node : AllNodes()) {
      const T* argument = std::any_cast<T>(&node->Parameters.Argument);
      if (argument && predicate(*argument)) return node;
    }
    return nullptr;
  }
  template <class T>
  Ref<AnimationNode> FindNodeWithArgument(const T& argument) const {
    return FindWithMatchingArgument<T>([&](const T& other) { return other == argument; });
  }

 private:
  Task<> TryPlayingNodes();

  Ref<AnimationNode> _root = New<AnimationNode>();  // Its children are playing, or ready to.
};
