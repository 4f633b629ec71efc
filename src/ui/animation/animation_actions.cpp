/*
 * Plays a group of actions, either each after the one before has ended, or together until the last
 * has ended.
 */
#include "ui/animation/animation_actions.h"

Task<> SequentialAnimationAction::Action() {
  for (; _currentlyPlayingIndex < _actions.size(); ++_currentlyPlayingIndex)
    co_await _actions[_currentlyPlayingIndex]->Action();
}

Task<> ParallelAnimationAction::Action() {
  std::vector<AnyTask> playing;
  for (const auto& action : _actions) playing.emplace_back(action->Action());
  co_await WhenAll(std::move(playing));
}
