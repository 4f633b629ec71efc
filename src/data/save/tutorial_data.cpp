/*
 * Moves each tutorial between None, Running and Finished in a table indexed by its type.
 * VerifyAllTutorialData has to size the table first, because the lookups use at(), which throws
 * for an index past the end.
 */
#include "data/save/tutorial_data.h"

#include "app/g.h"
#include "simulation/level/location_sequence_data.h"

using State = TutorialEntry::State;

bool TutorialData::HasTutorial(TutorialType type, bool requireFinish) const {
  return requireFinish ? GetCurrentState(type) == State::Finished : GetCurrentState(type) != State::None;
}

State TutorialData::GetCurrentState(TutorialType type) const { return Entries.at(ToInt(type)).StateNow; }

bool TutorialData::StartTutorial(TutorialType type) {
  Entries.at(ToInt(type)).StateNow = State::Running;
  return true;
}

// Finishing twice after one start succeeds both times and leaves TimesSeen at 2.
bool TutorialData::FinishTutorial(TutorialType type) {
  TutorialEntry& entry = Entries.at(ToInt(type));
  if (entry.StateNow == State::None) return false;
  entry.StateNow = State::Finished;
  ++entry.TimesSeen;
  return true;
}

// TimesSeen survives a reset.
void TutorialData::ResetTutorial(TutorialType type) { Entries.at(ToInt(type)).StateNow = State::None; }

std::vector<State> TutorialData::Marks() const {
  std::vector<State> marks;
  marks.reserve(Entries.size() + EntriesPremiumManager.size());
  for (const auto* entries : {&Entries, &EntriesPremiumManager}) {
    for (const TutorialEntry& entry : *entries) marks.push_back(entry.StateNow);
  }
  return marks;
}

// Needs G::locationSequenceData to be set. Resizing keeps the entries that fit, adds new ones as
// None and drops those past the end.
void TutorialData::VerifyAllTutorialData() {
  Entries.resize(ToInt(TutorialType::TutorialTypeCount));
  EntriesPremiumManager.resize(G::locationSequenceData->Locations.size());
}
