/*
 * Plays a graph from its root outwards: a loop starts the actions of the root's children, and each
 * action that ends takes its node off the root and offers that node's children in its place.
 */
#include "ui/animation/animation_queue_service.h"

#include <unordered_set>

void AnimationQueueService::AddNodeToRoot(const Ref<AnimationNode>& node) {
  // A child of two nodes is refused when the first of them ends and taken when the second does.
  if (node->Parents.empty()) _root->AddChild(node);
}

Task<> AnimationQueueService::TryPlayingNodes() {
  while (true) {
    co_await EndOfFrame();
    // By index, because an action that ends at once leaves the list and appends its children.
    for (size_t index = 0; index < _root->Children.size(); ++index) {
      const Ref<AnimationNode> node = _root->Children[index];
      if (node->Node && !node->Node->InProgress) Detach(PlayAction(node, node->Node));
    }
    co_await NextFrame();
  }
}

Task<> AnimationQueueService::PlayAction(Ref<AnimationNode> node, Ref<AnimationAction> action) {
  action->InProgress = true;
  co_await action->Action();
  // Must come before the loop below, because it takes this node out of the children's Parents,
  // which AddNodeToRoot needs to find empty.
  _root->RemoveChild(node);
  for (const auto& child : node->Children) {
    child->Parameters.Input = node->Parameters.Output;
    AddNodeToRoot(child);
  }
}

std::vector<Ref<AnimationNode>> AnimationQueueService::AllNodes() const {
  std::vector<Ref<AnimationNode>> nodes;
  std::unordered_set<Ref<AnimationNode>> visited;
  for (auto stack = _root->Children; !stack.empty();) {
    const Ref<AnimationNode> node = std::move(stack.back());
    stack.pop_back();
    if (!visited.insert(node).second) continue;
    nodes.push_back(node);
    stack.insert(stack.end(), node->Children.begin(), node->Children.end());
  }
  return nodes;
}
