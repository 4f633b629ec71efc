// Plays a controller's state machine on its object. States and parameters go by name; a state's hash is offered for
// windows that keep the states they wait for as numbers.
#pragma once

#include <functional>

#include <map>

#include "engine/motion/animator_controller.h"
#include "engine/scene/component.h"

class Pose;

struct AnimatorStateInfo {
  std::string name;
  float length = 0;           // Seconds at the state's own speed.
  float normalizedTime = 0;   // 1 at the end of the clip, and counting on.
  int32_t shortNameHash = 0;  // StringToHash of the name.

  bool IsName(std::string_view other) const { return name == other; }
};

// Disabling it freezes it. Deactivating its object drops pending triggers and sends it back to its first state. Once
// it has settled, with nothing left that time alone could change, the frames pass it by until a parameter is set, a
// state is played or its object is shown again: a screen holds many such animators at rest.
class Animator final : public Component {
 public:
  Animator();
  ~Animator() override;

  float speed = 1;
  bool realTime = false;  // Ignores the time scale.

  Ref<AnimatorController> Controller() const { return controller; }
  void SetController(Ref<AnimatorController> value);

  // A trigger stays set until a transition uses it. A parameter that no transition tests is only stored.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool value);
  void SetInteger(std::string_view name, int value);
  void SetFloat(std::string_view name, float value);
  bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
  int GetInteger(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
  float GetFloat(std::string_view name) const;
  bool HasParameter(std::string_view name) const;

  // The same for the same name in every run, so a hash may be kept across loads.
  static int32_t StringToHash(std::string_view name);

  AnimatorStateInfo CurrentState(int layer = 0) const;
  bool IsInState(std::string_view name) const;
  bool HasState(std::string_view name) const;
  bool IsInTransition() const;
  // Seconds of the state, or the clip, of that name; 0 when there is none.
  float LengthOf(std::string_view name) const;
  // The least and the most that the state of that name scales the animator's own object to, its eases' overshoot
  // counted, as shares of its size: what a window that grows in from a little smaller is drawn at on its way to rest.
  // Both 1 where the state does not scale it.
  std::pair<float, float> ScalesOf(std::string_view name) const;

  // Jumps to a state; an unknown name is ignored.
  void Play(std::string_view state, float normalizedTime = 0);
  void Rebind();  // Back to the first state and the rest pose, with no parameter set.
  // Poses its object as the states it stands in play from their start, so many moments a second once round the longest
  // of them, hands each moment to `seen`, and then stands where it stood again: where what it moves reaches as it
  // plays, the same moments wherever in them it stood. Nothing else of it changes, and no behaviour or event hears of
  // it. One just made, that stood in no state yet, is left at their start.
  void Rehearse(int momentsASecond, const std::function<void()>& seen);
  // Whether every state that it stands in plays round and round, moving something, with nothing fading from the state
  // before: what it moves comes back to each place, again and again, for as long as it stands so.
  bool Loops() const;
  // The states that it stands in, one a layer: another list once it stands in another.
  std::vector<int> StatesNow() const;
  void Advance(float seconds);
  bool IsSettled() const { return settled_; }

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  struct Parameter {
    float value = 0;
    bool isTrigger = false;
  };
  struct Layer {
    int state = 0;
    float time = 0;
    bool fresh = true;  // No time has passed in the state yet.
  };

  Parameter& Slot(std::string_view name);
  // Gives the parameters that the controller tests their places, after a change of controller.
  void BindSlots();
  const AnimatorState& StateOf(const Layer& layer) const { return controller->states[layer.state]; }
  void Begin();
  void Rewind();
  void DropTriggers();
  void Enter(size_t layer, int state, float blend);
  void TakeRoute(size_t layer);
  bool Holds(const AnimatorController::Condition& condition) const;
  void AdvanceLayer(size_t layer, float seconds);
  void ApplyPose(float seconds);
  // Every layer has played its state out, no way from it is open or waits for time, and nothing is fading.
  bool HasSettled() const;
  bool CouldLeave(const Layer& layer) const;
  void Wake();

  OptionalRef<AnimatorController> controller;
  FIELDS(controller, speed, realTime)

  // Those that the controller tests are in its slots, found without their names by its conditions in every frame;
  // the rest, and all of them while no slots are bound to the controller, by name.
  std::map<std::string, Parameter, std::less<>> parameters_;
  std::vector<std::pair<std::string, Parameter>> slots_;
  Ref<AnimatorController> slotsOf_;
  std::vector<Layer> layers_;
  std::unique_ptr<Pose> pose_;
  float blend_ = 0;  // Of the last change of state.
  bool settled_ = false;
};
