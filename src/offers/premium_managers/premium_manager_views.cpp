/*
 * Gathers what the badges, shop entries and popups share: sorting managers out of an offer's
 * rewards, finding their names, portraits, stations and levels, and telling how the sale stands.
 * Regular and event managers live in separate tables, so most lookups take an id together with
 * `isTLS`, and the two must belong together. Nothing is kept between calls; each one reads the
 * current databases, user data and sale, so callers that want fresh values simply ask again.
 */
#include "offers/premium_managers/premium_manager_views.h"

#include "app/g.h"
#include "app/game_support.h"
#include "assets/asset_manager.h"
#include "commerce/currency/currency_display_data.h"
#include "commerce/currency/currency_display_view.h"
#include "data/config/game_config.h"
#include "data/db/db_service.h"
#include "data/db/db_wrapper.h"
#include "data/db/tls_db_wrapper.h"
#include "data/save/user_data.h"
#include "engine/core/text.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "events/time_limited_spa/time_limited_spa_manager.h"
#include "framework/copy/copy_manager.h"
#include "framework/util/time_texts.h"
#include "framework/zoq.h"
#include "offers/offer_old_price_view.h"
#include "offers/offer_view_data.h"
#include "offers/special_offer_service.h"
#include "offers/thematic_offer_manager.h"
#include "services/tracking/tracking_handler.h"
#include "ui/hub/ui_root.h"
#include "ui/prelevel/pre_level_upgrade_popup.h"
#include "ui/prelevel/pre_level_window_adapter.h"
#include "ui/prelevel/prelevel_window.h"

