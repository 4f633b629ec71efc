#include "commerce/store/iap_handler.h"

#include "app/g.h"
#include "app/game_support.h"
#include "app/main.h"
#include "app/parameter.h"
#include "app/scenes/scene_loader.h"
#include "app/signals/f.h"
#include "commerce/currency/serializable_player_currency.h"
#include "commerce/shop/shop_data.h"
#include "commerce/store/iap_manager.h"
#include "commerce/store/iap_source_reason.h"
#include "commerce/store/what_a_product_sells.h"
#include "data/db/db_service.h"
#include "data/db/shop_rows.h"
#include "data/liveevents/live_event_manager.h"
#include "data/save/grant_notes.h"
#include "data/save/save_reading.h"
#include "data/save/save_unit.h"
#include "data/save/user_data.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "platform/storage/preferences.h"
#include "server/social_manager.h"
#include "services/tracking/tracking_handler.h"
#include "ui/alerts/alert_type.h"
#include "ui/alerts/alert_ui.h"
#include "ui/hub/ui_manager.h"
#include "ui/hub/ui_root.h"
#include "ui/lobby/lobby_queue.h"

namespace {

constexpr float kDeclinedAlertSeconds = 3;
// How long the store may take to tell again which orders await approval.
constexpr float kRetellingSeconds = 10;

// A notice raised now is read: the game is up and no load covers it, and the lobby is not opening windows of its own,
// which the player reads first.
bool AScreenCanTell() {
  if (!G::gameReady || !G::uiRoot || !G::sceneLoader || G::sceneLoader->IsLoading) return false;
  return G::sceneLoader->StageType != StageType::Lobby || !G::lobbyQueue || !G::lobbyQueue->queueActive;
}

std::string ReasonText(PurchaseFailureReason reason) {
  using enum PurchaseFailureReason;
  return reason == PurchasingUnavailable || reason == DuplicateTransaction || reason == Unknown ? EnumName(reason) : "";
}

// Orders that were delivered and that the store may report again until it has been told.
constexpr std::string_view kDeliveredOrders = "store";
// The game server's purchase history records each confirmed order as accepted, its goods delivered.
constexpr std::string_view kAcceptedPurchase = "Accepted";

void Deliver(const IAPTransaction& transaction) {
  ++G::gameSupport->trackingHandler->trackingData->iapOrder;
  F::PurchaseExecutedSuccess(transaction.productID, transaction);
}

bool WasDelivered(const IAPTransaction& transaction) {
  const std::string& id = transaction.receiptData.TransactionID;
  // Earlier versions noted the last order in the record itself.
  return Zoq::IAP()->WasConfirmed(transaction) || G::userData->IapData.lastGrantedTransactionId == id ||
         GrantNotes::Has(kDeliveredOrders, id);
}

// Lets the copy beside the store catch up with the store's save, and writes the save kept to stand in for both anew
// from it, so that whichever of them a later start takes holds what the store's save holds now. False when the
// store's save could not be kept so. Where the copy is known to be behind, as while another program holds it, it is
// looked at without a wait, so that each try costs the frame nothing while that lasts.
bool BringTheSavesThatMayStandInUpToTheStores(bool waitForCopy = true) {
  const bool copied = waitForCopy ? Preferences::WaitForCopy() : Preferences::CopyHolds().value_or(false);
  const bool kept = SaveReading::KeepTheStoresAsLastRead();
  return copied && kept;
}

// Once the store is told of an order, it never reports it again: whichever save a later start takes must hold the
// order as received, its goods with it. So the order goes into the save with them, and every save that may stand in is
// given it, before the store hears. An order that a save taken does not hold is one that the store still reports, and
// is delivered again, once.
bool HeldByEverySaveThatMayStandIn(const IAPTransaction& transaction, bool waitForCopy) {
  const auto saved = [&] {
    const std::optional<ReceivedTransactions> stored =
        FromJson<ReceivedTransactions>(Preferences::GetString(Parameter::RECEIVED_TRANSACTIONS_KEY));
    return stored && std::ranges::count(stored->data, transaction.receiptData.TransactionID) > 0;
  };
  // A save asked for now would leave the copy a write behind at every look: one that already holds the order will do.
  if (waitForCopy || !saved()) {
    Zoq::IAP()->ReceiveTransaction(transaction);
    G::Save(false);
  }
  return saved() && BringTheSavesThatMayStandInUpToTheStores(waitForCopy);
}

// A kill between telling the store of an order and forgetting its note leaves the note behind, and the store reports
// that order no more: such notes are forgotten at the next start.
void ForgetNotesOfConfirmedOrders() {
  for (const std::string& id : Zoq::IAP()->ConfirmedTransactionIds()) GrantNotes::Forget(kDeliveredOrders, id);
}

}  // namespace

