/*
 * Runs what the weekly sale popups share, while each subclass supplies a Kind that describes its
 * art, texts and timer. Setup has to run before the popup is shown: it fills the texts, the themed
 * art, the columns and the button handlers, then calls AfterSetup. While the popup is open,
 * OnUpdate rewrites the time left. An accepted buy sets iapBought, which closing reads to decide
 * whether the sale is tracked as failed; a handled purchase closes by the same path.
 */
#include "offers/scheduled_offers/scheduled_offer_popup.h"

#include "app/g.h"
#include "app/game_support.h"
#include "assets/asset_manager.h"
#include "commerce/currency/currency_display_view.h"
#include "commerce/shop/shop_price_group.h"
#include "commerce/store/iap_source_reason.h"
#include "data/liveevents/live_event_manager.h"
#include "engine/core/class_registry.h"
#include "engine/motion/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_player.h"
#include "framework/audio/audio_type.h"
#include "framework/copy/copy_manager.h"
#include "framework/util/time_texts.h"
#include "framework/util/ui_extensions.h"
#include "framework/zoq.h"
#include "offers/offer_old_price_view.h"
#include "services/tracking/tracking_handler.h"
#include "ui/lobby/lobby_ui.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(ScheduledOfferPopup, UIPopup);

namespace {
// The monospace width of the flash sale's colon timer.
constexpr int FONT_SPACING = 35;
}  // namespace

ScheduledOfferType ScheduledOfferPopup::Type() const { return KindOf().type; }

void ScheduledOfferPopup::Setup(const std::vector<OfferViewData>& columnViews) {
  const Kind& kind = KindOf();
  views = columnViews;
  // The Kind's list pairs with the template's by position, and the shorter one sets the end.
  for (size_t k = 0; k < kind.fixedTexts.size() && k < fixedTexts.size(); ++k) {
    fixedTexts[k]->SetText(Zoq::Copy()->GetCopy(kind.fixedTexts[k].second));
  }

  // A sale that is not running keeps the look it had: nothing says what theme it would have.
  const LiveEventManager& events = *G::liveEventManager;
  if (events.IsOfferActive(kind.type)) {
    const auto config = events.GetScheduledOfferConfig(kind.type);
    const std::string theme = config ? config->themeId : "";
    for (size_t k = 0; k < themedImages.size() && k < kind.imageBases.size(); ++k) {
      const auto sprite = G::asset->GetSpriteScheduledLiveEvent(kind.imageBases[k], theme);
      if (sprite) themedImages[k]->sprite = sprite;
      // An image without art for this theme is hidden; a later Setup that finds art shows it
      // again.
      themedImages[k]->SetActive(sprite != nullptr);
    }
    const std::string title = events.GetOfferTitle(kind.type, theme);
    txtTitle->SetText(title);
    TrySetText(txtTitleOutline, title);
  }

  for (size_t c = 0; c < columns.size() && c < views.size(); ++c) {
    ScheduledOfferColumn& column = columns[c];
    const OfferViewData& view = views[c];
    // Views past the tier's rewards are hidden, so that they show nothing the purchase does not give, and rewards
    // past the views are left out rather than read beyond the template.
    for (size_t k = 0; k < column.displayViews.size(); ++k) {
      const bool shown = k < view.Rewards.size();
      column.displayViews[k]->SetActive(shown);
      if (shown) column.displayViews[k]->SetupDataOnly(view.Rewards[k], kind.simplifyAmounts, false);
    }
    // The locked button is optional and gets the same handler as the plain one. Clearing first
    // keeps a second Setup from buying twice on one tap.
    for (const OptionalRef<CustomButton>& button : {OptionalRef<CustomButton>(column.btnBuy), column.btnLockedBuy}) {
      if (!button) continue;
      button->onClick.Clear();
      // The tier comes from the view, not from the column index, and is copied, as the handler
      // outlives this loop.
      button->onClick.Add(this, [this, tier = view.TierIndex] { OnClickBuy(tier); });
    }
    column.priceGroup->SetVisuals(view.PriceData);
    if (column.oldPriceView) {
      // The first character is read here, so a Kind's oldPriceFormat must not be null.
      const std::string format = *kind.oldPriceFormat ? Zoq::Copy()->GetCopy(kind.oldPriceFormat) : "";
      column.oldPriceView->Setup(view.OldPriceData, format);
    }
  }
  btnClose->onClick.Clear();
  btnClose->onClick.Add(this, [this] { OnClickClose(); });
  AfterSetup();
  G::audioPlayer->PlayClip(AudioType::scheduled_offer_popup);
}

void ScheduledOfferPopup::OnUpdate() {
  const LiveEventManager& events = *G::liveEventManager;
  const ScheduledOfferType type = KindOf().type;
  // An expired sale shows zero time, whatever remaining time the events would report.
  const TimeSpan left = events.IsOfferExpired(type) ? TimeSpan() : events.GetScheduledOfferTimeRemaining(type);
  txtTimer->SetText(KindOf().colonTimer ? ToPrettySimpleTime(left, FONT_SPACING, true, false)
                                        : ToPrettySimpleTime(left, 0, false, false));
}

Task<> ScheduledOfferPopup::OnShow() {
  G::gameSupport->trackingHandler->TrackScheduledOfferStarted(KindOf().type, "Popup", -1);
  // Reset at each showing, so that a purchase made in an earlier one does not hide a failed sale
  // now.
  iapBought = false;
  co_await UIPopup::OnShow();
}

void ScheduledOfferPopup::OnClickBuy(int tier) {
  // A refused attempt leaves the flag alone, so an earlier accepted one in the same showing still
  // counts.
  if (G::liveEventManager->TryPurchaseScheduledOffer(KindOf().type, tier, "Popup")) iapBought = true;
}

void ScheduledOfferPopup::OnClickClose() {
  if (!iapBought) G::gameSupport->trackingHandler->TrackScheduledOfferFailed(KindOf().type, "Popup", -1);
  Detach(Hide());
}

// A scheduled purchase does not say which sale it was: every sale's popup that is open closes.
void ScheduledOfferPopup::OnPurchaseHandled(const std::string& reasonSource) {
  if (reasonSource != IapSourceReason::SCHEDULED_OFFER) return;
  // This closes as a tap would, so an open popup with no accepted buy of its own is tracked as
  // failed.
  OnClickClose();
  G::lobbyUI->RefreshScheduledOfferBadges();
}
