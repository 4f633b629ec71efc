/*
 * Keeps the list of status effects that customers bring into a level and turns it into patience,
 * service and income values, warning widgets, particles and sounds. Adding a customer's effects
 * appends to one shared list, and the cached sums and maxima are refreshed from whatever entries
 * are active in it. Later checks switch single entries on or off from hearts, requested item or
 * perfume state, and pass a real change on to the particles and cached values. Removal cleans up
 * the visuals first, then erases the entries and takes the patience sum again. A level needs Reset
 * before its customers and stations are registered, because Reset empties these collections.
 */
#include "simulation/customers/customer_status_manager.h"

#include "app/g.h"
#include "app/signals/f.h"
#include "assets/asset_manager.h"
#include "commerce/currency/quov_currency_helper.h"
#include "data/config/game_config.h"
#include "data/config/level_config.h"
#include "data/db/db_service.h"
#include "data/save/user_data.h"
#include "engine/core/random.h"
#include "engine/motion/particle_system.h"
#include "engine/scene/scene_object.h"
#include "framework/audio/audio_player.h"
#include "framework/audio/audio_type.h"
#include "framework/util/list_extensions.h"
#include "presentation/customers/customer_appearance.h"
#include "presentation/customers/customer_presentation_factory.h"
#include "presentation/customers/customer_ui.h"
#include "simulation/customers/customer.h"
#include "simulation/customers/customer_companion.h"
#include "simulation/customers/customer_factory.h"
#include "simulation/stations/item_station.h"
#include "simulation/stations/seat_station.h"
#include "simulation/stations/station.h"
#include "simulation/tutorials/tutorial_type.h"

namespace {

using Type = CustomerStatusEffectType;

// A single effect from this list is enough to make its customer a VIP. Only membership is tested,
// so the order of the entries has no meaning.
constexpr std::array VIP_CUSTOMER_STATUS_EFFECTS{Type::BonusTipsOnExit,
                                                 Type::RestoreAllPatienceOnExit,
                                                 Type::LeftBonusMultiplyIncome,
                                                 Type::LeftBonusSlowerPatienceDecayPercentage,
                                                 Type::LeftBonusFasterServicePercentage,
                                                 Type::GivePlayerBoostSpeedOnExit,
                                                 Type::LeftBonusPlayerBoostSpeedSec,
                                                 Type::GiveFasterStationsServicePercentageOnExit};
// These are compared with the customer info name, not with the status names that the effects
// carry. The size is written out, so it has to grow along with the list.
constexpr std::array<std::string_view, 8> CUSTOMER_TRAIT_NAMES{"Dirty",     "Grumpy", "Indecisive", "PetOwnerA",
                                                               "PetOwnerB", "Sleepy", "Smelly",     "Toddler"};

// Each tool station, and the tutorial that introduces it.
const std::map<StationType, TutorialType> STATION_TOOL_LIST{
    {StationType::CustomerStatusPerfume, TutorialType::CustomerTraitsSmelly},
    {StationType::CustomerStatusDirtCleaner, TutorialType::CustomerTraitsDirty},
    {StationType::CustomerStatusPetFood, TutorialType::CustomerTraitsPetOwnerSolve},
    {StationType::CustomerStatusBalloon, TutorialType::CustomerTraitsToddlerSolve}};

// Traits that show their warning icon and blink red from the moment they start; none does so far.
const std::vector<std::string_view> SHOW_CUSTOMER_UI_EFFECT_AS_DEFAULT_STATUS_NAME_LIST{};
// Traits that the player is warned of before their customer comes in.
const std::vector<std::string_view> SHOW_SPAWN_WARNING_STATUS_NAME_LIST{StatusName::kSmelly};

// A linear search by exact, case-sensitive text; an empty list matches nothing.
bool Lists(const std::vector<std::string_view>& list, std::string_view name) {
  return std::ranges::find(list, name) != list.end();
}

constexpr const char* kVipAura = "PS_CustomerTrait_VIPAura";
constexpr int kGreenHearts = 3;
// Both reminder values count update steps of about one second, not frames.
constexpr float kFirstReminderSteps = 2;
constexpr float kNextReminderSteps = 10;

// Dereferences the global on each call, so the factory must exist before a status is added,
// checked or removed.
CustomerPresentationFactory& Widgets() { return *G::customerPresentationFactory; }

// How many hearts are left before the customer turns yellow.
float MarginOf(const Customer& customer) { return customer.CurrentPatience() - 2; }

// Treatments wash off smell and dirt; everything else lasts to the door.
bool CheckValidRemoveSource(const CustomerStatusEffect& status, CustomerStatusEffectSource source) {
  // A smelly and grumpy customer whose last task is done loses the smell but stays grumpy; leaving
  // ends both. A source other than Exit and LastTask removes nothing.
  const bool washesOff = status.statusName == StatusName::kSmelly || status.statusName == StatusName::kDirty;
  return source == CustomerStatusEffectSource::Exit || (washesOff && source == CustomerStatusEffectSource::LastTask);
}

// A missing prefab becomes a null particle, which the particle getters store as a miss and
// SetSpecialParticle skips.
Ref<ParticleSystem> ParticleOf(const Ref<SceneObject>& prefab) {
  return prefab ? prefab->GetComponent<ParticleSystem>() : nullptr;
}

}  // namespace