void IAPHandler::Init(Ref<Main> main) { *this = {}; }

void IAPHandler::InitIAP(bool forceReinit) {
  InitIAPObjects(forceReinit);
  if (iapInitialized && !forceReinit) return;
  Zoq::IAP()->Initialize(
      iapProducts, [this](const auto& products) { OnIAPInitializeSuccess(products); },
      [this](const std::string& reason) { OnIAPInitializeFailed(reason); },
      [this](const IAPTransaction& transaction) { OnIAPPurchasePending(transaction); },
      [this](const std::string& productId, const std::string& requestId) {
        MarkAwaitingApproval(productId, requestId);
      },
      forceReinit);
  toldAwaiting.clear();
  Zoq::IAP()->onIAPAwaitingApprovalTold = [this] { OnAwaitingApprovalAllTold(); };
  Zoq::IAP()->onIAPPurchaseDeclined = [this](const std::string& productId, const std::string& requestId) {
    OnPurchaseDeclined(productId, requestId);
  };
  ForgetNotesOfConfirmedOrders();
}

void IAPHandler::CheckAdditionalIAP() {
  InitAdditionalIAPObjects();
  Detach(Zoq::IAP()->InitAdditionalIAP(iapProducts));
}

void IAPHandler::ReinitializeIAPHandler() {
  if (!Zoq::IAP()->IsInitialized()) InitIAP(true);
}

void IAPHandler::InitIAPObjects(bool forceInit) {
  if (initialized && !forceInit) return;
  for (const ShopProductDB& row : G::dbService->GetShopProductDBs()) iapItems[row.productId] = {row.productId};
  iapProducts.clear();
  for (const ShopProductDB& row : G::dbService->GetShopProductDBs()) iapProducts.push_back({row.productId});
  initialized = true;
}

// Keeps the store's prices of the products it knows already.
void IAPHandler::InitAdditionalIAPObjects() {
  iapProducts.clear();
  for (const ShopProductDB& row : G::dbService->GetShopProductDBs()) {
    iapItems.try_emplace(row.productId, IAPDataItem{row.productId});
    iapProducts.push_back({row.productId});
  }
}

void IAPHandler::OnIAPInitializeSuccess(const std::vector<Store::Product>& products) {
  storeProducts = products;
  for (const Store::Product& product : products) {
    const auto found = iapItems.find(product.id);
    if (found == iapItems.end()) continue;
    IAPDataItem& item = found->second;
    item.priceDecimal = product.price;
    item.priceWithoutCurrency = fmt::to_string(product.price);
    item.descriptionName = product.title;
    item.currencyISO = product.currencyCode;
    if (!product.priceText.empty()) item.normalPrice = product.priceText;
  }
  iapInitialized = true;
  F::InAppsInitialized(true, "");
}

void IAPHandler::OnIAPInitializeFailed(const std::string& reason) { F::InAppsInitialized(false, reason); }

const IAPDataItem* IAPHandler::GetIAP(std::string_view checkName) const {
  return FindBoughtItem(ShopData::FullId(checkName));
}

const IAPDataItem* IAPHandler::FindBoughtItem(std::string_view productId) const {
  const auto found = iapItems.find(productId);
  return found == iapItems.end() ? nullptr : &found->second;
}

std::string IAPHandler::GetCurrencyCode(std::string_view iapID) const { return Zoq::IAP()->GetCurrencyCode(iapID); }

bool IAPHandler::IsProcessingIAP() const { return Zoq::IAP()->ProcessingIAP(); }

void IAPHandler::PurchaseIAP(std::string productId, std::string requestId) {
  if (!G::internetAvailable) G::ui->QueuePopup(PopupState::NoInternet, {});
  const IAPDataItem* item = GetIAP(productId);
  if (!G::internetAvailable || !item) {
    F::PurchaseExecutedStoreFailure(productId, ReasonText(PurchaseFailureReason::PurchasingUnavailable));
    return F::BlockInput(false);
  }

  // The record of the request, which says what the order brings, is in every save that may stand in before the store
  // can charge: a save without it would deliver what the product sells by itself, not what was bought. Where the record
  // says no more than that, the request goes on all the same; else the player is told to try again, as while the save
  // cannot be written, on a full disk or while another program holds the copy.
  G::Save(false);
  const bool stored = SaveUnit::Held(SaveUnit::Place::Store).record == ToJson(*G::userData);
  if (!BringTheSavesThatMayStandInUpToTheStores() || !stored) {
    const std::optional<Purchase> record = GetIAPData(item->GetCurrentId(), requestId);
    if (record && !ProductSales::SaysWhatItBrings(*record)) {
      Log::Warning("{} is not asked of the store while the saves that may stand in lack its record", productId);
      return G::shopData->OnPurchaseNotAsked(productId);
    }
  }
  Zoq::IAP()->PurchaseIAP(
      item->GetCurrentId(), requestId, [this](const IAPTransaction& transaction) { OnIAPPurchaseSuccess(transaction); },
      [this](const std::string& id, PurchaseFailureReason reason) { OnIAPPurchaseFailure(id, reason); },
      [this](const std::string& id, const std::string& request) { OnIAPPurchasePostponed(id, request); });
}

