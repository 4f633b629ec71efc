/*
 * Runs a counter that turns time into hand items and holds them, up to a limit, until they are
 * collected. OnStart settles the production time, and OnGameStarted sets the first start for a
 * station that works unaided; an assisted one waits for SetItemStartTime. OnUpdate then compares
 * the level clock with itemStartTime and calls SpawnItem when the time is up. Collection takes two
 * steps, TryGetItem to learn the item and FinalizeGetItem to remove it. Both halves share
 * ItemsProduced and itemStartTime, since removing an item from a full counter restarts the clock.
 */
#include "simulation/stations/item_station.h"

#include "app/g.h"
#include "app/signals/f.h"
#include "data/db/db_service.h"
#include "engine/core/class_registry.h"
#include "engine/motion/particle_system.h"
#include "engine/scene/scene_object.h"
#include "framework/audio/audio_player.h"
#include "framework/audio/audio_type.h"
#include "meta/saga/level_info_data.h"
#include "meta/upgrades/upgrade_service.h"
#include "simulation/customers/customer_status_manager.h"
#include "simulation/customers/toddler_balloon.h"
#include "simulation/level/level_data_storage.h"
#include "simulation/staff/assistant.h"
#include "simulation/staff/assistant_info.h"
#include "simulation/staff/inventory_service.h"
#include "simulation/stations/item_type.h"
#include "simulation/stations/item_type_extensions.h"
#include "simulation/stations/level_conditions.h"
#include "simulation/stations/station_info_interfaces.h"
#include "simulation/stations/station_item_view.h"
#include "simulation/stations/station_task_type.h"
#include "simulation/stations/station_templates.h"
#include "simulation/stations/station_type.h"
#include "simulation/stations/station_upgrade.h"
#include "ui/prelevel/boost.h"

REGISTER_CLASS(ItemStation, ApplianceStation);

namespace {

constexpr int kItemUpgradeGroup = 1;
constexpr int kAnimatedItemCount = 3;

int ItemLook(StationType type, const LevelInfoData& levelInfo) {
  UpgradeService& upgrades = *G::upgradeService;
  const StationTaskType task = upgrades.GetStationBaseTask(type);
  if (G::levelDataStorage->isTLSSaga)
    return upgrades.GetStationVisualLevel_TLS(levelInfo.Level, type, task, kItemUpgradeGroup);
  // The group may be missing, in which case the look falls back to 0.
  const GroupData* group = upgrades.GetStationGroupUpgradeOrClosest(levelInfo, type, task, kItemUpgradeGroup);
  return group ? group->Level : 0;
}

}  // namespace

void ItemStation::OnStart() {
  const float boost = LevelConditions::BoosterMultiplier(Boost::StationSpeed).value_or(1);
  defaultProductionDuration =
      LevelConditions::AdjustedDuration(UpgradeInfo().Duration) / boost * LevelConditions::StationDebuff();
  const auto saving = LevelConditions::WinStreakSaving(LevelConditions::SpeedBuff::Items);
  boosted = saving.has_value();
  // The saving is a fraction of the default time: a default of 4 with a saving of 0.25 gives 3,
  // and no saving leaves 4. The default is kept apart so that EndBuffWhenOver can return to it.
  itemProductionDuration = initialProductionDuration = defaultProductionDuration * (1 - saving.value_or(0));
  if (boosted) {
    ShowSpeedBonus();
  } else {
    HideSpeedBonus();
  }
}

void ItemStation::OnGameStarted() {
  itemBeingMade = false;
  RefreshAnimationState();
  // The start may lie in the future. Ratio is negative until then, so IsItemBeingMade stays false
  // during the delay.
  if (const auto info = Station(); info && !info->NeedsAssistant())
    itemStartTime = LevelConditions::Time() + info->ItemStartDelay();
}

void ItemStation::OnUpdate() {
  // Runs before the duration is worked out, so the update in which the buff ends already uses the
  // default time.
  EndBuffWhenOver();
  // Each update begins again from the initial duration, so customer bonuses never build up on one
  // another.
  itemProductionDuration = G::customerStatusManager->TryApplyBonusFasterService(this, initialProductionDuration);
  const bool making = IsItemBeingMade();
  if (itemBeingMadeObject) itemBeingMadeObject->SetActive(making);
  if (!making || IsAtMaxItems() || LevelConditions::Time() < itemStartTime + itemProductionDuration) return;
  // Cleared before SpawnItem signals, so an assisted station already counts as idle when listeners
  // hear that the item is ready.
  itemBeingMade = false;
  SpawnItem();
}

