// The heroine at work in a small room of the test's own.
#include "data/db/db_service.h"
#include "engine/motion/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "presentation/hud/hud_presentation_factory.h"
#include "presentation/hud/inventory_ui.h"
#include "simulation/level/game_state.h"
#include "simulation/level/level_data_storage.h"
#include "simulation/level/level_progress.h"
#include "simulation/staff/assistant.h"
#include "simulation/staff/assistant_factory.h"
#include "simulation/staff/inventory_service.h"
#include "simulation/stations/customer_register_queue.h"
#include "simulation/stations/garbage_bin_station.h"
#include "simulation/stations/item_dispenser_station.h"
#include "simulation/stations/station_factory.h"
#include "simulation/stations/station_info.h"
#include "simulation/stations/waiting_station.h"
#include "support/game_test.h"

namespace {

// Each test gets a booted game whose stations and assistants from the level are cleared, then one
// heroine, a smoothie counter and a bin on a floor of their own.
class StaffTest : public GameTest {
 protected:
  StaffTest() {
    // Boot has to come first, since everything below works on the services that it sets up.
    Boot();
    G::levelDataStorage = std::make_shared<LevelDataStorage>();
    G::gameState->TimeState = {.HasStarted = true};
    G::stationFactory->OnLevelEnded();
    G::assistantFactory->assistants.clear();

    kind->assistantName = "Tester";
    kind->shrugDuration = 0.5f;
    kind->canCancelQueue = true;
    // The kind and the station info go into the database before anything is spawned, because the
    // markup refers to them by "Tester" and "Smoothie".
    G::dbService->assistants.push_back(kind);
    const auto info = New<ItemStationInfo>();
    info->type = StationType::Smoothie;
    info->producedItemType = ItemType::Smoothie;
    info->itemPickUpAssistant = kind;
    // Put at the front, so that a search by type that takes the first match meets this entry
    // before any other for smoothies.
    G::dbService->stations.insert(G::dbService->stations.begin(), info);

    // Its own floor, so that no path leads through the level's room.
    Spawn(R"(<NavMeshSurface position="50 0 0" extent="14 14"/>)");
    heroine = Spawn(R"(<Staff kind="Tester" person="person_heroine" IsPlayer="true" position="50 0 3"/>)")
                  ->GetComponent<Assistant>();
    counter = Spawn(R"(<ItemCounter type="Smoothie" position="52 0 0"/>)")->GetComponent<ItemStation>();
    bin = Spawn(R"(<TrashBin position="48 0 0"/>)")->GetComponent<Station>();
    StepFrames(2);
  }

  static void Tap(Ref<Station> station) {
    G::assistantFactory->QueueActionForAssistant(station, StationClickPurpose::PickUp);
  }
  static const std::vector<ItemData>& Hands() { return G::gameState->Inventory.Items; }
  // An empty queue says only that she has no work left, not that it succeeded, so tests check
  // hands or counts afterwards. It gives false if she is not finished within the limit.
  bool FinishWork() {
    return StepUntil([&] { return heroine->actionQueue.empty(); }, 10);
  }