void IAPHandler::OnIAPPurchaseFailure(const std::string& productID, PurchaseFailureReason reason) {
  if (GetIAP(productID)) F::PurchaseExecutedStoreFailure(productID, ReasonText(reason));
  F::BlockInput(false);
}

// The order comes once approved, at a later start maybe; the player is not kept waiting for it.
void IAPHandler::OnIAPPurchasePostponed(const std::string& productID, const std::string& requestId) {
  MarkAwaitingApproval(productID, requestId);
  G::shopData->OnPurchasePostponed(productID);
}

void IAPHandler::RestorePurchase() {
  if (!G::internetAvailable) return G::ui->QueuePopup(PopupState::NoInternet, {});
  Zoq::IAP()->RestorePurchase([](bool restored) {});
}

// One order of a product at a time. A later one is dropped unconfirmed, so the store reports it again at the next
// start and it is granted then; confirmed now, it would have been paid for and never granted. Where it answers the
// request under way, the request ends there, so that the player is not kept behind the blocker for an order that
// comes with the next start.
void IAPHandler::AddPendingTransactions(const IAPTransaction& transaction) {
  const std::string& id = transaction.receiptData.TransactionID;
  const auto sameOrder = [&](const IAPTransaction& other) { return other.receiptData.TransactionID == id; };
  if (!HasPendingTransaction(transaction.productID)) {
    std::erase_if(waitingTransactions, sameOrder);
    pendingTransactions.push_back(transaction);
  } else if (std::ranges::none_of(pendingTransactions, sameOrder) &&
             std::ranges::none_of(waitingTransactions, sameOrder)) {
    waitingTransactions.push_back(transaction);
    if (G::shopData->IsAnsweredBy(transaction.requestId)) G::shopData->OnPurchaseWaits(transaction.productID);
  }
}

bool IAPHandler::HasPendingTransaction(std::string_view productId) const {
  return std::ranges::count(pendingTransactions, productId, &IAPTransaction::productID) > 0;
}

void IAPHandler::Update(float dtSec) {
  TellOfTheDeclined();
  WaitForTheRetelling(dtSec);
  dtBuff += dtSec;
  if (dtBuff < pendingPurchaseTimeCheck || !iapInitialized || !G::gameReady) return;
  dtBuff = 0;
  FinishPurchase();
}

void IAPHandler::DeliverWhatHasCome() {
  if (iapInitialized && G::gameReady) FinishPurchase();
}

// Delivering needs no network, and a player who has paid is waiting behind a blocker, so it does not wait for one.
// The store is told only once the goods are on disk: it reports an order again at each start until then.
void IAPHandler::FinishPurchase() {
  for (IAPTransaction transaction : std::vector(pendingTransactions)) {
    if (!transaction.validated) continue;
    const std::string& id = transaction.receiptData.TransactionID;
    if (!WasDelivered(transaction)) {
      GrantNotes::Grant(kDeliveredOrders, id, [&] { Deliver(transaction); });
    } else if (G::shopData->IsAnsweredBy(transaction.requestId)) {
      G::shopData->OnPurchaseDeliveredBefore(transaction.productID);
    }
    if (!GrantNotes::Durable()) {
      G::Save(false);
      continue;
    }
    // Waited for once; after that the copy is known to be behind, and looked at each second.
    const bool firstTry = std::ranges::count(copyBehind, id) == 0;
    if (!HeldByEverySaveThatMayStandIn(transaction, firstTry)) {
      if (firstTry) copyBehind.push_back(id);
      continue;
    }
    std::erase(copyBehind, id);
    Zoq::IAP()->ConfirmPendingPurchase(transaction);
    Detach(Zoq::Social()->AddIAPHistory(transaction, std::string(kAcceptedPurchase), true));
    if (const IAPDataItem* item = FindBoughtItem(transaction.productID)) {
      G::gameSupport->trackingHandler->TrackIAP(*item);
    }
    GrantNotes::Forget(kDeliveredOrders, id);
    toRemovedTransactions.push_back(transaction);
  }
  std::erase_if(pendingTransactions, [this](const IAPTransaction& transaction) {
    return std::ranges::count(toRemovedTransactions, transaction.receiptData.TransactionID,
                              [](const IAPTransaction& removed) { return removed.receiptData.TransactionID; }) > 0;
  });
  toRemovedTransactions.clear();
}

