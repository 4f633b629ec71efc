/*
 * Fills one offer banner from a data record, lays its rewards out in rows, runs its countdown and
 * sends a press to the matching window or purchase. SetUp is the way in: it stores the record and
 * the place of offer, which LayOutRewards, OnUpdate and OnClick read later. The small setters
 * write over single labels afterwards. A press runs OnClick unless SetButtonOnClick has given the
 * banner another action. The countdown is rewritten at most once a second, and the tooltip closes
 * itself in a detached coroutine that a newer tooltip cancels by raising a shared counter.
 */
#include "commerce/shop/shop_bundle_view.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "commerce/currency/currency_display_view.h"
#include "commerce/shop/shop_price_group.h"
#include "data/save/offer_records.h"
#include "data/save/user_data.h"
#include "engine/core/class_registry.h"
#include "engine/core/frame.h"
#include "engine/input/input.h"
#include "engine/motion/animator.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/spa_pass/spa_pass_service.h"
#include "events/time_limited_spa/time_limited_spa_manager.h"
#include "framework/copy/copy_manager.h"
#include "framework/time_manager.h"
#include "framework/util/formatted_amount.h"
#include "framework/util/list_extensions.h"
#include "framework/util/time_texts.h"
#include "framework/util/ui_extensions.h"
#include "framework/zoq.h"
#include "offers/offer_handler.h"
#include "services/ads/interstitial_ad_handler.h"
#include "ui/hub/ui_root.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(ShopBundleView, Component);

namespace {

constexpr float kTooltipSeconds = 3.0f;
constexpr float kTooltipLeaveSeconds = 0.25f;
// Rows with fewer places than this draw their items larger; a row of exactly three already gets
// the smaller scales.
constexpr int kFewPlaces = 3;
// In those fuller rows a stack of this size or more shrinks once again: 9 pieces keep 0.75, 10
// take 0.63.
constexpr int64_t kManyItems = 10;
// The event's emblem, as its lobby badge shows it.
constexpr const char* kEventArt = "TLS_icon_event";

std::string Copy(std::string_view key) { return Zoq::Copy()->GetCopy(key); }

bool IsNoAdsToken(CurrencyType type) {
  return type == CurrencyType::NoAdsToken || type == CurrencyType::TemporaryNoAdsToken;
}

}  // namespace

// A banner made inside a closed shop is created as the shop first shows, after its panel gave it its action.
void ShopBundleView::OnCreated() {
  if (!ownButtonAction) ResetButtonOnClick();
}