// --- Life cycle

const CustomerStatusConfig& CustomerStatusManager::config() const { return G::gameConfig->customerStatusConfig; }

// The win streak is reached through a pointer into the user data, so that data must be loaded
// before this runs and must stay in place afterwards. The pointer is set first because the check
// below reads through it.
void CustomerStatusManager::Init() {
  vipWinStreakData = &G::userData->vipWinStreakData;
  Reset();
  // Still at stake: the game was closed during a level, which counts as a loss.
  if (vipWinStreakData->winStreakAtStake && IsVipWinStreakUnlocked()) ResetWinStreak();
}

// Nothing is taken off the customers here: particles, icons and footprints are left as they are,
// and only the bookkeeping goes. The item list is emptied too, so stations have to be registered
// again through TryFillRandomPossibleItemTypeList afterwards.
void CustomerStatusManager::Reset() {
  inEffectStatusList.clear();
  customerAffectDecaySpeedList.clear();
  smellyCustomerList.clear();
  randomPossibleItemTypeList.clear();
  customerLeftDirtOnStationCleanupDurationDict.clear();
  customerCompanionOccupyStationCleanupDurationDict.clear();
  percentageIncreaseTargetedCustomerDecaySpeedDict.clear();
  givePlayerBoostSpeedDataDict.clear();
  customerLeftPlayerBoostSpeedVipDataDict.clear();
  customerLeftPlayerBoostSpeedStationDataDict.clear();
  fasterStationsServiceDataDict.clear();
  percentageIncreaseOtherCustomerDecaySpeed = 0;
  isPerfumeActive = isFasterStationsServiceActive = false;
}

// Gathers frame time and does at most one step per call, carrying the rest over. After a frame of
// 2.5 seconds one step runs and 1.5 stays in the buffer, so the next call runs another step at
// once.
void CustomerStatusManager::DoUpdate(float dt) {
  updateBuffer += dt;
  if (updateBuffer < 1) return;
  updateBuffer -= 1;
  ExpireFasterStations();
  UpdatePerfumeReminder();
}

// --- Adding and removing

void CustomerStatusManager::AddInEffectStatus(Ref<Customer> customer, const CustomerStatusList& statusObjects) {
  // An effect that cannot be toggled starts active whatever its initial state says; a toggleable
  // one starts as its design tells it to.
  for (const auto& design : statusObjects) {
    const CustomerStatusEffect status{.customerId = customer->CustomerId,
                                      .type = design->effectType,
                                      .amount = design->amount,
                                      .additionalAmount = design->additionalAmount,
                                      .isActive = !design->isToggleEffect || design->initialActiveState,
                                      .statusName = design->name,
                                      .isAffectingWaitingStation = design->isAffectingWaitingStation,
                                      .hasSatisfiedAnimation = design->hasSatisfiedAnimation};
    // The entry has to be in the list before the refresh, because the totals are computed from the
    // list. With 20 already active and 10 being added, refreshing first would leave the sum at 20
    // instead of 30.
    inEffectStatusList.push_back(std::make_shared<CustomerStatusEffect>(status));
    RefreshInEffectStatus(status, RefreshType::Add);
    if (status.isActive) {
      SetCustomerUiEffect(customer, status.statusName,
                          Lists(SHOW_CUSTOMER_UI_EFFECT_AS_DEFAULT_STATUS_NAME_LIST, status.statusName));
      SetParticle(customer, status.statusName, true);
    }
    if (status.statusName == StatusName::kDirty) customer->customerAppearance->allowFootprints = true;
  }

  // Asked after the loop, since the VIP test searches the list that the loop has just filled.
  if (IsVipCustomer(customer->CustomerId)) SetSpecialParticle(customer, kVipAura, true);
  if (const auto widget = Widgets().WidgetOf(customer)) widget->SetVip();
  Widgets().OnRefreshCustomerStatusNegativeEffect("CustomerStatusManager.AddInEffectStatus");
  F::ShowCustomerStatusPerfumeSmellyWarning(IsAnybodySmelly());
}

