// One kind of assistant: what it may work on, and how it behaves.
#pragma once

#include "engine/content/asset.h"
#include "simulation/stations/station_type.h"

class IAssistantInfo {
 public:
  virtual ~IAssistantInfo() = default;
  virtual float ActionDelay() const = 0;  // Before the first piece of work after idling.
  virtual bool CanCancelQueue() const = 0;
  virtual int Id() const = 0;  // Above 0 for a manager.
  virtual const std::string& Name() const = 0;
  virtual const std::string& QueueUISpriteKey() const = 0;
  virtual float ShrugDuration() const = 0;
  virtual bool CanAttend(StationType type) const = 0;  // In the running level's spa.
  virtual bool IsPremium() const = 0;
  virtual bool IsDirtCleaner() const = 0;
  virtual std::vector<StationType> GetStationsToAssist() const = 0;
};

// Stations go by type: an item station's info names its assistants, so references both ways would form a cycle.
struct StationToAssistInSpecificSpa {
  int32_t spaId = 0;  // A location index.
  StationType stationToAssist{};
  FIELDS(spaId, stationToAssist)

  bool operator==(const StationToAssistInSpecificSpa&) const = default;
};

class AssistantInfo : public Asset, public IAssistantInfo {
 public:
  std::vector<StationType> stationsToAssist;
  std::vector<StationToAssistInSpecificSpa> stationsToAssistInSpecificSpas;
  std::vector<StationToAssistInSpecificSpa> stationsNotToAssistInSpecificSpas;
  float actionDelay = 0;
  float shrugDuration = 0;
  std::string queueUISpriteKey;
  bool canCancelQueue = false;
  std::string assistantName;
  int32_t id = 0;
  bool isPremium = false;
  bool isDirtCleaner = false;
  FIELDS(stationsToAssist, stationsToAssistInSpecificSpas, stationsNotToAssistInSpecificSpas, actionDelay,
         shrugDuration, queueUISpriteKey, canCancelQueue, assistantName, id, isPremium, isDirtCleaner)

  float ActionDelay() const override { return actionDelay; }
  bool CanCancelQueue() const override { return canCancelQueue; }
  int Id() const override { return id; }
  const std::string& Name() const override { return assistantName; }
  const std::string& QueueUISpriteKey() const override { return queueUISpriteKey; }
  float ShrugDuration() const override { return shrugDuration; }
  bool CanAttend(StationType type) const override;
  bool IsPremium() const override { return isPremium; }
  bool IsDirtCleaner() const override { return isDirtCleaner; }
  std::vector<StationType> GetStationsToAssist() const override { return stationsToAssist; }
};

// A kind made in code. Its cleaner may go anywhere.
class NewAssistantInfo : public AssistantInfo {
 public:
  bool CanAttend(StationType type) const override { return isDirtCleaner || AssistantInfo::CanAttend(type); }
};