void ShopBundleView::SetUp(const Data& data, OfferedSource offeredSource) {
  // The record is copied, so the starter sort below reorders the banner's own rewards and leaves
  // the caller's list as it was.
  viewData = data;
  cachedOfferedSource = offeredSource;
  expireTime = data.expireTime;
  // No running second equals -1, so the next OnUpdate writes the new countdown even if an earlier
  // one was written within the same second.
  lastSecond = -1;
  // Written before the switch, so the no-ads days and the event offer can put their own title over
  // it.
  if (!data.productNameCopy.empty()) SetTitle(Copy(data.productNameCopy));
  SetButtonText(Copy("IAP_StoreBanner_Button_GET"));

  switch (data.Type) {
    case OccasionType::Starter:
      // The time without adverts leads a starter's rewards.
      SmartSort(viewData.Currencies, [](const CurrencyDisplayData& reward) {
        return reward.Currency.type == CurrencyType::TemporaryNoAdsToken ? 0 : 1;
      });
      break;
    case OccasionType::NoAds:
      TrySetText(descText, Copy("IAP_StoreBanner_NoAds_Desc"));
      TrySetText(noAdsBonusHeaderText, Copy("IAP_StoreBanner_NoAds_Bonus_Header"));
      break;
    case OccasionType::TemporaryNoAds:
    case OccasionType::ProgressiveNoAds: {
      // While days without adverts are still running the banner sells an extension, so this one
      // flag picks the title, the header over the amount and the "active" tag together.
      const bool active = G::interstitialAdHandler->IsTemporaryNoAdsActive();
      SetTitle(
          Copy(active ? "IAP_StoreBanner_NoAdsPremium_Days_Extend_Title" : "IAP_StoreBanner_NoAdsPremium_Days_Title"));
      TrySetActive(temporaryNoAdsActiveRoot, active);
      TrySetText(temporaryNoAdsActiveText, Copy("IAP_StoreBanner_NoAdsPremium_Tag_Active"));
      TrySetText(temporaryNoAdsAmountHeaderText, Copy(active ? "IAP_StoreBanner_NoAdsPremium_Days_Extend_Desc"
                                                             : "IAP_StoreBanner_NoAdsPremium_Days_Desc_Get"));
      TrySetText(temporaryNoAdsTooltip1Text, Copy("IAP_StoreBanner_NoAdsPremium_Tooltip_Point_1"));
      TrySetText(temporaryNoAdsTooltip2Text, Copy("IAP_StoreBanner_NoAdsPremium_Tooltip_Point_2"));
      TrySetText(temporaryNoAdsTooltip3Text, Copy("IAP_StoreBanner_NoAdsPremium_Tooltip_Point_3"));
      break;
    }
    case OccasionType::TlsOffer: {
      // The banner speaks of the tier of the event's offer that is on sale now.
      const TimeLimitedSpaOfferData& offer = TimeLimitedSpaManager::OfferData();
      // Tiers count from 1 and the list from 0: tier 2 shows root 1 and hides the others.
      // std::cmp_equal compares the unsigned index with the signed tier by value, so a negative
      // tier matches nothing.
      for (size_t i = 0; i < rootTlsOffers.size(); ++i) rootTlsOffers[i]->SetActive(std::cmp_equal(i + 1, offer.tier));
      const auto slot = static_cast<size_t>(offer.tier - 1);
      // The members themselves are pointed at this tier's labels, so SetTitle below and OnUpdate
      // later write into the root that is visible. This has to happen before SetTitle. A tier
      // outside the lists leaves the labels that were set before.
      if (offer.tier >= 1 && slot < tlsOfferTitleTexts.size()) title = tlsOfferTitleTexts[slot];
      if (offer.tier >= 1 && slot < tlsOfferTimerTexts.size()) timeLeft = tlsOfferTimerTexts[slot];
      // The two placeholders are filled one after the other, so bundle 4 at tier 2 looks up
      // Popup_IAP_TLS_4_Title_Offer_2.
      const std::string key = CopyUtil::Format(
          CopyUtil::Format("Popup_IAP_TLS_{0}_Title_Offer_{1}", "0", G::timeLimitedSpaManager->currentEventBundleId()),
          "1", offer.tier);
      SetTitle(Copy(key));
      // The event offer's own end replaces the one taken from the record above.
      expireTime = DateTime{offer.expireTime};
      ShowEventArt();
      break;
    }
    default: break;
  }
  // A countdown with no end, as an offer's whose own time has not started yet, is left out rather than shown as "-".
  if (showTimer) TrySetActive(timerRoot, expireTime != DateTime());

  TrySetActive(bestValue, data.OfferValue == OfferValue::BestValue);
  TrySetActive(mostPopular, data.OfferValue == OfferValue::MostPopular);
  TrySetText(bestValueText, Copy("IAP_StoreBanner_BestValue_Ribbon"));
  TrySetText(mostPopularText, Copy("IAP_StoreBanner_MostPopular_Ribbon"));
  if (tooltipButton) {
    // SetUp can run again on the same banner; without clearing, each run would add one more
    // handler to the button.
    tooltipButton->onClick.Clear();
    tooltipButton->onClick.Add(this, &ShopBundleView::ShowTooltip);
  }
  if (priceGroup) priceGroup->SetVisuals(data.Price);
  LayOutRewards();
}

void ShopBundleView::SetTitle(const std::string& text) { TrySetText(title, text); }
void ShopBundleView::SetButtonText(const std::string& text) { TrySetText(getButtonText, text); }
void ShopBundleView::SetTag(const std::string& text) { TrySetText(tagText, text); }
void ShopBundleView::SetPiggyBankGemCurrent(int64_t gems) { TrySetText(piggyBankCurrGem, std::to_string(gems)); }

void ShopBundleView::SetShowTimer(bool show) {
  // The flag does more than show the root: while it is off, OnUpdate returns early, so the text
  // stands still and the expiry callback does not run. SetUp reads it too, so set it first if a
  // countdown without an end is to stay hidden.
  showTimer = show;
  TrySetActive(timerRoot, show);
}

void ShopBundleView::SetButtonOnClick(std::function<void()> action) {
  // OnCreated may run after this call and looks at the flag; without it, creation would put the
  // default OnClick back.
  ownButtonAction = true;
  button->onClick.Clear();
  button->onClick.Add(this, std::move(action));
}

