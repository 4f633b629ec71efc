/*
 * Turns the listed states and transitions into route lists, one for each state, whose conditions
 * know their parameters by slot number. OnLoaded drives it: states are checked and given their
 * clips first, then the written transitions become routes, then the states' own `when` and `next`.
 * Bad content throws std::runtime_error from the step that meets it.
 */
#include "engine/motion/animator_controller.h"

#include <sstream>

#include "engine/core/class_registry.h"

REGISTER_CLASS(AnimatorController, Asset);
REGISTER_CLASS(StateBehaviour, Object);

void AnimatorController::OnLoaded() {
  if (states.empty()) throw std::runtime_error("a controller needs a state");
  routes_.assign(states.size(), {});
  entryStates_.clear();
  const int count = static_cast<int>(states.size());
  for (int index = 0; index < count; ++index) PrepareState(index);
  for (const AnimatorTransition& transition : transitions) AddRoutes(transition);
  // Comes last so that in a state's list the written transitions stand before the shorthand ones.
  for (int index = 0; index < count; ++index) AddShorthandRoutes(index);
}

int AnimatorController::StateIndex(std::string_view stateName) const {
  const auto found = std::ranges::find(states, stateName, &AnimatorState::name);
  return found == states.end() ? -1 : static_cast<int>(found - states.begin());
}

int AnimatorController::RequireState(const std::string& stateName) const {
  const int index = StateIndex(stateName);
  if (index < 0) throw std::runtime_error(fmt::format("unknown state \"{}\"", stateName));
  return index;
}

void AnimatorController::PrepareState(int index) {
  AnimatorState& state = states[index];
  const int layers = static_cast<int>(entryStates_.size());
  // StateIndex finds the first state of a name, so a second one of that name gets an index other
  // than its own.
  if (StateIndex(state.name) != index) throw std::runtime_error(fmt::format("two states \"{}\"", state.name));
  // entryStates_ grows by one at the first state of a layer, so layers 0, 0, 1, 0 pass and 0, 2
  // throws.
  if (state.layer < 0 || state.layer > layers) throw std::runtime_error("layers must count up from 0");
  if (state.layer == layers) entryStates_.push_back(index);
  // A ranked layer starts where it would be with no parameter set.
  int& entry = entryStates_[state.layer];
  if (ranked && state.when.empty() && !states[entry].when.empty()) entry = index;

  // A state that adds nothing to its clip shares it. Otherwise it gets a clip of its own, so that
  // its tracks and events stay out of the shared one.
  if (state.clip && state.tracks.empty() && state.events.empty() && !state.loop && state.length == 0) return;
  const Ref<AnimationClip> own = New<AnimationClip>();
  own->name = state.clip ? state.clip->name : state.name;
  own->tracks = state.tracks;
  own->events = state.events;
  own->loop = state.loop;
  own->length = state.length;
  if (state.clip) {
    own->tracks.insert(own->tracks.begin(), state.clip->tracks.begin(), state.clip->tracks.end());
    own->events.insert(own->events.begin(), state.clip->events.begin(), state.clip->events.end());
    own->loop |= state.clip->loop;
    if (own->length == 0) own->length = state.clip->length;
  }
  own->OnLoaded();
  state.clip = own;
}

AnimatorController::Route AnimatorController::MakeRoute(const AnimatorTransition& transition) {
  Route route{RequireState(transition.to), {}, transition.exitTime, transition.blend < 0 ? blend : transition.blend};
  // Split at spaces: "open !busy count>2" is three conditions, while "count > 2" throws, as the
  // lone ">" has no number after it.
  std::istringstream words(transition.when);
  for (std::string word; words >> word;) route.conditions.push_back(ParseCondition(word));
  return route;
}

// Without `from`, the states of the target's layer all get the route, the target itself included.
void AnimatorController::AddRoutes(const AnimatorTransition& transition) {
  const Route route = MakeRoute(transition);
  const int layer = states[route.to].layer;
  for (const std::string& from : transition.from) {
    const int index = RequireState(from);
    if (states[index].layer != layer) throw std::runtime_error("a transition must stay in its layer");
    routes_[index].push_back(route);
  }
  if (!transition.from.empty()) return;
  for (size_t index = 0; index < states.size(); ++index) {
    if (states[index].layer == layer) routes_[index].push_back(route);
  }
}

void AnimatorController::AddShorthandRoutes(int index) {
  const AnimatorState& state = states[index];
  for (const AnimatorState& other : states) {
    // With ranked states A, B and C in one layer and C as B's `next`, B gets a route to A, stops
    // here, and then gets C with an exit time of 1.
    if (ranked && &other == &state && !state.next.empty()) break;  // Only higher ranks interrupt it.
    if (other.layer != state.layer || (!ranked && other.when.empty())) continue;
    routes_[index].push_back(MakeRoute({.to = other.name, .when = other.when}));
  }
  if (!state.next.empty()) AddRoutes({.from = {state.name}, .to = state.next, .exitTime = 1});
}

AnimatorController::Condition AnimatorController::ParseCondition(std::string_view text) {
  using Test = Condition::Test;
  Condition condition{std::string(text)};
  if (text.starts_with('!')) {
    condition = {std::string(text.substr(1)), Test::Unset};
  } else if (const size_t sign = text.find_first_of("=<>"); sign != std::string_view::npos) {
    const Test test = text[sign] == '=' ? Test::Equal : text[sign] == '>' ? Test::Above : Test::Below;
    condition = {std::string(text.substr(0, sign)), test};
    // Reads from just after the first sign, so "count>=2" throws: "=2" is no number.
    if (!(std::istringstream(std::string(text.substr(sign + 1))) >> condition.operand)) {
      throw std::runtime_error(fmt::format("\"{}\" compares with no number", text));
    }
  }
  // A known parameter keeps its slot. A new one takes the next place in parameterNames_, so the
  // map and the list must grow together.
  const auto [slot, added] = parameters_.try_emplace(condition.parameter, static_cast<int>(parameterNames_.size()));
  if (added) parameterNames_.push_back(condition.parameter);
  condition.slot = slot->second;
  return condition;
}
