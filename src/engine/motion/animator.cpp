/*
 * Plays one state per layer of a controller's state machine. Once a frame, Advance lets each layer
 * take at most one route, moves its time, calls behaviours and event receivers, and then poses the
 * object from all layers together. Parameters that the controller tests sit in slots found by
 * index, others in a map by name. Empty layers mean that it has not begun: Begin fills them and
 * Rewind clears them. An animator with nothing left to do leaves the frame's list until Wake puts
 * it back.
 */
#include "engine/motion/animator.h"

#include <cmath>

#include "engine/core/class_registry.h"
#include "engine/motion/pose.h"
#include "engine/scene/active_list.h"

REGISTER_CLASS(Animator, Component);

namespace {

ActiveList<Animator> animators;
const FrameHook kHook(FramePhase::Motion, [] {
  animators.ForEach(
      [](Animator& animator) { animator.Advance(animator.realTime ? Frame::RealDeltaTime() : Frame::DeltaTime()); });
});

// In real seconds: a 2 s clip at speed -0.5 lasts 4. A state with speed 0 reports 0 instead of
// dividing by it.
float SecondsOf(const AnimatorState& state) {
  return state.speed == 0 ? 0 : state.clip->length / std::abs(state.speed);
}

// An empty state has played out as soon as it is entered.
float FractionPlayed(const AnimatorState& state, float time) {
  // Not capped at 1: a looping clip halfway through its third round gives 2.5.
  return state.clip->length > 0 ? time / state.clip->length : 1;
}

}  // namespace

Animator::Animator() : pose_(std::make_unique<Pose>()) {}

Animator::~Animator() = default;

void Animator::SetController(Ref<AnimatorController> value) {
  Wake();
  // Needed before Begin, which does nothing while there are layers. Parameter values survive the
  // change, as BindSlots carries them over.
  Rewind();
  controller = value;
  Begin();
}

// Creates a missing parameter, even one the controller does not test, so a value set early is
// there for a later controller. Use the reference at once: the next BindSlots may move what it
// refers to.
Animator::Parameter& Animator::Slot(std::string_view name) {
  Wake();
  BindSlots();
  if (const int slot = controller ? controller->SlotOf(name) : -1; slot >= 0) return slots_[slot].second;
  const auto found = parameters_.find(name);
  return found != parameters_.end() ? found->second : parameters_[std::string(name)];
}

// Puts the old slots back into the map, then draws out the names that the present controller
// tests. A name thus lives in one place at a time, and its value outlasts a change of controller.
void Animator::BindSlots() {
  // The sizes are compared too, to rebind when the same controller's list of tested names has
  // grown or shrunk.
  if (slotsOf_ == controller && (!controller || slots_.size() == controller->TestedParameters().size())) return;
  for (auto& [name, parameter] : slots_) parameters_[std::move(name)] = parameter;
  slots_.clear();
  slotsOf_ = controller;
  if (!controller) return;
  for (const std::string& name : controller->TestedParameters()) {
    const auto found = parameters_.find(name);
    slots_.emplace_back(name, found != parameters_.end() ? found->second : Parameter{});
    if (found != parameters_.end()) parameters_.erase(found);
  }
}

// Reads as 1 until a route that is taken uses it up or DropTriggers clears it.
void Animator::SetTrigger(std::string_view name) { Slot(name) = {1, true}; }

void Animator::ResetTrigger(std::string_view name) { SetBool(name, false); }

void Animator::SetBool(std::string_view name, bool value) { SetFloat(name, value); }

void Animator::SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }

// Also clears the trigger mark, so a plain value written over a trigger is no longer used up by a
// route.
void Animator::SetFloat(std::string_view name, float value) { Slot(name) = {value, false}; }

float Animator::GetFloat(std::string_view name) const {
  // Being const, this cannot rebind the slots, so it looks wherever the value may still be. A
  // parameter never set reads as 0.
  if (slotsOf_ == controller && controller) {
    if (const int slot = controller->SlotOf(name); slot >= 0) return slots_[slot].second.value;
  } else {
    // Still in the slots of the controller before.
    for (const auto& [slotName, parameter] : slots_) {
      if (slotName == name) return parameter.value;
    }
  }
  const auto found = parameters_.find(name);
  return found == parameters_.end() ? 0 : found->second.value;
}

