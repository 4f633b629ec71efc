#include "simulation/stations/item_station.h"

#include "engine/core/not_built.h"

bool ItemStation::AutoTakeItem() const {
  NOT_BUILT();
  return {};
}

bool ItemStation::ContinuousItemMaking() const {
  NOT_BUILT();
  return {};
}

auto ItemStation::ProducedItemType() const -> ItemType {
  NOT_BUILT();
  return {};
}

bool ItemStation::ProducesItem(ItemType itemType) const {
  NOT_BUILT();
  return {};
}

float ItemStation::Ratio() const {
  NOT_BUILT();
  return {};
}

bool ItemStation::IsItemBeingMade() const {
  NOT_BUILT();
  return {};
}

auto ItemStation::AdditionalIconPosition() const -> Vec3 {
  NOT_BUILT();
  return {};
}

std::string ItemStation::StationIconKey() const {
  NOT_BUILT();
  return {};
}

auto ItemStation::GetQueuePosition(Ref<IAssistantInfo> assistantInfo) const -> Vec3 {
  NOT_BUILT();
  return {};
}

auto ItemStation::GetInteractionPosition(Ref<Assistant> assistant) const -> Vec3 {
  NOT_BUILT();
  return {};
}

bool ItemStation::SetItemStartTime() {
  NOT_BUILT();
  return {};
}

auto ItemStation::TryGetItem() -> std::optional<ItemType> {
  NOT_BUILT();
  return {};
}

void ItemStation::FinalizeGetItem() { NOT_BUILT(); }

void ItemStation::ForceSpawnItem() { NOT_BUILT(); }

void ItemStation::SpawnStationItemView(const LevelInfoData& levelInfo) { NOT_BUILT(); }

void ItemStation::OnGameStarted() { NOT_BUILT(); }

void ItemStation::PauseGame(bool paused) { NOT_BUILT(); }

void ItemStation::OnItemRequestFailed(ItemType requiredItem, bool multipleItems, int itemOrder,
                                      StationClickPurpose clickPurpose) {
  NOT_BUILT();
}

void ItemStation::OnStart() { NOT_BUILT(); }

void ItemStation::OnUpdate() { NOT_BUILT(); }

void ItemStation::RemoveTopItem(float restartDelay) { NOT_BUILT(); }

void ItemStation::CacheBalloonLook() const { NOT_BUILT(); }

void ItemStation::EndBuffWhenOver() { NOT_BUILT(); }

void ItemStation::SpawnItem() { NOT_BUILT(); }

void ItemStation::SetStationMultipleItemSpawn(int index, bool active) { NOT_BUILT(); }

void ItemStation::ShowItemsWaiting(bool waiting) { NOT_BUILT(); }

void ItemStation::RefreshAnimationState() { NOT_BUILT(); }

auto ItemStation::DisplayedBalloon() const -> Ref<ToddlerBalloon> {
  NOT_BUILT();
  return {};
}

auto ItemStation::AnchorFor(const Ref<IAssistantInfo>& kind, const Ref<SceneObject>& pickUp,
                            const Ref<SceneObject>& making) const -> Ref<SceneObject> {
  NOT_BUILT();
  return {};
}