// Runs in two passes: the first undoes the visuals of the ending effects, the second erases them
// from the list. The happy ending at the bottom is reached only if something was erased and the
// customer has no effect left, so a customer who is still grumpy after being washed does not get
// it.
void CustomerStatusManager::TryRemoveInEffectStatus(Ref<Customer> customer, CustomerStatusEffectSource source) {
  const int id = customer->CustomerId;
  // Both answers come from the list, so they must be taken before the entries are erased;
  // afterwards they would be false for a customer who lost everything.
  const bool wasVip = IsVipCustomer(id);
  const bool celebrates = IsCustomerWithSatisfiedAnimation(id);
  // This walks over copies, so the calls in the loop cannot invalidate the iteration, and changes
  // to the list do not show up in it.
  for (const CustomerStatusEffect& status : GetCustomerStatusEffectList(id)) {
    if (!CheckValidRemoveSource(status, source)) continue;
    // While it is still listed: the tags that a VIP left on stations go on using its amounts.
    RefreshInEffectStatus(status, RefreshType::Remove);
    SetCustomerUiEffect(customer, status.statusName, false);
    SetParticle(customer, status.statusName, false);
    Widgets().ShowCustomerStatusWarningIcon(customer, status.statusName, false);
    if (status.statusName == StatusName::kDirty) customer->customerAppearance->allowFootprints = false;
  }

  // Uses the same test as the loop above. If the two differed, an entry could vanish with its
  // particle still showing, or stay listed without one.
  const auto ends = [&](const StatusPtr& status) {
    return status->customerId == id && CheckValidRemoveSource(*status, source);
  };
  if (std::erase_if(inEffectStatusList, ends) == 0) return;
  // Summed again once they are gone: the sum taken while they were still listed would let a guest who left go on
  // speeding everyone's patience up.
  percentageIncreaseOtherCustomerDecaySpeed = GetTotalAmount(Type::IncreaseOtherCustomerDecaySpeedPercentage);
  Widgets().OnRefreshCustomerStatusNegativeEffect("CustomerStatusManager.TryRemoveInEffectStatus");
  F::ShowCustomerStatusPerfumeSmellyWarning(IsAnybodySmelly());
  if (!GetCustomerStatusEffectList(id).empty()) return;

  customer->customerAppearance->ShowExpression(CustomerExpression::Happy);
  customer->customerAppearance->ShowBeforeAfter(true);
  // A customer cleaned up while still in the shop plays the satisfied action; one who is already
  // leaving does not.
  if (celebrates && source != CustomerStatusEffectSource::Exit) customer->SetSatisfiedAction();
  if (wasVip) SetSpecialParticle(customer, kVipAura, false);
}

// Recomputes the one cached value that depends on this effect type. Patience speed-ups from
// several customers add up, so 20 and 10 give 30, while the left bonuses take the strongest, so 20
// and 30 give 30. RefreshOnly serves an effect that was switched on or off: it updates the values
// but neither records per-customer data nor touches the source lists.
void CustomerStatusManager::RefreshInEffectStatus(const CustomerStatusEffect& status, RefreshType refreshType) {
  if (refreshType == RefreshType::Add) RecordCustomerValues(status);
  switch (status.type) {
    case Type::IncreaseOtherCustomerDecaySpeedPercentage:
      percentageIncreaseOtherCustomerDecaySpeed = GetTotalAmount(status.type);
      RefreshSmellSources(status, refreshType);
      break;
    case Type::LeftBonusMultiplyIncome: multiplierBonusMultiplyIncome = GetHighestAmount(status.type); break;
    case Type::LeftBonusSlowerPatienceDecayPercentage:
      percentageBonusSlowerPatienceDecay = GetHighestAmount(status.type);
      break;
    case Type::LeftBonusFasterServicePercentage: percentageBonusFasterService = GetHighestAmount(status.type); break;
    default: break;
  }
}