void ShopBundleView::ResetButtonOnClick() {
  ownButtonAction = false;
  button->onClick.Clear();
  button->onClick.Add(this, &ShopBundleView::OnClick);
}

void ShopBundleView::RefreshThemeSprite(const std::string& themeId) {
  for (const ThemeImage& themed : themeAssetList) {
    const Ref<Sprite> sprite = G::asset->GetSpriteScheduledLiveEvent(themed.spriteName, themeId);
    themed.image->sprite = sprite;
    // A theme that lacks this picture hides the image; a later theme that has it shows the image
    // again.
    themed.image->Owner()->SetActive(static_cast<bool>(sprite));
  }
}

// The event spa's offer wears the event's own emblem, from the theme that the event loaded with its world.
void ShopBundleView::ShowEventArt() {
  const Ref<Sprite> art = G::asset->GetWorldSprite(kEventArt);
  if (!art) return;
  for (const Ref<Image>& image : tlsTheme) image->sprite = art;
}

// Coins and gems stand alone in their row; the no-ads tokens have places of their own where the template has them.
void ShopBundleView::LayOutRewards() {
  // A cursor walks the places, r being the row and p the place within it. Rewards take the place
  // under the cursor in list order, and what lies beyond the cursor at the end is switched off.
  // The total of all places bounds that last sweep.
  int total = 0;
  for (ShopBundleContainer& row : rows) {
    // Displays from an earlier SetUp are removed first, or the new ones would be stacked on top of
    // them.
    for (const Ref<CurrencyDisplayView>& shown : row.currencies) Destroy(shown->Owner());
    row.currencies.clear();
    total += std::ssize(row.containers);
  }
  const auto& rewards = viewData.Currencies;
  const bool holdsTemporaryNoAds = std::ranges::any_of(rewards, [](const CurrencyDisplayData& reward) {
    return reward.Currency.type == CurrencyType::TemporaryNoAdsToken;
  });
  if (noAdsContainer && !holdsTemporaryNoAds) {
    // The child list is copied before the loop, so destroying a child cannot disturb the list
    // being walked.
    for (const Ref<SceneObject>& child : std::vector(noAdsContainer->Children())) Destroy(child);
    noAdsContainer->SetActive(false);
  }

  size_t r = 0, p = 0;
  const auto advance = [&](bool endRow) {
    // Moves on one place, or to the start of the next row when the row is full or the reward
    // closes it. Past the last row the cursor stays put, and fits then answers false.
    if (r >= rows.size()) return;
    if (endRow || p + 1 >= rows[r].containers.size()) {
      ++r;
      p = 0;
    } else {
      ++p;
    }
  };
  const auto fits = [&] { return r < rows.size() && p < rows[r].containers.size(); };
  int placed = 0;
  const auto place = [&](const CurrencyDisplayData& reward, float scale, bool endRow) {
    // With no place left the reward is dropped without a sign and is not counted as placed.
    if (!fits()) return;
    if (auto display = LoadDisplayWithScaling(rows[r].containers[p], reward, scale)) {
      rows[r].containers[p]->SetActive(true);
      rows[r].row->SetActive(true);
      rows[r].currencies.push_back(display);
    }
    // Counted even when no display was loaded: the cursor moves on either way, and the count has
    // to keep step with it.
    ++placed;
    advance(endRow);
  };
  const bool noAdsOwned = G::userData->AdData.NoAds;
  for (const CurrencyDisplayData& reward : rewards) {
    const CurrencyType type = reward.Currency.type;
    // An event offer puts none of its rewards into the rows, so the sweep below finds them all
    // unused. Someone who already owns the permanent no-ads sees neither kind of token.
    if (viewData.Type == OccasionType::TlsOffer || (noAdsOwned && IsNoAdsToken(type))) continue;
    if (type == CurrencyType::NoAdsToken) {
      if (noAdsContainer) {
        noAdsContainer->SetActive(true);
        LoadDisplayWithScaling(noAdsContainer, reward, 0.7f);
      } else {
        place(reward, 0.8f, true);
      }
    } else if (type == CurrencyType::TemporaryNoAdsToken) {
      // Templates with an amount label write the time there, and the reward then uses up no place
      // in the rows.
      if (temporaryNoAdsAmountText) {
        temporaryNoAdsAmountText->SetText(FormattedAmount(reward.Currency, false));
      } else {
        place(reward, 1.0f, true);
      }
    } else if (type == CurrencyType::Coins || type == CurrencyType::Gems) {
      place(reward, 1.0f, true);
    } else {
      const int places = fits() ? static_cast<int>(rows[r].containers.size()) : 0;
      // The scale follows the row under the cursor: a row of 2 gives 0.8, a row of 4 gives 0.75
      // for 5 pieces and 0.63 for 25. With no row left the value does not matter, as place drops
      // the reward.
      const float scale = places < kFewPlaces ? 0.8f : reward.Currency.count < kManyItems ? 0.75f : 0.63f;
      place(reward, scale, false);
    }
  }
  // With two rows of 3 and two ordinary items placed, the cursor stands on the third place and 4
  // steps remain. They hide that place and the whole second row. A row is hidden only when the
  // sweep meets its first place, which means that nothing was put into it.
  for (int step = 0; step < total - placed && fits(); ++step) {
    rows[r].containers[p]->SetActive(false);
    if (p == 0) rows[r].row->SetActive(false);
    advance(false);
  }
}

