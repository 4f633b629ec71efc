// Remembers which tutorials have started and finished.
#pragma once

#include "simulation/tutorials/tutorial_type.h"

struct TutorialEntry {
  MEMBER_ENUM(State, None, Running, Finished);

  std::string Name;
  State StateNow = State::None;
  int32_t TimesSeen = 0;
  FIELDS(Name, StateNow, TimesSeen)

  bool operator==(const TutorialEntry& other) const { return Name == other.Name; }
};

struct TutorialData {
  std::vector<TutorialEntry> Entries;                // By TutorialType.
  std::vector<TutorialEntry> EntriesPremiumManager;  // By location.
  FIELDS(Entries, EntriesPremiumManager)

  bool HasTutorial(TutorialType type, bool requireFinish) const;
  TutorialEntry::State GetCurrentState(TutorialType type) const;
  bool StartTutorial(TutorialType type);
  // False, and nothing changes, for a tutorial that never started.
  bool FinishTutorial(TutorialType type);
  void ResetTutorial(TutorialType type);
  // The state of every entry, those of the tutorials and then those of the premium managers: whatever marks a tutorial
  // as had or not, as it starts, ends or is reset, or a restored save brings others, changes these.
  std::vector<TutorialEntry::State> Marks() const;
  // Sizes both tables for this version's tutorials and locations.
  void VerifyAllTutorialData();
};