// These are kept for the whole level, since dirt and bonuses outlast their customer.
void CustomerStatusManager::RecordCustomerValues(const CustomerStatusEffect& status) {
  // The entries are keyed by customer, and emplace keeps an existing one, so a second effect of
  // the same type on one customer does not replace the first value.
  const int id = status.customerId;
  const ValueWithDurationWrapper timed{status.amount, status.additionalAmount};
  switch (status.type) {
    case Type::LeftDirtOnStations: customerLeftDirtOnStationCleanupDurationDict.emplace(id, status.amount); break;
    case Type::GivePlayerBoostSpeedOnExit: givePlayerBoostSpeedDataDict.emplace(id, timed); break;
    case Type::LeftBonusPlayerBoostSpeedSec: customerLeftPlayerBoostSpeedVipDataDict.emplace(id, timed); break;
    case Type::GiveFasterStationsServicePercentageOnExit: fasterStationsServiceDataDict.emplace(id, timed); break;
    case Type::CompanionOccupyStation:
      customerCompanionOccupyStationCleanupDurationDict.emplace(id, status.amount);
      break;
    case Type::IncreaseTargetCustomerDecaySpeedPercentage:
      percentageIncreaseTargetedCustomerDecaySpeedDict.emplace(id, status.amount);
      // This type carries two values: amount is the patience speed-up of the targeted customer,
      // additionalAmount the cleanup duration of the occupied station. The duration shares its
      // dictionary with CompanionOccupyStation, so if one customer has both types, the one added
      // first sets it.
      customerCompanionOccupyStationCleanupDurationDict.emplace(id, status.additionalAmount);
      break;
    default: break;
  }
}

// Keeps the customers who speed up the others' patience, and among them the smelly ones that
// SetActivatePerfume goes through. The customer is looked up by id, so on Add and on Remove the
// factory must still know them, or the lists stay unchanged.
void CustomerStatusManager::RefreshSmellSources(const CustomerStatusEffect& status, RefreshType refreshType) {
  const Ref<Customer> customer = G::customerFactory->GetCustomerById(status.customerId);
  if (!customer) return;
  if (refreshType == RefreshType::Add) {
    customerAffectDecaySpeedList.push_back(customer);
    if (status.statusName == StatusName::kSmelly) smellyCustomerList.push_back(customer);
  } else if (refreshType == RefreshType::Remove) {
    // Erases by value, so a customer who was added more than once is gone after a single removal.
    std::erase(customerAffectDecaySpeedList, customer);
    std::erase(smellyCustomerList, customer);
  }
}

// --- Switching

void CustomerStatusManager::TrySetActiveToggleableStatusEffectType(Ref<Customer> customer,
                                                                   const std::string& checkStatusName, bool flag) {
  // This is the shared list entry, not a copy, so setting isActive below changes what the totals
  // and queries see.
  const StatusPtr status = StatusNamed(customer->CustomerId, checkStatusName);
  if (!status) return;
  if (checkStatusName == StatusName::kIndecisive) {
    // Switching on is only a chance: the roll decides whether the customer will waver. With flag
    // false no roll is made and the effect is simply off.
    status->isActive = flag && RollChangeOfMind(customer->RequestedItem);
    Widgets().ShowCustomerWarningBlink(customer, false);
    return;
  }

  status->isActive = flag;
  if (checkStatusName != StatusName::kToddler || !customer->companion) return;
  // The warning goes to the customer whom the companion is heading for, not to the companion's
  // owner. With no target there is nobody to mark.
  if (const Ref<Customer> victim = customer->companion->RoamerTargetCustomer()) {
    Widgets().ShowCustomerWarningRedBlink(victim, flag);
    Widgets().ShowCustomerWarningJump(victim, flag);
  }
}