bool Animator::HasParameter(std::string_view name) const { return controller && controller->Tests(name); }

int32_t Animator::StringToHash(std::string_view name) {
  // FNV-1a: short, and the same on every machine.
  uint32_t hash = 2166136261u;
  // The cast matters where char is signed: a byte above 127 would otherwise extend its sign and
  // change the hash.
  for (const char c : name) hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
  return static_cast<int32_t>(hash);
}

AnimatorStateInfo Animator::CurrentState(int layer) const {
  if (!controller) return {};
  // Before it has begun, the entry state answers, as it would stand at its start. A layer out of
  // range throws.
  const Layer current = layers_.empty() ? Layer{controller->EntryStates().at(layer)} : layers_.at(layer);
  const AnimatorState& state = StateOf(current);
  return {state.name, SecondsOf(state), FractionPlayed(state, current.time), StringToHash(state.name)};
}

bool Animator::IsInState(std::string_view name) const {
  // HasState goes first, as the index of an unknown name is negative.
  return HasState(name) && CurrentState(controller->states[controller->StateIndex(name)].layer).IsName(name);
}

bool Animator::HasState(std::string_view name) const { return controller && controller->StateIndex(name) >= 0; }

bool Animator::IsInTransition() const { return pose_->IsBlending(); }

float Animator::LengthOf(std::string_view name) const {
  if (!controller) return 0;
  for (const AnimatorState& state : controller->states) {
    // Takes the first state whose own name or whose clip's name matches.
    if (state.name == name || state.clip->name == name) return SecondsOf(state);
  }
  return 0;
}

// Gives the smallest and largest size that the state's clips lend the animator's own object, which
// has the empty path. The range starts at 1, so a clip that runs from 1.1 to 1.3 gives 1 and 1.3.
std::pair<float, float> Animator::ScalesOf(std::string_view name) const {
  // Often enough to find an ease's overshoot within a frame of its peak.
  constexpr int kSamplesASecond = 240;
  std::pair<float, float> scales{1, 1};
  if (!controller) return scales;
  for (const AnimatorState& state : controller->states) {
    if (state.name != name || !state.clip) continue;
    for (const AnimationTrack& track : state.clip->tracks) {
      if (!track.path.empty() || track.target != "scale" || track.frames.empty()) continue;
      // At least one step, so that a lone key at time 0 does not divide by zero.
      const int samples = std::max(1, static_cast<int>(track.frames.back().time * kSamplesASecond));
      for (int sample = 0; sample <= samples; ++sample) {
        const Vec4 value = track.Sample(track.frames.back().time * sample / samples);
        // A whole scale counts by the smaller of its width and height.
        const float scale =
            track.part >= 0 ? std::abs(value[track.part]) : std::min(std::abs(value.x), std::abs(value.y));
        scales = {std::min(scales.first, scale), std::max(scales.second, scale)};
      }
    }
  }
  return scales;
}

void Animator::Play(std::string_view state, float normalizedTime) {
  if (!HasState(state)) return;
  Wake();
  Begin();
  const int index = controller->StateIndex(state);
  const size_t layer = controller->states[index].layer;
  Enter(layer, index, 0);
  // Entering calls the old state's behaviours, which may have emptied the layers.
  if (normalizedTime <= 0 || layer >= layers_.size()) return;
  // The fraction is of the clip, not of the time it takes at the state's speed: 0.5 of a 2 s clip
  // is 1 s.
  layers_[layer].time = normalizedTime * StateOf(layers_[layer]).clip->length;
}

void Animator::Rebind() {
  Wake();
  parameters_.clear();
  // Values are cleared in place, because conditions refer to slots by index.
  for (auto& [name, parameter] : slots_) parameter = {};
  Rewind();
  Begin();
}

