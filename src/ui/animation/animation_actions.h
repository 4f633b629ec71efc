// The steps of a queued interface animation: single ones, and groups that play in turn or side by side.
#pragma once

#include "engine/core/task.h"

class AnimationAction : public Object {
 public:
  bool InProgress = false;  // Set when the queue starts it as a node's action, and never cleared.

  virtual Task<> Action() = 0;
  // The fast way to the end state.
  virtual Task<> Shortcut() { return {}; }
};

using AnimationActions = std::vector<Ref<AnimationAction>>;

// Plays its steps only once: a second call finds them done.
class SequentialAnimationAction : public AnimationAction {
 public:
  explicit SequentialAnimationAction(AnimationActions actions) : _actions(std::move(actions)) {}
  Task<> Action() override;

 private:
  AnimationActions _actions;
  size_t _currentlyPlayingIndex = 0;
};

class ParallelAnimationAction : public AnimationAction {
 public:
  explicit ParallelAnimationAction(AnimationActions actions) : _actions(std::move(actions)) {}
  Task<> Action() override;

 private:
  AnimationActions _actions;
};

class UnCancellableAnimationAction : public AnimationAction {
 public:
  explicit UnCancellableAnimationAction(std::function<Task<>()> action) : _action(std::move(action)) {}
  Task<> Action() override { return _action(); }
  Task<> Shortcut() override { return NextFrame(); }

 private:
  std::function<Task<>()> _action;
};

// The queue never cancels a step, so the two kinds play alike.
using CancellableAnimationAction = UnCancellableAnimationAction;
