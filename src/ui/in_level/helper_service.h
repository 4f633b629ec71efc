// The helpers that the player fires during a level: one restores patience, the other stops the clock.
#pragma once

#include "commerce/currency/player_currency.h"
#include "engine/core/date_time.h"
#include "ui/in_level/helper.h"

// The freeze helper has no unlimited form.
CurrencyType ToCurrency(Helper helper, bool infinite = false);

class HelperService {
 public:
  static constexpr int HELPER_PURCHASE_AMOUNT = 3;

  bool IsHelpersUnlocked() const;
  bool IsFreezeUnlocked() const;
  bool HasInfiniteHelper(Helper helper) const;
  DateTime GetInfiniteHelperEnd(Helper helper) const;
  int GetHelperPurchaseAmount(Helper helper) const;
  PlayerCurrency GetHelperPurchaseCost(Helper helper) const;

  HelperResult TryUseHelper(Helper helper);
  HelperResult TryBuyHelper(Helper helper);
  void TryAdForHelper(Helper helper) { GrantPack(helper); }

 private:
  void GrantPack(Helper helper);
};
