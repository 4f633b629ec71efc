// Customers in the first spa, on a schedule of the test's own.
#include "simulation/customers/customer.h"

#include "data/db/db_service.h"
#include "engine/input/event_system.h"
#include "engine/motion/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/ui/screen_space.h"
#include "meta/collection_book/collection_book_manager.h"
#include "meta/upgrades/opened_from.h"
#include "meta/upgrades/upgrade_service.h"
#include "presentation/stations/station_presentation_factory.h"
#include "presentation/stations/station_timer_ui.h"
#include "simulation/customers/customer_companion.h"
#include "simulation/customers/customer_factory.h"
#include "simulation/customers/customer_status_manager.h"
#include "simulation/staff/assistant.h"
#include "simulation/staff/assistant_factory.h"
#include "simulation/stations/customer_station.h"
#include "simulation/stations/station_factory.h"
#include "simulation/stations/status_effect_service.h"
#include "simulation/stations/waiting_station.h"
#include "support/level_test.h"

namespace {

// Each test starts in a freshly begun level with a treatment station at hand. Customers are
// brought in by Enter or Seated, so a test decides who comes and when. Carry and Tap call the
// customer's handlers directly, without any hit testing on screen; the tests that drag by screen
// position or by command cover that path.
class CustomerTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    // The row is edited before the restart, so that the run begun there is the one that takes the
    // patience.
    Row().patiencePercentage = 100;
    RestartAndBegin();
    const auto stations = G::stationFactory->StationsOfKind<CustomerStation>();
    // The register is a CustomerStation as well, so it has to be passed over to find a station
    // that treats.
    treatment = *std::ranges::find_if(stations, [](const auto& station) { return !station->IsRegister(); });
  }

  static CustomerFactory& Factory() { return *G::customerFactory; }
  static CustomerStatusManager& Statuses() { return *G::customerStatusManager; }

  // The next customer of the level's schedule, but of this kind.
  static Ref<Customer> Enter(const std::string& kind) {
    // Going back to the start of the schedule lets a test call this as often as it likes. Every
    // entry is rewritten, so it does not matter which of them the factory spawns next.
    Factory().ResetSpawnCustomerIndex();
    for (CustomerSpawnConfig& config : Factory().customerSpawnConfigs) {
      config.customerInfoKey = kind;
      config.customerPrefabKey = "customer_" + kind;
    }
    Await(Factory().SpawnAndAssignCustomer(StationType::None, false, 0));
    return Factory().spawnedCustomers.back();
  }
  static Ref<Customer> Seated(const std::string& kind) {
    const Ref<Customer> customer = Enter(kind);
    // A check that returns from the function cannot be used here, as gtest allows ASSERT macros
    // only in functions returning void. A customer who never becomes draggable is therefore
    // reported and still returned.
    EXPECT_TRUE(StepUntil([&] { return customer->CanBeDragged(); }));
    return customer;
  }
  // The order is that of a real drag: the station is announced and takes the customer before the
  // drag ends. Ending it first would have the customer let go with no station holding her.
  static void Carry(const Ref<Customer>& customer, const Ref<CustomerStation>& station) {
    PointerEvent event;
    customer->OnBeginDrag(event);
    customer->PreAttachToStation(station);
    EXPECT_TRUE(station->TryApplyCustomer(customer));
    customer->EndDrag();
  }
  static void Tap(const Ref<Customer>& customer) { customer->CustomerClicked(nullptr); }

  Ref<CustomerStation> treatment;
};

TEST_F(CustomerTest, IsTreatedPaysAndLeaves) {
  const auto customer = Seated("SpaRegular");
  Carry(customer, treatment);
  EXPECT_EQ(customer->occupiedStation, treatment);
  Tap(customer);
  ASSERT_TRUE(StepUntil([&] { return customer->IsMovingToRegisterQueue; }));
  // The treatment's reward is credited when the treatment ends, so it is already in the tally
  // while the customer is still walking to the register.
  EXPECT_EQ(Tally().BaseRewardsEarned(), treatment->MoneyReward());

  // The second station she occupies is the register, where a tap makes her pay. Her reference
  // turns empty once she is removed, which is how the test knows that she has left.
  ASSERT_TRUE(StepUntil([&] { return customer->IsOccupyingStation(); }));
  Tap(customer);
  ASSERT_TRUE(StepUntil([&] { return !customer; }));
  EXPECT_EQ(Tally().ServedCustomers(), 1);
  EXPECT_EQ(Tally().TipsEarned(), 27);
}

