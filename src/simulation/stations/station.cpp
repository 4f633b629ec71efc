#include "simulation/stations/station.h"

#include "engine/core/not_built.h"

auto Station::Info() const -> Ref<IStationInfo> {
  NOT_BUILT();
  return {};
}

auto Station::AssistantInteractionPosition() const -> Ref<SceneObject> {
  NOT_BUILT();
  return {};
}

auto Station::GetQueuePosition(Ref<IAssistantInfo> assistantInfo) const -> Vec3 {
  NOT_BUILT();
  return {};
}

auto Station::GetInteractionPosition(Ref<Assistant> assistant) const -> Vec3 {
  NOT_BUILT();
  return {};
}

auto Station::QueueTransform() const -> Vec3 {
  NOT_BUILT();
  return {};
}

auto Station::TimerPosition() const -> Vec3 {
  NOT_BUILT();
  return {};
}

auto Station::CustomerStatusUiPosition() const -> Vec3 {
  NOT_BUILT();
  return {};
}

auto Station::CashRegisterComboPosition() const -> Vec3 {
  NOT_BUILT();
  return {};
}

auto Station::GetRequestTransform(int index) const -> Ref<SceneObject> {
  NOT_BUILT();
  return {};
}

auto Station::GetRequestArrowRotation(int index) const -> std::optional<float> {
  NOT_BUILT();
  return {};
}

std::string Station::CleanUpTag() const {
  NOT_BUILT();
  return {};
}

bool Station::IsOccupiedByPet() const {
  NOT_BUILT();
  return {};
}

std::string Station::GetTaskAnimationParameter(StationTaskType taskType) {
  NOT_BUILT();
  return {};
}

void Station::PlayUpgradeAnimation() { NOT_BUILT(); }

void Station::AnimateBounce() { NOT_BUILT(); }

auto Station::PositionOf(const Ref<SceneObject>& anchor, Vec3 fallbackOffset) const -> Vec3 {
  NOT_BUILT();
  return {};
}

void Station::SetAnimatorBool(std::string_view parameter, bool value) const { NOT_BUILT(); }

void Station::SetAnimatorTrigger(std::string_view parameter) const { NOT_BUILT(); }
