/*
 * Opens the dollar dash's main window and plays its claims. ShowAuto picks the sound and the
 * animation trigger, then Show builds the rows and dresses the art before the base class opens the
 * window. Show also detaches AnimateProgressFlow, which fills the bar and, when a tier can be
 * claimed, claims it through the manager and starts itself again. The bar's last shown position
 * lives in the save, the rows' in lastProgress. isAnimating keeps two flows from overlapping and
 * blocks the close button, so a flow that ends with the popup alive must clear it.
 */
#include "events/dollar_dash/dollar_dash_popup.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "commerce/currency/currency_extensions.h"
#include "data/config/game_config.h"
#include "data/liveevents/live_event_manager.h"
#include "data/liveevents/live_event_types.h"
#include "data/save/user_data.h"
#include "engine/core/class_registry.h"
#include "engine/graphics/sprite.h"
#include "engine/motion/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "events/dollar_dash/dollar_dash_badge.h"
#include "events/score_races/live_op_badge.h"
#include "framework/audio/audio_player.h"
#include "framework/audio/audio_type.h"
#include "framework/util/formatted_amount.h"
#include "framework/util/time_texts.h"
#include "framework/util/ui_extensions.h"
#include "meta/saga/saga_map_service.h"
#include "ui/hub/ui_root.h"
#include "ui/hub/ui_view.h"
#include "ui/lobby/lobby_queue.h"
#include "ui/lobby/lobby_ui.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(DollarDashPopup, RacePopup);

namespace {

// The bar never shows exactly empty or exactly full.
constexpr float kBarMargin = 0.001f;
constexpr float kCatchUpSeconds = 1.5f;
constexpr float kBounceSeconds = 0.15f;
constexpr float kBounceScale = 1.5f;
// Far past the 0.999 at which BarValue stops, so a claimed row counts as full.
constexpr float kClaimedFill = 100;

// A progress of 0.5 gives 0.499, 0 gives 0.001 and 2.5 gives 0.999, so cash beyond the tier does
// not overrun the bar.
float BarValue(float progress) { return std::clamp(progress - kBarMargin, kBarMargin, 1 - kBarMargin); }

DollarDashManager& Dash() { return *G::DollarDashManager; }

// Returned by reference: assignments through it change the player's data itself.
DollarDashData& Saved() { return G::userData->dollarDashData; }

}  // namespace

// showTrigger outlives one opening, so each case that shows the popup sets it; otherwise a plain
// opening after an intro would play the intro again.
void DollarDashPopup::ShowAuto(DollarDashReason reason) {
  switch (reason) {
    case DollarDashReason::HasReward:
      G::audioPlayer->PlayClip(Dash().ReachedLastMilestone() ? AudioType::dollardash_milestone_final
                                                             : AudioType::dollardash_milestone);
      showTrigger = POPUP_ANIM_TRIGGER_SHOW;
      break;
    case DollarDashReason::Manual:
    case DollarDashReason::AutoSurface:
      G::audioPlayer->PlayClip(AudioType::dollardash_start_end);
      showTrigger = POPUP_ANIM_TRIGGER_SHOW;
      break;
    case DollarDashReason::EventStart: {
      G::audioPlayer->PlayClip(AudioType::dollardash_start_end);
      DollarDashData& data = Saved();
      // From the intro on, level cash counts.
      data.hasShowEventStartPopup = data.hasShownTeaserFTUE = data.hasShownUnlockFTUE = true;
      showTrigger = POPUP_ANIM_TRIGGER_INTRO;
      break;
    }
    default: return;
  }
  Detach(Show());
}

