// What statuses leave on stations, and how they change patience, income and durations.
#include "app/g.h"
#include "commerce/currency/quov_currency_helper.h"
#include "framework/audio/audio_player.h"
#include "framework/audio/audio_type.h"
#include "framework/util/list_extensions.h"
#include "presentation/hud/customer_status_buff_timer_ui.h"
#include "presentation/hud/hud_presentation_factory.h"
#include "presentation/stations/station_presentation_factory.h"
#include "simulation/customers/customer.h"
#include "simulation/customers/customer_companion.h"
#include "simulation/customers/customer_status_manager.h"
#include "simulation/customers/customer_status_object.h"
#include "simulation/level/game_state.h"
#include "simulation/staff/assistant.h"
#include "simulation/staff/assistant_factory.h"
#include "simulation/stations/customer_station.h"
#include "simulation/stations/level_conditions.h"
#include "simulation/stations/seat_station.h"
#include "simulation/stations/station.h"
#include "simulation/stations/station_tag.h"
#include "simulation/stations/station_type.h"
#include "ui/prelevel/boost.h"
#include "ui/prelevel/booster_service.h"
#include "ui/widgets/string_hash.h"

namespace {

using Type = CustomerStatusEffectType;

// A station carries one of these at a time.
constexpr std::array<std::string_view, 4> NON_STACKABLE_CUSTOMER_STATUS_LEFT_EFFECT_ON_STATIONS{
    StationTag::BONUS_MULTIPLY_INCOME_LEFT_BY_CUSTOMER_STATUS,
    StationTag::BONUS_SLOWER_PATIENCE_DECAY_LEFT_BY_CUSTOMER_STATUS,
    StationTag::BONUS_FASTER_SERVICE_LEFT_BY_CUSTOMER_STATUS,
    StationTag::BONUS_PLAYER_BOOST_SPEED_LEFT_BY_CUSTOMER_STATUS};

bool IsNonStackable(std::string_view tag) {
  return IndexOf(NON_STACKABLE_CUSTOMER_STATUS_LEFT_EFFECT_ON_STATIONS, tag) >= 0;
}

// 20 percent of 0.5 is 0.1.
float PercentOf(float percent, float value) { return percent * value / 100; }

bool AreNeighbours(const Customer& first, const Customer& second) {
  const auto waits = [](const Customer& one) { return one.IsAtWaitingArea() || one.IsWaitingWaitingAreaToBeCleaned; };
  // Everybody in the waiting area counts as near everybody else there, as do those waiting for it
  // to be cleaned. At the treatments it is the type of station that decides, not the distance.
  if (waits(first) && waits(second)) return true;
  const auto here = first.CachedOccupiedStation();
  const auto there = second.CachedOccupiedStation();
  return here && there && here->StationType() == there->StationType();
}

// The owner of the toddler that pesters this customer.
std::optional<int> PestererOf(const Customer& customer) {
  // A customer on its way out or to the register can't be pestered any more, even if the flag is
  // still set.
  if (!customer.IsDistractedByToddler || customer.IsMovingToExit || customer.IsMovingToRegisterQueue)
    return std::nullopt;
  const Ref<SeatStation> seat = customer.CurrentSeat();
  if (!seat || !seat->CustomerCompanionDistractor) return std::nullopt;
  return seat->CustomerCompanionDistractor->CustomerId();
}

void BoostPlayer(const CustomerStatusManager::ValueWithDurationWrapper& boost) {
  if (const auto player = G::assistantFactory->GetPlayer()) player->TriggerComboBoost(boost.duration, boost.value);
}

}  // namespace

// --- Tags

std::string CustomerStatusManager::GetStationTagByCustomerStatusEffectType(EffectType type) {
  switch (type) {
    case Type::LeftDirtOnStations: return StationTag::DIRT_LEFT_BY_CUSTOMER_STATUS;
    case Type::LeftBonusMultiplyIncome: return StationTag::BONUS_MULTIPLY_INCOME_LEFT_BY_CUSTOMER_STATUS;
    case Type::LeftBonusSlowerPatienceDecayPercentage:
      return StationTag::BONUS_SLOWER_PATIENCE_DECAY_LEFT_BY_CUSTOMER_STATUS;
    case Type::LeftBonusFasterServicePercentage: return StationTag::BONUS_FASTER_SERVICE_LEFT_BY_CUSTOMER_STATUS;
    case Type::LeftBonusPlayerBoostSpeedSec: return StationTag::BONUS_PLAYER_BOOST_SPEED_LEFT_BY_CUSTOMER_STATUS;
    // An empty tag means that the status leaves nothing behind; LeaveTag and LeavesTagOnStations
    // both test for it.
    default: return {};
  }
}

