/*
 * Draws a station's progress as the fill of a ring-like image and reflects its stock, readiness
 * and effects in icon, outline and counter. DoUpdate is driven from outside each frame and picks
 * the source of the ratio by the kind of station; events such as a finished or collected item
 * change the look in between. Every timer may hear every event, so the handlers first check that
 * it concerns their station, its type or its product. SetUp must come before the rest, as it
 * attaches the station and clears what a reused timer still shows.
 */
#include "presentation/stations/station_timer_ui.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "engine/core/class_registry.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/motion/animator.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/win_streak/lo_win_streak_buff_manager.h"
#include "presentation/level_lookups.h"
#include "simulation/customers/customer_status_manager.h"
#include "simulation/stations/activation_station.h"
#include "simulation/stations/customer_station.h"
#include "simulation/stations/interaction_station.h"
#include "simulation/stations/item_dispenser_station.h"
#include "simulation/stations/item_station.h"
#include "simulation/stations/item_type.h"
#include "simulation/stations/station.h"
#include "simulation/stations/station_click_purpose.h"
#include "simulation/stations/station_type.h"
#include "simulation/stations/status_effect.h"
#include "ui/widgets/ui_assets_gatherer.h"

REGISTER_CLASS(StationTimerUI, StationWidget);

namespace {

constexpr const char* ANIM_BOUNCE = "Bounce";
constexpr const char* ANIM_HIGHLIGHT = "Highlight";

float RatioOf(const InteractionStation& heater) {
  if (heater.NeedsAssistant) return heater.InteractRatio();
  // A debuff is shown as time running out: a timer ratio of 0.3 fills 0.7. Other states fill up as
  // the ratio grows.
  return heater.Station()->IsDebuff() ? 1 - heater.TimerRatio() : heater.TimerRatio();
}

float RatioOf(const ActivationStation& tool) {
  if (tool.IsAutoActivation()) return 1;
  if (tool.IsActivating) return tool.InteractRatio();
  // An active tool drains, so a timer ratio of 0.25 leaves 0.75 filled; an idle one is empty.
  return tool.IsActive() ? 1 - tool.TimerRatio() : 0;
}

}  // namespace

void StationTimerUI::SetUp(Vec3 worldPosition, Ref<Station> owner, bool additional) {
  // A pooled timer may come back with these still on from its last station.
  for (const auto& extra : {stationItemCountPanel, boostEffect, smellyWarning}) extra->SetActive(false);
  Attach(owner, worldPosition);
  additionalIcon = additional;
  lastRatio = 0;
  if (owner.As<CustomerStation>()) SetVisibility(false);
}

void StationTimerUI::DoUpdate() {
  // The station can be gone or switched off while its timer is still in the list.
  if (!station || !station->Owner()->ActiveInHierarchy()) {
    SetVisibility(false);
  } else if (const auto seat = station.As<CustomerStation>()) {
    FollowService(seat);
  } else if (const auto maker = station.As<ItemStation>()) {
    FollowProduction(maker);
  } else if (const auto heater = station.As<InteractionStation>()) {
    // While StopFunction is set the fill stays frozen at its last value.
    if (!heater->StopFunction) UpdateTimer(RatioOf(*heater));
  } else if (const auto tool = station.As<ActivationStation>()) {
    if (!tool->StopFunction) UpdateTimer(RatioOf(*tool));
  }
}

// Shown only while the treatment advances.
void StationTimerUI::FollowService(Ref<CustomerStation> seat) {
  const float ratio = seat->StationProgress > 0 ? InverseLerp(0, seat->GetStationDuration(), seat->StationProgress) : 0;
  // The exchange stores the new ratio and hands back the old. Going from 0.38 to 0.40 shows the
  // timer; a second frame at 0.40, as when the treatment is halted, hides it.
  const bool advanced = std::exchange(lastRatio, ratio) != ratio;
  SetVisibility(advanced && ratio > 0 && ratio < 1);
  UpdateTimer(ratio);
}

void StationTimerUI::FollowProduction(Ref<ItemStation> maker) {
  if (const auto dispenser = maker.As<ItemDispenserStation>(); dispenser && dispenser->IsAutoActivation) return;

  const bool vipBoost = G::customerStatusManager->IsFasterStationsServiceActive();
  // There is a third case: a boosted maker with no VIP service and no running streak buff leaves
  // the effect as it is.
  if (!maker->boosted && !vipBoost) {
    boostEffect->SetActive(false);
  } else if (vipBoost || G::loWinStreakBuffManager->buffTimerActive) {
    boostEffect->SetActive(true);
  }

  const bool isMaking = maker->IsItemBeingMade();
  // The station's additional timer shows the making, so this one keeps its fill and visibility.
  if (isMaking && maker->HaveAdditionalIcon() && !additionalIcon) return;
  UpdateTimer(isMaking ? maker->Ratio() : 0);
  SetVisibility(true);
}

void StationTimerUI::UpdateTimer(float ratio) { stationTimerImage->fillAmount = Clamp01(ratio); }

std::string StationTimerUI::StationName() const { return station ? EnumName(station->StationType()) : ""; }