void Animator::Rehearse(int momentsASecond, const std::function<void()>& seen) {
  if (!controller) return;
  // Noted before Begin fills the layers, as it decides how to put things back.
  const bool stoodNowhere = layers_.empty();
  Begin();
  float seconds = 0;
  // The slowest layer sets the length of the walk; meanwhile the shorter ones loop or stay at
  // their end.
  for (const Layer& layer : layers_) seconds = std::max(seconds, SecondsOf(StateOf(layer)));
  const std::vector<Layer> start = layers_;
  WalkTheMoments(seconds, momentsASecond, [&](float time) {
    bool hold = false;
    for (const Layer& layer : start) {
      const AnimatorState& state = StateOf(layer);
      const float played = state.clip->Wrap(time * std::abs(state.speed));
      pose_->Add(Owner(), state.clip, state.speed < 0 ? state.clip->length - played : played);
      hold |= state.hold;
    }
    // At once, with no fading from one moment to the next.
    pose_->Commit(0, 0, hold);
    seen();
  });
  if (!stoodNowhere) {
    // Where it stood, posed as the frame before posed it: the same clips at the same times, and any fade as far on.
    layers_ = start;
    ApplyPose(0);
    return;
  }
  // Back at the start, as it was shown or made.
  Rewind();
  if (!IsActiveAndEnabled()) return;
  Begin();
  ApplyPose(0);
}

bool Animator::Loops() const {
  // During a fade the answer is no, even if the states on both sides loop.
  if (!controller || layers_.empty() || pose_->IsBlending()) return false;
  return std::ranges::all_of(layers_, [this](const Layer& layer) { return StateOf(layer).clip->LoopsRound(); });
}

std::vector<int> Animator::StatesNow() const {
  std::vector<int> states;
  for (const Layer& layer : layers_) states.push_back(layer.state);
  return states;
}

void Animator::OnEnabled() {
  // It joins the list here, so Wake must not add it a second time.
  settled_ = false;
  animators.Add(this);
  // Changes nothing if the layers were kept while it was disabled, so it goes on from where it
  // froze.
  Begin();
  ApplyPose(0);
}

void Animator::OnDisabled() {
  // Frozen in sight, what it grew stays at the size it stands at, and is drawn so until the animator goes on.
  if (Owner()->ActiveInHierarchy()) return pose_->ForgetWhereItRests();
  // Plain values stay for the next time it is shown; only pending triggers go.
  DropTriggers();
  Rewind();
}

void Animator::Begin() {
  if (!controller || !layers_.empty()) return;
  for (const int state : controller->EntryStates()) layers_.push_back({state});
  blend_ = 0;
}

void Animator::Rewind() {
  layers_.clear();
  pose_->Release();
}

void Animator::DropTriggers() {
  std::erase_if(parameters_, [](const auto& entry) { return entry.second.isTrigger; });
  for (auto& [name, parameter] : slots_) {
    if (parameter.isTrigger) parameter = {};
  }
}

// Behaviours and event receivers may deactivate the object and so empty the layers: hence the checks after each.
void Animator::Advance(float seconds) {
  if (!controller) return;
  Begin();
  // The size is read anew on each round and again after TakeRoute, as the calls within can empty
  // the layers.
  for (size_t layer = 0; layer < layers_.size(); ++layer) {
    TakeRoute(layer);
    if (layer < layers_.size()) AdvanceLayer(layer, seconds * speed);
  }
  // With a ranked controller a trigger lasts one advance, used or not; otherwise it waits for a
  // route to use it up.
  if (controller && controller->ranked) DropTriggers();
  ApplyPose(seconds * speed);
  if (HasSettled()) {
    // Settled, what it moved stands where it is: a note shrunk back in its clip's last frame is drawn at its size.
    settled_ = true;
    pose_->ForgetWhereItRests();
    animators.Remove(this);
  }
}

void Animator::Wake() {
  // The mark is cleared as it is read, so repeated calls add the animator once.
  if (std::exchange(settled_, false)) animators.Add(this);
}

bool Animator::HasSettled() const {
  // CouldLeave reads slots by index, which is meaningless until they are bound to this controller.
  if (!controller || layers_.empty() || slotsOf_ != controller || pose_->IsBlending()) return false;
  return std::ranges::none_of(layers_, [this](const Layer& layer) {
    const AnimationClip& clip = *StateOf(layer).clip;
    // A clip that still moves, loops or has events to send; a state just entered, whose behaviours have yet to hear.
    const bool playing = layer.fresh || layer.time < clip.length ||
                         (clip.loop && (!clip.tracks.empty() || !clip.events.empty())) ||
                         std::ranges::any_of(clip.events, [&](const auto& event) { return event.time > layer.time; });
    return playing || CouldLeave(layer);
  });
}