// Re-evaluates one effect from the current state of the game. The helpers update their own icons
// and sounds on each call; the particle and the cached values below follow only when isActive has
// flipped. An unknown status name on this customer ends the call without effect.
void CustomerStatusManager::CheckActivateToggleableStatusEffectType(Ref<Customer> customer,
                                                                    const std::string& checkStatusName,
                                                                    bool bypassTriggerIndecisive) {
  const StatusPtr status = StatusNamed(customer->CustomerId, checkStatusName);
  if (!status) return;
  const bool wasActive = status->isActive;
  if (checkStatusName == StatusName::kSmelly) {
    CheckSmelly(customer, *status);
  } else if (checkStatusName == StatusName::kGrumpy) {
    CheckGrumpy(customer, *status);
  } else if (checkStatusName == StatusName::kIndecisive) {
    // This helper takes the status as const, so isActive cannot change here and the call always
    // ends at the comparison below.
    CheckIndecisive(customer, *status, bypassTriggerIndecisive);
  } else if (checkStatusName == StatusName::kPetOwner) {
    // The pet owner's effect needs both conditions: pet food is being requested and fewer than
    // three hearts are left. Serving the food or regaining hearts is enough to end it at the next
    // check.
    status->isActive = customer->RequestedItem == ItemType::PetFood && customer->CurrentHearts() < kGreenHearts;
  }
  if (status->isActive == wasActive) return;

  SetParticle(customer, checkStatusName, status->isActive);
  RefreshInEffectStatus(*status, RefreshType::RefreshOnly);
  Widgets().OnRefreshCustomerStatusNegativeEffect("CustomerStatusManager.CheckActivateToggleableStatusEffectType");
}

void CustomerStatusManager::CheckSmelly(Ref<Customer> customer, CustomerStatusEffect& status) {
  // The new state is the opposite of the perfume, so the old state equalling the perfume flag
  // means a flip. With perfume just turned on, an active smell compares true with true: changed is
  // true and the status becomes inactive.
  const bool changed = std::exchange(status.isActive, !isPerfumeActive) == isPerfumeActive;
  Widgets().ShowCustomerStatusWarningIcon(customer, status.statusName, status.isActive);
  Widgets().ShowCustomerWarningRedBlink(customer, status.isActive);
  // A perfume that was set as automatic applies its particle on each check; otherwise only a real
  // flip does.
  if (isPerfumeAuto || changed) SetSpecialParticle(customer, "PS_CustomerTrait_GetPerfume", isPerfumeActive);
  F::ShowCustomerStatusPerfumeSmellyWarning(IsAnybodySmelly());
}

// Moves between three moods: calm, about to cry and crying. Only crying makes the effect active.
// With three hearts and a patience of 2.2 the margin is 0.2, below 0.3, so the customer looks
// angry; once the hearts drop below three, crying takes over and the angry warning ends.
void CustomerStatusManager::CheckGrumpy(Ref<Customer> customer, CustomerStatusEffect& status) {
  constexpr float kBrinkOfTears = 0.3f;
  const bool crying = status.isActive = customer->CurrentHearts() < kGreenHearts;
  const bool aboutToCry = !crying && MarginOf(*customer) < kBrinkOfTears;

  CustomerExpression face = crying ? CustomerExpression::Cry : CustomerExpression::None;
  if (aboutToCry) face = CustomerExpression::Angry;
  const bool faceChanged = customer->customerAppearance->ShowExpression(face);
  SetSpecialParticle(customer, "PS_CustomerTrait_BeforeCry", aboutToCry);
  Widgets().ShowCustomerWarningIcon(customer, crying || aboutToCry);
  Widgets().ShowCustomerWarningRedBlink(customer, crying);
  Widgets().ShowCustomerWarningBounceOnce(customer, crying);
  // The crying pose is for customers who are neither in the register queue nor on their way to it.
  customer->IsAnimatingSitAction = crying && !customer->InRegisterQueue && !customer->IsMovingToRegisterQueue;

  // This check can run again while the mood stays the same; waiting for a new face keeps the clip
  // from starting over each time.
  if (faceChanged && aboutToCry) G::audioPlayer->PlayClip(AudioType::customerstatus_grumpy_warning);
  if (faceChanged && crying) G::audioPlayer->PlayClip(AudioType::customerstatus_grumpy_cry);
}

