#include "simulation/level_events/item_events.h"

#include "app/g.h"
#include "engine/core/class_registry.h"
#include "simulation/level/game_state.h"
#include "simulation/level_events/event_controller.h"
#include "simulation/level_events/level_event_controllers.h"
#include "simulation/staff/inventory_service.h"
#include "simulation/staff/inventory_state.h"
#include "simulation/stations/item_station.h"
#include "simulation/stations/station.h"
#include "simulation/stations/station_factory.h"

namespace {

std::vector<Ref<ItemStation>> StationsThatMake(ItemType item) {
  std::vector<Ref<ItemStation>> makers;
  for (const auto& station : G::stationFactory->Stations) {
    const auto maker = station.As<ItemStation>();
    if (maker && maker->ProducedItemType() == item) makers.push_back(maker);
  }
  return makers;
}

struct ItemRequestedEventController : LevelEventController<ItemRequestedEvent> {
  using LevelEventController::LevelEventController;
  void OnItemRequested(Ref<Station>, ItemType item, const std::string&) override {
    if (item == levelEvent->item) finished = true;
  }
  bool UpdateAction() override { return finished; }

  bool finished = false;
};

struct ItemAddedEventController : LevelEventController<ItemAddedEvent> {
  using LevelEventController::LevelEventController;
  void StartAction() override { G::inventoryService->AddItemAction(levelEvent->itemType); }
};

struct ItemAcquiredEventController : ResumeGameController<ItemAcquiredEvent> {
  using ResumeGameController::ResumeGameController;
  bool UpdateAction() override {
    const InventoryState& hands = G::gameState->Inventory;
    return levelEvent->itemType == ItemType::None ? !hands.Items.empty() : hands.HasItem(levelEvent->itemType);
  }
};

struct ItemSpawnedLevelActionController : ResumeGameController<ItemSpawnedLevelAction> {
  using ResumeGameController::ResumeGameController;
  void StartAction() override {
    for (const auto& station : StationsThatMake(levelEvent->itemType)) station->ForceSpawnItem();
  }
};

struct ItemCreatedLevelActionController : ResumeGameController<ItemCreatedLevelAction> {
  using ResumeGameController::ResumeGameController;
  // Looked up each frame, since stations register only after the script has begun.
  bool UpdateAction() override {
    const auto makers = StationsThatMake(levelEvent->itemType);
    return !makers.empty() && makers.back()->ItemsProduced > 0;
  }
};

}  // namespace

REGISTER_LEVEL_EVENT(ItemRequestedEvent, ItemRequestedEventController);
REGISTER_CLASS(ItemEvent, LevelEvent);
REGISTER_DERIVED_LEVEL_EVENT(ItemAddedEvent, ItemEvent, ItemAddedEventController);
REGISTER_DERIVED_LEVEL_EVENT(ItemAcquiredEvent, ItemEvent, ItemAcquiredEventController);
REGISTER_DERIVED_LEVEL_EVENT(ItemSpawnedLevelAction, ItemEvent, ItemSpawnedLevelActionController);
REGISTER_DERIVED_LEVEL_EVENT(ItemCreatedLevelAction, ItemEvent, ItemCreatedLevelActionController);