bool CustomerStatusManager::IsAffectedByCustomerStatusLeftEffectOnStations(Ref<Station> station,
                                                                           EffectType type) const {
  // Callers may pass a null station, for a customer that hasn't been at one yet; it simply isn't
  // affected.
  return station && station->StationTags.Contains(GetStationTagByCustomerStatusEffectType(type));
}

std::optional<std::string> CustomerStatusManager::IsAffectedByNonStackableCustomerStatusLeftEffectOnStations(
    Ref<Station> station) const {
  for (const StringHash& tag : station->StationTags) {
    if (IsNonStackable(tag.Value)) return tag.Value;
  }
  return std::nullopt;
}

void CustomerStatusManager::ApplyCustomerStatusLeftEffectOnStations(Ref<Station> targetStation, int customerId) {
  for (const CustomerStatusEffect& status : GetCustomerStatusEffectList(customerId)) {
    // Seats in the waiting area take up only those statuses that are marked as affecting them.
    if (targetStation->StationType() == StationType::Waiting && !status.isAffectingWaitingStation) continue;
    if (IsCustomerWithStatusEffectType(customerId, status.type, true)) LeaveTag(targetStation, status);
  }
}

bool CustomerStatusManager::LeavesTagOnStations(int customerId) const {
  // Answers whether at least one status would leave a tag, without leaving it. The exception for
  // waiting seats plays no part here.
  return std::ranges::any_of(GetCustomerStatusEffectList(customerId), [&](const CustomerStatusEffect& status) {
    return !GetStationTagByCustomerStatusEffectType(status.type).empty() &&
           IsCustomerWithStatusEffectType(customerId, status.type, true);
  });
}

void CustomerStatusManager::LeaveTag(const Ref<Station>& station, const CustomerStatusEffect& status) {
  const std::string tag = GetStationTagByCustomerStatusEffectType(status.type);
  // A tag that is already there ends it at once, so the bounce, the sound and the call for a
  // cleaner are not repeated.
  if (tag.empty() || station->StationTags.Contains(tag)) return;
  // The newest gift wins: if a station with the income tag receives the one for slower patience
  // decay, the income tag goes. Dirt is not among these tags, so it can lie beside any of them.
  if (IsNonStackable(tag)) {
    if (const auto old = IsAffectedByNonStackableCustomerStatusLeftEffectOnStations(station)) {
      station->StationTags.Remove(*old);
    }
  }
  station->StationTags.Add(tag);

  const auto treatment = station.As<CustomerStation>();
  if (status.type == Type::LeftBonusPlayerBoostSpeedSec && treatment) {
    // The strength and the duration of the boost can't be read from the tag, so they are stored by
    // station until TryApplyLeftBonusPlayerBoostSpeed looks them up.
    customerLeftPlayerBoostSpeedStationDataDict.emplace(
        station, ValueWithDurationWrapper{status.amount, status.additionalAmount});
  }
  if (status.type == Type::LeftDirtOnStations) {
    if (treatment) treatment->SetAssistance(true);
    if (const auto cleaner = G::assistantFactory->GetDirtCleaner()) cleaner->TryAssignDirtyStation(station);
  }
  G::stationPresentationFactory->CheckMultiStations();
  if (IsVipEffect(status.type)) {
    station->AnimateBounce();
    G::audioPlayer->PlayClip(AudioType::customerstatus_vip_buff);
  }
}

// --- Patience

std::optional<std::string> CustomerStatusManager::IsAffectedByPatienceDecay(Ref<Customer> customer) const {
  // The status has to be active somewhere and not blocked before it is worth looking at who is
  // near whom.
  auto name = IsEffectStatusActive(Type::IncreaseOtherCustomerDecaySpeedPercentage);
  if (!name || IsStatusEffectBlocked(*name)) return std::nullopt;
  const auto isNear = [&](const Ref<Customer>& source) { return source && AreNeighbours(*source, *customer); };
  // One source nearby is enough. Several don't add up, because the result is only the name of the
  // status.
  const bool reaches =
      DEBUG_TogglePatienceDecayAffectsEntireSpa || std::ranges::any_of(customerAffectDecaySpeedList, isNear);
  return reaches ? name : std::nullopt;
}

