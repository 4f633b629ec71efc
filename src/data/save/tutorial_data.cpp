#include "data/save/tutorial_data.h"

#include "engine/core/not_built.h"

bool TutorialData::HasTutorial(TutorialType type, bool requireFinish) const {
  NOT_BUILT();
  return {};
}

auto TutorialData::GetCurrentState(TutorialType type) const -> TutorialEntry::State {
  NOT_BUILT();
  return {};
}

bool TutorialData::StartTutorial(TutorialType type) {
  NOT_BUILT();
  return {};
}

bool TutorialData::FinishTutorial(TutorialType type) {
  NOT_BUILT();
  return {};
}

void TutorialData::ResetTutorial(TutorialType type) { NOT_BUILT(); }

void TutorialData::VerifyAllTutorialData() { NOT_BUILT(); }
