// Before the shop opens for a player short of gems, the first offer of the configured list that is on sale opens
// instead, and the shop waits until the player has closed it.
#include "app/g.h"
#include "app/game_support.h"
#include "commerce/shop/gems_pack_single_popup.h"
#include "commerce/shop/shop_button_data.h"
#include "commerce/shop/shop_opening.h"
#include "commerce/shop/shop_service.h"
#include "data/config/game_config.h"
#include "data/save/user_data.h"
#include "events/time_limited_spa/time_limited_spa_manager.h"
#include "offers/offer_handler.h"
#include "offers/piggy_bank/piggy_ui_helper.h"
#include "offers/piggy_bank/piggy_window.h"
#include "offers/special_offer_service.h"
#include "offers/special_offers/new_starter_offer_popup.h"
#include "offers/special_offers/special_offer_ui.h"
#include "services/tracking/tracking_handler.h"
#include "ui/hub/popup_handler.h"
#include "ui/hub/ui_root.h"

namespace {

constexpr const char* kAutoPopup = "auto_popup";

void Report(const std::string& productId, TrackingShopOpenSource source) {
  G::gameSupport->trackingHandler->TrackProductViewed(productId, kAutoPopup, EnumName(source));
}

}  // namespace

Task<bool> UIRoot::TryOutOfGemsOffer(ShopPriorityEnum priority, TrackingShopOpenSource source) {
  using enum ShopPriorityEnum;
  switch (priority) {
    case GemPack: {
      const auto pack = G::shopService->GetGemsPopupViewData(G::gameConfig->outOfGemsPriorityConfig.gemsPackId);
      if (!pack) co_return false;
      Report(pack->skuId, source);
      co_await ShowGemsPackSinglePopup(*pack);
      co_await gemsPackSinglePopup.WaitForWindowClose();
      co_return true;
    }
    case WellnessGift:
    case LuxuryPack: {
      // The handler picks which starter offer it shows; the report names the one of this theme.
      const char* theme = priority == WellnessGift ? "wellness" : "luxury";
      if (!G::specialOfferService->HasActivePopupOfferByType(OccasionType::Starter, theme)) co_return false;
      if (!co_await G::offerHandler->OpenSpecialOfferPopup(OccasionType::Starter, true)) co_return false;
      Report(G::specialOfferService->GetSpecialOfferProductID(OccasionType::Starter, theme), source);
      co_await SpecialOfferUi.WaitForWindowClose();
      co_return true;
    }
    case PiggyBank: {
      const auto data = G::piggyUiHelper->MainPiggyWindowData(false);
      if (!data || data->CurrentGems < data->MinGems) co_return false;
      Report(data->ProductId, source);
      const Ref<PiggyWindow> piggy = PiggyMainWindow.GetWindow();
      piggy->SetUp(*data, false);
      co_await piggy->Show();
      co_await PiggyMainWindow.WaitForWindowClose();
      co_return true;
    }
    case NewStarter: {
      if (!co_await G::offerHandler->OpenSpecialOfferPopup(OccasionType::NewStarter, true)) co_return false;
      Report(G::specialOfferService->GetSpecialOfferProductID(OccasionType::NewStarter, ""), source);
      co_await NewStarterOfferPopup.WaitForWindowClose();
      co_return true;
    }
    case TlsOffer: {
      const bool reached =
          G::userData->timeLimitedSpaData.currentLevel >= G::gameConfig->timeLimitedSpaConfig.offerUnlockLevel;
      if (!reached || !G::timeLimitedSpaManager->IsTlsOfferActive()) co_return false;
      const bool shown = ShowSpecialOfferTimeLimitedSpa();
      // Whatever opened, nothing goes on while a popup is up.
      co_await Until([] { return !G::popupHandler->HasAnyOpenPopups(); });
      co_return shown;
    }
    default: co_return false;
  }
}

Task<> UIRoot::OpenOutOfGemsPrioritizedPopup(TrackingShopOpenSource shopOpenSource) {
  // The list is taken once: a configuration that changes meanwhile is seen by the next run.
  const std::vector<ShopPriorityEnum> priorities = G::gameConfig->outOfGemsPriorityConfig.outOfGemsShowPopupPriorities;
  for (const ShopPriorityEnum priority : priorities) {
    if (co_await TryOutOfGemsOffer(priority, shopOpenSource)) co_return;
  }
}
