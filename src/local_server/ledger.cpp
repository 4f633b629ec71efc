/*
 * Answers the calls about compensation, referrals, promo codes and purchases. A handler checks the
 * request, loads a player's list from storage as one protobuf message, changes it and saves it
 * back whole. The server runs a call in one database transaction on one thread, so nothing comes
 * between load and save, and a check that throws halfway leaves the stored list as it was.
 * AddReferral is the one call in which a player writes another player's list, so it has the
 * strictest checks.
 */
#include "local_server/ledger.h"

namespace local_server {
namespace {

using namespace gameServer;

constexpr size_t kMaxIdLength = 256;
// More than support would leave a player, and few enough to claim in one start.
constexpr int kMaxCompensationEntries = 100;

Storage::Id CompensationOf(const std::string& userId) { return {kCompensation, "compensationData", userId}; }
Storage::Id ReferralsOf(const std::string& userId) { return {kReferrals, "data", userId}; }

}  // namespace

Ledger::Ledger(Context& context, Accounts& accounts, Storage& storage, Notifications& notifications)
    : context_(context),
      accounts_(accounts),
      storage_(storage),
      notifications_(notifications),
      promos_(MessageFromJson<Promos>(context.content.promos)) {
  Router& router = context.router;
  router.AddProcedure("get_compensation", this, &Ledger::GetCompensation);
  router.AddProcedure("claim_compensation", this, &Ledger::ClaimCompensation);
  // The console's caller carries no player id, so AddCompensation takes the player from the
  // request.
  router.AddProcedure("add_compensation", this, &Ledger::AddCompensation, Access::ConsoleLogin);
  router.AddProcedure("add_referral", this, &Ledger::AddReferral);
  router.AddProcedure("reset_referral", this, &Ledger::ResetReferral);
  router.AddProcedure("claim_promocode", this, &Ledger::ClaimPromoCode);
  router.AddProcedure("add_player_iap_history", this, &Ledger::AddPurchase);
}

CompensationCollection Ledger::GetCompensation(const Caller& caller, const RequestCompensation& request) {
  RequireSelf(caller, request.userid());
  return storage_.Load<CompensationCollection>(CompensationOf(caller.id));
}

// Claimed entries stay in the list, so an entry's place never changes.
void Ledger::ClaimCompensation(const Caller& caller, const RequestCompensation& request) {
  CompensationCollection list = GetCompensation(caller, request);
  for (CompensationItem& item : *list.mutable_compensationlist()) item.set_claimed(true);
  storage_.Save(CompensationOf(caller.id), list, Storage::kOwnerOnly);
}

// Each entry gets an id of its own, by which the game knows it whatever happens to the list around it.
ResponseAddCompensation Ledger::AddCompensation(const Caller&, const RequestAddCompensation& request) {
  const std::string userId = accounts_.Get(request.userid()).id;
  CompensationCollection list = storage_.Load<CompensationCollection>(CompensationOf(userId));
  // Claimed entries count too, since they stay in the list: with 95 kept, 5 more are accepted and
  // 6 are refused.
  Require(list.compensationlist_size() + request.compensationlist_size() <= kMaxCompensationEntries,
          HttpStatus::kBadRequest, "The player is owed too many entries");
  for (const CompensationItem& entry : request.compensationlist()) {
    RequireLength(entry.type(), 1, kMaxIdLength);
    RequireLength(entry.value(), 0, kMaxIdLength);
    CompensationItem& added = *list.add_compensationlist();
    added = entry;
    // Set after the copy, which would otherwise put the request's id back.
    added.set_id(NewId());
  }
  storage_.Save(CompensationOf(userId), list, Storage::kOwnerOnly);
  ResponseAddCompensation response;
  response.set_success(true);
  return response;
}

// The invited player credits their inviter once, as the network account that they linked, so that nobody can credit
// themselves or make up the friends they brought.
ResponseAddReferral Ledger::AddReferral(const Caller& caller, const RequestAddReferral& request) {
  RequireLength(request.installedid(), 1, kMaxIdLength);
  const std::string inviterId = accounts_.Get(request.referralid()).id;
  Require(inviterId != caller.id, HttpStatus::kForbidden, "A player cannot refer themselves");
  // The length check above keeps an empty id from matching an account whose network id is empty.
  Require(request.installedid() == accounts_.NetworkIdOf(caller.id), HttpStatus::kForbidden,
          "The referral does not name the caller's own network account");
  auto referrals = storage_.Load<ReferralData>(ReferralsOf(inviterId));

  ResponseAddReferral response;
  // A repeat is an answer, not an error: with a and b listed, c gives true and the list a, b, c;
  // sending c again gives false and the same list.
  response.set_success(std::ranges::count(referrals.installedids(), request.installedid()) == 0);
  if (response.success()) {
    referrals.add_installedids(request.installedid());
    storage_.Save(ReferralsOf(inviterId), referrals, Storage::kEveryone);
    notifications_.Send(inviterId, Notice::NewReferral, caller.id);
  }
  *response.mutable_referredids() = referrals.installedids();
  return response;
}

ResponseResetReferral Ledger::ResetReferral(const Caller& caller, const NoArguments&) {
  // AddReferral looks for repeats in this list, so an id credited before the reset counts as new
  // after it.
  storage_.Save(ReferralsOf(caller.id), ReferralData(), Storage::kEveryone);
  ResponseResetReferral response;
  response.set_success(true);
  return response;
}

ResponseClaimPromocode Ledger::ClaimPromoCode(const Caller& caller, const RequestClaimPromocode& request) {
  RequireSelf(caller, request.userid());
  const Storage::Id claimedId{kClaimedPromos, "claimed", caller.id};
  auto claimed = storage_.Load<ClaimedPromoCodes>(claimedId);
  const auto promo = std::ranges::find(promos_.data(), request.promocodeid(), &PromoData::code);
  // An empty end time means no end. Otherwise the two times are compared as text, which needs both
  // in one layout that sorts by time; at the end time itself the code has already ended. The test
  // against end() comes first because the others read the entry.
  const bool running =
      promo != promos_.data().end() && (promo->endtime().empty() || context_.NowText() < promo->endtime());

  ResponseClaimPromocode response;
  // Unknown, ended and already claimed codes get the same answer, with success left false. An
  // unknown code must stop at the first test, as there is no entry to read.
  if (!running || std::ranges::count(claimed.ids(), promo->code()) > 0) return response;
  claimed.add_ids(promo->code());
  storage_.Save(claimedId, claimed, Storage::kOwnerOnly);
  response.set_success(true);
  response.set_data(MessageToJson(*promo));
  return response;
}

void Ledger::AddPurchase(const Caller& caller, const RequestUpdatePlayerIAPHistory& request) {
  RequireLength(request.productid(), 1, kMaxIdLength);
  const Storage::Id historyId{kPurchases, "history", caller.id};
  auto history = storage_.Load<PlayerIAPHistory>(historyId);
  const std::string& transaction = request.transactionid();
  // A repeated transaction returns without an error, so a client may send a purchase again.
  // Purchases without a transaction id are not compared, and each adds a record.
  if (!transaction.empty() && std::ranges::count(history.iaphistory(), transaction, &IAPHistory::transactionid) > 0)
    return;

  // The record is the request, with the same field numbers, and a time.
  IAPHistory& purchase = *history.add_iaphistory();
  purchase.ParseFromString(request.SerializeAsString());
  // Parsing clears the message first, so the time has to be set afterwards.
  purchase.set_createtime(context_.NowText());
  storage_.Save(historyId, history, Storage::kOwnerOnly);
  accounts_.EditMetadata(caller.id, [](UserMetadata& metadata) { metadata.set_customer(true); });
}

}  // namespace local_server