void ShopBundleView::OnUpdate() {
  if (!showTimer || expireTime == DateTime() || !timeLeft) return;
  const auto second = static_cast<int32_t>(Frame::Time());
  // Formatting the text is needed only when the whole second changes, not on each frame.
  if (second == lastSecond) return;
  lastSecond = second;
  const DateTime now = G::time->NowDateTime();
  // Past the end the difference would be negative, so the label is given zero instead.
  const bool over = now > expireTime;
  const TimeSpan left = over ? TimeSpan() : expireTime - now;
  timeLeft->SetText(timerUseShortVersion ? ToShortTimeString(left, true, FONT_SPACING)
                                         : ToPrettySimpleTime(left, 0, false, false));
  // The callback is taken out of the member before it runs, so it fires once, and it may itself
  // set up the banner again or register a new callback.
  if (over && onTimerExpired) std::exchange(onTimerExpired, nullptr)();
}

void ShopBundleView::OnClick() {
  // The theme decides where a press leads. The names are compared whole, except that "schedule"
  // may stand anywhere in the theme; a theme not named here, an empty one included, buys the offer
  // directly by its id and tier.
  const std::string& theme = viewData.Theme;
  if (theme == "spapass") {
    G::spaPassService->OpenSpaPassConfirmPopup(cachedOfferedSource == OfferedSource::NearMissPopup
                                                   ? SpaPassService::OfferedSource::NearMissPopup
                                                   : SpaPassService::OfferedSource::Shop);
  } else if (theme == "piggybank" || theme == "chainedoffer" || theme.find("schedule") != std::string::npos) {
    // These banners are given their own action by the panel.
  } else if (theme == "tls_offer") {
    G::uiRoot->ShowSpecialOfferTimeLimitedSpa();
  } else {
    G::offerHandler->TryPurchaseSpecialOffer(viewData.OfferId, viewData.Tier, false);
  }
}

void ShopBundleView::ShowTooltip() {
  if (!tooltipAnimator) return;
  // The new number outdates a routine still waiting from an earlier press, so an old timer cannot
  // hide the tooltip just shown.
  const int generation = ++touchAnywhereRoutine;
  tooltipAnimator->SetTrigger("Show");
  Detach(HideTooltipOnTouch(generation));
}

// Up until a press anywhere ends, at most three seconds, then it leaves a moment later.
Task<> ShopBundleView::HideTooltipOnTouch(int generation) {
  const Ref<ShopBundleView> self(this);
  float timer = kTooltipSeconds;
  // Has to be asked after each wait, since the banner may be gone by then. IsAlive comes first, so
  // the counter is read only on a living banner.
  const auto stale = [&] { return !self->IsAlive() || generation != touchAnywhereRoutine; };
  while (!Input::PointerPressed() && timer > 0) {
    timer -= Frame::DeltaTime();
    co_await NextFrame();
    if (stale()) co_return;
  }
  // The timer no longer runs here; it only tells how the first loop ended. After a press the
  // tooltip stays until the finger lifts, and after a timeout this loop is skipped.
  while (Input::PointerHeld() && timer > 0) {
    co_await NextFrame();
    if (stale()) co_return;
  }
  co_await Delay(kTooltipLeaveSeconds);
  if (stale()) co_return;
  tooltipAnimator->SetTrigger("Hide");
}
