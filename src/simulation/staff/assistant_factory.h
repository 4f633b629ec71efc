// The roster of the heroine and her assistants, which decides who answers a tap.
#pragma once

#include "engine/core/object.h"
#include "simulation/stations/item_type.h"
#include "simulation/stations/station_click_purpose.h"

class Assistant;
class AssistantSpawnPoint;
class Station;

class AssistantFactory {
 public:
  struct Choice {
    Ref<Assistant> assistant;
    ItemType item{};  // To deliver.
  };

  std::vector<Ref<Assistant>> assistants;  // In the order of registration.
  bool hasDirtCleaner = false;
  Ref<Assistant> talvenia;

  void OnLocationLoaded();
  void OnGameStarted();
  void RegisterAssistant(Ref<Assistant> assistant);
  void DeregisterAssistant(Ref<Assistant> assistant);
  Ref<Assistant> GetPlayer() const;
  Ref<Assistant> GetDirtCleaner() const { return dirtCleaner; }

  void QueueActionForAssistant(Ref<Station> station, StationClickPurpose purpose);
  Choice GetAssistantForStation(Ref<Station> station, StationClickPurpose purpose) const;
  // The heroine holds or is about to fetch what its customer wants, and is not bringing it there yet.
  bool WillDeliverItem(Ref<Station> station) const;
  void FinishedCleaning(Ref<Station> station);
  bool CheckAllQueuesForStation(Ref<Station> station) const;
  bool CheckAllQueuesForAssistantAndStation(Ref<Station> station, int assistantId) const;

 private:
  bool IsPlayersJob(const Ref<Station>& station) const;

  std::vector<Ref<AssistantSpawnPoint>> spawnPoints;
  Ref<Assistant> dirtCleaner;
};