Task<bool> DollarDashPopup::Show() {
  // The popup object is reused, so the handlers are cleared first; without that, each opening
  // would add another one and a single tap would run them all.
  closeButton->onClick.Clear();
  closeButton->onClick.Add(this, &DollarDashPopup::OnCloseButton);
  playButton->onClick.Clear();
  playButton->onClick.Add([this] { Detach(OnPlayButton()); });
  infoButton->onClick.Clear();
  infoButton->onClick.Add(this, &DollarDashPopup::OnInfoButton);
  if (rootNextReward) rootNextReward->AddUIAnimState("FlyEnd");
  progressBarFill->SetValueWithoutNotify(Saved().lastCheckEventPoint);

  const DollarDashData& data = Saved();
  // A scheduled event is told apart by its start time, the first-time event by its end time. A
  // change of this value drops what was remembered of the previous event's cash.
  const int64_t event = data.hasDoneFTUE ? data.startTime : data.endTimeFTUE;
  if (eventId != event) {
    lastPoint = 0;
    doFirstSetup = true;
    eventId = event;
  }

  DollarDashManager& dash = Dash();
  const int tier = dash.currentDollarDashTier;
  const int32_t points = data.currentEventPoint;
  std::vector<RaceRewardRow::ViewData> rows;
  if (const DollarDashEventCache* cache = dash.CurrentEvent()) {
    for (int i = 0; i < dash.TierCount(); ++i) {
      RaceRewardRow::ViewData row{.index = i,
                                  .rewards = cache->rewardConfig.at(i),
                                  .milestoneTargetPoints = cache->rewardBreakpoints.at(i),
                                  .OnClick = [this](Ref<BaseTooltipView> tooltip) { ShowTooltip(tooltip); }};
      if (i < tier) {
        row.state = RaceRewardRow::State::Claimed;
        row.progressFillAmount = kClaimedFill;
      } else if (i == tier) {
        // The current row starts from the fill last shown, and the animation after opening carries
        // it on to the present value.
        row.state = dash.CanClaimReward() ? RaceRewardRow::State::Claimable : RaceRewardRow::State::Locked;
        row.progressFillAmount = lastProgress;
      } else {
        row.state = RaceRewardRow::State::Locked;
      }
      rows.push_back(std::move(row));
    }
  }
  BuildRows(rows);

  // For a new event, or cash below what was last shown, the old fill means nothing, so the present
  // value is taken at once. The current row was already built with the old lastProgress, hence the
  // correction on the row itself.
  if (doFirstSetup || points < lastPoint) {
    lastProgress = BarValue(dash.GetCurrentProgressPercentage());
    if (const auto row = Row(tier)) row->SetProgressBar(lastProgress);
    lastPoint = points;
    if (const DollarDashEventCache* cache = dash.CurrentEvent(); cache && tier < dash.TierCount()) {
      targetPoint = cache->rewardBreakpoints.at(tier);
    }
    doFirstSetup = false;
  }

  TrySetSprite(cashIcon, G::asset->GetCurrencySprite(CurrencyType::Coins, G::sagaMapService->sagaMapId, 0,
                                                     DefaultCurrencyVersion));
  SetNextReward(tier);
  playButtonRoot->SetActive(dash.IsFeatureUnlocked());
  DressTheme();
  if (dash.ShouldShowTeaserBadge() && !dash.IsFeatureUnlocked()) {
    ShowContent(false);
  } else if (dash.IsFeatureUnlocked()) {
    // With 5 tiers, 4 claims keep the content and the fifth hides it. Without an event TierCount
    // is 0, so that case hides the content too.
    const bool claimsRemain = data.currenteventClaimCount < dash.TierCount();
    ShowContent(claimsRemain);
    if (!claimsRemain) Saved().currentEventEndTimeStamp = 0;
  }

  UpdateTime();
  progressText->SetText(dash.GetProgressText());
  goalDescText->SetCopyKey("Popup_CashFrenzy_Desc_CashCollected");
  playButtonText->SetCopyKey("Popup_CashFrenzy_Button_Play");
  introRibbonText->SetCopyKey("Popup_CashFrenzy_Intro_Ribbon_NewEvent");
  introDescText->SetCopyKey("Popup_LiveOps_CashFrenzy_Intro_Desc");
  // The flow stores the very value it stopped at, so an exact comparison is enough to tell that
  // nothing moved since. It is detached before the window opens and waits by itself until the
  // popup is active.
  if (dash.GetCurrentProgressPercentage() != Saved().lastCheckEventPoint) Detach(AnimateProgressFlow());

  if (!co_await RacePopup::Show()) co_return false;
  if (!IsAlive()) co_return true;
  // Tier and progress are read again because the detached claim flow may have moved them during
  // the wait. lastProgress must change only after the animation has taken it as its start.
  const float now = BarValue(dash.GetCurrentProgressPercentage());
  if (const auto row = Row(dash.currentDollarDashTier)) Detach(row->AnimateProgressBar(lastProgress, now));
  lastProgress = now;
  lastPoint = Saved().currentEventPoint;
  co_return true;
}

// The intro is its own opening animation, in place of the plain one.
Task<> DollarDashPopup::OnShow() {
  if (showTrigger != POPUP_ANIM_TRIGGER_SHOW) SetTriggerPopupAnim(showTrigger);
  co_await EndOfFrame();
  if (!IsAlive() || !Dash().isEventAvailable) co_return;
  if (const auto row = Row(Dash().currentDollarDashTier)) SnapTo(row->Owner());
  for (const Ref<RaceRewardRow>& row : rewardViewList) row->RefreshState();
  UpdateProgress(true);
}