void CustomerStatusManager::CheckIndecisive(Ref<Customer> customer, const CustomerStatusEffect& status,
                                            bool bypassTrigger) {
  constexpr float kWaveringHearts = 0.2f;
  if (!status.isActive || customer->RequestedItemRandomized) return;
  if (!bypassTrigger && MarginOf(*customer) >= status.amount) {
    Widgets().ShowCustomerWarningBlink(customer, MarginOf(*customer) < status.amount + kWaveringHearts);
    return;
  }

  Widgets().ShowCustomerWarningBlink(customer, false);
  const auto item = TryGetRandomizedItemType(customer->RequestedItem);
  // Without another item the request stays, and since RequestedItemRandomized is not set, a later
  // check may try again.
  if (!item) return;
  customer->RequestedItem = *item;
  customer->TriggerThinking(status.additionalAmount, false);
  Widgets().ShowRandomizeIcon(customer, true);
  // RequestedItemRandomized blocks further swaps, because the first test of this method returns
  // while it is set.
  customer->IsRethinkingItemRequest = customer->RequestedItemRandomized = true;
  F::StationRequestedItem(customer->CurrentSeat(), *item, "");
  G::audioPlayer->PlayClip(AudioType::customerstatus_indecisive_randomize);
}

bool CustomerStatusManager::RollChangeOfMind(ItemType requestedItem) const {
  // Two entries are the minimum for a change: one may be the item already requested. Having no
  // request, or one for an item that a station requires, also rules a change out.
  return Random::Range(0, 100) < config().indecisiveRandomItemChancePercentage &&
         randomPossibleItemTypeList.size() >= 2 && requestedItem != ItemType::None &&
         !G::dbService->IsItemRequiredForStation(requestedItem);
}

std::optional<ItemType> CustomerStatusManager::TryGetRandomizedItemType(ItemType initialItemType) const {
  std::vector<ItemType> others = randomPossibleItemTypeList;
  // Removes each copy of the current item, so a list that holds the same item twice can still end
  // up empty, which gives no result.
  std::erase(others, initialItemType);
  return others.empty() ? std::nullopt : std::optional(GetRandom(others));
}

// Called with one station at a time. Stations that are not item stations are ignored, and an item
// is added again for each station that produces it.
void CustomerStatusManager::TryFillRandomPossibleItemTypeList(Ref<Station> station) {
  const auto counter = station.As<ItemStation>();
  // Pet food and balloons are not for the customers themselves.
  if (!counter || IsToolStation(station->StationType())) return;
  const ItemType item = counter->ProducedItemType();
  if (!G::dbService->IsItemRequiredForStation(item)) randomPossibleItemTypeList.push_back(item);
}

// --- The perfume and the other tools

void CustomerStatusManager::SetActivatePerfume(bool flag, bool isAuto) {
  // Repeating the current state does nothing, and then isAuto is not taken over either.
  if (std::exchange(isPerfumeActive, flag) == flag) return;
  // Has to be set before the loop, because CheckSmelly reads it to decide about the perfume
  // particle.
  isPerfumeAuto = isAuto;
  // Works on a copy, so the loop stays valid if a call made from it changes the list of smelly
  // customers.
  for (const auto& customer : std::vector(smellyCustomerList)) {
    if (customer) CheckActivateToggleableStatusEffectType(customer, StatusName::kSmelly);
  }
}

bool CustomerStatusManager::IsStatusEffectBlocked(std::string_view statusName) const {
  return isPerfumeActive && statusName == StatusName::kSmelly;
}

// Counts only active smells, so it turns false once the perfume has switched them off, even though
// the customers keep the status.
bool CustomerStatusManager::IsAnybodySmelly() const {
  return std::ranges::any_of(inEffectStatusList, [](const StatusPtr& status) {
    return status->isActive && status->statusName == StatusName::kSmelly;
  });
}