void ItemStation::EndBuffWhenOver() {
  if (!boosted || !LevelConditions::HasWinStreakBuffRunOut(LevelConditions::SpeedBuff::Items)) return;
  initialProductionDuration = defaultProductionDuration;
  boosted = false;
  HideSpeedBonus();
}

bool ItemStation::AutoTakeItem() const { return Station() && Station()->AutoTakeItem(); }

bool ItemStation::ContinuousItemMaking() const { return Station() && Station()->ContinuousItemMaking(); }

ItemType ItemStation::ProducedItemType() const { return Station() ? Station()->ProducedItemType() : ItemType::None; }

bool ItemStation::ProducesItem(ItemType itemType) const {
  return itemType != ItemType::None && itemType == ProducedItemType();
}

float ItemStation::Ratio() const { return (LevelConditions::Time() - itemStartTime) / itemProductionDuration; }

bool ItemStation::IsItemBeingMade() const {
  const auto info = Station();
  if (!info) return false;
  // An assisted station relies on the flag that SetItemStartTime sets. One that works unaided has
  // no flag to consult: it is making an item whenever its start has passed and there is room.
  return info->NeedsAssistant() ? itemBeingMade : Ratio() >= 0 && !IsAtMaxItems();
}

Vec3 ItemStation::AdditionalIconPosition() const { return PositionOf(additionalIconTransform, {1, 1, 0}); }

std::string ItemStation::StationIconKey() const {
  // A key in the station's info wins over the product's key. The product's enum value serves as
  // the row number, and a row beyond the table gives an empty key.
  if (const auto info = Info(); info && !info->StationIconKey().empty()) return info->StationIconKey();
  const auto& items = G::dbService->db->itemDBs;
  const size_t row = ToInt(ProducedItemType());
  return row < items.size() ? items[row].key : "";
}

Vec3 ItemStation::GetQueuePosition(Ref<IAssistantInfo> assistantInfo) const {
  const auto anchor = AnchorFor(assistantInfo, pickUpQueuePosition, interactionQueuePosition);
  return anchor ? anchor->Position() : QueueTransform();
}

Vec3 ItemStation::GetInteractionPosition(Ref<Assistant> assistant) const {
  const auto anchor = AnchorFor(assistant->Info(), pickUpPosition, interactionPosition);
  return (anchor ? anchor : playerInteractionPosition)->Position();
}

Ref<SceneObject> ItemStation::AnchorFor(const Ref<IAssistantInfo>& kind, const Ref<SceneObject>& pickUp,
                                        const Ref<SceneObject>& making) const {
  const auto info = Station();
  if (!info) return nullptr;
  // Pick-up is tested first, so an assistant kind that both makes and collects items goes to the
  // pick-up point if there is one. A null result makes the callers use their general position.
  if (pickUp && info->ItemPickUpAssistant() == kind) return pickUp;
  return info->ItemMakingAssistant() == kind ? making : nullptr;
}

bool ItemStation::SetItemStartTime() {
  // An item under way is not restarted, and an assisted station then reports true.
  if (IsItemBeingMade()) return itemBeingMade;
  G::inventoryService->SetItemBeingMade(ItemTypeExtensions::GetItemType(stationType));
  itemBeingMade = true;
  itemStartTime = LevelConditions::Time();
  if (stationType == ::StationType::StationItemA || stationType == ::StationType::Coffee)
    G::audioPlayer->PlayOneShot(AudioType::making_coffee);
  return true;
}

void ItemStation::ForceSpawnItem() {
  if (IsAtMaxItems()) return;
  // Backdating the start makes the item look finished. This start remains only if the item fills
  // the counter, because otherwise SpawnItem sets a new one.
  itemStartTime = LevelConditions::Time() - itemProductionDuration;
  SpawnItem();
}

