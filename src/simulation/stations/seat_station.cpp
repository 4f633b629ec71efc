#include "simulation/stations/seat_station.h"

#include "engine/core/not_built.h"

auto SeatStation::RequestedItem() const -> ItemType {
  NOT_BUILT();
  return {};
}

bool SeatStation::IsCustomerDistractedByToddler() const {
  NOT_BUILT();
  return {};
}

void SeatStation::OnStart() { NOT_BUILT(); }

void SeatStation::ShowTag(const std::string& tag, bool shown) { NOT_BUILT(); }

void SeatStation::HideAllTags() { NOT_BUILT(); }

void SeatStation::Seat(Ref<::Customer> customer) { NOT_BUILT(); }

bool SeatStation::CanTakeDelivery() const {
  NOT_BUILT();
  return {};
}

void SeatStation::AcknowledgeDelivery() { NOT_BUILT(); }

void SeatStation::LetCustomerChangeMind() { NOT_BUILT(); }

void SeatStation::HideIcon(const std::string& icon) { NOT_BUILT(); }

float SeatStation::LeftDirtCleanupDuration() {
  NOT_BUILT();
  return {};
}

float SeatStation::CompanionCleanupDuration() {
  NOT_BUILT();
  return {};
}

void SeatStation::FinishCleanUp(const std::string& tag) { NOT_BUILT(); }

void SeatStation::SolvePet() { NOT_BUILT(); }

void SeatStation::SolveToddler() { NOT_BUILT(); }
