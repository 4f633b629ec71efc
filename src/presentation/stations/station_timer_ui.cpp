#include "presentation/stations/station_timer_ui.h"

#include "engine/core/not_built.h"

void StationTimerUI::SetUp(Vec3 worldPosition, Ref<Station> owner, bool additional) { NOT_BUILT(); }

void StationTimerUI::DoUpdate() { NOT_BUILT(); }

void StationTimerUI::UpdateTimer(float ratio) { NOT_BUILT(); }

void StationTimerUI::SetItemSprite(const std::string& spriteKey) { NOT_BUILT(); }

void StationTimerUI::ToggleStationItemImage(bool isEnabled) { NOT_BUILT(); }

void StationTimerUI::ToggleReadyOutlineColor(bool isReady, bool setTimer) { NOT_BUILT(); }

void StationTimerUI::UpdateItemCountVisuals(int count, int maxCount) { NOT_BUILT(); }

void StationTimerUI::SetVisibility(bool isVisible, StationType stationType) { NOT_BUILT(); }

void StationTimerUI::ToggleStationItemImageOff(StationType stationType, bool showOff) { NOT_BUILT(); }

void StationTimerUI::OnItemReady(Ref<ItemStation> itemStation) { NOT_BUILT(); }

void StationTimerUI::OnItemCollected(Ref<ItemStation> itemStation) { NOT_BUILT(); }

void StationTimerUI::OnItemRequestFailed(ItemType requiredItem, bool multipleItems, int itemOrder,
                                         StationClickPurpose clickPurpose) {
  NOT_BUILT();
}

void StationTimerUI::OnInteractionRequestFailed(StationType stationType, bool multipleItems, int itemOrder,
                                                StationClickPurpose clickPurpose) {
  NOT_BUILT();
}

void StationTimerUI::TryToAnimateHighlight(StationType stationType) { NOT_BUILT(); }

void StationTimerUI::ShowSmellyWarning(bool flag) { NOT_BUILT(); }

void StationTimerUI::OnStationEffectChanged(Ref<Station> sourceStation, StationType affectedStationType,
                                            Ref<IStatusEffect> statusEffect, bool active) {
  NOT_BUILT();
}

void StationTimerUI::OnStationTimerUIDestroy(Ref<CustomerStation> customerStation) { NOT_BUILT(); }

Task<> StationTimerUI::TryToAnimateBounce() {
  NOT_BUILT();
  return {};
}

void StationTimerUI::FollowService(Ref<CustomerStation> seat) { NOT_BUILT(); }

void StationTimerUI::FollowProduction(Ref<ItemStation> maker) { NOT_BUILT(); }

void StationTimerUI::ShowStock(Ref<ItemStation> maker, bool isReady) { NOT_BUILT(); }

bool StationTimerUI::IsActivationStation(StationType type) const {
  NOT_BUILT();
  return {};
}

std::string StationTimerUI::StationName() const {
  NOT_BUILT();
  return {};
}
