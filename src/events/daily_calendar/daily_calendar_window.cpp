/*
 * Runs the calendar popup in its short, one-week form and its full form, from filling the day
 * views to paying out a claim. SetUp refreshes the saved state and draws everything from it, and
 * Show then plays the sound and, for a broken streak, the missed animation. A claim freezes the
 * currency counter, lets the handler deposit the reward, and continues in OnRewardClaimed, which
 * flies the reward to the counter before releasing it and closing. Continuing or giving up a
 * broken streak changes the saved state and runs SetUp again.
 */
#include "events/daily_calendar/daily_calendar_window.h"

#include "app/g.h"
#include "app/game_support.h"
#include "app/signals/f.h"
#include "data/save/user_data.h"
#include "engine/core/class_registry.h"
#include "engine/motion/animator.h"
#include "engine/motion/tweens.h"
#include "engine/ui/text.h"
#include "events/daily_calendar/daily_calendar_entry.h"
#include "events/daily_calendar/daily_calendar_handler.h"
#include "framework/audio/audio_player.h"
#include "framework/audio/audio_type.h"
#include "framework/copy/copy_manager.h"
#include "framework/util/number_texts.h"
#include "framework/util/ui_extensions.h"
#include "framework/zoq.h"
#include "services/ads/ads_handler.h"
#include "services/ads/rewarded_ad_handler.h"
#include "services/tracking/tracking_handler.h"
#include "ui/animation/currency_tweens.h"
#include "ui/animation/ui_animation_view.h"
#include "ui/hub/ui_root.h"
#include "ui/widgets/currency_visual_setter.h"
#include "ui/widgets/custom_button.h"
#include "ui/widgets/simple_currency_item.h"

REGISTER_CLASS(DailyCalendarEntryRework, Component);
REGISTER_CLASS(DailyCalendarWindow, UIPopup);

namespace {

constexpr float kGemFlightSpeed = 2000;
constexpr float kCloseAfterFlight = 1.5f;

DailyCalendarService& Calendar() { return *G::dailyCalendarService; }

std::string Copy(std::string_view key) { return Zoq::Copy()->GetCopy(key); }

// Only these two currencies have a counter in this window; other rewards are shown in the generic
// reward window instead.
bool FliesToCounter(CurrencyType type) { return type == CurrencyType::Coins || type == CurrencyType::Gems; }

}  // namespace

void DailyCalendarEntryRework::OnCreated() {
  for (const Ref<SimpleCurrencyItem>& item : currenciesItems) item->Owner()->SetActive(false);
}

void DailyCalendarEntryRework::SetUp(const DailyCalendarEntryData& data) {
  _data = data;
  ShowDayTitleAndReward(titles, currenciesItems, data);
  claimed->SetActive(data.State == DailyEntryState::Claimed);
  // A missed day keeps the claimable look underneath. The missed mark itself is switched on only
  // by the two animations below.
  claimable->SetActive(data.State == DailyEntryState::Claimable || data.State == DailyEntryState::Missed);
  notClaimable->SetActive(data.State == DailyEntryState::NotClaimable);
  special->SetActive(data.isSpecial && data.State != DailyEntryState::Claimed);
  missed->SetActive(false);
}

void DailyCalendarEntryRework::ShowMissedAnimation() {
  missed->SetActive(true);
  TrySetTrigger(anim, "Missed");
}

void DailyCalendarEntryRework::ShowSavedAnimation() {
  // Switched on again because the SetUp that follows a continued streak has just hidden it.
  missed->SetActive(true);
  TrySetTrigger(anim, "Saved");
}

// Each button claims the entry that is due at the moment it is pressed.
void DailyCalendarWindow::OnCreated() {
  claimButton->onClick.Add(this, [this] { OnClaim(G::userData->DailyCalendarData.ClaimedEntry); });
  adButton->onClick.Add(this, [this] { OnClickAd(G::userData->DailyCalendarData.ClaimedEntry); });
  // The short and full calendars share this class and these three buttons may be unset, so each is
  // checked before use.
  if (continueButton) continueButton->onClick.Add(this, &DailyCalendarWindow::ContinueRV);
  if (skipContinueButton) skipContinueButton->onClick.Add(this, &DailyCalendarWindow::SkipContinue);
  if (allRewardsButton) allRewardsButton->onClick.Add(this, &DailyCalendarWindow::OpenAllRewardsCalendar);
  closeButton->onClick.Add(this, &DailyCalendarWindow::OnClose);
}