  Ref<AssistantInfo> kind = New<AssistantInfo>();
  Ref<Assistant> heroine;
  Ref<ItemStation> counter;
  Ref<Station> bin;
};

TEST_F(StaffTest, TwoPickUpsFillTheHandsTheThirdShrugsAndTheBinEmptiesThem) {
  counter->ItemsProduced = 3;
  for (int tap = 0; tap < 4; ++tap) Tap(counter);
  // Four taps leave three actions, so the queue turns the fourth away.
  EXPECT_EQ(heroine->ActionQueueCount(), 3);
  // The HUD is not up under this room, so its hands keep the flash they were asked for.
  const auto hands = G::hudPresentationFactory->inventory;
  EXPECT_FALSE(hands->highlightUI->GetBool("Highlight"));
  ASSERT_TRUE(StepUntil([&] { return heroine->IsShrugging(); }, 10));
  EXPECT_TRUE(hands->highlightUI->GetBool("Highlight")) << "the full hands on the HUD light up";
  ASSERT_EQ(Hands().size(), 2);
  EXPECT_EQ(Hands()[0].State, PickUpState::RightHand);
  EXPECT_EQ(Hands()[1].State, PickUpState::LeftHand);
  // Of the 3 smoothies two were taken, one for each hand; the refused third pick-up must leave the
  // last one on the counter.
  EXPECT_EQ(counter->ItemsProduced, 1);

  Tap(bin);
  Tap(bin);
  EXPECT_EQ(heroine->ActionQueueCount(), 2);
  ASSERT_TRUE(FinishWork());
  EXPECT_TRUE(Hands().empty());
}

TEST_F(StaffTest, AnActionIsReportedOnceEvenWhenItWaitsAndThenFails) {
  kind->id = 1;
  kind->actionDelay = 0.5f;
  // Both hands are filled beforehand, so the pick-up is bound to fail once its delay of half a
  // second is over. The count must still rise by exactly one.
  G::inventoryService->AddItemAction(ItemType::PetFood);
  G::inventoryService->AddItemAction(ItemType::PetFood);
  counter->ItemsProduced = 1;
  const int before = G::levelProgress->managerServedCustomerCount;
  Tap(counter);
  ASSERT_TRUE(FinishWork());
  EXPECT_EQ(G::levelProgress->managerServedCustomerCount, before + 1);
}

TEST_F(StaffTest, ATapAfterACancelOnTheWayIsNotLost) {
  counter->ItemsProduced = 1;
  Tap(bin);
  // Ten frames put her on her way to the bin, so the cancel interrupts a walk and not just a
  // waiting queue.
  StepFrames(10);
  heroine->ClearActionQueue(true);
  EXPECT_TRUE(heroine->actionQueue.empty());
  Tap(counter);
  ASSERT_TRUE(FinishWork());
  EXPECT_EQ(Hands().size(), 1);
}

// Only the opening spa's items can be shown in hand here, and a merge does not care which items it joins.
TEST_F(StaffTest, AMergeKeepsItsHandAndNeedsItsIngredient) {
  InventoryService& inventory = *G::inventoryService;
  inventory.AddItemAction(ItemType::PetFood);
  // The first argument is the ingredient that must be in hand, the second what it turns into. Only
  // pet food is held, so asking for a smoothie is refused.
  EXPECT_FALSE(inventory.TryAddItem(ItemType::Smoothie, ItemType::ToddlerBalloon));
  inventory.AddItemAction(ItemType::Smoothie);
  EXPECT_TRUE(inventory.TryAddItem(ItemType::PetFood, ItemType::ToddlerBalloon));
  // Pet food came first and so lay in the right hand. The merged item stands last in the list yet
  // keeps the right hand, so the order of the list does not tell which hand holds what.
  EXPECT_EQ(Hands().back().Item, ItemType::ToddlerBalloon);
  EXPECT_EQ(Hands().back().State, PickUpState::RightHand);
}

TEST_F(StaffTest, AToddlerCannotTakeFromAnEmptyDispenser) {
  const auto stand = Spawn(R"(<ItemDispenser type="CustomerStatusBalloon"/>)")->GetComponent<ItemDispenserStation>();
  stand->ItemsProduced = 1;
  stand->GetDispenserItem();
  // The second call finds nothing left, and the count must stay at 0 instead of falling to -1.
  stand->GetDispenserItem();
  EXPECT_EQ(stand->ItemsProduced, 0);
}

TEST_F(StaffTest, ADirtySeatIsHandedOutLastAndCanBeCleaned) {
  const auto seats =
      Spawn(R"(<WaitingSeats count="2" position="50 0 -3"/>)")->GetComponentsInChildren<WaitingStation>();
  // Replaces the whole list, so these two seats are the only ones that can be handed out.
  G::stationFactory->Stations.assign(seats.begin(), seats.end());
  StepFrames();
  // The first seat is made the dirty one, since plain list order would then give the wrong answer.
  // Each request reserves the seat it returns, so the third gets none although nobody has sat
  // down.
  seats[0]->StationTags.Add(StationTag::DIRTY);
  EXPECT_EQ(G::stationFactory->TryGetAvailableWaitingStation(), seats[1]);
  EXPECT_EQ(G::stationFactory->TryGetAvailableWaitingStation(), seats[0]);
  EXPECT_FALSE(G::stationFactory->TryGetAvailableWaitingStation());

  Tap(seats[0]);
  ASSERT_TRUE(FinishWork());
  EXPECT_FALSE(seats[0]->StationNeedsCleanUp());
}

// Checkouts of 15 cash and 5 tip, a second apart: the chain pays 1.2 s after its last checkout, nothing for one, half
// again for two and three quarters for three or more, and hurries her on for a second whenever it pays.
TEST_F(StaffTest, QuickCheckoutsChainUntilTheLingerRunsOut) {
  CustomerRegisterQueue& queue = *G::customerRegisterQueue;
  const float walking = heroine->navMeshAgent->speed;
  const auto earned = [] { return G::levelProgress->ComboBonusEarned(); };
  // Each checkout is worth 20, so two give 40 and a bonus of 20, three give 60 and 45, four give
  // 80 and 60.
  for (const auto [checkouts, bonus] : {std::pair{1, 0}, {2, 20}, {3, 45}, {4, 60}}) {
    const int before = earned();
    for (int checkout = 0; checkout < checkouts; ++checkout) {
      if (checkout > 0) StepSeconds(1);
      queue.OnCustomerCheckOut(15, 5, false);
    }
    // 1.1 s stays just inside the linger of 1.2 s, and the next 0.2 s takes it to 1.3 s, past the
    // payout.
    StepSeconds(1.1f);
    EXPECT_EQ(queue.GetCurrentCombo(), checkouts) << "the chain still lingers";
    EXPECT_EQ(earned(), before);
    StepSeconds(0.2f);
    EXPECT_EQ(queue.GetCurrentCombo(), 0);
    EXPECT_EQ(earned() - before, bonus) << checkouts;
    EXPECT_FLOAT_EQ(heroine->navMeshAgent->speed, bonus > 0 ? walking * 1.5f : walking) << checkouts;
    // The hurry began at about 1.2 s and lasts one second; this step ends at about 2.3 s, when it
    // must be over.
    StepSeconds(1);
    EXPECT_FLOAT_EQ(heroine->navMeshAgent->speed, walking);
  }

  const int before = earned();
  queue.OnCustomerCheckOut(15, 5, false);
  StepSeconds(0.5f);
  queue.OnCustomerCheckOut(15, 5, true);
  EXPECT_EQ(earned() - before, 20) << "the last customer of the level pays the chain at once";
  // Steps past the usual linger, where a chain that had not been closed by the early payout would
  // pay again.
  StepSeconds(1.5f);
  EXPECT_EQ(earned() - before, 20) << "and only once";
}

TEST_F(StaffTest, EveryKindOfStationBuilds) {
  for (const char* xml : {R"(<TreatmentStation type="Facial"><model_facial_chair/></TreatmentStation>)",
                          R"(<MultiSeatStation type="HotTub"><model_hot_tub/></MultiSeatStation>)",
                          "<RegisterStation/>", "<ActivationTool/>", "<InteractionTool/>", "<CleanerHome/>"}) {
    // The station may sit on a child of the spawned object, so children are searched too. Each
    // object is destroyed before the next kind is built.
    const auto station = Spawn(xml);
    EXPECT_TRUE(station->GetComponentInChildren<Station>()) << xml;
    DestroyNow(station.Get());
  }
}

}  // namespace