bool StationTimerUI::IsActivationStation(StationType type) const {
  return station.As<ActivationStation>() && station->StationType() == type;
}

void StationTimerUI::SetItemSprite(const std::string& spriteKey) {
  Log::Debug("StationTimerUI[{1}]: SetItemSprite = {0}", spriteKey, StationName());
  // Asked for before the sprite lookup below, which may need those assets.
  if (uiAssetGatherer) uiAssetGatherer->LoadAssets(UIAssetsGatherer::BundleType::Global);
  // Remembered so that ToggleStationItemImageOff can derive the other variant from it.
  iconKey = spriteKey;
  ShowSprite(stationItemImage, G::asset->TryGetStationSprite(spriteKey));
  SetVisibility(true);
}

void StationTimerUI::ToggleStationItemImage(bool isEnabled) {
  Log::Debug("StationTimerUI[{1}]: ToggleStationItemImage = {0}", isEnabled, StationName());
  SetVisibility(true);
  stationItemImage->SetEnabled(isEnabled);
}

void StationTimerUI::ToggleStationItemImageOff(StationType stationType, bool showOff) {
  if (!IsActivationStation(stationType)) return;
  Log::Debug("StationTimerUI[{1}]: ToggleStationItemImageOff = {0}", showOff, StationName());
  // Strips the suffix before adding it, so repeated calls never double it: "lamp_off" becomes
  // "lamp" and then "lamp_off" again.
  SetItemSprite(Replace(iconKey, "_off", "") + (showOff ? "_off" : ""));
}

void StationTimerUI::ToggleReadyOutlineColor(bool isReady, bool setTimer) {
  outlineImage->color = isReady ? outlineColorReady : outlineColorNotReady;
  if (setTimer) UpdateTimer(isReady ? 1 : 0);
}

void StationTimerUI::UpdateItemCountVisuals(int count, int maxCount) {
  stationItemCountPanel->SetActive(count > 0);
  stationItemCountText->SetText(std::to_string(count));
  // A full stock takes the colour of the ready outline.
  stationItemCountText->color = count == maxCount ? outlineColorReady : outlineColorNotReady;
}

void StationTimerUI::ShowStock(Ref<ItemStation> maker, bool isReady) {
  // With an additional icon the fill is left alone, and only the outline and the counter change.
  ToggleReadyOutlineColor(isReady, !maker->HaveAdditionalIcon());
  UpdateItemCountVisuals(maker->ItemsProduced, maker->MaxItems());
}

void StationTimerUI::OnItemReady(Ref<ItemStation> itemStation) {
  if (IsCorrectStation(itemStation) && !additionalIcon) ShowStock(itemStation, true);
}

void StationTimerUI::OnItemCollected(Ref<ItemStation> itemStation) {
  if (!IsCorrectStation(itemStation) || additionalIcon) return;
  // Brief for most makers: the next FollowProduction shows the timer again unless it returns
  // early.
  SetVisibility(false);
  ShowStock(itemStation, false);
}

// Matches by type, so it acts on the timer of each station of that type.
void StationTimerUI::SetVisibility(bool isVisible, StationType stationType) {
  if (station && station->StationType() == stationType) SetVisibility(isVisible);
}

void StationTimerUI::OnItemRequestFailed(ItemType requiredItem, bool, int, StationClickPurpose) {
  if (Produces(requiredItem)) animator->SetTrigger(ANIM_HIGHLIGHT);
}

void StationTimerUI::OnInteractionRequestFailed(StationType stationType, bool, int, StationClickPurpose) {
  if (IsInteractionStation(stationType)) animator->SetTrigger(ANIM_HIGHLIGHT);
}

void StationTimerUI::TryToAnimateHighlight(StationType stationType) {
  if (IsActivationStation(stationType)) animator->SetTrigger(ANIM_HIGHLIGHT);
}

void StationTimerUI::ShowSmellyWarning(bool flag) {
  if (IsActivationStation(StationType::CustomerStatusPerfume)) smellyWarning->SetActive(flag);
}

void StationTimerUI::OnStationEffectChanged(Ref<Station> sourceStation, StationType, Ref<IStatusEffect>, bool active) {
  // Compares types, not stations, so timers of other stations of the same type follow the change
  // too. The cast below relies on this check.
  if (!IsInteractionStation(sourceStation->StationType())) return;
  const auto info = station.As<InteractionStation>()->Station();
  SetItemSprite(active ? info->ActiveStatusIconKey() : info->InactiveStatusIconKey());
}

void StationTimerUI::OnStationTimerUIDestroy(Ref<CustomerStation> customerStation) {
  if (IsCorrectStation(customerStation)) SetVisibility(false);
}

Task<> StationTimerUI::TryToAnimateBounce() {
  const auto maker = station.As<ItemStation>();
  if (!maker || !maker->boosted) co_return;
  // The trigger waits until the animator's object is active. The maker's token ties the wait to
  // the station's life.
  co_await Until([this] { return animator->Owner()->ActiveInHierarchy(); }, maker->DestroyToken());
  animator->SetTrigger(ANIM_BOUNCE);
}
