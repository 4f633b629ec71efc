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
#include "data/save/user_data.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "events/spa_pass/spa_pass_service.h"
#include "framework/util/util.h"
#include "framework/zoq.h"
#include "offers/config/offer.h"
#include "platform/device.h"
#include "platform/storage/preferences.h"
#include "server/request_handle.h"
#include "server/social_manager.h"
#include "social/social_handler.h"

namespace {

constexpr float kClaimRetrySeconds = 30;

// The entries that were granted but which the server may not know to be claimed. They are kept beside the save, not in
// it, since loading a cloud save must not make them due again.
class GrantedEntries {
 public:
  GrantedEntries()
      : key_("grantedCompensation." + Zoq::Social()->GetNakamaId()),
        ids_(FromJson<std::vector<std::string>>(Preferences::GetString(key_)).value_or(std::vector<std::string>())) {}

  bool Has(const std::string& id) const { return std::ranges::find(ids_, id) != ids_.end(); }
  // False when it could not be written down.
  bool Add(const std::string& id) {
    ids_.push_back(id);
    return Preferences::SetString(key_, ToJson(ids_));
  }
  void Clear() {
    if (!std::exchange(ids_, {}).empty()) Preferences::DeleteKey(key_);
  }

 private:
  std::string key_;
  std::vector<std::string> ids_;
};

struct OpenEntry {
  std::string id;  // The server gives entries none, but never moves one in the list.
  CompensationData data;
};

std::optional<CompensationType> TypeOfEntry(const CompensationData& entry) {
  for (const CompensationType type : EnumValues<CompensationType>()) {
    if (EnumName(type) == entry.type) return type;
  }
  return std::nullopt;
}

// The unclaimed entries of the types that this version knows, or nothing when the list cannot be had.
Task<std::optional<std::vector<OpenEntry>>> FetchOpenEntries() {
  const auto handle = RequestHandle::New();
  const std::string answer = co_await Zoq::Social()->GetPlayerCompensation(handle);
  if (!handle->Succeeded()) co_return std::nullopt;
  const auto wrapper = FromJson<CompensationDataWrapper>(answer);
  if (!wrapper) {
    Log::Warning("The compensation list cannot be read");
    co_return std::nullopt;
  }

  std::vector<OpenEntry> open;
  for (size_t place = 0; place < wrapper->compensationList.size(); ++place) {
    const CompensationData& entry = wrapper->compensationList[place];
    if (entry.claimed) continue;
    if (TypeOfEntry(entry)) {
      open.push_back({fmt::format("{}:{}:{}", place, entry.type, entry.value), entry});
    } else {
      Log::Warning("Skipped a compensation of the unknown type \"{}\"", entry.type);
    }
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
  GrantedEntries granted;
  if (open->empty()) co_return granted.Clear();

  bool grantedAny = false;
  bool grantedAll = true;
  for (const OpenEntry& entry : *open) {
    if (granted.Has(entry.id)) continue;
    grantedAll = granted.Add(entry.id);
    if (!grantedAll) break;
    ClaimCompensation(entry.data);
    grantedAny = true;
  }
  if (grantedAll) Detach(SetAllCompensationClaimed());
  if (grantedAny) F::ShowCompensationPopup();
}

Task<> CompensationManager::SetAllCompensationClaimed() const {
  GrantedEntries granted;
  for (;;) {
    const auto handle = RequestHandle::New();
    co_await Zoq::Social()->ClaimAllCompensation(handle);
    if (handle->Succeeded()) co_return granted.Clear();

    std::optional<std::vector<OpenEntry>> open;
    while (!open) {
      co_await RealDelay(kClaimRetrySeconds);
      open = co_await FetchOpenEntries();
    }
    // A claim covers the whole list, so with something new in it the claim is left to the next start.
    if (!std::ranges::all_of(*open, [&](const OpenEntry& entry) { return granted.Has(entry.id); })) co_return;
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