void DailyCalendarWindow::OnStart() {
  gemsWatch = G::currencyTweens->Watch(CurrencyType::Gems, this,
                                       [this](int64_t gems) { _gemsText->SetText(PrettyString(gems)); });
  coinsWatch = G::currencyTweens->Watch(CurrencyType::Coins, this,
                                        [this](int64_t coins) { coinsText->SetText(PrettyString(coins)); });
  G::currencyTweens->ResetAllValues();
}

Task<> DailyCalendarWindow::SetUp(bool shortForm) {
  isShort = shortForm;
  // Must come first: it may start a new cycle or mark the streak as broken, and everything below
  // reads the result.
  Calendar().InitialCheck();
  data = Calendar().GetDailyCalendarData();
  const DailyCalendarData& saved = G::userData->DailyCalendarData;
  // Set before the entries are drawn, since both UpdateEntryVisuals and EntryView use it to match
  // views to entry ids.
  offset = isShort ? Calendar().GetShortOffset() : 0;
  UpdateEntryVisuals(saved.isReset);

  // The end time turns negative once the cycle has run out; the timer then reads 0d 0h 0m.
  const TimeSpan left = std::max(Calendar().GetCalendarEndTime(), TimeSpan{});
  _timer->SetText(fmt::format("{}d {}h {}m", left.Days(), left.Hours(), left.Minutes()));
  txtTitle->SetCopyKey("Popup_WeeklyLogin_Title");
  txtSubTitle->SetCopyKey("Popup_WeeklyLogin_Desc");
  // Neither the last claimed day nor today counts as missed: last claim on day 3 and today day 6
  // gives 2. After a claim today the sum is -1, raised to 0.
  const int missedDays = std::max(Calendar().GetCalendarClaimDay() - saved.LastClaimDay - 1, 0);
  if (txtContinueRV) txtContinueRV->SetText(CopyUtil::Format(Copy("Popup_WeeklyLogin_Missed_Desc"), "0", missedDays));
  if (claimButton->txt) claimButton->txt->SetCopyKey("Popup_WeeklyLogin_Button_Claim");
  if (adButton->txt) adButton->txt->SetCopyKey("Popup_WeeklyLogin_Button_Claim_2x");
  if (continueButton && continueButton->txt) continueButton->txt->SetCopyKey("Popup_WeeklyLogin_Missed_Button_Yes");
  if (skipContinueButton && skipContinueButton->txt) {
    skipContinueButton->txt->SetCopyKey("Popup_WeeklyLogin_Missed_Button_No");
  }

  // Once today's entry is claimed, ClaimedEntry already names the next one, so the counters shown
  // follow the next reward.
  const PlayerCurrency today = Calendar().GetEntryReward(saved.ClaimedEntry);
  if (currencyVisualSetter) currencyVisualSetter->UpdateCashVisuals(false);
  gemHud->SetActive(today.type == CurrencyType::Gems);
  coinHud->SetActive(today.type == CurrencyType::Coins);

  // A broken streak swaps the claim buttons and both special and default art for the offer to
  // continue; otherwise exactly one of the two arts is meant to show.
  if (isShort) {
    const bool reset = saved.isReset;
    const bool special = Calendar().IsSpecial(saved.ClaimedEntry);
    if (rootButtons) rootButtons->SetActive(!reset);
    if (rootStarEffect) rootStarEffect->SetActive(!reset);
    if (rootContinueRV) rootContinueRV->SetActive(reset);
    if (rootTalveniaSpecial) rootTalveniaSpecial->SetActive(special && !reset);
    if (rootTalveniaDefault) rootTalveniaDefault->SetActive(!special && !reset);
    adButton->Owner()->SetActive(true);
  }
  // Nothing is due today once it is claimed: both claim buttons wait for tomorrow.
  const bool due = Calendar().GetDailyEntryState(saved.ClaimedEntry) == DailyEntryState::Claimable;
  // A broken streak makes the entry Missed rather than Claimable, so it disables both buttons too.
  claimButton->interactable = adButton->interactable = due;
  G::gameSupport->trackingHandler->TrackViewDailyReward();
  co_return;
}

