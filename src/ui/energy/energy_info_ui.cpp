/*
 * Shows the view that fits the lives held, the cap and any unlimited time, and keeps its
 * countdowns and advert button current. SetUp and a change of the Energy currency run UpdateEnergy
 * and then UpdateAdsButtonVisual; the order matters, because the second writes copy only into a
 * view that the first has made active. The countdowns are detached tasks that share one token,
 * which the next UpdateEnergy or Close cancels. The advert timer is apart from them: OnUpdate
 * refreshes it from the advert data cached at the last redraw.
 */
#include "ui/energy/energy_info_ui.h"

#include "app/g.h"
#include "app/signals/f.h"
#include "commerce/currency/currency_operation_context.h"
#include "commerce/currency/player_currency_service.h"
#include "commerce/shop/shop_opening.h"
#include "data/config/game_config.h"
#include "engine/core/class_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/copy/copy_manager.h"
#include "framework/time_manager.h"
#include "framework/util/number_texts.h"
#include "framework/util/time_texts.h"
#include "framework/util/ui_extensions.h"
#include "framework/zoq.h"
#include "services/ads/rewarded_ad_handler.h"
#include "ui/animation/currency_tweens.h"
#include "ui/energy/energy_display_ui.h"
#include "ui/energy/energy_service.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(EnergyInfoUI, UIPopup);

namespace {

constexpr float kCountdownStepSeconds = 0.2f;
constexpr float kCooldownRefreshSeconds = 1;
constexpr const char* kRefillCopy = "Energy Refill";
constexpr const char* kRefillPlaceholder = "energy-component.TimeLeft";

}  // namespace

void EnergyInfoUI::OnCreated() {
  for (BuyView* view : {&NoEnergy, &MissingEnergy}) {
    view->closeButton->onClick.Add(this, &EnergyInfoUI::Close);
    view->gemButton->onClick.Add(this, &EnergyInfoUI::OnGemButton);
    view->adButton->onClick.Add(this, &EnergyInfoUI::OnAdButton);
  }
  for (RestView* view : {&FullEnergy, &InfiniteEnergy}) view->okButton->onClick.Add(this, &EnergyInfoUI::Close);
  addGemsButton->onClick.Add(this, [this] {
    Close();
    OpenShop(TrackingShopOpenSource::hearts_top_bar);
  });
}

void EnergyInfoUI::OnStart() {
  // SetUp writes the gem count once; from here on the label follows the values that the currency
  // tweens report.
  G::currencyTweens->Watch(CurrencyType::Gems, this, [this](int64_t gems) { gemsText->SetText(PrettyString(gems)); });
}

void EnergyInfoUI::SetUp() {
  gemsText->SetText(PrettyString(G::playerCurrencyService->GetCount(CurrencyType::Gems)));
  UpdateEnergy();
  UpdateAdsButtonVisual();
}

void EnergyInfoUI::CurrencyChanged(const CurrencyOperation& operation) {
  if (operation.Currency.type != CurrencyType::Energy) return;
  UpdateEnergy();
  UpdateAdsButtonVisual();
}