// The bar shows the saved position while the text shows the present cash, so the text can run
// ahead until the flow catches the bar up.
void DollarDashPopup::UpdateProgress(bool updateNextRewardIcon) {
  if (updateNextRewardIcon) SetNextReward(Dash().currentDollarDashTier);
  progressBarFill->SetValueWithoutNotify(Saved().lastCheckEventPoint);
  progressText->SetText(Dash().GetProgressText());
}

void DollarDashPopup::SetNextReward(int tier) {
  const DollarDashEventCache* cache = Dash().CurrentEvent();
  // Past the last tier there is nothing to look up, and at() would throw; the icon and amount stay
  // as they were.
  if (!cache || tier >= Dash().TierCount()) return;
  const std::vector<PlayerCurrency>& rewards = cache->rewardConfig.at(tier);
  TrySetSprite(nextRewardIcon, RaceRewardRow::PrizeSprite(rewards));
  nextRewardAmount->Owner()->SetActive(rewards.size() == 1);
  if (rewards.size() == 1) nextRewardAmount->SetText(FormattedAmount(rewards.front()));
}

void DollarDashPopup::DressTheme() {
  const LiveEventManager& events = *G::liveEventManager;
  // The first-time event keeps the default art even while a scheduled event is active.
  const bool themed = events.IsLiveOpsActive(LiveOpsType::CashFrenzy) && Saved().hasDoneFTUE;
  const auto schedule = events.GetLiveOpsConfig(LiveOpsType::CashFrenzy);
  const std::string theme = themed && schedule ? schedule->themeId : "";
  // Without a theme the default sprite is used. With one, an image that has no themed sprite is
  // hidden instead of falling back to the default.
  const auto dress = [&](const Ref<Image>& image, const std::string& name) {
    if (theme.empty()) return TrySetSprite(image, G::asset->GetSprite(name));
    const auto sprite = G::asset->GetSpriteScheduledLiveEvent(name, theme);
    image->Owner()->SetActive(sprite != nullptr);
    if (sprite) image->sprite = sprite;
  };
  dress(backgroundImage, spriteNameBackgroundImage);
  dress(characterImage, spriteNameCharacterImage);
  dress(characterIntroImage, spriteNameCharacterImage);
  dress(titleImage, spriteNameTitleImage);
  const std::string title = events.GetLiveOpsTitle(LiveOpsType::CashFrenzy, theme);
  titleText->SetText(title);
  introTitleText->SetText(title);
}

void DollarDashPopup::ShowContent(bool shown) {
  for (const auto& root : {characterRoot, goalBarRoot, milestoneRoot, playButtonRoot, timerRoot})
    root->SetActive(shown);
}

void DollarDashPopup::UpdateTime() { timerText->SetText(ToPrettySimpleTime(Dash().GetTimeRemaining())); }

