#include "server/compensation_manager.h"

#include "app/g.h"
#include "app/game_support.h"
#include "app/signals/f.h"
#include "commerce/currency/currency_operation_context.h"
#include "commerce/currency/currency_type.h"
#include "commerce/currency/player_currency.h"
#include "commerce/currency/player_currency_service.h"
#include "data/config/game_config.h"
#include "data/db/db_service.h"
#include "data/db/shop_rows.h"
#include "data/save/cloud_save_handler.h"
#include "data/save/grant_notes.h"
#include "data/save/user_data.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "events/spa_pass/spa_pass_service.h"
#include "framework/util/util.h"
#include "framework/zoq.h"
#include "offers/config/offer.h"
#include "platform/device.h"
#include "server/request_handle.h"
#include "server/social_manager.h"
#include "social/social_handler.h"

namespace {

constexpr float kClaimRetrySeconds = 30;
constexpr float kSaveRetrySeconds = 5;

// The notes of what was granted are the account's, since another account has entries of its own.
std::string NotesBook() { return "compensation." + Zoq::Social()->GetNakamaId(); }

struct OpenEntry {
  std::string id;
  CompensationData data;
};

// The unclaimed entries up to the first of a type that this version does not know. Such an entry ends the pass: what
// comes before it is granted, and the list waits, unclaimed, for a version that knows it.
struct OpenEntries {
  std::vector<OpenEntry> entries;
  bool endsAtUnknownType = false;
};

// The server's id of an entry, or for an entry without one its contents and how many alike come before it, which hold
// wherever the server moves it.
std::string IdOf(const CompensationData& entry, const std::vector<CompensationData>& list) {
  if (!entry.id.empty()) return entry.id;
  const auto alike = [&](const CompensationData& other) {
    return other.id.empty() && other.type == entry.type && other.value == entry.value;
  };
  const auto before = std::ranges::count_if(list.begin(), list.begin() + (&entry - list.data()), alike);
  return fmt::format("{}:{}:{}", entry.type, entry.value, before);
}

std::optional<CompensationType> TypeOfEntry(const CompensationData& entry) {
  for (const CompensationType type : EnumValues<CompensationType>()) {
    if (EnumName(type) == entry.type) return type;
  }
  return std::nullopt;
}

// Nothing when the list cannot be had.
Task<std::optional<OpenEntries>> FetchOpenEntries() {
  const auto handle = RequestHandle::New();
  const std::string answer = co_await Zoq::Social()->GetPlayerCompensation(handle);
  if (!handle->Succeeded()) co_return std::nullopt;
  const auto wrapper = FromJson<CompensationDataWrapper>(answer);
  if (!wrapper) {
    Log::Warning("The compensation list cannot be read");
    co_return std::nullopt;
  }

  OpenEntries open;
  for (const CompensationData& entry : wrapper->compensationList) {
    if (entry.claimed) continue;
    if (!TypeOfEntry(entry)) {
      Log::Warning("A compensation of the unknown type \"{}\" waits for a version that knows it", entry.type);
      open.endsAtUnknownType = true;
      break;
    }
    open.entries.push_back({IdOf(entry, wrapper->compensationList), entry});
  }
  co_return open;
}

void Deposit(const PlayerCurrency& currency) {
  G::playerCurrencyService->TryDeposit(currency, CurrencyOperationContext::Compensation());
}

void GrantSpaPass() { G::spaPassService->OnPurchaseHandled("spa_pass"); }

const OfferTier* FindTier(const std::vector<OfferTier>& tiers, std::string_view productId) {
  const auto found = std::ranges::find(tiers, productId, &OfferTier::ProductId);
  return found == tiers.end() ? nullptr : &*found;
}

}  // namespace

Task<> CompensationManager::TryClaimCompensation() {
  const auto open = co_await FetchOpenEntries();
  if (!open) co_return;
  const std::string book = NotesBook();
  if (open->entries.empty() && !open->endsAtUnknownType) co_return GrantNotes::ForgetBook(book);

  bool grantedAny = false;
  for (const OpenEntry& entry : open->entries) {
    if (GrantNotes::Has(book, entry.id)) continue;
    GrantNotes::Grant(book, entry.id, [&] { ClaimCompensation(entry.data); });
    grantedAny = true;
  }
  // The notes keep what was granted from being granted again, since the server is told nothing.
  if (open->endsAtUnknownType) co_return;
  Detach(SetAllCompensationClaimed());
  if (grantedAny) F::ShowCompensationPopup();
}

