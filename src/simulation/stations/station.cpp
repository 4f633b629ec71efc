/*
 * Supplies what all stations share: positions with fallbacks, request anchors, cleaning tags and
 * animation helpers. Optional anchors are resolved on each call, so a position follows the station
 * or its anchor when they move. Subclasses provide StationType, on which the lookup in Info rests,
 * and may override the queue and interaction positions.
 */
#include "simulation/stations/station.h"

#include "app/g.h"
#include "data/db/db_service.h"
#include "engine/core/class_registry.h"
#include "engine/motion/animator.h"
#include "engine/motion/tweens.h"
#include "engine/scene/scene_object.h"
#include "presentation/stations/customer_status_station_visual.h"
#include "presentation/stations/customer_status_ui.h"
#include "simulation/customers/customer_companion.h"
#include "simulation/customers/customer_info.h"
#include "simulation/staff/assistant.h"
#include "simulation/staff/assistant_info.h"
#include "simulation/stations/station_info.h"
#include "simulation/stations/station_task_type.h"
#include "simulation/stations/status_effect.h"

REGISTER_CLASS(Station, Component);

Ref<IStationInfo> Station::Info() const {
  // Callers must expect null: a station without a type has no info, and the database service may
  // not exist.
  if (StationType() == ::StationType::None || !G::dbService) return nullptr;
  return G::dbService->GetStationByType(StationType());
}

Ref<SceneObject> Station::AssistantInteractionPosition() const {
  if (assistantInteractionPosition) return assistantInteractionPosition;
  return playerInteractionPosition;
}

Vec3 Station::GetQueuePosition(Ref<IAssistantInfo>) const { return QueueTransform(); }

Vec3 Station::GetInteractionPosition(Ref<Assistant>) const { return playerInteractionPosition->Position(); }

Vec3 Station::QueueTransform() const { return PositionOf(queueTransform, {0, 1.4f, 0}); }

Vec3 Station::TimerPosition() const { return PositionOf(timerOffsetTransform, {1, 1, 0}); }

Vec3 Station::CustomerStatusUiPosition() const { return PositionOf(customerStatusUiOffsetTransform, {1, 0, 0}); }

Vec3 Station::CashRegisterComboPosition() const {
  // Falls back in two steps: first to the timer's anchor, then to the timer's offset from the
  // station.
  return cashRegisterComboOffsetTransform ? cashRegisterComboOffsetTransform->Position() : TimerPosition();
}

Ref<SceneObject> Station::GetRequestTransform(int index) const {
  // Any index is allowed, negative ones included. std::ssize keeps the comparison signed.
  return index >= 0 && index < std::ssize(requestTransforms) ? requestTransforms[index] : nullptr;
}

std::optional<float> Station::GetRequestArrowRotation(int index) const {
  // An empty result differs from a rotation of 0, which is a valid entry.
  if (index < 0 || index >= std::ssize(requestArrowRotations)) return std::nullopt;
  return requestArrowRotations[index];
}

std::string Station::CleanUpTag() const {
  std::string found;
  for (const char* tag : StationTag::NEED_CLEANUP_TAG_LIST) {
    // The loop does not stop at a match, so the last matching tag in the list wins. The list's
    // order is thus the cleaning priority, with later entries first.
    if (StationTags.Contains(tag)) found = tag;
  }
  return found;
}

bool Station::IsOccupiedByPet() const {
  if (!CustomerCompanionDistractor) return false;
  const auto type = CustomerCompanionDistractor->CompanionType();
  return type == CustomerCompanionType::PetA || type == CustomerCompanionType::PetB;
}

std::string Station::GetTaskAnimationParameter(StationTaskType taskType) {
  // The name is built from the enumerator, so renaming one also changes the animator parameter
  // that is asked for.
  return "perform_" + ToLower(EnumName(taskType));
}

void Station::PlayUpgradeAnimation() { SetAnimatorTrigger("upgrade"); }

void Station::AnimateBounce() {
  // Starts from full size, so that a bounce begun in the middle of another does not build on a
  // stretched station. The sequence takes one second and ends at a height of 1.
  Owner()->SetLocalScale(Vec3(1));
  Tweens::NewSequence(Owner())
      .Append(Tweens::ScaleY(Owner(), 1.2f, 0.5f))
      .Append(Tweens::ScaleY(Owner(), 0.9f, 0.25f))
      .Append(Tweens::ScaleY(Owner(), 1, 0.25f));
}

Vec3 Station::PositionOf(const Ref<SceneObject>& anchor, Vec3 fallbackOffset) const {
  // A station at (2, 0, 0) without a queue anchor gives (2, 1.4, 0) for its queue. The offset is
  // added in world axes, regardless of the station's rotation or scale.
  return anchor ? anchor->Position() : Owner()->Position() + fallbackOffset;
}

void Station::SetAnimatorBool(std::string_view parameter, bool value) const {
  if (Animator) Animator->SetBool(parameter, value);
}

void Station::SetAnimatorTrigger(std::string_view parameter) const {
  if (Animator) Animator->SetTrigger(parameter);
}