namespace {

bool IsRecordOf(const Purchase& record, std::string_view productId, std::string_view requestId) {
  return record.ProductId == productId && record.RequestId == requestId;
}

// The record of that request among the saved ones, or their end.
template <class Records>
auto FindRecord(Records& records, std::string_view productId, std::string_view requestId) {
  return std::ranges::find_if(records,
                              [&](const Purchase& record) { return IsRecordOf(record, productId, requestId); });
}

}  // namespace

std::string IAPHandler::NewRequestId() const {
  // Ids follow the seed, which two runs may share: one that a record holds already is passed over.
  std::string id;
  do {
    id = Random::Guid();
  } while (std::ranges::any_of(G::userData->IapData.Purchases,
                               [&](const Purchase& record) { return ProductSales::OwnId(record.RequestId) == id; }));
  return id;
}

std::string IAPHandler::AddIAPData(const std::string& productId, std::vector<SerializablePlayerCurrency> items,
                                   const IapSourceReason& context, const std::string& requestId, int64_t offerId,
                                   int32_t tier) {
  if (productId.empty()) return "";
  Purchase record{
      .ProductId = productId, .Items = std::move(items), .Source = context.Source, .OfferId = offerId, .Tier = tier};
  ProductSales::NameWhatItCountsFor(record);
  record.RequestId = ProductSales::IdCarrying(requestId, record);
  G::userData->IapData.Purchases.push_back(record);
  return record.RequestId;
}

void IAPHandler::AddIAPData(Purchase record) { G::userData->IapData.Purchases.push_back(std::move(record)); }

std::optional<Purchase> IAPHandler::GetIAPData(std::string_view productId, std::string_view requestId) const {
  const auto& records = G::userData->IapData.Purchases;
  const auto found = FindRecord(records, productId, requestId);
  if (found == records.end()) return std::nullopt;
  Purchase record = *found;
  ProductSales::CountForWhatTheIdCarries(record, record.RequestId);
  return record;
}

void IAPHandler::RemoveIAPData(std::string_view productId, std::string_view requestId) {
  const std::pair<std::string, std::string> told(productId, requestId);
  std::erase(toldAwaiting, told);
  if (retold) std::erase(*retold, told);
  auto& records = G::userData->IapData.Purchases;
  const auto found = FindRecord(records, productId, requestId);
  if (found != records.end()) records.erase(found);
}

// An order that the store has reported in this run, delivered yet or waiting behind another of its product.
bool IAPHandler::AnswersAReportedOrder(const Purchase& record) const {
  const auto answers = [&](const IAPTransaction& order) {
    return IsRecordOf(record, order.productID, order.requestId);
  };
  return std::ranges::any_of(pendingTransactions, answers) || std::ranges::any_of(waitingTransactions, answers);
}

void IAPHandler::DropUnpaidIAPData(std::string_view productId) {
  std::erase_if(G::userData->IapData.Purchases, [&](const Purchase& record) {
    return record.ProductId == productId && !record.AwaitsApproval && !AnswersAReportedOrder(record);
  });
}

// Saved at once: a record left unmarked would be taken for one that never reached the store. A stop of the game
// between the store's deferral and this save leaves it so, and the store tells of that order again as it comes up,
// before any try of the product can drop the record. Orders of an earlier version, which carry no request id, each
// mark one record of their product that has none either. The earlier version keeps a record's product, goods and
// source alone, and a save that it wrote over this one's holds the record of a request without its id: the order
// takes that record of its product as its own.
void IAPHandler::MarkAwaitingApproval(std::string_view productId, std::string_view requestId) {
  const std::pair<std::string, std::string> told(productId, requestId);
  if (std::ranges::count(toldAwaiting, told) == 0) toldAwaiting.push_back(told);
  if (retold) retold->push_back(told);
  auto& records = G::userData->IapData.Purchases;
  const auto unmarkedOf = [&](std::string_view request) {
    return std::ranges::find_if(records, [&](const Purchase& record) {
      return IsRecordOf(record, productId, request) && !record.AwaitsApproval;
    });
  };
  auto unmarked = unmarkedOf(requestId);
  if (unmarked == records.end() && !requestId.empty() && !GetIAPData(productId, requestId)) {
    unmarked = unmarkedOf("");
    if (unmarked != records.end()) unmarked->RequestId = requestId;
  }
  if (unmarked == records.end()) return;
  unmarked->AwaitsApproval = true;
  G::Save(false);
}

