#include "simulation/customers/customer_companion.h"

#include "engine/core/not_built.h"

bool CustomerCompanion::IsPet() const {
  NOT_BUILT();
  return {};
}

int CustomerCompanion::CustomerId() const {
  NOT_BUILT();
  return {};
}

auto CustomerCompanion::RoamerTargetCustomer() const -> Ref<Customer> {
  NOT_BUILT();
  return {};
}

bool CustomerCompanion::IsWaiting() const {
  NOT_BUILT();
  return {};
}

void CustomerCompanion::Setup(Ref<Customer> owner, Ref<WaitingStation> waitingStation) { NOT_BUILT(); }

void CustomerCompanion::SetSpeed(float speed) { NOT_BUILT(); }

void CustomerCompanion::OnCustomerArrivedAtWaitingArea() { NOT_BUILT(); }

void CustomerCompanion::OnCustomerEndDrag(Ref<Station> station) { NOT_BUILT(); }

void CustomerCompanion::SetTargetPosition(Vec3 point, Action onReached, bool forcedSet) { NOT_BUILT(); }

void CustomerCompanion::SetTargetPosition(Ref<Station> station, Action onReached, bool forcedSet) { NOT_BUILT(); }

void CustomerCompanion::WaitBeside(Ref<WaitingStation> seat) { NOT_BUILT(); }

void CustomerCompanion::SetTargetCashRegister(Ref<CustomerStation> cashRegister) { NOT_BUILT(); }

void CustomerCompanion::SetTargetActionSpot(Vec3 actionSpot, Action onReachAction) { NOT_BUILT(); }

void CustomerCompanion::SetTargetExit(Vec3 exitPos) { NOT_BUILT(); }

void CustomerCompanion::Despawn() { NOT_BUILT(); }

void CustomerCompanion::PauseGame(bool paused) { NOT_BUILT(); }

bool CustomerCompanion::SetRoamerTarget(bool isInit) {
  NOT_BUILT();
  return {};
}

void CustomerCompanion::SetPetSolved(bool solvedByPlayer) { NOT_BUILT(); }

void CustomerCompanion::SetToddlerSolved(bool solvedByPlayer) { NOT_BUILT(); }

void CustomerCompanion::PlaySolvingSFX() const { NOT_BUILT(); }

void CustomerCompanion::SetRoaming(float duration) { NOT_BUILT(); }

void CustomerCompanion::SetAlwaysRoaming() { NOT_BUILT(); }

void CustomerCompanion::OnUpdate() { NOT_BUILT(); }

bool CustomerCompanion::IsUnderWay() const {
  NOT_BUILT();
  return {};
}

void CustomerCompanion::UpdateAnimator() { NOT_BUILT(); }

void CustomerCompanion::UpdateRoaming() { NOT_BUILT(); }

void CustomerCompanion::SetRoamingDestination() { NOT_BUILT(); }

void CustomerCompanion::SetDelayedAction(float delay, Action action) { NOT_BUILT(); }

void CustomerCompanion::SetRun(bool run) { NOT_BUILT(); }

void CustomerCompanion::SetAnimation(std::string_view trigger) { NOT_BUILT(); }

void CustomerCompanion::StopAt(const Ref<SceneObject>& standPoint) { NOT_BUILT(); }

void CustomerCompanion::Face(Vec3 point) { NOT_BUILT(); }

void CustomerCompanion::StopMischief() { NOT_BUILT(); }

auto CustomerCompanion::StandPoint(const Ref<Station>& station) const -> Ref<SceneObject> {
  NOT_BUILT();
  return {};
}

bool CustomerCompanion::TryHelpItself() {
  NOT_BUILT();
  return {};
}

void CustomerCompanion::FeedItself(const Ref<ItemDispenserStation>& dispenser) { NOT_BUILT(); }

void CustomerCompanion::FetchBalloon(const Ref<ItemDispenserStation>& dispenser) { NOT_BUILT(); }

auto CustomerCompanion::GetPetAvailableStations() const -> std::vector<Ref<Station>> {
  NOT_BUILT();
  return {};
}

auto CustomerCompanion::GetAvailableToddlerStations() const -> std::vector<Ref<Station>> {
  NOT_BUILT();
  return {};
}

Task<> CustomerCompanion::NoticeTarget(Ref<Station> station) {
  NOT_BUILT();
  return {};
}

Task<> CustomerCompanion::SetPetTarget(Ref<Station> station) {
  NOT_BUILT();
  return {};
}

Task<> CustomerCompanion::SetToddlerTarget(Ref<Station> station) {
  NOT_BUILT();
  return {};
}

void CustomerCompanion::OccupyStation(const Ref<Station>& station) { NOT_BUILT(); }

void CustomerCompanion::DistractCustomerAt(const Ref<Station>& station) { NOT_BUILT(); }

void CustomerCompanion::EndInteraction() { NOT_BUILT(); }

auto CustomerCompanion::Balloon() const -> Ref<ToddlerBalloon> {
  NOT_BUILT();
  return {};
}

void CustomerCompanion::HoldBalloon(bool hold) { NOT_BUILT(); }
