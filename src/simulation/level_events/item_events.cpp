/*
 * Carries out the script steps that concern hand items. The steps that add or spawn an item act in
 * StartAction and end on that same frame, since the inherited UpdateAction returns true; the
 * others are asked once a frame until their condition holds. Each controller reads its step
 * through the kind's interface, so records from XML and from code behave alike. The registrations
 * at the end tie each interface to its controller during static initialisation.
 */
#include "simulation/level_events/item_events.h"

#include "app/g.h"
#include "simulation/level/game_state.h"
#include "simulation/level_events/level_event_controllers.h"
#include "simulation/staff/inventory_service.h"
#include "simulation/staff/inventory_state.h"
#include "simulation/stations/item_station.h"
#include "simulation/stations/station.h"
#include "simulation/stations/station_factory.h"

namespace {

// Keeps the factory's order, which the created-item step relies on when it takes the last entry.
// Empty while no such station is registered.
std::vector<Ref<ItemStation>> StationsThatMake(ItemType item) {
  std::vector<Ref<ItemStation>> makers;
  for (const auto& station : G::stationFactory->Stations) {
    const auto maker = station.As<ItemStation>();
    if (maker && maker->ProducedItemType() == item) makers.push_back(maker);
  }
  return makers;
}

}  // namespace

class LevelEventControllers::ItemRequestedEventController : public LevelEventController<IItemRequestedEvent> {
 public:
  using LevelEventController::LevelEventController;

  // Only notes the match; the step ends at the next UpdateAction. The comparison is exact, so a
  // step for None is not ended by a request for a named item.
  void OnItemRequested(Ref<Station>, ItemType item, const std::string&) override {
    if (item == levelEvent->ItemType()) finished = true;
  }

 protected:
  bool UpdateAction() override { return finished; }

 private:
  bool finished = false;
};

class LevelEventControllers::ItemAddedEventController : public LevelEventController<IItemAddedEvent> {
 public:
  using LevelEventController::LevelEventController;

 protected:
  void StartAction() override { G::inventoryService->AddItemAction(levelEvent->ItemType()); }
};

class LevelEventControllers::ItemAcquiredEventController : public LevelEventController<IItemAcquiredEvent> {
 public:
  using LevelEventController::LevelEventController;
  bool StartsLevel() const override { return true; }

 protected:
  bool UpdateAction() override {
    const InventoryState& hands = G::gameState->Inventory;
    const ItemType item = levelEvent->ItemType();
    // With None, one carried item of whatever kind is enough; with a named item, other carried
    // items do not count.
    return item == ItemType::None ? !hands.Items.empty() : hands.HasItem(item);
  }
};

class LevelEventControllers::ItemSpawnedLevelActionController : public LevelEventController<IItemSpawnedLevelAction> {
 public:
  using LevelEventController::LevelEventController;
  bool StartsLevel() const override { return true; }

 protected:
  void StartAction() override {
    // With no maker registered the loop does nothing and the step still ends on this frame.
    for (const auto& station : StationsThatMake(levelEvent->ItemType())) station->ForceSpawnItem();
  }
};

class LevelEventControllers::ItemCreatedLevelActionController : public LevelEventController<IItemCreatedLevelAction> {
 public:
  using LevelEventController::LevelEventController;
  bool StartsLevel() const override { return true; }

 protected:
  void StartAction() override {
    const auto makers = StationsThatMake(levelEvent->ItemType());
    if (!makers.empty()) station = makers.back();
  }
  // Stations register only after a level's script has begun, so a step that found none looks again.
  bool UpdateAction() override {
    if (!station) StartAction();
    // Items finished before the step began count too, so it can end on its first update.
    return station && station->ItemsProduced > 0;
  }

 private:
  Ref<ItemStation> station;  // The last one that makes the item.
};

REGISTER_LEVEL_EVENT(ItemRequestedEvent, IItemRequestedEvent, ItemRequestedEventController);
REGISTER_LEVEL_EVENT(ItemAddedEvent, IItemAddedEvent, ItemAddedEventController);
REGISTER_LEVEL_EVENT(ItemAcquiredEvent, IItemAcquiredEvent, ItemAcquiredEventController);
REGISTER_LEVEL_EVENT(ItemSpawnedLevelAction, IItemSpawnedLevelAction, ItemSpawnedLevelActionController);
REGISTER_LEVEL_EVENT(ItemCreatedLevelAction, IItemCreatedLevelAction, ItemCreatedLevelActionController);