std::vector<Purchase> IAPHandler::Awaited(bool approvalOnly) const {
  std::vector<Purchase> awaited;
  for (Purchase record : G::userData->IapData.Purchases) {
    if (!record.AwaitsApproval && (approvalOnly || !AnswersAReportedOrder(record))) continue;
    ProductSales::CountForWhatTheIdCarries(record, record.RequestId);
    awaited.push_back(std::move(record));
  }
  for (const auto& [productId, requestId] : toldAwaiting) {
    if (GetIAPData(productId, requestId)) continue;
    for (Purchase sold : ProductSales::WhatItMaySell(productId)) {
      ProductSales::CountForWhatTheIdCarries(sold, requestId);
      sold.AwaitsApproval = true;
      awaited.push_back(std::move(sold));
    }
  }
  return awaited;
}

std::vector<Purchase> IAPHandler::AwaitedOrAskedFor() const {
  std::vector<Purchase> awaited = Awaited();
  for (Purchase record : G::userData->IapData.Purchases) {
    if (!G::shopData->IsAnsweredBy(record.RequestId)) continue;
    ProductSales::CountForWhatTheIdCarries(record, record.RequestId);
    awaited.push_back(std::move(record));
  }
  return awaited;
}

// A record whose mark came with a save that the store knows nothing of, as a backup put back, another device's cloud
// save or a store that lost its deferred order leaves, would hold its product back for good. Unmarked, it is dropped at
// the next try of its product unless an order answers it, as one that a parent approved while the game was away does.
// Orders of an earlier version, which carry no request id, answer by their product.
void IAPHandler::UnmarkTheUntold() {
  bool changed = false;
  for (Purchase& record : G::userData->IapData.Purchases) {
    const auto told = [&](const auto& order) { return IsRecordOf(record, order.first, order.second); };
    if (!record.AwaitsApproval || std::ranges::any_of(toldAwaiting, told)) continue;
    record.AwaitsApproval = false;
    changed = true;
  }
  if (changed) G::Save(false);
}

void IAPHandler::AskWhatStillAwaitsApproval(std::function<void()> then) {
  afterRetelling.push_back(std::move(then));
  // Asked again while the store tells them, as by a second tap, the ask waits for the same telling.
  if (retold) return;
  retold.emplace();
  retellingWaited = 0;
  if (Zoq::IAP()->AskWhatAwaitsApproval()) return;
  retold.reset();
  AfterRetelling();
}

void IAPHandler::OnAwaitingApprovalAllTold() {
  if (retold) toldAwaiting = *std::exchange(retold, std::nullopt);
  UnmarkTheUntold();
  AfterRetelling();
}

// A store that does not finish telling keeps the marks as they were, and those who asked are answered by them.
void IAPHandler::WaitForTheRetelling(float dtSec) {
  if (!retold || (retellingWaited += dtSec) < kRetellingSeconds) return;
  Log::Warning("The store did not tell again which orders await approval");
  retold.reset();
  AfterRetelling();
}

// The orders that parents approved by then, which the store hands over first, are delivered before the asks are
// answered: asked again, their product is had already rather than told to come with the next start.
void IAPHandler::AfterRetelling() {
  DeliverWhatHasCome();
  for (const std::function<void()>& then : std::exchange(afterRetelling, {})) then();
}

void IAPHandler::OnPurchaseDeclined(std::string_view productId, std::string_view requestId) {
  RemoveIAPData(productId, requestId);
  G::Save(false);
  ++declinedUntold;
  TellOfTheDeclined();
}

// Told as the shop tells a purchase that did not go through, once a screen is up. The decline speaks of a request
// made earlier, not of the window in front, and stands its time whatever opens or closes meanwhile, as a level's intro
// does by itself; raised over the intro, it left as the intro closed.
void IAPHandler::TellOfTheDeclined() {
  if (declinedUntold == 0 || !declineTold.IsDone() || !AScreenCanTell()) return;
  const auto alerts = G::uiRoot->AlertUi.GetWindow();
  if (!alerts) return;
  --declinedUntold;
  declineTold = alerts->CreateAlert(Zoq::Copy()->GetCopy("FloatingText_Purchase_Declined"), AlertType::Normal,
                                    kDeclinedAlertSeconds, AlertUi::Speaks::OfTheDevice);
}
