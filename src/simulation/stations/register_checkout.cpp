/*
 * Settles a customer's visit: the bill is worked out and scaled, the customer's exit effects are
 * applied, and the result goes out as the checkout signal. The order in Pay matters, because the
 * tip and the bonus depend on patience, which the exit effects change.
 */
#include "simulation/stations/register_checkout.h"

#include "app/g.h"
#include "app/signals/f.h"
#include "presentation/customers/customer_presentation_factory.h"
#include "simulation/customers/customer.h"
#include "simulation/customers/customer_factory.h"
#include "simulation/customers/customer_status_manager.h"
#include "simulation/customers/customer_status_object.h"
#include "simulation/level/level_data_storage.h"
#include "simulation/level/level_progress.h"
#include "simulation/stations/customer_station.h"
#include "simulation/stations/level_conditions.h"
#include "ui/prelevel/boost.h"

namespace {

// A VIP's parting gift is the greater, the happier they are.
std::optional<float> ExitEffectAmount(const Customer& customer, CustomerStatusEffectType type) {
  auto& traits = *G::customerStatusManager;
  const auto effect = traits.IsCustomerContainsStatusEffectType(customer.CustomerId, type);
  if (!effect) return std::nullopt;
  // The effect's base amount is scaled by a multiplier that comes from current against maximum
  // patience, so the result depends on when this is called.
  return traits.GetVipCustomerEffectMultiplier(customer.CurrentPatience(), customer.CustomerInfo()->MaxPatience()) *
         effect->amount;
}

void ApplyExitEffects(Customer& customer) {
  using enum CustomerStatusEffectType;
  auto& traits = *G::customerStatusManager;
  if (const auto seconds = ExitEffectAmount(customer, RestoreAllPatienceOnExit)) {
    // The refill reaches customers through a signal, so the leaving customer's own patience is
    // saved first and put back afterwards.
    const float ownPatience = customer.CurrentPatience();
    F::FillUpCustomerPatience();
    G::levelDataStorage->AddPatienceDecayBlockTimer(*seconds);
    customer.SetPatience(ownPatience);
  }
  const int id = customer.CustomerId;
  if (traits.IsCustomerContainsStatusEffectType(id, GivePlayerBoostSpeedOnExit)) traits.ApplyPlayerBoostSpeed(id);
  if (traits.IsCustomerContainsStatusEffectType(id, GiveFasterStationsServicePercentageOnExit))
    traits.ApplyStationsReduceServiceTime(id);
}

}  // namespace

namespace RegisterCheckout {

void Bill::Scale(float multiplier) {
  cash = RoundToInt(multiplier * static_cast<float>(cash));
  // A scaled tip is whole from here on: 3.6 times 1 becomes 4, whereas a tip that is never scaled
  // keeps 3.6 and is cut to 3 in Pay.
  tip = static_cast<float>(RoundToInt(tip * multiplier));
}

void Pay(CustomerStation& station, Customer& customer) {
  // The tips lose their fraction before the patience modifier applies: 4.9 with a modifier of 0.5
  // gives 2, not 2.45.
  Bill bill{station.MoneyReward(), customer.GetPatienceBasedTipModifier() * std::trunc(customer.GetTips())};
  if (const auto bonus = ExitEffectAmount(customer, CustomerStatusEffectType::BonusTipsOnExit)) {
    // The bonus goes straight to the level's progress and stays out of the bill, so neither
    // multiplier below touches it.
    G::levelProgress->OnVipRichBonusCollected(RoundToInt(*bonus));
  }
  const auto booster = LevelConditions::BoosterMultiplier(Boost::DoubleCoins);
  if (booster) bill.Scale(*booster);
  // Pity works on the amount that the booster has already rounded. With 1.5 for both, cash of 5
  // becomes 8 and then 12; a single rounding of 11.25 would give 11.
  if (const auto pity = LevelConditions::PityMultiplier()) bill.Scale(*pity);
  ApplyExitEffects(customer);

  F::CustomerCheckedOut(&station, bill.cash, static_cast<int>(bill.tip), booster.has_value(),
                        !customer.HadReducedPatience, G::customerFactory->IsAllCustomersMovingToExit());
  customer.IsSatisfied = true;
  G::customerPresentationFactory->PlayCustomerCheckoutAudio(customer.CustomerInfo()->Gender());
  LevelConditions::TrackOnboarding("customer_checkout");
}

}  // namespace RegisterCheckout
