/*
 * Draws the milestone ladder from the manager's state and claims the current milestone when the
 * window opens on a reached one. Setup goes before Show: it builds the rows and leaves lastPoint
 * and lastProgress at what the player last saw, and Show then animates from those to the present
 * values. A claim made in Show moves the saved index, after which the bar and reward picture turn
 * to the next milestone. The remembered values live in the popup and are tied to one occurrence by
 * eventId.
 */
#include "events/spa_rush/spa_rush_popup.h"

#include "app/g.h"
#include "assets/asset_manager.h"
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
#include "events/score_races/live_op_badge.h"
#include "events/spa_rush/lo_spa_rush_badge.h"
#include "events/spa_rush/lo_spa_rush_manager.h"
#include "framework/audio/audio_player.h"
#include "framework/audio/audio_type.h"
#include "framework/util/formatted_amount.h"
#include "framework/util/time_texts.h"
#include "framework/util/ui_extensions.h"
#include "ui/hub/ui_root.h"
#include "ui/lobby/lobby_ui.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(SpaRushPopup, RacePopup);

namespace {

// The bar never shows exactly empty or exactly full.
constexpr float kBarMargin = 0.001f;
constexpr float kCountUpSeconds = 1;
constexpr float kBounceSeconds = 0.15f;
constexpr float kBounceScale = 1.5f;
constexpr float kClaimedFill = 100;
constexpr const char* kFallbackTheme = "theme1";

LOSpaRushManager& Rush() { return *G::loSpaRushManager; }

// Progress 0 gives 0.001, 0.4 gives 0.399 and 1 gives 0.999.
float BarValue() { return std::max(Rush().GetMilestoneProgress(-1) - kBarMargin, kBarMargin); }

std::vector<PlayerCurrency> RewardsOf(const LOMilestone& milestone) {
  return PlayerCurrency::BatchConvert(milestone.rewards);
}

}  // namespace

// The total at which a milestone begins, which is the previous milestone's threshold. With
// thresholds 10 and 25, index 1 gives 10; the first milestone and an index off the ladder give 0.
int SpaRushPopup::LowerBound(int milestoneIndex) const {
  const auto& milestones = Rush().milestoneConfig.milestones;
  return milestoneIndex >= 1 && milestoneIndex <= static_cast<int>(milestones.size())
             ? milestones.at(milestoneIndex - 1).requiredPoint
             : 0;
}

// Both numbers are counted from the start of the milestone: 16 points with a target of 25 and a
// lower bound of 10 read "6/15". It relies on targetPoint, so Setup has to store that first.
void SpaRushPopup::SetPointsText(int points) {
  const int low = LowerBound(G::userData->loSpaRushData.milestoneIndexCheck);
  textProgressPin->SetText(fmt::format("{}/{}", points - low, targetPoint - low));
}

void SpaRushPopup::SetCurrentReward(int milestoneIndex) {
  const auto& milestones = Rush().milestoneConfig.milestones;
  // Off the ladder, the picture and amount already shown stay.
  if (milestoneIndex < 0 || milestoneIndex >= static_cast<int>(milestones.size())) return;
  const std::vector<PlayerCurrency> rewards = RewardsOf(milestones.at(milestoneIndex));
  TrySetSprite(imgCurrentReward, RaceRewardRow::PrizeSprite(rewards));
  // Only the first reward's amount is written, even when the picture stands for several.
  txtCurrentRewardAmount->SetText(rewards.empty() ? "" : FormattedAmount(rewards.front()));
}