Task<> DollarDashPopup::AnimateProgressFlow() {
  // The waits test this reference, so they also end when the popup is destroyed; IsAlive then
  // stops the flow.
  const Ref<DollarDashPopup> self = this;
  co_await Until([self] { return !self || (self->Owner()->ActiveInHierarchy() && self->Enabled()); });
  co_await Until([self] { return !self || !self->isAnimating; });
  if (!IsAlive()) co_return;
  DollarDashManager& dash = Dash();
  isAnimating = true;
  // Each pass handles one tier. With tiers at 100 and 300 and 250 cash, the first pass finds 2.5
  // and claims; the second fills from 0 to 0.75, finds nothing to claim and stops.
  const float current = dash.GetCurrentProgressPercentage();
  const float overall = dash.GetOverallProgressPercentage();
  const Ref<Slider> slider = progressBarFill;
  co_await Tweens::Value(slider, slider->Value(), current, kCatchUpSeconds, [slider](float value) {
    slider->SetValueWithoutNotify(value);
  }).SetEase(Ease::InSine);
  if (!IsAlive()) co_return;

  DollarDashData& data = Saved();
  // Nothing to claim: the position is saved so that the next opening goes on from here.
  if (!dash.CanClaimReward()) {
    data.lastCheckEventPoint = current;
    data.lastCheckOverallPoint = overall;
    isAnimating = false;
    co_return;
  }

  dash.isClaimingReward = true;
  // The next tier's bar starts empty: UpdateProgress puts this 0 on the slider after the claim.
  data.lastCheckEventPoint = 0;
  data.lastCheckOverallPoint = overall;
  if (rootNextReward) {
    const Ref<SceneObject> bubble = rootNextReward->Owner();
    Detach(Tweens::Scale(bubble, kBounceScale, kBounceSeconds).OnComplete([bubble] {
      Detach(Tweens::Scale(bubble, 1, kBounceSeconds));
      G::audioPlayer->PlayClip(AudioType::chainedoffer_newitem);
    }));
  }
  // Covers both halves of the bounce, up and back, 0.3 seconds in all.
  co_await Delay(2 * kBounceSeconds);
  const int tier = dash.currentDollarDashTier;
  if (const auto row = Row(tier)) {
    row->AnimateClaim();
    Detach(row->AnimateProgressBar(lastProgress, BarValue(current)));
  }
  // The tier and the claim count are kept from before the claim, since the claim changes both in
  // the manager.
  const int claimedBefore = data.currenteventClaimCount;
  co_await dash.ClaimMilestoneReward();
  // The manager's flag has to be cleared even though the popup is gone, or it would stay set.
  if (!IsAlive()) {
    dash.isClaimingReward = false;
    co_return;
  }
  lastProgress = BarValue(dash.GetCurrentProgressPercentage());
  // The new row fills from 0 only if a claim was really counted and the tier moved on; otherwise
  // the row just claimed would be animated again.
  if (data.currenteventClaimCount > claimedBefore && dash.currentDollarDashTier != tier) {
    if (const auto row = Row(dash.currentDollarDashTier)) Detach(row->AnimateProgressBar(0, lastProgress));
  }
  UpdateProgress(false);
  dash.isClaimingReward = false;
  SetNextReward(dash.currentDollarDashTier);
  if (rootNextReward) rootNextReward->SetTriggerUIAnim("Idle");

  // isAnimating is cleared before the next pass starts, because that pass waits for it; left set,
  // it would hold up the pass and the close button for good.
  if (data.currenteventClaimCount < dash.TierCount()) {
    isAnimating = false;
    Detach(AnimateProgressFlow());
    co_return;
  }
  // After the last tier the position read before the claim replaces the 0 saved above.
  data.lastCheckEventPoint = current;
  data.lastCheckOverallPoint = overall;
  TransitionToEnd();
  dash.OnEventEnded();
  isAnimating = false;
}

void DollarDashPopup::TransitionToEnd() {
  ShowContent(false);
  TrySetSprite(backgroundImage, G::asset->GetSprite(spriteNameEndingImage));
  Saved().currentEventEndTimeStamp = 0;
}

// Calls the base class's Show, since this class's own would rebuild the rows and put the active
// background back over the ending one. The close and info handlers are therefore attached here;
// the play button is hidden.
void DollarDashPopup::ShowEnd() {
  TransitionToEnd();
  closeButton->onClick.Clear();
  closeButton->onClick.Add(this, &DollarDashPopup::OnCloseButton);
  infoButton->onClick.Clear();
  infoButton->onClick.Add(this, &DollarDashPopup::OnInfoButton);
  titleText->SetCopyKey("Popup_CashFrenzy_Title");
  Detach(RacePopup::Show());
}

void DollarDashPopup::RefreshLobbyBadge() {
  if (!Dash().isEventAvailable) return;
  if (G::lobbyUI && G::lobbyUI->dollarDashBadge) G::lobbyUI->dollarDashBadge->RefreshBadge();
  LiveOpBadge::RefreshPreLevelBadge(LiveOpsType::CashFrenzy);
}

// Ignored while a flow runs, so the button cannot close the window in the middle of a claim.
void DollarDashPopup::OnCloseButton() {
  if (isAnimating) return;
  Detach(Hide());
  RefreshLobbyBadge();
}

// Once the pre-level flow has been triggered, the popup is hidden completely before the lobby's
// play action runs. Otherwise the map is told to open the level focus and the popup closes as with
// its close button.
Task<> DollarDashPopup::OnPlayButton() {
  if (!G::lobbyQueue->preLevelFlowTriggered) {
    G::sagaMapService->ForceLevelFocusOpen(true);
    OnCloseButton();
    co_return;
  }
  co_await Hide();
  RefreshLobbyBadge();
  if (G::lobbyUI) G::lobbyUI->OnPlayButtonPressed();
  G::sagaMapService->ResetFocusOpen();
}

void DollarDashPopup::OnInfoButton() { G::uiRoot->ShowDollarDashInfoPopup(); }