// Only once the grants are on disk: a claim heard before then would lose them to a kill.
Task<> CompensationManager::SetAllCompensationClaimed() const {
  const std::string book = NotesBook();
  while (!GrantNotes::Durable()) {
    co_await RealDelay(kSaveRetrySeconds);
    G::Save(false);
  }
  for (;;) {
    const auto handle = RequestHandle::New();
    co_await Zoq::Social()->ClaimAllCompensation(handle);
    if (handle->Succeeded()) co_return GrantNotes::ForgetBook(book);

    std::optional<OpenEntries> open;
    while (!open) {
      co_await RealDelay(kClaimRetrySeconds);
      open = co_await FetchOpenEntries();
    }
    // A claim covers the whole list, so with something new in it the claim is left to the next start.
    if (open->endsAtUnknownType ||
        !std::ranges::all_of(open->entries, [&](const OpenEntry& entry) { return GrantNotes::Has(book, entry.id); }))
      co_return;
  }
}

void CompensationManager::ClaimCompensation(const CompensationData& compensationData) const {
  const auto type = TypeOfEntry(compensationData);
  if (!type) return;
  const int64_t number = ParseInteger(compensationData.value).value_or(0);
  switch (*type) {
    case CompensationType::IAP: return GrantProduct(compensationData.value);
    case CompensationType::SpaPass: return GrantSpaPass();
    case CompensationType::CloudSave:
      return Detach(G::gameSupport->socialHandler->cloudSaveHandler->ForceLoadCloudSaveFromCompensation());
    case CompensationType::PremiumManager:
    case CompensationType::PremiumManagerTLS: {
      const int32_t managerId = std::in_range<int32_t>(number) ? static_cast<int32_t>(number) : 0;
      return Deposit({Util::ToEnum<CurrencyType>(compensationData.type), 1, managerId});
    }
    default: return Deposit({Util::ToEnum<CurrencyType>(compensationData.type), number});
  }
}

void CompensationManager::GrantProduct(const std::string& productId) const {
  if (productId.empty()) return;
  if (productId == G::spaPassService->GetSpaPassPremiumProductId()) return GrantSpaPass();

  std::vector<PlayerCurrency> contents;
  const auto& shop = G::dbService->db->shopCommerceDB.contents;
  if (const OfferTier* tier = GetOfferData(productId)) {
    contents = PlayerCurrency::BatchConvert(tier->Items);
  } else if (const auto row = std::ranges::find(shop, Application::kIdentifier + "." + productId, &ShopCommerceDB::sku);
             row != shop.end()) {
    contents = row->product;
  }
  for (const PlayerCurrency& currency : contents) Deposit(currency);
}

const OfferTier* CompensationManager::GetOfferData(std::string_view productId) const {
  for (const Offer& offer : G::gameConfig->offerConfig.offers) {
    if (const OfferTier* tier = FindTier(offer.Tiers, productId)) return tier;
  }
  const int segment = G::userData->liveEventData.offerSegmentation;
  for (const auto& sale : G::gameConfig->scheduledOfferConfig.scheduledOfferSegmentWrappers) {
    if (segment < 0 || segment >= std::ssize(sale.scheduledOfferSegments)) continue;
    if (const OfferTier* tier = FindTier(sale.scheduledOfferSegments[segment].Tiers, productId)) return tier;
  }
  return nullptr;
}

void CompensationManager::DEBUGAddCompensation(CompensationType compensationType, std::string val) {
  debugWrapper.compensationList.push_back({.type = EnumName(compensationType), .value = std::move(val)});
}

void CompensationManager::DEBUGSendCompensation() {
  if (debugWrapper.compensationList.empty()) return;
  const auto handle = RequestHandle::New();
  Detach(Zoq::Social()->SendPlayerCompensation(handle, ToJson(debugWrapper)));
  if (handle->Succeeded()) debugWrapper = {};
}