void SpaRushPopup::Setup(bool showIntro) {
  // Kept until OnShow, which plays it.
  showTrigger = showIntro ? "Intro" : "Show";
  const LiveEventManager& events = *G::liveEventManager;
  std::string theme = kFallbackTheme;
  if (events.IsLiveOpsActive(LiveOpsType::CustomerFrenzy)) {
    // Without a schedule entry the fallback theme stays, and the title lookup below uses it as
    // well.
    if (const auto schedule = events.GetLiveOpsConfig(LiveOpsType::CustomerFrenzy)) theme = schedule->themeId;
    const auto dress = [&](const Ref<Image>& image, const char* name) {
      TrySetSprite(image, G::asset->GetSpriteScheduledLiveEvent(name, theme));
    };
    dress(bgImage, "ui_sparush_image_bg");
    dress(titleImage, "ui_sparush_image_title");
    dress(characterImage, "ui_sparush_image_character");
    dress(characterIntroImage, "ui_sparush_image_character");
  }
  const std::string title = events.GetLiveOpsTitle(LiveOpsType::CustomerFrenzy, theme);
  textTitle->SetText(title);
  textIntroTitle->SetText(title);
  UpdateTime();
  textDesc->SetCopyKey("Popup_Customer_Frenzy_Description");
  textButtonPlay->SetCopyKey("Popup_Customer_Frenzy_Button_Play");
  textIntroRibbon->SetCopyKey("Popup_NewCustomerFrenzy_Intro_Ribbon_NewEvent");
  textIntroDesc->SetCopyKey("Popup_LiveOps_NewCustomerFrenzy_Intro_Desc");
  // Setup runs again on the same popup, so the old handlers are cleared first; otherwise one press
  // would act once per opening.
  buttonInfo->onClick.Clear();
  buttonInfo->onClick.Add(this, &SpaRushPopup::OnButtonInfoPressed);
  buttonPlay->onClick.Clear();
  buttonPlay->onClick.Add([this] { Detach(OnButtonPlayPressed()); });
  buttonClose->onClick.Clear();
  buttonClose->onClick.Add(this, &SpaRushPopup::OnButtonClosePressed);

  const LOSpaRushData& data = G::userData->loSpaRushData;
  // The start time tells occurrences apart. A new one forgets the points shown for the last, so
  // its first opening does not animate from them.
  if (eventId != data.startTime) {
    lastPoint = 0;
    doFirstSetup = true;
    eventId = data.startTime;
  }
  LOSpaRushManager& rush = Rush();
  const int current = rush.GetCurrentPoint();
  const int index = data.milestoneIndexCheck;
  const auto& milestones = rush.milestoneConfig.milestones;
  std::vector<RaceRewardRow::ViewData> rows;
  for (int i = 0; i < static_cast<int>(milestones.size()); ++i) {
    RaceRewardRow::ViewData row{.index = i,
                                .rewards = RewardsOf(milestones[i]),
                                .milestoneTargetPoints = milestones[i].requiredPoint,
                                .OnClick = [this](Ref<BaseTooltipView> tooltip) { ShowTooltip(tooltip); }};
    // Rows below the saved index are claimed, the row at it is claimable or locked, and later rows
    // are locked: index 1 of three gives claimed, current, locked.
    if (i < index) {
      row.state = RaceRewardRow::State::Claimed;
      row.progressFillAmount = kClaimedFill;
    } else if (i == index) {
      row.state = rush.IsMilestoneReached() ? RaceRewardRow::State::Claimable : RaceRewardRow::State::Locked;
      // Starts at the progress last shown, so that Show can animate this row on from there.
      row.progressFillAmount = lastProgress;
    } else {
      row.state = RaceRewardRow::State::Locked;
    }
    rows.push_back(std::move(row));
  }
  BuildRows(rows);

  // The first opening of an occurrence shows where it stands; later ones count up from the last.
  if (doFirstSetup || current < lastPoint) {
    lastProgress = BarValue();
    sliderMilestoneProgress->SetValueWithoutNotify(lastProgress);
    if (const auto row = Row(index)) row->SetProgressBar(lastProgress);
    SetCurrentReward(index);
    lastPoint = current;
    // The target is refreshed only here. That is why Show sets doFirstSetup after a claim: the
    // next Setup must take the new milestone's threshold.
    targetPoint = rush.GetRequiredPoint();
    doFirstSetup = false;
    SetPointsText(current);
  }
  G::audioPlayer->PlayClip(showIntro ? AudioType::lo_sparush_intro : AudioType::lo_winstreak);
}

Task<> SpaRushPopup::OnShow() {
  if (showTrigger != "Show") SetTriggerPopupAnim(showTrigger);
  co_await EndOfFrame();
  // The popup can be gone after the frame's wait, so its rows are not touched before this test.
  if (!IsAlive()) co_return;
  const bool reached = Rush().IsMilestoneReached();
  if (const auto row = Row(G::userData->loSpaRushData.milestoneIndexCheck)) SnapTo(row->Owner());
  for (const Ref<RaceRewardRow>& row : rewardViewList) row->RefreshState();
  RefreshRewardState(reached);
}

