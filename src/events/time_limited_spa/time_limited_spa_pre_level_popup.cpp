#include "events/time_limited_spa/time_limited_spa_pre_level_popup.h"

#include "engine/core/class_registry.h"

REGISTER_CLASS(TimeLimitedSpaPreLevelPopup, UIPopup);

Task<> TimeLimitedSpaPreLevelPopup::SetUp(PrelevelViewData data, Action onPlayCallback, Action onCloseCallback) {
  NOT_BUILT();
  co_return;
}

Task<> TimeLimitedSpaPreLevelPopup::ReshowSetup() {
  NOT_BUILT();
  co_return;
}

void TimeLimitedSpaPreLevelPopup::OnBoosterPurchased(Boost boost) { NOT_BUILT(); }

void TimeLimitedSpaPreLevelPopup::SetupManagerOffer() { NOT_BUILT(); }

Task<> TimeLimitedSpaPreLevelPopup::OnClose(bool dequeueLobby) {
  NOT_BUILT();
  co_return;
}

bool TimeLimitedSpaPreLevelPopup::CanMatch(const std::string& address) const {
  return address.starts_with(windowAddress);
}

bool TimeLimitedSpaPreLevelPopup::IsOpen(const std::string& address) const {
  return address == windowAddress && Owner()->ActiveInHierarchy();
}

Task<Ref<SceneObject>> TimeLimitedSpaPreLevelPopup::GetTarget(std::string address) {
  NOT_BUILT();
  co_return nullptr;
}