TEST_F(CustomerTest, OutOfPatienceItLeavesItsSeatButStaysAtAStation) {
  const auto waiting = Seated("SpaRegular");
  // The seat is noted before the patience goes, because the check below needs it after the
  // customer has got up.
  const Ref<WaitingStation> seat = waiting->WaitingStation;
  waiting->AddPatience(-9.0f);
  EXPECT_TRUE(waiting->IsMovingToExit);
  EXPECT_FALSE(seat->IsOccupied);

  // The same loss of 9 at a station takes another course: patience stops at 1 and no walk to the
  // exit begins, though the station no longer reports a customer.
  const auto treated = Seated("Granny");
  Carry(treated, treatment);
  treated->AddPatience(-9.0f);
  EXPECT_FALSE(treated->IsMovingToExit);
  EXPECT_EQ(treated->CurrentPatience(), 1);
  EXPECT_FALSE(treatment->HasCustomer());
}

TEST_F(CustomerTest, PaysLessTheLessPatientItWas) {
  // The level is already running here, so this works only because the flag is looked up when a
  // treatment is paid.
  Row().patienceAffectIncome = true;
  const auto customer = Enter("SpaRegular");
  ASSERT_EQ(treatment->MoneyReward(), 20);
  // A treatment of 20 pays 20 at green, 15 at yellow and 10 at red.
  for (const auto [patience, paid] : {std::pair{2.01f, 20}, {2.0f, 15}, {1.0f, 10}}) {
    customer->SetPatience(patience);
    // One customer completes the same treatment three times over, so each payment is measured as a
    // difference from the tally before it.
    const int before = Tally().BaseRewardsEarned();
    customer->OnStationCompletedSuccessfully(treatment);
    EXPECT_EQ(Tally().BaseRewardsEarned() - before, paid) << patience;
  }
}

TEST_F(CustomerTest, WithOnlyDirtySeatsItWaitsBesideOneAndGivesUp) {
  const auto seats = G::stationFactory->StationsOfKind<WaitingStation>();
  // Every seat is made dirty before the customer enters; a single clean one would be taken and she
  // would never wait for cleaning.
  for (const auto& seat : seats) seat->StationTags.Add(StationTag::DIRT_LEFT_BY_CUSTOMER_STATUS);
  const auto customer = Enter("SpaRegular");
  ASSERT_TRUE(StepUntil([&] { return customer->IsWaitingWaitingAreaToBeCleaned; }));
  // Almost no patience is left, so the ordinary drain finishes it within a few steps. Waiting
  // beside a seat must not have claimed it, which the last loop checks.
  customer->SetPatience(0.01f);
  ASSERT_TRUE(StepUntil([&] { return !customer; }));
  for (const auto& seat : seats) EXPECT_FALSE(seat->IsOccupied);
}

TEST_F(CustomerTest, ASmellStopsCountingWhenItIsWashedOffOrPerfumed) {
  const auto first = Enter("Smelly");
  const auto second = Enter("Smelly");
  // Each smell adds 0.5 to the drain, the customer's own included: two give 1 + 0.5 + 0.5 = 2, and
  // with the second washed off 1.5 is left. The perfume brings it back to the plain 1 though the
  // first customer still smells.
  EXPECT_FLOAT_EQ(Statuses().TryApplyIncreasePatienceDecaySpeed(first, 1), 2);
  Statuses().TryRemoveInEffectStatus(second, CustomerStatusEffectSource::LastTask);
  EXPECT_FLOAT_EQ(Statuses().TryApplyIncreasePatienceDecaySpeed(first, 1), 1.5f);
  Statuses().SetActivatePerfume(true, false);
  EXPECT_FLOAT_EQ(Statuses().TryApplyIncreasePatienceDecaySpeed(first, 1), 1);
}

