#include "simulation/staff/assistant.h"

#include "engine/core/not_built.h"

auto PlayerAction::StationTargetPosition() const -> Vec3 {
  NOT_BUILT();
  return {};
}

auto Assistant::Info() const -> Ref<IAssistantInfo> {
  NOT_BUILT();
  return {};
}

bool Assistant::CanAttend(StationType type) const {
  NOT_BUILT();
  return {};
}

void Assistant::QueueAction(Ref<Station> newStationTarget, ItemType requiredItem, bool isSolvingCustomerCompanion) {
  NOT_BUILT();
}

void Assistant::UpdateActionQueue(bool wasAssigned) { NOT_BUILT(); }

void Assistant::SetNextAction() { NOT_BUILT(); }

void Assistant::ClearStationAction() { NOT_BUILT(); }

void Assistant::ClearActionQueue(bool forceStop) { NOT_BUILT(); }

bool Assistant::CheckQueueForItemPickup(ItemType item) const {
  NOT_BUILT();
  return {};
}

bool Assistant::CheckQueueForItemDelivery(Ref<Station> station, ItemType item) const {
  NOT_BUILT();
  return {};
}

bool Assistant::CheckQueueForStation(Ref<Station> station) const {
  NOT_BUILT();
  return {};
}

void Assistant::StationReset(Ref<Station> newStationTarget) { NOT_BUILT(); }

void Assistant::SetTargetPosition(Vec3 position, Ref<Station> newStationTarget) { NOT_BUILT(); }

void Assistant::ResetTargetPosition() { NOT_BUILT(); }

void Assistant::TriggerComboBoost(float duration, float speedMultiplier) { NOT_BUILT(); }

void Assistant::Shrug() { NOT_BUILT(); }

void Assistant::FailedToRequestItem(ItemType type, bool shrug) { NOT_BUILT(); }

void Assistant::PauseGame(bool paused) { NOT_BUILT(); }

void Assistant::OnGameEnded(bool levelPassed) { NOT_BUILT(); }

void Assistant::TryAssignDirtyStation(Ref<Station> station) { NOT_BUILT(); }

void Assistant::FinishedCleaning(Ref<Station> station) { NOT_BUILT(); }

Task<> Assistant::TryShowParticleStationCleaned(Ref<SceneObject> target) {
  NOT_BUILT();
  return {};
}

void Assistant::OnStart() { NOT_BUILT(); }

void Assistant::OnUpdate() { NOT_BUILT(); }

void Assistant::OnDestroyed() { NOT_BUILT(); }

bool Assistant::IsAtDestination() const {
  NOT_BUILT();
  return {};
}

bool Assistant::IsHeadingHome() const {
  NOT_BUILT();
  return {};
}

void Assistant::SetOutFor(PlayerAction action) { NOT_BUILT(); }

void Assistant::DropFirstAction() { NOT_BUILT(); }

void Assistant::UpdateComboBoost() { NOT_BUILT(); }

void Assistant::FaceWork() { NOT_BUILT(); }

void Assistant::Idle() { NOT_BUILT(); }

void Assistant::SmoothRotateToAngle(float angle) { NOT_BUILT(); }

auto Assistant::Arrive() -> Arrival {
  NOT_BUILT();
  return {};
}

auto Assistant::ArriveAt(CustomerStation& station) -> Arrival {
  NOT_BUILT();
  return {};
}

auto Assistant::ArriveAt(WaitingStation& station) -> Arrival {
  NOT_BUILT();
  return {};
}

auto Assistant::ArriveAt(ItemStation& station) -> Arrival {
  NOT_BUILT();
  return {};
}

auto Assistant::ArriveAt(InteractionStation& station) -> Arrival {
  NOT_BUILT();
  return {};
}

auto Assistant::StartChore(SeatStation& station) -> std::optional<Arrival> {
  NOT_BUILT();
  return {};
}

auto Assistant::CalmCompanion(SeatStation& station, ItemType treat, std::string_view comboSource) -> Arrival {
  NOT_BUILT();
  return {};
}

auto Assistant::StartWork(SeatStation& station) -> Arrival {
  NOT_BUILT();
  return {};
}

auto Assistant::GiveUp() -> Arrival {
  NOT_BUILT();
  return {};
}

bool Assistant::Require(ItemType item) {
  NOT_BUILT();
  return {};
}

void Assistant::TakeItem(ItemStation& station, ItemType item) { NOT_BUILT(); }

bool Assistant::MustStay(Ref<Station> station, bool wasAssigned) {
  NOT_BUILT();
  return {};
}

bool Assistant::CustomerStationAction(CustomerStation& station, bool wasAssigned) {
  NOT_BUILT();
  return {};
}

bool Assistant::ItemStationAction(ItemStation& station, bool wasAssigned) {
  NOT_BUILT();
  return {};
}

bool Assistant::InteractionStationAction(InteractionStation& station, bool wasAssigned) {
  NOT_BUILT();
  return {};
}

bool Assistant::WaitingStationAction(WaitingStation& station, bool wasAssigned) {
  NOT_BUILT();
  return {};
}

bool Assistant::ActivationStationAction(ActivationStation& station, bool wasAssigned) {
  NOT_BUILT();
  return {};
}

void Assistant::AttendChore(SeatStation& station) { NOT_BUILT(); }