void ItemStation::SpawnItem() {
  ShowItemsWaiting(true);
  // The old count is the new item's index: the first item uses index 0 and leaves the count at 1.
  SetStationMultipleItemSpawn(ItemsProduced++, true);
  RefreshAnimationState();
  if (const auto balloon = DisplayedBalloon()) balloon->SetInitialColor();
  // With room left, the next item's time runs from now. On a full counter RemoveTopItem sets the
  // start instead.
  if (!IsAtMaxItems()) itemStartTime = LevelConditions::Time();
  F::StationItemReady(this);
}

std::optional<ItemType> ItemStation::TryGetItem() {
  if (ItemsProduced <= 0 || !Station()) return std::nullopt;
  LevelConditions::TrackOnboarding("pickup_station");
  // The look is stored here, while the balloon is still on the counter, and not in
  // FinalizeGetItem.
  CacheBalloonLook();
  return ProducedItemType();
}

void ItemStation::FinalizeGetItem() {
  // Call this after TryGetItem has returned an item, since Station() is used here without a null
  // check.
  RemoveTopItem(Station()->ItemStartDelay());
  RefreshAnimationState();
  F::StationItemCollected(this);
  if (ItemsProduced == 0) {
    ShowItemsWaiting(false);
    if (vfxParticleSystem) vfxParticleSystem->Play();
  }
  if (Station()->NeedsAssistant()) F::SetStationUiVisibility(true, stationType);
}

void ItemStation::RemoveTopItem(float restartDelay) {
  if (ItemsProduced <= 0) return;
  // Fullness must be tested before the count drops, or the restart would be missed. When the
  // counter was not full, the next item's clock is already running and is left alone.
  if (IsAtMaxItems()) itemStartTime = LevelConditions::Time() + restartDelay;
  // The lowered count is the index of the item that goes: from 3 items the count becomes 2 and
  // index 2 is switched off.
  SetStationMultipleItemSpawn(--ItemsProduced, false);
}

// The toddler gets the very balloon that was taken here.
void ItemStation::CacheBalloonLook() const {
  const auto balloon = DisplayedBalloon();
  if (!balloon) return;
  G::customerStatusManager->CachedNextToddlerBalloonVisualLevel = level;
  G::customerStatusManager->CachedNextToddlerBalloonColor = balloon->currentColor;
}

Ref<ToddlerBalloon> ItemStation::DisplayedBalloon() const {
  if (stationType != ::StationType::CustomerStatusBalloon || !stationItemView) return nullptr;
  return stationItemView->GetComponentInChildren<ToddlerBalloon>(true);
}

void ItemStation::SpawnStationItemView(const LevelInfoData& levelInfo) {
  if (!stationItemSpawn) return;
  const int look = UpgradeService::StationVisualMax(ItemLook(stationType, levelInfo));
  // The item's name is only lowercased, so HairDye with look 2 gives "station_item_hairdye_2".
  // GetItemType throws for a station type without a product.
  const std::string name =
      fmt::format("station_item_{}_{}", ToLower(EnumName(ItemTypeExtensions::GetItemType(stationType))), look);
  if (const auto view = StationTemplates::CloneFor(stationType, name, stationItemSpawn))
    stationItemView = view->GetComponent<StationItemView>();
}

void ItemStation::SetStationMultipleItemSpawn(int index, bool active) {
  if (stationItemView) stationItemView->SetMultipleItems(index, active);
}

void ItemStation::ShowItemsWaiting(bool waiting) {
  if (stationItemView) stationItemView->SetFill(waiting);
  if (itemReadyWaitingForCollectObject) itemReadyWaitingForCollectObject->SetActive(waiting);
}

void ItemStation::RefreshAnimationState() {
  // At most one flag is true: with 2 items only "item_ready_2" is set, and with none or more than
  // 3 all are cleared.
  for (int count = 1; count <= kAnimatedItemCount; ++count)
    SetAnimatorBool(fmt::format("item_ready_{}", count), ItemsProduced == count);
}

void ItemStation::PauseGame(bool paused) {
  if (!vfxParticleSystem) return;
  if (paused && vfxParticleSystem->IsPlaying()) vfxParticleSystem->Pause();
  if (!paused && vfxParticleSystem->IsPaused()) vfxParticleSystem->Play();
}

void ItemStation::OnItemRequestFailed(ItemType requiredItem, bool, int, StationClickPurpose) {
  if (ProducesItem(requiredItem)) SetAnimatorTrigger("request_failed");
}