TEST_F(CustomerTest, ASmellWithCompanyCallsForThePerfumeAfterThreeSecondsAndThenEveryEleven) {
  const auto perfume = Spawn(R"(<ActivationTool type="CustomerStatusPerfume" position="-2 0 -3"/>)");
  // The perfume is spawned by the test and not with the level, so it is registered by hand. Its
  // timer is then looked up among the factory's timers two frames later.
  G::stationFactory->RegisterStation(perfume->GetComponent<Station>());
  StepFrames(2);
  Ref<Animator> timer;
  for (const auto& candidate : G::stationPresentationFactory->stationTimers) {
    if (candidate->IsCorrectStation(perfume->GetComponent<Station>()))
      timer = candidate->GetComponentInChildren<Animator>();
  }
  ASSERT_TRUE(timer);
  // Returns the moments at which a highlight begins, sampled every 0.1 s. Only the change from off
  // to on is noted, so a highlight that lasts over several samples counts once.
  const auto remindedAt = [&](float seconds) {
    std::vector<float> starts;
    bool was = false;
    for (float time = 0; time < seconds; time += 0.1f) {
      StepSeconds(0.1f);
      const bool now = timer->IsInState("Highlight");
      if (now && !was) starts.push_back(time);
      was = now;
    }
    return starts;
  };

  Enter("Smelly");
  EXPECT_TRUE(remindedAt(8).empty()) << "alone, the smell bothers nobody";
  Enter("SpaRegular");
  // Reminders at about 3, 14 and 25 seconds fit into 27; a fourth would come near 36.
  const auto reminders = remindedAt(27);
  ASSERT_EQ(reminders.size(), 3u);
  EXPECT_NEAR(reminders[0], 3, 1);
  EXPECT_NEAR(reminders[1] - reminders[0], 11, 0.3f);
  EXPECT_NEAR(reminders[2] - reminders[1], 11, 0.3f);
}

// The player is warned of a smell on its way in, unless the perfume sprays by itself.
TEST_F(CustomerTest, OnlyASmellIsAnnouncedBeforeItComesIn) {
  // The warning is asked for with a schedule entry alone, so nobody has to be spawned for it.
  const auto warning = [](const std::string& kind) {
    return Statuses().CheckForSpawnWarning({.customerInfoKey = kind});
  };
  ASSERT_TRUE(warning("Smelly"));
  EXPECT_EQ(warning("Smelly")->type, CustomerStatusSpawnWarningType::UI);
  EXPECT_EQ(warning("Smelly")->statusName, "Smelly");
  for (const char* kind : {"SpaRegular", "Dirty", "Toddler", "nobody"}) EXPECT_FALSE(warning(kind)) << kind;
  // The second flag is what makes the perfume spray by itself; the test of the drain above passes
  // false there.
  Statuses().SetActivatePerfume(true, true);
  EXPECT_FALSE(warning("Smelly"));
}

TEST_F(CustomerTest, AVipsBonusStaysOnTheStationAfterTheVipHasGone) {
  const auto vip = Enter("Royal");
  // The bonus is left under the VIP's id and must outlive the removal of her own effects on exit.
  // The station then still doubles 10 to 20.
  Statuses().ApplyCustomerStatusLeftEffectOnStations(treatment, vip->CustomerId);
  Statuses().TryRemoveInEffectStatus(vip, CustomerStatusEffectSource::Exit);
  EXPECT_EQ(Statuses().TryApplyBonusMultiplyIncome(treatment, 10, false), 20);
}

TEST_F(CustomerTest, APetTakesAFreeStationAndLeavesWithItsOwner) {
  const auto owner = Enter("PetOwnerA");
  const Ref<CustomerCompanion> pet = owner->companion;
  ASSERT_TRUE(StepUntil([&] { return pet->IsInteracting; }));
  // The station is kept here because the pet can no longer be asked for it once it has gone. A
  // mark left behind would keep the station counted as taken by a pet.
  const Ref<Station> taken = pet->RoamerTargetStation();
  EXPECT_TRUE(taken->IsOccupiedByPet());
  owner->AddPatience(-9.0f);
  ASSERT_TRUE(StepUntil([&] { return !owner && !pet; }));
  EXPECT_FALSE(taken->IsOccupiedByPet());
}

TEST_F(CustomerTest, AToddlerSpeedsUpAnotherCustomersDrainUntilCalmed) {
  const auto victim = Seated("SpaRegular");
  const Ref<CustomerCompanion> toddler = Enter("Toddler")->companion;
  ASSERT_TRUE(StepUntil([&] { return Statuses().IsAffectedByTargetedPatienceDecay(victim).has_value(); }));
  EXPECT_FLOAT_EQ(Statuses().TryApplyIncreasePatienceDecaySpeed(victim, 1), 1.6f);
  // Calming the toddler has to undo both the victim's mark and the raised rate of 1.6 within this
  // call, as no frame is stepped before the checks.
  toddler->SetToddlerSolved(true);
  EXPECT_FALSE(victim->IsDistractedByToddler);
  EXPECT_FLOAT_EQ(Statuses().TryApplyIncreasePatienceDecaySpeed(victim, 1), 1);
}

