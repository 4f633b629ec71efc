/*
 * Shows or hides a sale's badge in the lobby and opens that sale's popup on a tap. Setup binds the
 * button, loads the slot priorities and calls Refresh, which decides from the live event data
 * whether the badge is seen; a visible badge joins the lobby's right-side sorting list, a hidden
 * one leaves it. OnUpdate rewrites the time left about once a second but does not decide
 * visibility, which is left to Refresh. The type field selects the icon, the tag and the popup, so
 * it has to be set before Setup.
 */
#include "offers/scheduled_offers/scheduled_offer_badge.h"

#include "app/g.h"
#include "app/game_support.h"
#include "assets/asset_manager.h"
#include "data/config/game_config.h"
#include "data/liveevents/live_event_manager.h"
#include "engine/core/class_registry.h"
#include "engine/core/frame.h"
#include "engine/core/text.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/copy/copy_manager.h"
#include "framework/util/time_texts.h"
#include "framework/util/ui_extensions.h"
#include "framework/zoq.h"
#include "services/tracking/tracking_handler.h"
#include "ui/hub/ui_root.h"
#include "ui/lobby/lobby_ui.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(ScheduledOfferBadge, HUDView);

namespace {

constexpr float kTimerRefreshSeconds = 1;

// The badge's tag, and whether it shows the first tier's discount.
struct Tag {
  const char* key;
  bool withDiscount;
};

std::optional<Tag> TagOf(ScheduledOfferType type) {
  switch (type) {
    case ScheduledOfferType::BoosterPack: return Tag{"HUD_IAP_BoosterSale_Tag", true};
    case ScheduledOfferType::FlashSale: return Tag{"HUD_IAP_FlashSale_Tag", true};
    case ScheduledOfferType::UpSell: return Tag{"HUD_IAP_UpSale_Tag", true};
    case ScheduledOfferType::ProgressiveSale: return Tag{"HUD_IAP_ProgressiveSale_Tag", false};
    case ScheduledOfferType::BuyAll: return Tag{"HUD_IAP_BuyOneorAll_Tag", false};
    default: return std::nullopt;  // The template's own text stays.
  }
}

}  // namespace

void ScheduledOfferBadge::Setup() {
  // Cleared first, so that a repeated Setup does not make one tap open the popup twice.
  btn->onClick.Clear();
  btn->onClick.Add(this, &ScheduledOfferBadge::OnClick);
  SetPriority();
  Refresh();
}

void ScheduledOfferBadge::SetPriority() {
  priorities.clear();
  for (const auto& slot : G::gameConfig->hudPriorityConfig.rightSideHUDPriorities) {
    // One priority for each right-side slot, in the configuration's order.
    priorities.push_back(slot.scheduledOfferPriority);
  }
}

void ScheduledOfferBadge::Refresh() {
  const LiveEventManager& events = *G::liveEventManager;
  const bool visible = events.IsScheduledOfferUnlocked() && events.IsOfferActive(type) && events.IsOfferAvailable(type);
  const LiveEventManager::Schedule config = visible ? events.GetScheduledOfferConfig(type) : nullptr;
  currTheme = config ? config->themeId : "";
  // The icon is asked for only when the sale is visible, so the one null check below covers a sale
  // that is locked, not running or sold out as well as a theme without art.
  const Ref<Sprite> icon = visible ? G::asset->GetSpriteScheduledOffer(type, currTheme) : Ref<Sprite>();
  if (!icon) {
    Hide();
    return;
  }
  Owner()->SetActive(true);
  imageHUD->sprite = icon;
  // Covers a Refresh that runs before Setup: the priorities are loaded before the badge joins the
  // sorting list.
  if (priorities.empty()) SetPriority();
  G::lobbyUI->AddToRightBadgesSortingList(Ref<HUDView>(this));
  ShowTimer();
  if (const auto tag = TagOf(type)) {
    const std::string text = Zoq::Copy()->GetCopy(tag->key);
    const auto sale = events.GetScheduledOfferData(type);
    // The first tier alone gives the discount, and a sale without data or tiers counts as 0.
    const double discount = sale && !sale->Tiers.empty() ? sale->Tiers.front().Discount : 0;
    TrySetText(txtTag, tag->withDiscount ? Format(text, discount) : text);
  }
}

// A sale that ended leaves the slot lists too: a badge that waited behind another would otherwise be chosen for its
// slot again at the next sort, showing "0h 0m" for a sale that is over.
void ScheduledOfferBadge::Hide() {
  Owner()->SetActive(false);
  if (G::lobbyUI) G::lobbyUI->RemoveFromRightBadgesSortingList(Ref<HUDView>(this));
}

void ScheduledOfferBadge::ShowTimer() {
  txtTimer->Write([span = G::liveEventManager->GetScheduledOfferTimeRemaining(type)] {
    return ToPrettySimpleTime(span, 0, false, false);
  });
}

void ScheduledOfferBadge::OnUpdate() {
  dtBuffer += Frame::DeltaTime();
  if (dtBuffer < kTimerRefreshSeconds) return;
  // Subtracting keeps the remainder, so the timer does not drift: with frames of 0.3 seconds the
  // fourth reaches 1.2 and leaves 0.2 for the next second.
  dtBuffer -= kTimerRefreshSeconds;
  ShowTimer();
}

void ScheduledOfferBadge::OnClick() {
  UIRoot& ui = *G::uiRoot;
  switch (type) {
    case ScheduledOfferType::BuyOneGetTwo: ui.ShowScheduledOfferBuyOneGetTwoPopup(); break;
    case ScheduledOfferType::BoosterPack: ui.ShowScheduledOfferBoosterPackPopup(); break;
    case ScheduledOfferType::FlashSale: ui.ShowScheduledOfferFlashSalePopup(); break;
    case ScheduledOfferType::ProgressiveSale: ui.ShowScheduledOfferProgressiveSalePopup(); break;
    case ScheduledOfferType::UpSell: ui.ShowScheduledOfferUpSellPopup(); break;
    case ScheduledOfferType::BuyAll: ui.ShowScheduledOfferBuyAllPopup(); break;
    case ScheduledOfferType::PopcornSale: ui.ShowScheduledOfferPopcornSalePopup(); break;
    // A kind without a popup is not tracked as viewed either.
    default: return;
  }
  G::gameSupport->trackingHandler->TrackProductViewedScheduledOffer(type, "icon", "lobby_hud");
}
