#include "simulation/tutorials/tutorial_service.h"

#include "engine/core/not_built.h"

#include "engine/core/class_registry.h"
#include "simulation/tutorials/tutorial_actions.h"

REGISTER_CLASS(TutorialActions, Asset);

Task<bool> TutorialService::StartTutorial(CancellationToken token) {
  NOT_BUILT();
  return {};
}

Task<bool> TutorialService::TryStartSpecificTutorial(TutorialType type, CancellationToken token) {
  NOT_BUILT();
  return {};
}

Task<bool> TutorialService::TryStartPremiumManagerTutorial(int location, CancellationToken token) {
  NOT_BUILT();
  return {};
}

void TutorialService::TryStartTutorialCustomer(Ref<Customer> customer) { NOT_BUILT(); }

bool TutorialService::CanShowNearMissTutorial(GoalFixType goalFixType) const {
  NOT_BUILT();
  return {};
}

Task<> TutorialService::ShowNearMissTutorial(GoalFixType goalFixType, CancellationToken token) {
  NOT_BUILT();
  return {};
}

auto TutorialService::ShowTutorial(Ref<TutorialActions> tutorialActions, CancellationToken token) -> Task<int> {
  NOT_BUILT();
  return {};
}

bool TutorialService::IsChestTutorialActive() const {
  NOT_BUILT();
  return {};
}

auto TutorialService::GetLevelInfoFromTutorialAddress(const std::string& address) -> LevelInfoData {
  NOT_BUILT();
  return {};
}

auto TutorialService::GetDefaultTaskType(StationType stationType) -> StationTaskType {
  NOT_BUILT();
  return {};
}

auto TutorialService::GetCustomerTraitTutorialType(const std::string& customerName) -> TutorialType {
  NOT_BUILT();
  return {};
}

Task<> TutorialService::PlayAsActive(Ref<TutorialActions> tutorialActions, CancellationToken token) {
  NOT_BUILT();
  return {};
}