TEST_F(CustomerTest, ADropOnBareFloorGlidesBackToTheSeat) {
  const auto customer = Seated("SpaRegular");
  const Vec3 seat = customer->Owner()->Position();
  std::optional<Vec2> grip;
  // Something else may cover part of the customer on screen, so several heights are tried and the
  // first point where she is the topmost hit becomes the grip. A point on another object would
  // drag nothing or the wrong thing.
  for (const float height : {0.8f, 1.1f, 0.5f, 1.4f}) {
    const Vec2 point = ScreenSpace::ToScreen(customer->Owner(), seat + Vec3(0, height, 0));
    const auto hits = EventSystem::RaycastAll(point);
    if (!hits.empty() && hits[0].object->GetComponentInParent<Customer>() == customer) grip = grip.value_or(point);
  }
  ASSERT_TRUE(grip);
  const Vec3 floor(seat.x, 0, seat.z - 2.5f);  // The open aisle before the seats.
  game.Drag(*grip, ScreenSpace::ToScreen(customer->Owner(), floor));
  EXPECT_GT(glm::distance(customer->Owner()->Position(), seat), 1) << "she follows the finger";
  // Her distance from the seat is taken three times: over 1 right after the drop, still over 0.3 a
  // step later, and under 0.05 in the end. A jump straight back would fail the middle one.
  StepFrames();
  EXPECT_GT(glm::distance(customer->Owner()->Position(), seat), 0.3f) << "and glides back, without a jump";
  EXPECT_TRUE(StepUntil([&] { return glm::distance(customer->Owner()->Position(), seat) < 0.05f; }, 2));
  EXPECT_TRUE(customer->IsAtWaitingArea());
  EXPECT_FALSE(customer->IsOccupyingStation());
}

// The player aims at the middle of what she sees, where the box that takes taps stands above the one that takes drops.
TEST_F(CustomerTest, ACustomerCarriedOntoTheMiddleOfAStationIsTaken) {
  const auto customer = Seated("SpaRegular");
  // The drag names both objects and goes through the pointer, unlike Carry, so the boxes that take
  // taps and drops both play their part.
  Play(fmt::format("drag {} {}", customer->Owner()->name, treatment->Owner()->name));
  EXPECT_EQ(treatment->Customer, customer);
}

// Customers are numbered afresh in every level, so a gift kept from an earlier level would go to a newcomer.
TEST_F(CustomerTest, AGiftOfSpeedIsTheOneOfItsOwnLevel) {
  const auto& gift = *G::dbService->GetCustomerInfoByName("Trainer")->CustomerStatusObjects().at(0);
  ASSERT_EQ(gift.effectType, CustomerStatusEffectType::GivePlayerBoostSpeedOnExit);
  const int earlier = Enter("Trainer")->CustomerId;

  RestartAndBegin();
  const auto heroine = G::assistantFactory->GetPlayer();
  const float walking = heroine->navMeshAgent->speed;
  const float factor = gift.amount;
  // The later gift is made 0.5 stronger so that the two can be told apart: both customers carry
  // the same id, and a gift remembered from the earlier level would give the old factor.
  const_cast<CustomerStatusObject&>(gift).amount = factor + 0.5f;
  const int id = Enter("Trainer")->CustomerId;
  ASSERT_EQ(id, earlier);
  Statuses().ApplyPlayerBoostSpeed(id);
  // The amount is put back before any check can end the test, as the record belongs to the
  // database and not to this customer. The boost has already taken the stronger value by then.
  const_cast<CustomerStatusObject&>(gift).amount = factor;
  StepFrames();
  EXPECT_FLOAT_EQ(heroine->navMeshAgent->speed, walking * (factor + 0.5f));
}

TEST_F(CustomerTest, AFreezeEndsWithItsLevel) {
  const StationType type = treatment->StationType();
  // The freeze is held for a type of station, not for one station, so new stations in the next
  // level would not shake it off by themselves.
  G::statusEffectService->ApplyEffect(New<FreezeDebuff>(), type);
  ASSERT_TRUE(G::statusEffectService->StationHasStatusEffects(type));
  Restart();
  EXPECT_FALSE(G::statusEffectService->StationHasStatusEffects(type));
}