namespace PremiumManagerViews {

namespace {

std::string Copy(std::string_view key) { return Zoq::Copy()->GetCopy(key); }

// A reference into the user data, read at each call, so the texts follow a change of event.
const std::string& EventBundleId() { return G::userData->timeLimitedSpaData.bundleId; }

}  // namespace

// True for both kinds of manager, so both are kept out of the extras and kept in by Managers.
bool IsManager(const CurrencyDisplayData& reward) {
  return reward.Currency.type == CurrencyType::PremiumManager || IsTimeLimitedSpaManager(reward);
}

bool IsTimeLimitedSpaManager(const CurrencyDisplayData& reward) {
  return reward.Currency.type == CurrencyType::PremiumManagerTLS;
}

// An event manager's portrait goes by the number that the current event's bundle id gives, not by
// the id in the reward.
int PortraitId(const CurrencyDisplayData& reward) {
  if (!IsTimeLimitedSpaManager(reward)) return reward.Currency.id;
  return G::timeLimitedSpaManager->GetTLSManagerIndexFrom(EventBundleId());
}

// The id is the row's position in the table: with 12 rows, 0 to 11 are found, while -1 and 12 give
// null, as does a database that isn't there. The pointer leads into the table itself, so use it at
// once and don't keep it.
const PremiumManagerDB* Row(int managerId, bool isTLS) {
  const std::vector<PremiumManagerDB>* table = nullptr;
  if (isTLS && G::dbService->dbTls) table = &G::dbService->dbTls->tlsPremiumManagerDBs;
  if (!isTLS && G::dbService->db) table = &G::dbService->db->PremiumManagerDBs;
  if (!table || managerId < 0 || managerId >= std::ssize(*table)) return nullptr;
  return &(*table)[managerId];
}

std::string Name(int managerId, bool isTLS) { return G::specialOfferService->GetPremiumManagerName(managerId, isTLS); }

Ref<Sprite> Portrait(int managerId, bool isTLS) { return G::asset->GetPremiumManagerSprite(managerId, isTLS); }

std::string LevelRange(std::string_view copyKey, int managerId, bool isTLS) {
  const PremiumManagerDB* row = Row(managerId, isTLS);
  // Fills one placeholder at a time: with levels 5 to 12, "{0}-{1}" becomes "5-{1}" here and
  // "5-12" on the next line. An unknown manager reads as 0 for both.
  const std::string text = CopyUtil::Format(Copy(copyKey), "0", row ? row->unlockLevel : 0);
  return CopyUtil::Format(text, "1", row ? row->endLevel : 0);
}

// The bundle id is part of the key: an event "abc" is titled by "Popup_TLS_abc_Title".
std::string EventTitle() { return Copy("Popup_TLS_" + EventBundleId() + "_Title"); }

std::string BundleEventLevel() { return Format(Copy("Popup_IAP_PremiumManagerMegaPack_Level_TLS"), EventTitle()); }

Ref<Sprite> StationPicture(int managerId, bool isTLS) {
  const PremiumManagerDB* row = Row(managerId, isTLS);
  return row ? G::asset->GetStationSprite(row->stationName, row->index, isTLS) : nullptr;
}

// A null result means there is no picture, and callers hide the image for it.
Ref<Sprite> PackStationPicture(int managerId, bool isTLS) {
  const PremiumManagerDB* row = Row(managerId, isTLS);
  if (!row) return nullptr;
  if (!isTLS) return StationPicture(managerId, false);
  // An event theme may draw its station for the pack; else the event's own station picture stands in.
  if (auto sprite = G::asset->GetWorldSprite(row->stationName)) return sprite;
  return StationPicture(managerId, true);
}

int ShowExtras(const std::vector<CurrencyDisplayData>& rewards, const std::vector<Ref<CurrencyDisplayView>>& views) {
  size_t shown = 0;
  for (const CurrencyDisplayData& reward : rewards) {
    // Managers have portraits of their own, and once the views run out the remaining extras are
    // skipped. For a manager, gems and coins with a single view, the gems are shown and the result
    // is 1.
    if (IsManager(reward) || shown == views.size()) continue;
    views[shown]->SetupDataOnly(reward, false, false);
    views[shown++]->SetActive(true);
  }
  // Views left over from a richer offer are switched off.
  for (size_t k = shown; k < views.size(); ++k) views[k]->SetActive(false);
  return static_cast<int>(shown);
}

// Copies the managers in the order of the rewards, so the first one found is the first one listed.
std::vector<CurrencyDisplayData> Managers(const std::vector<CurrencyDisplayData>& rewards) {
  std::vector<CurrencyDisplayData> managers;
  std::ranges::copy_if(rewards, std::back_inserter(managers), IsManager);
  return managers;
}

void ShowGemPurchaseSplash(const OfferViewData& gemsOffer) {
  const auto managers = Managers(gemsOffer.Rewards);
  // An offer without a manager gets neither splash nor tracking, and the reads of managers[0]
  // below depend on this.
  if (managers.empty()) return;
  G::uiRoot->ShowManagerObtainedPopupSingle(PortraitId(managers[0]), IsTimeLimitedSpaManager(managers[0]));
  G::gameSupport->trackingHandler->TrackBuyPremiumManagerWithGem(
      managers[0].Currency.type, gemsOffer.PriceData.Currency.count, gemsOffer.Rewards.at(0).Currency.id);
}

void RefreshPreLevelManagerBlock() {
  const auto adapter = G::uiRoot->PreLevelAdapterUI.IfOpen();
  if (!adapter) return;
  // The test flag tells which of the adapter's two windows carries the manager offer; the other is
  // left alone.
  if (G::gameConfig->abTestConfig.preLevelUpgradeFlag) {
    adapter->preLevelUpgradePopup->SetupManagerOffer();
  } else {
    adapter->preLevelWindow->SetupManagerOffer();
  }
}

int TimeLimitedSpaManagerAt(int eventLevel) {
  int target = 0;
  if (!G::dbService->dbTls) return target;
  const auto& rows = G::dbService->dbTls->tlsPremiumManagerDBs;
  for (int i = 0; i < std::ssize(rows); ++i) {
    // Both ends are included. With rows for levels 1 to 10 and 11 to 20, level 14 gives index 1.
    // If ranges overlap the last match wins, and a level in none of them gives 0.
    if (rows[i].unlockLevel <= eventLevel && rows[i].endLevel >= eventLevel) target = i;
  }
  return target;
}

std::string DiscountText(const OfferViewData& offer) {
  return Format(OfferOldPriceView::kDiscountTag, offer.OldPriceData.Discount);
}

void ShowDiscountTag(const OptionalRef<Text>& text, const OfferViewData& offer) {
  if (!text) return;
  text->SetText(DiscountText(offer));
  // The parent is switched, so whatever is drawn around the text goes with it; a discount of 0
  // hides the tag.
  text->Owner()->Parent()->SetActive(offer.OldPriceData.Discount != 0);
}

bool IsBlackFriday() {
  return G::ThematicOfferManager->IsOfferActive(ThematicOfferManager::THEMATIC_OFFER_BLACK_FRIDAY);
}

std::string BlackFridayTimerText() {
  const ThematicOfferManager& themes = *G::ThematicOfferManager;
  constexpr const char* kTheme = ThematicOfferManager::THEMATIC_OFFER_BLACK_FRIDAY;
  // An ended sale counts as zero time left, so the remaining time is asked for only while the sale
  // hasn't ended.
  const TimeSpan left = themes.IsEventEnded(kTheme) ? TimeSpan() : themes.GetTimeRemaining(kTheme);
  return ToPrettySimpleTime(left, 0, false, false);
}

}  // namespace PremiumManagerViews
