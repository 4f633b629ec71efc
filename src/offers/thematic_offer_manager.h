// Sales themes such as "BlackFriday": the live-ops schedule starts them, the save remembers them, and the offer
// windows ask whether one is running to dress themselves in its look. A theme ends only in the idle lobby, so that no
// open window changes its look under the player's finger.
#pragma once

#include "engine/core/date_time.h"
#include "engine/core/task.h"

struct ThematicOfferData;
struct ThematicOfferDataWrapper;

class ThematicOfferManager {
 public:
  static constexpr const char* THEMATIC_OFFER_BLACK_FRIDAY = "BlackFriday";

  void DoInitialized() { initialized = true; }
  void OnPlayerDataLoaded();
  // Starts the themes whose events are running now.
  Task<> CheckThematicOfferEvent();
  void DoUpdate(float dtSec);

  bool IsThematicOfferExists(const std::string& themeId) const { return Find(themeId) != nullptr; }
  bool IsOfferActive(const std::string& themeId) const;
  // True without an entry; false for an entry without an end.
  bool IsEventEnded(const std::string& themeId) const;
  DateTime GetExpireTime(const std::string& themeId) const;
  TimeSpan GetTimeRemaining(const std::string& themeId) const;
  void OnEventEnded(const std::string& themeId);
  void RefreshHUD(const std::string& themeId);

 private:
  // The save record is looked up at each use, so that a cloud save that replaced it is the one changed.
  static ThematicOfferData& SavedData();
  const ThematicOfferDataWrapper* Find(const std::string& themeId) const;
  bool IsIdleInLobby() const;

  bool initialized = false;
  float updateBuffer = 0;
  std::map<std::string, int64_t> currentEventEndTimeDict;  // Unix seconds, as the save held them at load.
};