// Treatments of 10, 8 and 6 s by level: the level bought in the lobby is the one that the next level's bed takes.
TEST_F(CustomerTest, ABoughtLevelShortensTheTreatmentOfTheNextLevel) {
  const StationType bed = treatment->StationType();
  ASSERT_EQ(bed, StationType::Massage);
  DBWrapper& db = *G::dbService->db;
  // The assignment empties the table and yields a reference to it, so the rows pushed below are
  // the only ones there.
  auto& rows = db.stationUpgradeDBs[0].configs = {};
  auto& prices = db.stationUpgradePriceDBs[0].configs = {};
  for (int level = 0; level < 3; ++level) {
    rows.push_back(
        {0, bed, StationTaskType::Massage, 0, level, {{StationUpgradeType::Duration, 10.0f - 2 * level}}, 1});
    prices.push_back({bed, StationTaskType::Massage, 0, level, {PlayerCurrency::Coins(level ? 100 : 0)}});
  }
  // The service has to load again after the tables are replaced, or it would go on with what it
  // took from the old ones.
  G::upgradeService->OnPlayerDataLoaded();

  const auto treatmentSeconds = [&] {
    RestartAndBegin();
    // A restart builds the stations anew, so the bed is looked up by type each time and not kept
    // from the level before.
    treatment = G::stationFactory->GetStationFromType(bed).As<CustomerStation>();
    const auto customer = Seated("SpaRegular");
    Carry(customer, treatment);
    Tap(customer);
    float seconds = 0;
    // The cap of 1800 frames ends the loop if the treatment never finishes, and the check after it
    // then fails. Only frames with the bed in use are added up, which leaves out the waiting and
    // walking.
    for (int frame = 0; frame < 60 * 30 && !customer->IsMovingToRegisterQueue; ++frame) {
      StepFrames();
      if (treatment->InUse) seconds += kFrameSeconds;
    }
    EXPECT_TRUE(customer->IsMovingToRegisterQueue);
    return seconds;
  };
  EXPECT_NEAR(treatmentSeconds(), 10, 0.1f);
  G::sagaMapService->SetCurrentMapCash(1000);
  ASSERT_TRUE(
      G::upgradeService->TryUpgradeStation(0, false, bed, StationTaskType::Massage, 0, [](bool) {}, OpenedFrom::Lobby));
  EXPECT_NEAR(treatmentSeconds(), 8, 0.1f);
}

// Every customer who comes in counts as met in the book: four of a group fill its page, and the fifth meeting of one
// lets her be raised, after which she tips as her new level says.
TEST_F(CustomerTest, MeetingCustomersInALevelFillsTheirBookPageAndRaisesTheirTip) {
  CollectionBookManager& book = *G::collectionBookManager;
  // The book starts empty, since meetings from SetUp or an older save would shift the counts
  // below.
  G::userData->collectionBookData = {};
  book.OnPlayerDataLoaded();
  const auto& group = book.GetGroupedCustomers().at(0);
  ASSERT_EQ(group.size(), 4u);
  const CustomerGeneralInfo& first = group.front();
  ASSERT_EQ(first.db->expRequirementForLevel.at(1), 5);
  // One a level, as a level takes only so many.
  const auto meet = [&](const CustomerGeneralInfo& member) {
    RestartAndBegin();
    // Enter puts the prefix on again, so it is cut off here: customer_Granny becomes Granny.
    return Seated(member.db->prefabKey.substr(std::string_view("customer_").size()));
  };

  // The first member is left out on purpose, so three of the four have come and the page is one
  // short.
  for (size_t member = 1; member < group.size(); ++member) meet(group[member]);
  EXPECT_FALSE(book.HasClaimableCustomerGroupRewards()) << "one of the group has not come yet";
  for (int meeting = 1; meeting <= 5; ++meeting) {
    const auto customer = meet(first);
    EXPECT_TRUE(book.HasClaimableCustomerGroupRewards()) << meeting;
    // The page is full from her first meeting on, but raising her takes the fifth; until she is
    // raised her tip stays that of the first level.
    EXPECT_EQ(book.CustomerCanLevelUp(first.db->prefabKey), meeting >= 5) << meeting;
    EXPECT_EQ(customer->GetTips(), first.db->tipsAtLevel.at(0)) << meeting;
  }
  ASSERT_TRUE(book.TryLevelUpCustomer(first.db->prefabKey));
  EXPECT_EQ(meet(first)->GetTips(), first.db->tipsAtLevel.at(1));
}

}  // namespace