void EnergyInfoUI::UpdateEnergy() {
  // The old countdowns must end before new ones start, or two tasks would write different times
  // into one label. The source is replaced as well, since a cancelled one would stop the new tasks
  // at once.
  countdowns.Cancel();
  countdowns = CancellationSource();
  const CancellationToken token = countdowns.Token();

  const EnergyService& service = *G::energyService;
  const int64_t lives = G::playerCurrencyService->GetCount(CurrencyType::Energy);
  const int64_t cap = service.GetMaxEnergy();
  const std::optional<DateTime> refill = service.GetEnergyRefillTime();
  const std::optional<DateTime> infinite = service.GetInfiniteEnergyTime();
  const DateTime now = G::time->NowDateTime();

  // A cap that rose above the lives held starts no refill, yet the player still lacks lives: that is the missing
  // view too, only without a countdown, so that the window always has a way out.
  const bool noEnergy = lives < 1 && !infinite;
  const bool missingEnergy = !infinite && lives > 0 && lives < cap;
  // With a cap of 5, no lives give the first view, 1 to 4 the second, and 5 or more this one.
  // Unlimited time rules out all three, whatever the count.
  const bool fullEnergy = !infinite && lives >= cap;

  NoEnergy.gemPriceText->SetText(PrettyString(EnergyService::EnergyCost));
  NoEnergy.amountText->SetText(std::to_string(cap));
  NoEnergy.container->SetActive(noEnergy);
  if (noEnergy && refill) Detach(RunCountdown(NoEnergy.countdownText, *refill, true, token));
  // No task will write here without a refill time, so the text of an earlier countdown has to be
  // cleared by hand.
  if (noEnergy && !refill) NoEnergy.countdownText->SetText("");

  MissingEnergy.gemPriceText->SetText(PrettyString(EnergyService::EnergyCost));
  MissingEnergy.container->SetActive(missingEnergy);
  // 3 lives of 5 fill 0.6 of the bar. The casts keep the division from rounding down to zero, and
  // a cap of zero gives an empty bar.
  TrySetFill(MissingEnergy.fillBar, cap > 0 ? static_cast<float>(lives) / static_cast<float>(cap) : 0);
  MissingEnergy.amountText->SetText(fmt::format("{}/{}", lives, cap));
  if (missingEnergy && refill) Detach(RunCountdown(MissingEnergy.countdownText, *refill, true, token));
  if (missingEnergy && !refill) MissingEnergy.countdownText->SetText("");

  FullEnergy.container->SetActive(fullEnergy);
  if (fullEnergy) {
    FullEnergy.title->SetCopyKey("Popup_Full_Energy_Title");
    FullEnergy.subtitle->SetCopyKey("Popup_Full_Energy_Desc");
    TrySetCopyKey(FullEnergy.okButton->txt, "Popup_Full_Energy_Button");
  }

  InfiniteEnergy.container->SetActive(infinite.has_value());
  if (infinite) {
    Detach(RunCountdown(InfiniteEnergy.countdownText, *infinite, false, token));
    InfiniteEnergy.title->SetCopyKey("Popup_Infinite_Hearts_Title");
    InfiniteEnergy.subtitle->SetCopyKey("Popup_Infinite_Hearts_Desc");
    TrySetCopyKey(InfiniteEnergy.okButton->txt, "Popup_Infinite_Hearts_Button");
  }

  // A missing time is passed as now, which the display takes for unlimited lives that are already
  // over.
  energyDisplay->SetUp({.Energy = lives,
                        .MaxEnergy = cap,
                        .RefillTime = refill.value_or(now),
                        .InfiniteEnergy = infinite.value_or(now)});
  // The gems held are on show only beside the two views that ask a gem price.
  ownedGems->SetActive(noEnergy || missingEnergy);
}

bool EnergyInfoUI::AdsLimited() const {
  // Until UpdateAdsButtonVisual has filled rvData, this answers false. Either of the two limits is
  // enough to block the video.
  return rvData && (G::rewardedAdHandler->LimitReached(*rvData) || G::rewardedAdHandler->DailyLimitReached(*rvData));
}

void EnergyInfoUI::UpdateAdsButtonVisual() {
  const bool unlocked = G::rewardedAdHandler->IsRVFeatureUnlocked(RewardedAdType::FreeEnergy);
  const int32_t limit = G::gameConfig->adsConfig.rv.freeEnergyLimit;
  rvCooldownInSec = G::rewardedAdHandler->GetCooldownTime(RewardedAdType::FreeEnergy);
  rvData = G::rewardedAdHandler->GetAdTypeData(RewardedAdType::FreeEnergy);
  // AdsLimited reads the cached rvData, so it may only be asked after the line above has renewed
  // it.
  const bool limited = AdsLimited();
  const std::string counter = fmt::format("{}/{}", rvData->AdsWatched, limit);
  // The end of the cooldown may already be past, so the time left is held at zero or more.
  const std::string cooldown = ToPrettySimpleTime(ZeroOrMore(rvCooldownInSec - G::time->NowDateTime()));

  // Counter, button and timer are set in both views, shown or not, while the copy goes only to the
  // active one. The prefix selects the copy keys: Popup_No_Energy leads to Popup_No_Energy_Title.
  const auto fill = [&](BuyView& view, const std::string& prefix) {
    view.adPanel->SetActive(unlocked);
    view.adCounterText->SetText(counter);
    // The inactive look shows the timer until the next video.
    view.adButton->interactable = !limited;
    view.adTimerText->SetActive(limited);
    if (limited) view.adTimerText->SetText(cooldown);
    // The views share one header, which the view on show names.
    if (!view.container->ActiveSelf()) return;
    view.title->SetCopyKey(prefix + "_Title");
    view.desc1->SetCopyKey(prefix + "_Desc1");
    view.desc2->SetCopyKey(prefix + "_Desc2");
    view.gemButtonText->SetCopyKey(prefix + "_Button_Gem_Desc");
    view.adButtonText1->SetCopyKey(prefix + "_Button_Ad1");
    view.adButtonText2->SetCopyKey(prefix + "_Button_Ad2");
  };
  fill(NoEnergy, "Popup_No_Energy");
  fill(MissingEnergy, "Popup_Missing_Energy");
}