std::optional<std::string> CustomerStatusManager::IsAffectedByTargetedPatienceDecay(Ref<Customer> customer) const {
  const auto owner = PestererOf(*customer);
  // Being pestered is not enough: the toddler's owner must also have the status that speeds up the
  // drain.
  if (!owner || !IsCustomerWithStatusEffectType(*owner, Type::IncreaseTargetCustomerDecaySpeedPercentage, true)) {
    return std::nullopt;
  }
  return StatusName::kToddler;
}

float CustomerStatusManager::TryApplyIncreasePatienceDecaySpeed(Ref<Customer> customer, float decay) const {
  // Both shares are taken from the same decay and then added, so they don't compound. A decay of
  // 0.2 with 50 percent from the neighbours and 25 percent from the toddler becomes 0.2 + 0.1 +
  // 0.05 = 0.35.
  float extra = IsAffectedByPatienceDecay(customer) ? PercentOf(percentageIncreaseOtherCustomerDecaySpeed, decay) : 0;
  if (IsAffectedByTargetedPatienceDecay(customer)) {
    // PestererOf can be dereferenced here because the condition has just found an owner. The
    // dictionary must have an entry for each owner with this status, since at throws otherwise.
    extra += PercentOf(percentageIncreaseTargetedCustomerDecaySpeedDict.at(*PestererOf(*customer)), decay);
  }
  return decay + extra;
}

float CustomerStatusManager::TryApplyBonusSlowerPatienceDecay(Ref<Station> station, float decay) const {
  const bool calming =
      IsAffectedByCustomerStatusLeftEffectOnStations(station, Type::LeftBonusSlowerPatienceDecayPercentage);
  // A decay of 0.2 with a bonus of 25 percent becomes 0.15.
  return calming ? decay - PercentOf(percentageBonusSlowerPatienceDecay, decay) : decay;
}

// --- Income and durations

float CustomerStatusManager::TryApplyBonusMultiplyIncome(Ref<Station> station, float income, bool forceApplyVIP) const {
  const auto treatment = station.As<CustomerStation>();
  // With forceApplyVIP the station's last customer counts by its own status, whether or not the
  // station carries the tag.
  const bool ownTreatment =
      forceApplyVIP && treatment &&
      IsCustomerWithStatusEffectType(treatment->lastCustomerId, Type::LeftBonusMultiplyIncome, true);
  const bool applies =
      ownTreatment || IsAffectedByCustomerStatusLeftEffectOnStations(station, Type::LeftBonusMultiplyIncome);
  // The multiplier is applied once even if both reasons hold: with a multiplier of 2, an income of
  // 30 becomes 60 and not 120.
  return applies ? multiplierBonusMultiplyIncome * income : income;
}

float CustomerStatusManager::TryApplyBonusFasterService(Ref<Station> station, float duration) const {
  // The percentages are added up before they are applied. With 20 for all stations and 30 for this
  // one, 10 seconds become 5; one after the other they would leave 5.6.
  float percent = isFasterStationsServiceActive ? percentageFasterStationsService : 0;
  if (IsAffectedByCustomerStatusLeftEffectOnStations(station, Type::LeftBonusFasterServicePercentage)) {
    percent += percentageBonusFasterService;
  }
  return percent > 0 ? duration - PercentOf(percent, duration) : duration;
}

float CustomerStatusManager::CleanupDuration(const ByCustomer<float>& durations, int customerId,
                                             const Ref<Station>& station) const {
  const auto found = durations.find(customerId);
  // A customer without an entry causes no cleaning time.
  if (found == durations.end()) return 0;
  float seconds = found->second;
  // The booster divides first and the percentages apply to what is left: 6 seconds with a
  // multiplier of 2 are 3, and a bonus of 50 percent makes that 1.5. Without the booster the
  // divisor is 1.
  seconds /= LevelConditions::BoosterMultiplier(Boost::StationSpeed).value_or(1);
  return TryApplyBonusFasterService(station, seconds);
}

float CustomerStatusManager::GetDirtLeftByCustomerCleanupDuration(int customerId, Ref<Station> station) const {
  return CleanupDuration(customerLeftDirtOnStationCleanupDurationDict, customerId, station);
}