// Counts down in update steps while a smell bothers a shop with at least two customers. From 2 it
// goes to 1, then 0, and the third step plays the reminder; from 10 the next one comes eleven
// steps later. As soon as the smell is gone or only one customer is left, the short first wait is
// restored.
void CustomerStatusManager::UpdatePerfumeReminder() {
  if (!IsAnybodySmelly() || G::customerFactory->CurrentCustomerCount() <= 1) {
    smellyPerfumeReminderTime = kFirstReminderSteps;
  } else if (smellyPerfumeReminderTime > 0) {
    smellyPerfumeReminderTime -= 1;
  } else {
    smellyPerfumeReminderTime = kNextReminderSteps;
    F::ActivationStationReminderAnimation(StationType::CustomerStatusPerfume);
  }
}

// Looks at the customer kind's design, since the customer has no entries in the list yet. An
// unknown kind or an automatic perfume gives no warning, and if several effects match, the last
// one is reported.
std::optional<CustomerStatusSpawnWarningWrapper> CustomerStatusManager::CheckForSpawnWarning(
    const CustomerSpawnConfig& customerData) const {
  const auto kind = G::dbService->GetCustomerInfoByName(customerData.customerInfoKey);
  if (!kind || isPerfumeAuto) return std::nullopt;
  std::optional<CustomerStatusSpawnWarningWrapper> warning;
  for (const auto& design : kind->CustomerStatusObjects()) {
    if (Lists(SHOW_SPAWN_WARNING_STATUS_NAME_LIST, design->name))
      warning = CustomerStatusSpawnWarningWrapper{CustomerStatusSpawnWarningType::UI, design->name};
  }
  return warning;
}

bool CustomerStatusManager::IsToolStation(StationType stationType) const {
  return STATION_TOOL_LIST.contains(stationType);
}

bool CustomerStatusManager::IsToolStationUnlocked(StationType stationType) const {
  // The membership test must come first: at() throws for a station type that is not in the map.
  return IsToolStation(stationType) && G::userData->Tutorial.HasTutorial(STATION_TOOL_LIST.at(stationType), true);
}

// --- Queries

bool CustomerStatusManager::IsVipEffect(EffectType type) { return IndexOf(VIP_CUSTOMER_STATUS_EFFECTS, type) >= 0; }

// Returns the first match in the order of adding, or null, and includes inactive effects unless
// the predicate rejects them. The result shares ownership with the list, so it stays valid even if
// the entry is erased meanwhile.
CustomerStatusManager::StatusPtr CustomerStatusManager::FindStatus(int customerId, auto matches) const {
  const auto found = std::ranges::find_if(inEffectStatusList, [&](const StatusPtr& status) {
    return status->customerId == customerId && matches(*status);
  });
  return found != inEffectStatusList.end() ? *found : nullptr;
}

CustomerStatusManager::StatusPtr CustomerStatusManager::StatusNamed(int customerId, std::string_view name) const {
  return FindStatus(customerId, [name](const auto& status) { return status.statusName == name; });
}

bool CustomerStatusManager::IsVipCustomer(int customerId) const {
  return FindStatus(customerId, [](const auto& status) { return IsVipEffect(status.type); }) != nullptr;
}

bool CustomerStatusManager::IsCustomerWithTrait(std::string_view customerInfoName) const {
  return IndexOf(CUSTOMER_TRAIT_NAMES, customerInfoName) >= 0;
}

bool CustomerStatusManager::IsCustomerWithSatisfiedAnimation(int customerId) const {
  return FindStatus(customerId, [](const auto& status) { return status.hasSatisfiedAnimation; }) != nullptr;
}

// Hands out a copy, so callers cannot switch the effect through it. An inactive effect counts as
// contained.
std::optional<CustomerStatusEffect> CustomerStatusManager::IsCustomerContainsStatusEffectType(int customerId,
                                                                                              EffectType type) const {
  const StatusPtr found = FindStatus(customerId, [type](const auto& status) { return status.type == type; });
  return found ? std::optional(*found) : std::nullopt;
}

bool CustomerStatusManager::IsCustomerWithStatusEffectType(int customerId, EffectType type, bool checkIsActive) const {
  const auto matches = [&](const auto& status) { return status.type == type && (status.isActive || !checkIsActive); };
  return FindStatus(customerId, matches) != nullptr;
}