// As TakeRoute would find, without taking it; a way whose conditions hold but whose exit time is still to come counts,
// as time alone will open it.
bool Animator::CouldLeave(const Layer& layer) const {
  for (const auto& route : controller->RoutesFrom(layer.state)) {
    if (!std::ranges::all_of(route.conditions, [this](const auto& condition) { return Holds(condition); })) continue;
    if (route.exitTime > 0) return true;
    const bool triggered = std::ranges::any_of(
        route.conditions, [this](const auto& condition) { return slots_[condition.slot].second.isTrigger; });
    // A route back to the same state, with no trigger or exit time, would not be taken, so it
    // keeps nobody awake.
    if (route.to != layer.state || triggered) return true;
    if (controller->ranked) return false;
  }
  return false;
}

bool Animator::Holds(const AnimatorController::Condition& condition) const {
  using Test = AnimatorController::Condition::Test;
  // The index is valid only after BindSlots has run for the current controller.
  const float value = slots_[condition.slot].second.value;
  switch (condition.test) {
    case Test::Set: return value != 0;
    case Test::Unset: return value == 0;
    // An exact comparison: whole numbers match reliably, computed fractions may not.
    case Test::Equal: return value == condition.operand;
    case Test::Above: return value > condition.operand;
    case Test::Below: return value < condition.operand;
  }
  return false;
}

// Routes are tried in the controller's order and the first that qualifies wins.
void Animator::TakeRoute(size_t layer) {
  BindSlots();
  const Layer current = layers_[layer];
  const float played = FractionPlayed(StateOf(current), current.time);
  for (const auto& route : controller->RoutesFrom(current.state)) {
    // The exit time is a fraction of the clip: 0.8 of a 2 s clip opens at 1.6 s. A fresh state has
    // to wait, or an empty one, counted as played out at once, would be left before its behaviours
    // heard that it was entered.
    if (route.exitTime > 0 && (current.fresh || played < route.exitTime)) continue;
    if (!std::ranges::all_of(route.conditions, [this](const auto& condition) { return Holds(condition); })) continue;

    bool triggered = false;
    for (const auto& condition : route.conditions) {
      Parameter& parameter = slots_[condition.slot].second;
      if (!parameter.isTrigger) continue;
      // Used up before Enter, so behaviours called there already read it as unset.
      parameter = {};
      triggered = true;
    }
    // Without this test, a plain condition leading back to the same state would restart it on each
    // frame that it holds.
    if (route.to != current.state || triggered || route.exitTime > 0) return Enter(layer, route.to, route.blend);
    // In a ranked controller, a route that means staying also shuts out those after it.
    if (controller->ranked) return;
  }
}

void Animator::Enter(size_t layer, int state, float blend) {
  // The new state is in place before the old one's behaviours are called, so they may change it
  // again.
  const Layer left = std::exchange(layers_[layer], {state});
  blend_ = blend;
  // A state that is still fresh was never announced as entered, so its exit is not announced
  // either.
  if (left.fresh) return;
  for (const auto& behaviour : StateOf(left).behaviours) behaviour->OnStateExit(*this);
}

void Animator::AdvanceLayer(size_t layer, float seconds) {
  const Layer before = layers_[layer];
  const AnimatorState& state = StateOf(before);
  // A state's negative speed still counts time upwards; the pose is mirrored instead, while events
  // go by the time elapsed.
  const float time = before.time + seconds * std::abs(state.speed);
  // Stored before the calls below, so that a behaviour which changes the state is not overwritten.
  layers_[layer] = {before.state, time, false};
  if (before.fresh) {
    for (const auto& behaviour : state.behaviours) behaviour->OnStateEnter(*this);
  }
  // For a fresh state the span starts just below its time, so that an event at the very start is
  // sent.
  state.clip->SendEvents(*Owner(), before.fresh ? std::nextafter(before.time, -1.0f) : before.time, time);
}

void Animator::ApplyPose(float seconds) {
  if (!controller || layers_.empty()) return;
  bool hold = false;
  for (const Layer& layer : layers_) {
    const AnimatorState& state = StateOf(layer);
    const float time = state.clip->Wrap(layer.time);
    // Mirrors a backward state: 0.5 s into a 2 s clip shows its pose at 1.5.
    pose_->Add(Owner(), state.clip, state.speed < 0 ? state.clip->length - time : time);
    hold |= state.hold;
  }
  // The layers share one fade length, that of the latest Enter or Begin, and holding in one layer
  // holds for all.
  pose_->Commit(seconds, blend_, hold);
}