float CustomerStatusManager::GetCompanionOccupyStationCleanupDuration(int customerId, Ref<Station> station) const {
  return CleanupDuration(customerCompanionOccupyStationCleanupDurationDict, customerId, station);
}

// --- The VIPs' gifts

float CustomerStatusManager::GetVipCustomerEffectMultiplier(float patience, float maxPatience) {
  // A maximum of zero would otherwise be divided by; it counts as no patience and gets the lowest
  // multiplier.
  const float ratio = maxPatience > 0 && patience > 0 ? patience / maxPatience : 0;
  // With a maximum of 5, a patience of 1.5 is a ratio of 0.3 and gives 0.5, 3 gives 0.75 and 4
  // gives the full 1.
  if (ratio <= 0.33f) return 0.5f;
  return ratio <= 0.67f ? 0.75f : 1;
}

void CustomerStatusManager::ApplyPlayerBoostSpeed(int customerId) {
  constexpr Type kGift = Type::GivePlayerBoostSpeedOnExit;
  if (!IsCustomerWithStatusEffectType(customerId, kGift, true)) return;
  // The status and its values are kept apart, so a customer with this status must have its entry
  // here by now, or at throws.
  const ValueWithDurationWrapper boost = givePlayerBoostSpeedDataDict.at(customerId);
  BoostPlayer(boost);
  Detach(G::hudPresentationFactory->customerStatusPlayerBoostSpeedDuration->Setup(kGift, boost.duration));
}

void CustomerStatusManager::TryApplyLeftBonusPlayerBoostSpeed(int customerId, Ref<Station> station) {
  constexpr Type kGift = Type::LeftBonusPlayerBoostSpeedSec;
  const auto left = customerLeftPlayerBoostSpeedStationDataDict.find(station);
  // The stored values can outlast the tag, because LeaveTag takes an old tag off without touching
  // this dictionary. Only the two together mean that the boost is still there.
  if (left != customerLeftPlayerBoostSpeedStationDataDict.end() &&
      IsAffectedByCustomerStatusLeftEffectOnStations(station, kGift)) {
    BoostPlayer(left->second);
  }
  // This is the customer's own gift, independent of what an earlier one left on the station. When
  // both apply, its boost is triggered second.
  if (IsCustomerWithStatusEffectType(customerId, kGift, true)) {
    BoostPlayer(customerLeftPlayerBoostSpeedVipDataDict.at(customerId));
  }
}

void CustomerStatusManager::ApplyStationsReduceServiceTime(int customerId) {
  constexpr Type kGift = Type::GiveFasterStationsServicePercentageOnExit;
  if (!IsCustomerWithStatusEffectType(customerId, kGift, true)) return;
  // Held by reference, since ExpireFasterStations and RefreshFasterStations read the end time and
  // the active flag from the stored entry.
  ValueWithDurationWrapper& bonus = fasterStationsServiceDataDict.at(customerId);
  bonus.active = true;
  bonus.expiredTime = LevelConditions::Time() + bonus.duration;
  // Has to follow the change to the flag, because only active entries are compared.
  RefreshFasterStations();
  Detach(G::hudPresentationFactory->customerStatusReduceServiceTimeDuration->Setup(kGift, bonus.duration));
}

void CustomerStatusManager::ExpireFasterStations() {
  for (auto& [customerId, bonus] : fasterStationsServiceDataDict) {
    // Entries are switched off and not erased. The refresh after the loop then falls back to the
    // strongest one still running.
    if (bonus.expiredTime <= LevelConditions::Time()) bonus.active = false;
  }
  RefreshFasterStations();
}

void CustomerStatusManager::RefreshFasterStations() {
  // Bonuses from several customers don't add up. While 30 and 20 percent are running, 30 applies;
  // once that has expired, 20 does. With none left the flag goes off and the percentage returns to
  // 0.
  const auto highest = GetHighestPercentage(fasterStationsServiceDataDict);
  isFasterStationsServiceActive = highest.has_value();
  percentageFasterStationsService = highest.value_or(0);
}

std::optional<float> CustomerStatusManager::GetHighestPercentage(
    const ByCustomer<ValueWithDurationWrapper>& timedValues) {
  // Staying empty until an active entry is found keeps apart having no bonus and having one of 0
  // percent.
  std::optional<float> highest;
  for (const auto& [customerId, bonus] : timedValues) {
    if (bonus.active && (!highest || bonus.value > *highest)) highest = bonus.value;
  }
  return highest;
}