std::vector<CustomerStatusEffect> CustomerStatusManager::GetCustomerStatusEffectList(int customerId) const {
  std::vector<CustomerStatusEffect> statuses;
  for (const StatusPtr& status : inEffectStatusList) {
    if (status->customerId == customerId) statuses.push_back(*status);
  }
  return statuses;
}

// Answers with the name of the strongest active effect rather than a yes or no, across all
// customers if no id is given. On a tie the earlier entry wins: of 20, 35 and 35 the second is
// named.
std::optional<std::string> CustomerStatusManager::IsEffectStatusActive(EffectType type,
                                                                       std::optional<int> customerId) const {
  StatusPtr strongest;
  for (const StatusPtr& status : inEffectStatusList) {
    if (!status->isActive || status->type != type || (customerId && status->customerId != *customerId)) continue;
    if (!strongest || status->amount > strongest->amount) strongest = status;
  }
  return strongest ? std::optional(strongest->statusName) : std::nullopt;
}

// Inactive entries are skipped, so initial comes back unchanged if nothing of this type is active.
// It must therefore be a value that callers can take as no effect.
float CustomerStatusManager::FoldActiveAmounts(EffectType type, float initial, auto combine) const {
  for (const StatusPtr& status : inEffectStatusList) {
    if (status->isActive && status->type == type) initial = combine(initial, status->amount);
  }
  return initial;
}

float CustomerStatusManager::GetTotalAmount(EffectType type) const { return FoldActiveAmounts(type, 0, std::plus()); }

// Starting from 0 means that a negative amount can never be the result.
float CustomerStatusManager::GetHighestAmount(EffectType type) const {
  return FoldActiveAmounts(type, 0, std::ranges::max);
}

float CustomerStatusManager::GetLowestAmount(EffectType type) const {
  // With no active effect the result is the huge starting value, not 0, so callers have to be
  // ready for it.
  return FoldActiveAmounts(type, static_cast<float>(std::numeric_limits<int32_t>::max()), std::ranges::min);
}

// --- Visuals

void CustomerStatusManager::SetCustomerUiEffect(Ref<Customer> customer, const std::string& statusName, bool show) {
  // Only showing can be blocked. Hiding goes through while the perfume is active, or old icons
  // could not be taken off.
  if (show && IsStatusEffectBlocked(statusName)) return;
  Widgets().ShowCustomerWarningRedBlink(customer, show);
  Widgets().ShowCustomerWarningIcon(customer, show);
}

void CustomerStatusManager::SetParticle(Ref<Customer> customer, const std::string& statusName, bool show) {
  // A blocked show turns into a removal, so asking for the smell particle under perfume also
  // clears one that is already there.
  SetSpecialParticle(customer, "PS_CustomerTrait_" + statusName, show && !IsStatusEffectBlocked(statusName));
}

void CustomerStatusManager::SetSpecialParticle(Ref<Customer> customer, const std::string& particleName, bool show) {
  const Ref<ParticleSystem> particle = GetStatusParticle(particleName);
  if (!particle) return;
  if (show) {
    customer->customerAppearance->AddCustomerStatusParticle(particle);
  } else {
    customer->customerAppearance->RemoveCustomerStatusParticle(particle);
  }
}

// A stored null without an identity is a remembered miss and counts as known. An entry that tests
// false but still has an identity counts as unknown, and the getters then overwrite it.
bool CustomerStatusManager::IsParticleKnown(const std::string& name) const {
  // A miss is remembered, but a template whose bundle was reloaded has to be looked up again.
  const auto found = particleDict.find(name);
  return found != particleDict.end() && (found->second || !found->second.Identity());
}

Ref<ParticleSystem> CustomerStatusManager::GetStatusParticle(const std::string& name) {
  if (!IsParticleKnown(name)) particleDict[name] = ParticleOf(G::asset->GetCustomerStatusParticle(name));
  return particleDict[name];
}

// Shares its dictionary with GetStatusParticle, and the key is the bare name. A name found through
// one getter is then served by the other without its own lookup, so the names must differ between
// the two sources.
Ref<ParticleSystem> CustomerStatusManager::GetCustomerParticle(const std::string& name) {
  if (!IsParticleKnown(name)) particleDict[name] = ParticleOf(G::asset->GetCustomerParticle(name));
  return particleDict[name];
}