void DailyCalendarWindow::UpdateEntryVisuals(bool isReset) {
  for (int i = 0; i < std::ssize(_dailyEntries); ++i) {
    // In the week that starts at entry 7, view 2 shows entry 9.
    const int id = i + offset;
    // The conditional yields a temporary copy, which the reference keeps alive for this turn of
    // the loop. Views beyond the last row get an empty one and are hidden.
    const auto& row = id < std::ssize(data.Configs) ? data.Configs[id] : std::nullopt;
    _dailyEntries[i]->Owner()->SetActive(row.has_value());
    if (!row) continue;
    _dailyEntries[i]->SetUp({.ID = row->id,
                             .Rewards = row->reward,
                             .State = Calendar().GetDailyEntryState(row->id),
                             .Action = [this](int entry) { OnClaim(entry); },
                             .AdAction = [this](int entry) { OnClickAd(entry); },
                             .isSpecial = row->isSpecial,
                             .IsShort = isShort,
                             .isReset = isReset});
  }
}

Task<bool> DailyCalendarWindow::Show() {
  // Taken before the wait so that the code after it can ask whether the window still exists before
  // touching its members.
  const Ref<DailyCalendarWindow> self(this);
  const bool shown = co_await UIPopup::Show();
  if (!shown || !self->IsAlive()) co_return shown;
  if (G::userData->DailyCalendarData.isReset) {
    if (const auto today = EntryView(G::userData->DailyCalendarData.ClaimedEntry)) today->ShowMissedAnimation();
    G::audioPlayer->PlayClip(AudioType::daily_login_break);
  } else {
    G::audioPlayer->PlayClip(AudioType::general_pop_sound);
  }
  co_return shown;
}

Ref<DailyCalendarEntryRework> DailyCalendarWindow::EntryView(int id) const {
  // The reverse of the mapping in UpdateEntryVisuals: with offset 7, entry 9 is view 2, while
  // entry 3 gives -4 and so no view.
  const int index = id - offset;
  return index >= 0 && index < std::ssize(_dailyEntries) ? _dailyEntries[index] : nullptr;
}

// The counter of the reward's currency holds its old value until the reward has flown to it.
void DailyCalendarWindow::Freeze(const PlayerCurrency& reward, bool frozen) {
  G::currencyTweens->FreezeDisplayValue(reward.type, frozen);
}

void DailyCalendarWindow::OnClaim(int id) {
  lastClaimedReward = Calendar().GetEntryReward(id);
  // Frozen before the claim because the deposit happens inside it, and the counter would otherwise
  // jump ahead of the flight. The reward is stored first for the same reason: OnRewardClaimed is
  // started from within TryClaimEntry.
  Freeze(lastClaimedReward, true);
  const bool claimed = G::dailyCalendarHandler->TryClaimEntry(id, [this, id] { Detach(OnRewardClaimed(id)); });
  if (!claimed) Freeze(lastClaimedReward, false);
}

// Only the entry that is due may be doubled; the advert pays once and the claim once more.
void DailyCalendarWindow::OnClickAd(int id) {
  if (Calendar().GetDailyEntryState(id) != DailyEntryState::Claimable) return;
  Detach(PlayDoubleAdvert(id));
}