void SpaRushPopup::RefreshRewardState(bool isMilestoneReached) {
  if (!isMilestoneReached) return;
  if (const auto row = Row(G::userData->loSpaRushData.milestoneIndexCheck)) row->SetStateBeforeClaiming();
}

Task<bool> SpaRushPopup::Show() {
  const bool valid = co_await RacePopup::Show();
  if (!valid || !IsAlive()) co_return valid;
  isAnimating = true;
  LOSpaRushManager& rush = Rush();
  const int current = rush.GetCurrentPoint();
  int index = G::userData->loSpaRushData.milestoneIndexCheck;
  // Skipped when Setup has already brought the display up to date.
  if (current != lastPoint) {
    const Ref<SpaRushPopup> self = this;
    Detach(Tweens::Value(self, static_cast<float>(lastPoint), static_cast<float>(current), kCountUpSeconds,
                         [self](float value) {
                           // Follows the number on screen while the count runs.
                           self->lastPoint = static_cast<int>(value);
                           self->SetPointsText(self->lastPoint);
                         }));
    const float target = BarValue();
    if (const auto row = Row(index)) Detach(row->AnimateProgressBar(lastProgress, target));
    const Ref<Slider> slider = sliderMilestoneProgress;
    // The text, the row and the slider move together, but only the slider is awaited; the text
    // runs for the same time.
    co_await Tweens::Value(self, lastProgress, target, kCountUpSeconds,
                           [slider](float value) { slider->SetValueWithoutNotify(value); });
    if (!IsAlive()) co_return valid;
    // The count casts to whole numbers on its way, so the exact end values are set once it is
    // over.
    lastPoint = current;
    lastProgress = target;
    SetPointsText(current);
  }
  if (rush.IsMilestoneReached()) {
    const bool last = index == static_cast<int>(rush.milestoneConfig.milestones.size()) - 1;
    const Ref<SceneObject> bubble = rootCurrentReward;
    // The bubble grows, then shrinks back with the sound when the first half completes.
    Detach(Tweens::Scale(bubble, kBounceScale, kBounceSeconds).OnComplete([bubble, last] {
      Detach(Tweens::Scale(bubble, 1, kBounceSeconds));
      G::audioPlayer->PlayClip(last ? AudioType::dollardash_milestone_final : AudioType::dollardash_milestone);
    }));
    // Covers both halves of the bounce, 2 * 0.15 = 0.3 seconds, before the claim.
    co_await Delay(2 * kBounceSeconds);
    if (!IsAlive()) co_return valid;
    if (const auto row = Row(index)) row->AnimateClaim();
    // The claim moves the ladder on itself, once it has paid.
    Detach(rush.ClaimMilestoneReward());
    // Read again because the claim has no wait before its payout and step, so the saved index may
    // now be the next milestone.
    index = G::userData->loSpaRushData.milestoneIndexCheck;
    // Points beyond the claimed threshold carry over: with thresholds 10 and 25 and 16 points, the
    // bar goes from 0.999 to 0.399.
    lastProgress = BarValue();
    sliderMilestoneProgress->SetValueWithoutNotify(lastProgress);
    SetCurrentReward(index);
    doFirstSetup = true;
  }
  isAnimating = false;
  co_return valid;
}

Task<bool> SpaRushPopup::Hide() {
  // Without a lobby this is an empty reference, and the badge work is skipped.
  if (const auto badge = G::lobbyUI ? G::lobbyUI->loSpaRushBadge : OptionalRef<LOSpaRushBadge>()) {
    badge->RefreshBadge();
    badge->Setup(true);
    G::lobbyUI->SortLeftBadges();
  }
  LiveOpBadge::RefreshPreLevelBadge(LiveOpsType::CustomerFrenzy);
  co_return co_await RacePopup::Hide();
}

void SpaRushPopup::OnButtonInfoPressed() { G::uiRoot->ShowLOSpaRushInfoPopup(); }

Task<> SpaRushPopup::OnButtonPlayPressed() {
  // The popup is hidden before play is pressed, and the lobby is looked up after that wait, since
  // it may have gone by then.
  co_await Hide();
  if (G::lobbyUI) G::lobbyUI->OnPlayButtonPressed();
}

void SpaRushPopup::OnButtonClosePressed() {
  Detach(Hide());
  G::audioPlayer->PlayClip(AudioType::close_btn);
}

void SpaRushPopup::UpdateTime() { textTimer->SetText(ToPrettySimpleTime(Rush().GetRemainingTime())); }