void EnergyInfoUI::OnUpdate() {
  refreshBuffer -= Frame::RealDeltaTime();
  if (refreshBuffer > 0) return;
  // Adding the step instead of setting it keeps the overshoot: a buffer of -0.02 makes the next
  // wait 0.98 seconds, so the refreshes do not drift.
  refreshBuffer += kCooldownRefreshSeconds;
  if (!rvData || !AdsLimited()) return;
  const TimeSpan remaining = rvCooldownInSec - G::time->NowDateTime();
  if (remaining > TimeSpan()) {
    const std::string text = ToPrettySimpleTime(remaining);
    NoEnergy.adTimerText->SetText(text);
    MissingEnergy.adTimerText->SetText(text);
    return;
  }
  // The cooldown is over, so the handler checks it first and the redraw then fetches the new data.
  // If a limit still stands, this runs again at the next refresh.
  G::rewardedAdHandler->CheckAdCooldown();
  UpdateAdsButtonVisual();
}

Task<> EnergyInfoUI::RunCountdown(Ref<Text> label, DateTime target, bool withCopy, CancellationToken token) {
  // Both tests are repeated after every wait, as the token may have been cancelled or the label
  // lost in the meantime.
  while (!token.IsCancelled() && label) {
    const TimeSpan remaining = target - G::time->NowDateTime();
    // Nothing is written at the end, so the label keeps its last text until UpdateEnergy runs
    // again.
    if (remaining <= TimeSpan()) co_return;
    const std::string time = ToPrettySimpleTime(remaining);
    // The refill views set the time into a line of copy; the unlimited view shows the time alone.
    label->SetText(withCopy ? CopyUtil::Format(Zoq::Copy()->GetCopy(kRefillCopy), kRefillPlaceholder, time) : time);
    co_await RealDelay(kCountdownStepSeconds);
  }
}

void EnergyInfoUI::Close() {
  // Hiding runs on as a task of its own, so the countdowns are stopped before it starts.
  countdowns.Cancel();
  Detach(Hide());
}

void EnergyInfoUI::OnGemButton() {
  // The window closes whether or not the purchase went through; the result only decides if the
  // shop follows.
  const bool bought = G::energyService->TryBuyEnergy();
  Close();
  if (!bought) OpenShop(TrackingShopOpenSource::out_of_gems_hearts);
}

void EnergyInfoUI::OnAdButton() {
  // The count is tested again at the press, apart from the button's own state: with a limit of 3,
  // a player who has watched 2 videos may go on, and one who has watched 3 may not.
  if (!rvData || rvData->AdsWatched >= G::gameConfig->adsConfig.rv.freeEnergyLimit) return;
  // The window may be gone when the video ends, so the callback holds a Ref and tests it before
  // closing.
  G::energyService->TryAdForEnergy([self = Ref<EnergyInfoUI>(this)] {
    if (self) self->Close();
  });
}

void EnergyInfoUI::OpenShop(TrackingShopOpenSource source) {
  F::OpenShop(ShopTab::Gems, ShopSource::Gem, source, OpenShopReason::OutOfLives, {}, {}, true, 0, ShopType::PreShop);
}

bool EnergyInfoUI::IsNoEnergyShown() const { return NoEnergy.container->ActiveSelf(); }
bool EnergyInfoUI::IsMissingEnergyShown() const { return MissingEnergy.container->ActiveSelf(); }
bool EnergyInfoUI::IsFullEnergyShown() const { return FullEnergy.container->ActiveSelf(); }
bool EnergyInfoUI::IsInfiniteEnergyShown() const { return InfiniteEnergy.container->ActiveSelf(); }