// An advert that does not pay leaves everything as it was, the counter's shown value included.
Task<> DailyCalendarWindow::PlayDoubleAdvert(int id) {
  const Ref<DailyCalendarWindow> self(this);
  lastClaimedReward = Calendar().GetEntryReward(id);
  const PlayerCurrency reward = lastClaimedReward;
  Freeze(reward, true);
  // Shared by this coroutine and the advert's callback, so the flag stays valid whichever of them
  // ends last.
  auto paid = std::make_shared<bool>(false);
  co_await G::rewardedAdHandler->ShowRewardedVideoWithLoading(RewardedAdType::DoubleDaily, reward, [self, id, paid] {
    *paid = true;
    if (self) self->OnClaim(id);
  });
  // Whether the advert paid is judged only once no advert is showing. If it did, releasing the
  // counter is left to the claim that the callback started.
  co_await Until([] { return !G::gameSupport->adsHandler->IsShowingAds(); });
  if (!*paid) Freeze(reward, false);
}

Task<> DailyCalendarWindow::OnRewardClaimed(int id) {
  const Ref<DailyCalendarWindow> self(this);
  // A view is found only for ids at or above offset, which is never negative, so just the upper
  // bound of Configs needs checking.
  if (const auto view = EntryView(id); view && id < std::ssize(data.Configs) && data.Configs[id]) {
    const DailyCalendarDB& row = *data.Configs[id];
    view->SetUp({.ID = row.id,
                 .Rewards = row.reward,
                 .State = DailyEntryState::Claimed,
                 .isSpecial = row.isSpecial,
                 .IsShort = isShort});
  }
  claimButton->interactable = adButton->interactable = false;
  // Copied because the member could be overwritten, or the window be gone, during the waits below.
  const PlayerCurrency reward = lastClaimedReward;
  if (!FliesToCounter(reward.type)) {
    // Nothing flies for such a reward, so the counter is released at once.
    Freeze(reward, false);
    F::OpenGenericRewardWindow({{PlayerCurrencyContainer::ContainerType::None, 0, {reward}}}, false);
    OnClose();
    co_return;
  }
  const Ref<UIAnimationView> flights = G::uiRoot->UIAnimationView.GetWindow();
  const auto source = EntryView(id);
  const bool gems = reward.type == CurrencyType::Gems;
  // Gems pass their own flight speed and their amount; coins pass -1 and 0 in those places.
  // Without a view for the entry there is no source object.
  co_await flights->TryAnimateCurrency(reward.type, flights->SetCancellationToken(), source ? source->Owner() : nullptr,
                                       gems ? _gemsText->Owner() : coinsText->Owner(), gems ? kGemFlightSpeed : -1, -1,
                                       gems ? static_cast<int>(reward.count) : 0);
  if (!self->IsAlive()) co_return;
  Freeze(reward, false);
  G::audioPlayer->PlayClip(AudioType::gem_counting);
  co_await Delay(kCloseAfterFlight);
  // Asked again, as the window may have gone during the delay.
  if (self->IsAlive()) OnClose();
}

void DailyCalendarWindow::ContinueRV() {
  const Ref<DailyCalendarWindow> self(this);
  Detach(G::rewardedAdHandler->ShowRewardedVideoWithLoading(
      RewardedAdType::ContinueDaily, PlayerCurrency::Empty(), [self] {
        if (!self) return;
        DailyCalendarData& saved = G::userData->DailyCalendarData;
        saved.isReset = false;
        // Makes yesterday the last claimed day: on day 6 it becomes 5. The gap of 1 keeps
        // InitialCheck from breaking the streak again, and the entry becomes claimable today. Both
        // values must be written before SetUp, which runs that check. ClaimedEntry is untouched,
        // so the player goes on from the entry that was missed.
        saved.LastClaimDay = Calendar().GetCalendarClaimDay() - 1;
        Detach(self->SetUp(self->isShort));
        if (const auto today = self->EntryView(saved.ClaimedEntry)) {
          today->ShowSavedAnimation();
        }
      }));
}

void DailyCalendarWindow::SkipContinue() {
  // Gives up the streak: the next cycle begins now, and SetUp redraws the window from its first
  // entry.
  Calendar().RestartCycle();
  Detach(SetUp(isShort));
}

void DailyCalendarWindow::OnClose() {
  Detach(Hide());
  F::LobbyDequeue();
}

void DailyCalendarWindow::OpenAllRewardsCalendar() {
  // This window is told to hide before the full calendar is opened.
  OnClose();
  Detach(G::dailyCalendarHandler->OpenFullDailyCalendar());
}
