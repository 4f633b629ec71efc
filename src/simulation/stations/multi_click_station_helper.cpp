/*
 * Recomputes which click and drop zones of a seat group are active, from who is seated and how
 * many seats are queued. Nothing is remembered between checks. Each helper is listed in the
 * station presentation factory from its creation to its destruction.
 */
#include "simulation/stations/multi_click_station_helper.h"

#include "app/g.h"
#include "engine/core/class_registry.h"
#include "engine/scene/scene_object.h"
#include "presentation/stations/station_presentation_factory.h"
#include "simulation/staff/assistant_queue_ui_manager.h"
#include "simulation/stations/customer_station.h"

REGISTER_CLASS(MultiClickStationHelper, Component);

void MultiClickStationHelper::OnCreated() {
  for (const MultiClickStationData& seat : multiStations) {
    // Compares addresses, so the loop must take the seats by reference; a copy would never match.
    const bool isFirst = &seat == &multiStations.front();
    seat.ClickZoneObjects->SetActive(isFirst);
    seat.DropZoneObjects->SetActive(isFirst);
  }
  G::stationPresentationFactory->multiClickStationHelpers.push_back(this);
}

void MultiClickStationHelper::OnDestroyed() {
  // The factory may already be gone when the scene is torn down.
  if (G::stationPresentationFactory) std::erase(G::stationPresentationFactory->multiClickStationHelpers, this);
}

void MultiClickStationHelper::CheckMultiStations() {
  if (multiStations.empty()) return;
  const auto queued = std::ranges::count_if(
      multiStations, [](const auto& seat) { return G::assistantQueueUIManager->HasStationQueueObject(seat.Station); });
  const MultiClickStationData* tapWhenEmpty = &multiStations.front();
  bool isEmpty = true;
  for (int index = 0; const MultiClickStationData& seat : multiStations) {
    const bool taken = seat.Station->HasCustomer();
    seat.DropZoneObjects->SetActive(!taken);
    // The queued count serves as the index of the next seat to tap: with three taken seats and one
    // queued, only index 1 is clickable, and with three queued none is. The increment stands left
    // of the && so that it also runs for empty seats.
    seat.ClickZoneObjects->SetActive(index++ == queued && taken);
    if (taken) isEmpty = false;
    if (seat.Station->StationNeedsCleanUp()) tapWhenEmpty = &seat;
  }
  // With nobody seated the loop has switched every click zone off. One comes back on: the last
  // seat that needs cleaning, or else the first.
  if (isEmpty) tapWhenEmpty->ClickZoneObjects->SetActive(true);
}
