// What a player is owed and has paid: compensation, referrals, promo codes and purchases, all kept as storage objects.
#pragma once

#include "local_server/notifications.h"
#include "local_server/storage.h"
#include "server/protocol/compensation.pb.h"
#include "server/protocol/promotions.pb.h"
#include "server/protocol/purchases.pb.h"

namespace local_server {

// The handlers are private because calls reach them through the router, which is given this
// object's address; the ledger must therefore stay in place for as long as the router may call it.
// It owns none of the four objects it refers to, so they have to outlive it.
class Ledger {
 public:
  Ledger(Context& context, Accounts& accounts, Storage& storage, Notifications& notifications);

 private:
  gameServer::CompensationCollection GetCompensation(const Caller& caller,
                                                     const gameServer::RequestCompensation& request);
  gameServer::ResponseAddCompensation AddCompensation(const Caller&, const gameServer::RequestAddCompensation& request);
  void ClaimCompensation(const Caller& caller, const gameServer::RequestCompensation& request);
  gameServer::ResponseAddReferral AddReferral(const Caller& caller, const gameServer::RequestAddReferral& request);
  gameServer::ResponseResetReferral ResetReferral(const Caller& caller, const NoArguments&);
  gameServer::ResponseClaimPromocode ClaimPromoCode(const Caller& caller,
                                                    const gameServer::RequestClaimPromocode& request);
  void AddPurchase(const Caller& caller, const gameServer::RequestUpdatePlayerIAPHistory& request);

  Context& context_;
  Accounts& accounts_;
  Storage& storage_;
  Notifications& notifications_;
  // Parsed once from the content when the ledger is built; a later change to the content's text
  // does not show here.
  gameServer::Promos promos_;
};

}  // namespace local_server
