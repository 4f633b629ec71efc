// The states of an Animator and the ways between them. docs/motion.md gives the format.
#pragma once

#include <map>

#include "engine/motion/animation_clip.h"

class Animator;

// Code attached to a state. One instance serves every animator of the controller, so it keeps nothing of its own.
class StateBehaviour : public Object {
 public:
  virtual void OnStateEnter(Animator& animator) {}
  virtual void OnStateExit(Animator& animator) {}
};

struct AnimatorState {
  std::string name;
  int layer = 0;
  OptionalRef<AnimationClip> clip;
  // A clip written in place.
  float length = 0;
  bool loop = false;
  std::vector<AnimationTrack> tracks;
  std::vector<AnimationEvent> events;
  float speed = 1;
  bool hold = false;  // Keeps what earlier states left, where it has no track of its own.
  std::string when;   // Short for a transition from any state.
  std::string next;   // Short for a transition at the clip's end.
  std::vector<Ref<StateBehaviour>> behaviours;
  FIELDS(name, layer, clip, length, loop, tracks, events, speed, hold, when, next, behaviours)
};

struct AnimatorTransition {
  std::vector<std::string> from;  // Any state when empty.
  std::string to;
  std::string when;
  float exitTime = 0;  // The fraction of the clip that must have played.
  float blend = -1;    // The controller's when negative.
  FIELDS(from, to, when, exitTime, blend)
};

class AnimatorController : public Asset {
 public:
  struct Condition {
    enum class Test { Set, Unset, Equal, Above, Below };
    std::string parameter;
    Test test = Test::Set;
    float operand = 0;
    int slot = 0;  // The parameter's place among those that the controller tests.
  };
  struct Route {
    int to = 0;
    std::vector<Condition> conditions;
    float exitTime = 0;
    float blend = 0;
  };

  float blend = 0;
  // States are in order of priority, and each layer is always in the first whose `when` holds.
  bool ranked = false;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
  FIELDS(blend, ranked, states, transitions)

  void OnLoaded() override;
  // -1 for an unknown name.
  int StateIndex(std::string_view name) const;
  bool Tests(std::string_view parameter) const { return parameters_.contains(parameter); }
  // The parameters that it tests, each in the place that its conditions name; -1 for one that it does not test.
  const std::vector<std::string>& TestedParameters() const { return parameterNames_; }
  int SlotOf(std::string_view parameter) const {
    const auto found = parameters_.find(parameter);
    return found == parameters_.end() ? -1 : found->second;
  }
  const std::vector<int>& EntryStates() const { return entryStates_; }  // One for each layer.
  const std::vector<Route>& RoutesFrom(int state) const { return routes_.at(state); }

 private:
  void PrepareState(int index);
  Route MakeRoute(const AnimatorTransition& transition);
  void AddRoutes(const AnimatorTransition& transition);
  void AddShorthandRoutes(int index);
  int RequireState(const std::string& name) const;
  Condition ParseCondition(std::string_view text);

  std::map<std::string, int, std::less<>> parameters_;
  std::vector<std::string> parameterNames_;
  std::vector<int> entryStates_;
  std::vector<std::vector<Route>> routes_;
};
