// The ledger: the only way to read or change the player's balances, which live in the save record.
// No balance goes below zero or overflows, and a refused operation changes nothing.
#pragma once

#include "commerce/currency/currency_operation_context.h"
#include "commerce/currency/player_currency_container.h"

struct Currencies;

class PlayerCurrencyService {
 public:
  ::Currencies& Currencies() const;
  // An unlimited currency gives the Unix second at which it ends. The sub-target picks the type of an item part, and
  // the id a premium manager.
  int64_t GetCount(CurrencyType currencyType, int subTarget = 0, int currencyId = 0) const;

  bool CanWithdrawCurrency(const PlayerCurrency& currency) const;
  bool CanWithdraw(const PlayerCurrency& currency) const { return CanWithdrawCurrency(currency); }
  bool CanWithdraw(const CurrencyOperation& operation) const { return CanWithdrawCurrency(operation.Currency); }
  // False for an empty cost.
  bool CanWithdraw(const std::vector<PlayerCurrency>& cost) const { return !cost.empty() && Missing(cost).empty(); }
  // By how much the player falls short of each part of a cost.
  std::vector<PlayerCurrency> Missing(const std::vector<PlayerCurrency>& cost) const;
  bool CanDeposit(const CurrencyOperation& operation) const;

  // These raise F::CurrencyChanged, which also saves.
  bool TryDeposit(const CurrencyOperation& operation) { return CanDeposit(operation) && Deposit(operation); }
  bool TryDeposit(PlayerCurrency currency, const CurrencyOperationContext& ctx) { return TryDeposit({ctx, currency}); }
  bool TryWithdraw(const CurrencyOperation& operation) { return Withdraw(operation); }
  bool Deposit(const CurrencyOperation& operation);
  bool Withdraw(const CurrencyOperation& operation);
  // False only when there is nothing to deposit. An entry that is refused is logged and passed over.
  bool TryDeposit(std::vector<PlayerCurrency> currencies, const CurrencyOperationContext& ctx);
  bool TryDeposit(const PlayerCurrencyContainer& container, const CurrencyOperationContext& ctx) {
    return TryDeposit(container.Items, ctx);
  }
  bool TryDeposit(std::vector<PlayerCurrencyContainer> containers, const CurrencyOperationContext& ctx);
  // All or nothing.
  bool TryWithdraw(const CurrencyOperationContext& context, std::vector<PlayerCurrency> currencies);

  // The event spa's manager bought for the events of that theme, which the player has as one of them is joined; one
  // whose theme no event names is held for the next event joined. Neither signals nor saves.
  void KeepEventManagerFor(const std::string& theme);

  // These neither signal nor save.
  bool DepositCurrency(const CurrencyOperation& operation);
  bool WithdrawCurrency(const PlayerCurrency& currency);
  void DEBUGResetGems();
  void ResetStars();
};
