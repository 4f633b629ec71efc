// A place in the spa where something happens: a treatment, a seat, a counter, a tool or the bin.
#pragma once

#include "engine/core/observable_list.h"
#include "engine/scene/component.h"
#include "simulation/stations/station_info_interfaces.h"
#include "simulation/stations/station_tag.h"
#include "ui/widgets/string_hash.h"

class Animator;
class Assistant;
class CustomerCompanion;
class CustomerStatusStationVisual;
class CustomerStatusUI;

class Station : public Component {
 public:
  // The value of a progress counter that is not running.
  static constexpr float kNotRunning = std::numeric_limits<float>::lowest();

  int32_t level = 0;  // Which of the three looks it has.
  std::vector<float> requestArrowRotations;
  Ref<SceneObject> playerInteractionPosition;
  OptionalRef<SceneObject> assistantInteractionPosition;
  OptionalRef<SceneObject> queueTransform;
  OptionalRef<SceneObject> timerOffsetTransform;
  OptionalRef<SceneObject> customerStatusUiOffsetTransform;
  OptionalRef<SceneObject> cashRegisterComboOffsetTransform;
  OptionalRef<SceneObject> tutorialPositionTransform;
  std::vector<Ref<SceneObject>> requestTransforms;
  OptionalRef<CustomerStatusStationVisual> customerStatusStationVisual;
  OptionalRef<CustomerStatusUI> customerStatusUi;
  OptionalRef<SceneObject> CompanionStandPosition;
  OptionalRef<SceneObject> PetStandPosition;
  OptionalRef<SceneObject> ToddlerStandPosition;
  OptionalRef<::Animator> Animator;
  OptionalRef<::CustomerCompanion> CustomerCompanion;            // Came with the customer who is here.
  OptionalRef<::CustomerCompanion> CustomerCompanionDistractor;  // Is in the way.
  FIELDS(level, requestArrowRotations, playerInteractionPosition, assistantInteractionPosition, queueTransform,
         timerOffsetTransform, customerStatusUiOffsetTransform, cashRegisterComboOffsetTransform,
         tutorialPositionTransform, requestTransforms, customerStatusStationVisual, customerStatusUi,
         CompanionStandPosition, PetStandPosition, ToddlerStandPosition, Animator, CustomerCompanion,
         CustomerCompanionDistractor)

  float AssistProgress = 0;  // Seconds of the current assistance, or kNotRunning.
  bool Tappable = true;
  ObservableList<StringHash> StationTags;

  virtual ::StationType StationType() const = 0;
  Ref<IStationInfo> Info() const;
  int Level() const { return level; }
  void SetLevel(int value) { level = value; }

  // --- Places
  Ref<SceneObject> PlayerInteractionPosition() const { return playerInteractionPosition; }
  Ref<SceneObject> AssistantInteractionPosition() const;
  Ref<SceneObject> TutorialPositionTransform() const { return tutorialPositionTransform; }
  virtual Vec3 GetQueuePosition(Ref<IAssistantInfo> assistantInfo) const;
  virtual Vec3 GetInteractionPosition(Ref<Assistant> assistant) const;
  Vec3 QueueTransform() const;
  Vec3 TimerPosition() const;
  bool HasTimerOffsetTransform() const { return bool(timerOffsetTransform); }
  Vec3 CustomerStatusUiPosition() const;
  Vec3 CashRegisterComboPosition() const;
  Ref<SceneObject> GetRequestTransform(int index) const;  // Null past the last.
  std::optional<float> GetRequestArrowRotation(int index) const;

  // --- Chores
  bool StationNeedsCleanUp() const { return !CleanUpTag().empty(); }
  // The dirt to clean next; empty when there is none.
  std::string CleanUpTag() const;
  bool IsOccupiedByPet() const;

  virtual void ApplyStatusEffect(Ref<IStatusEffect> statusEffect) {}
  virtual void RemoveStatusEffect(Ref<IStatusEffect> statusEffect) {}
  virtual void OnGameStarted() {}
  virtual void OnLevelEnded() {}

  // --- Looks
  static std::string GetTaskAnimationParameter(StationTaskType taskType);
  void PlayUpgradeAnimation();
  void AnimateBounce();

 protected:
  // The anchor's position or, when the template has none, an offset from the station.
  Vec3 PositionOf(const Ref<SceneObject>& anchor, Vec3 fallbackOffset) const;
  void SetAnimatorBool(std::string_view parameter, bool value) const;
  void SetAnimatorTrigger(std::string_view parameter) const;
};
