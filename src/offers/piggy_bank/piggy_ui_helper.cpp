/*
 * Reads the pot and its tier from PiggyService and packs them into the view data of the window,
 * the lobby badge and the result view. GetPiggyDataAndTier is the gate those builders pass first,
 * so a pot that is not active gives nullopt. For the automatic opening, CanPopPiggy decides and
 * PopPiggy then records the opening in the saved stats, which is what keeps the next CanPopPiggy
 * from answering yes again at once. OpenWindow shows the same window without touching those
 * records.
 */
#include "offers/piggy_bank/piggy_ui_helper.h"

#include "app/g.h"
#include "app/game_support.h"
#include "assets/asset_manager.h"
#include "commerce/store/iap_handler.h"
#include "data/save/user_data.h"
#include "framework/time_manager.h"
#include "offers/piggy_bank/piggy_service.h"
#include "services/tracking/tracking_handler.h"
#include "ui/hub/ui_root.h"

namespace {

// A double, so that dividing the whole-number percentage keeps its fraction: 33 becomes 0.33,
// where integer division would give 0.
constexpr double kPercent = 100;

}  // namespace

bool PiggyUiHelper::GetPiggyDataAndTier(std::shared_ptr<const PiggyOfferData>& piggy, PiggyOfferTierData& tier,
                                        bool checkLastChance) const {
  // Both outputs are cleared first, so a refusal on the next check leaves nothing behind from an
  // earlier call.
  piggy = nullptr;
  tier = {};
  const PiggyService& service = *G::piggyService;
  if (!service.GetPiggyData() || !service.IsPiggyActive(checkLastChance)) return false;
  return service.GetPiggyAndTier(piggy, tier);
}

// The tier gives the fixed amounts, while the service gives the gems and the expiry. The result is
// a snapshot: gems added later do not reach a view that already holds it. The initializers must
// stay in the order of PiggyPot's fields.
PiggyPot PiggyUiHelper::PotOf(const PiggyOfferData& piggy, const PiggyOfferTierData& tier) {
  const PiggyService& service = *G::piggyService;
  return {.CurrentGems = service.GetCurrentGems(),
          .MinGems = tier.MinGems,
          .MaxGems = tier.MaxGems,
          .PiggyTier = tier.TierIdx,
          .EndsAt = service.GetPiggyExpireTime(piggy),
          .LastChanceDuration = tier.LastChanceDuration,
          .isUnlimited = service.IsUnlimitedClaimDuration(),
          .PiggyIconTierIdx = tier.IconTierIdx};
}

std::optional<PiggyWindow::ViewData> PiggyUiHelper::MainPiggyWindowData(bool lastChanceCheck) const {
  std::shared_ptr<const PiggyOfferData> piggy;
  PiggyOfferTierData tier;
  if (!GetPiggyDataAndTier(piggy, tier, lastChanceCheck)) return std::nullopt;
  if (!G::gameSupport->iapHandler->GetIAP(tier.ProductId)) return std::nullopt;
  PiggyWindow::ViewData data{PotOf(*piggy, tier)};
  data.ProductId = tier.ProductId;
  data.Discount = tier.Discount / kPercent;
  data.Price = G::piggyService->GetPrice(tier.ProductId);
  return data;
}

std::optional<PiggyLobbyBadge::Data> PiggyUiHelper::PiggyLobbyBadgeData() const {
  std::shared_ptr<const PiggyOfferData> piggy;
  PiggyOfferTierData tier;
  if (!GetPiggyDataAndTier(piggy, tier, false)) return std::nullopt;
  return PotOf(*piggy, tier);
}

std::optional<PiggyPostGameView::Data> PiggyUiHelper::PiggyPostGameData() const {
  std::shared_ptr<const PiggyOfferData> piggy;
  PiggyOfferTierData tier;
  if (!GetPiggyDataAndTier(piggy, tier, false)) return std::nullopt;
  PiggyPostGameView::Data data{PotOf(*piggy, tier)};
  data.CachedPreviousGems = G::piggyService->cachedPreviousValue;
  return data;
}

// The lobby opens the window by itself once as the last stretch of the timer begins, once after a won level that
// found the last opening an hour old, and once more after expiry as the last chance.
bool PiggyUiHelper::CanPopPiggy(std::shared_ptr<const PiggyOfferData>& piggy, bool& lastChance) const {
  lastChance = false;
  PiggyOfferTierData tier;
  if (!GetPiggyDataAndTier(piggy, tier, true)) return false;
  PiggyService& service = *G::piggyService;
  Stats& stats = G::userData->Stats;
  // A pot that is still active arms the last chance again for its own expiry.
  stats.LastChancePoppedPiggyId = 0;

  const DateTime expiry = service.GetPiggyExpireTime(*piggy);
  const DateTime lastStretch = expiry - tier.LastChanceDuration;
  const DateTime now = G::time->NowDateTime();
  if (!service.IsPiggyExpired(*piggy)) {
    // With an expiry at 18:00 and a last chance of two hours, the stretch starts at 16:00. At
    // 17:00 an opening stamped 15:00 lets the window open again; once PopPiggy stamps 17:00, this
    // test fails for the rest of the stretch.
    if (now > lastStretch && DateTime::FromUnixSeconds(stats.PiggyPoppedTime) < lastStretch) return true;
    return service.AfterLevelShow && stats.PoppedPiggyId == 0;
  }
  lastChance = service.IsLastChanceToGetOffer(*piggy);
  return lastChance;
}

void PiggyUiHelper::PopPiggy(AddressableUI<PiggyWindow>& piggyWindow, const PiggyOfferData& piggy,
                             bool lastChance) const {
  // Read before the stats change: storing the last chance as shown would make an expired pot fail
  // the very check this call relies on. Without data nothing is recorded, so the opening is not
  // used up.
  const auto data = MainPiggyWindowData(lastChance);
  if (!data) return;
  Stats& stats = G::userData->Stats;
  if (lastChance) stats.LastChancePoppedPiggyId = piggy.OfferId;
  G::gameSupport->trackingHandler->TrackProductViewed(data->ProductId, "auto_popup", "lobby_queue");
  // A stored id holds back the opening after a won level, and the time stamp holds back the one
  // for the last stretch.
  stats.PoppedPiggyId = piggy.OfferId;
  stats.PiggyPoppedTime = G::time->NowUnixTimeStamp();
  G::piggyService->AfterLevelShow = false;

  const Ref<PiggyWindow> window = piggyWindow.GetWindow();
  window->SetUp(*data, lastChance);
  Detach(window->Show());
}

void PiggyUiHelper::OpenWindow(PiggyWindow::ViewData data, bool lastChance) {
  const Ref<PiggyWindow> window = G::uiRoot->PiggyMainWindow.GetWindow();
  window->SetUp(std::move(data), lastChance);
  Detach(window->Show());
}

Ref<Sprite> PiggyUiHelper::GetPiggyIcon(int iconTierIdx, bool full) {
  const char* fill = full ? "full" : "empty";
  // The tier's own sprite is tried first, then tier 0 with the same fill: tier 3 and full asks for
  // ui_piggybank_icon_tier_3_full, then ui_piggybank_icon_tier_0_full.
  if (auto sprite = G::asset->GetSprite(fmt::format("ui_piggybank_icon_tier_{}_{}", iconTierIdx, fill), true)) {
    return sprite;
  }
  return G::asset->GetSprite(fmt::format("ui_piggybank_icon_tier_0_{}", fill));
}
