/*
 * Fills one offer card in two steps: SetUp writes the texts, price and timer and remembers the
 * offer's ids, then SetUpCurrencies trims, orders and shows the rewards. A click on the card's
 * button hands the remembered ids to the OnPurchase callback, so the card itself buys nothing.
 */
#include "offers/special_offers/special_offer_item.h"

#include "app/g.h"
#include "commerce/currency/currency_display_data.h"
#include "commerce/currency/currency_display_view.h"
#include "commerce/shop/shop_price_group.h"
#include "data/save/user_data.h"
#include "engine/core/class_registry.h"
#include "engine/ui/text.h"
#include "framework/copy/copy_manager.h"
#include "framework/util/list_extensions.h"
#include "framework/zoq.h"
#include "offers/offer_old_price_view.h"
#include "offers/offer_view_data.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(SpecialOfferItem, Component);

namespace {

constexpr size_t kRewardsInFirstRow = 3;

bool IsNoAds(const CurrencyDisplayData& reward) {
  return reward.Currency.type == CurrencyType::NoAdsToken || reward.Currency.type == CurrencyType::TemporaryNoAdsToken;
}

}  // namespace

// Attached once at creation, so SetUp can run again on the same card without one click buying
// twice.
void SpecialOfferItem::OnCreated() { button->onClick.Add(this, &SpecialOfferItem::OnBadgeClicked); }

void SpecialOfferItem::OnBadgeClicked() {
  // The callback is empty until the owning window assigns it, and calling an empty std::function
  // throws.
  if (OnPurchase) OnPurchase(offerId, tierIndex, offerIndex);
}

void SpecialOfferItem::SetUp(const OfferViewData& viewData, bool showAmount, bool hasCloseButton, int index) {
  offerIndex = index;
  tierIndex = viewData.TierIndex;
  offerId = viewData.OfferId;
  countdown.expireTime = viewData.ExpireTime;

  title->SetText(Zoq::Copy()->GetCopy(viewData.productNameCopy));
  amount->SetText(fmt::format("{}/{}", viewData.CurrentAmount, viewData.MaxAmount));
  // An offer with a maximum of 0 hides its count, which would read like "0/0".
  amountPanel->SetActive(showAmount && viewData.MaxAmount != 0);
  timerPanel->SetActive(!viewData.HideTimer);
  priceGroup->SetVisuals(viewData.PriceData);
  closeBtnObject->SetActive(hasCloseButton);
  // A tag of its own stands in the discount's place.
  if (oldPriceView) {
    oldPriceView->Setup(viewData.OldPriceData,
                        viewData.tagCopy.empty() ? std::string() : Zoq::Copy()->GetCopy(viewData.tagCopy));
  }
  UpdateTimer();
}

Task<> SpecialOfferItem::SetUpCurrencies(std::vector<CurrencyDisplayData>& rewards) {
  if (G::userData->AdData.NoAds) {
    // At most one reward goes, the first of either no-ads kind; a second one stays in the list.
    if (const auto first = std::ranges::find_if(rewards, IsNoAds); first != rewards.end()) rewards.erase(first);
  }
  SmartSort(rewards, [](const CurrencyDisplayData& reward) {
    return reward.Currency.type == CurrencyType::TemporaryNoAdsToken ? 0 : 1;
  });
  // A tier with more rewards than the template has places shows those that fit; places left over stay hidden.
  for (size_t slot = 0; slot < displayViews.size(); ++slot) {
    // The view's parent is switched rather than the view, so whatever else the place holds
    // disappears with it.
    const Ref<SceneObject> place = displayViews[slot]->Owner()->Parent();
    const bool used = slot < rewards.size();
    if (used) displayViews[slot]->SetupDataOnly(rewards[slot]);
    if (place) place->SetActive(used);
  }
  row1->SetActive(!rewards.empty());
  // Three rewards fill the first row alone; a fourth opens the second.
  row2->SetActive(rewards.size() > kRewardsInFirstRow);
  co_return;
}
