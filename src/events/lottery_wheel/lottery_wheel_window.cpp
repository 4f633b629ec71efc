/*
 * Draws the wheel from the data given to SetUp and plays out a spin whose outcome is already
 * decided. StartWheelAnimation turns the wheel to the slice at victoryIndex, hands the reward over
 * and then moves the guaranteed track, while spinState goes from None through Spinning,
 * RewardFlow, RewardFlowFinishing and WheelDone back to None. The spin and close buttons act only
 * at None; the claim buttons clear flags that the waiting tasks watch. slicePool, wheelRewards and
 * wheelRewardAnimators are matched by slice index, so they have to be filled in the same order.
 */
#include "events/lottery_wheel/lottery_wheel_window.h"

#include <cmath>

#include "app/g.h"
#include "app/game_support.h"
#include "app/signals/f.h"
#include "commerce/currency/currency_display_data.h"
#include "commerce/currency/currency_display_view.h"
#include "data/save/user_data.h"
#include "engine/core/class_registry.h"
#include "engine/core/frame.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/motion/animation_player.h"
#include "engine/motion/animator.h"
#include "engine/motion/tweens.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "events/card_collection/card_collection_service.h"
#include "events/lottery_wheel/guaranteed_reward_view.h"
#include "events/lottery_wheel/lottery_wheel_handler.h"
#include "events/lottery_wheel/lottery_wheel_service.h"
#include "events/lottery_wheel/tooltip_popup.h"
#include "events/lottery_wheel/wheel_slice.h"
#include "events/reward_icon_style.h"
#include "framework/copy/copy_manager.h"
#include "framework/time_manager.h"
#include "framework/util/number_texts.h"
#include "framework/util/time_texts.h"
#include "framework/util/ui_extensions.h"
#include "framework/zoq.h"
#include "meta/saga/chapter_service.h"
#include "meta/saga/item_part_service.h"
#include "meta/saga/saga_map_service.h"
#include "services/ads/rewarded_ad_handler.h"
#include "services/tracking/tracking_handler.h"
#include "simulation/tutorials/tutorial_agent_registry.h"
#include "ui/animation/currency_tweens.h"
#include "ui/hub/popup_handler.h"
#include "ui/widgets/currency_visual_setter.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(LotteryWheelWindow, UIPopup);

namespace {

constexpr float kItemPartMoveSeconds = 0.25f;
// A near miss stops this far before the winning slice's far edge.
constexpr float kNearMissMargin = 2.1f;

DateTime Now() { return G::time->NowDateTime(); }
std::string Copy(std::string_view key) { return Zoq::Copy()->GetCopy(key); }

// The icons' looks, by where they are shown.
CurrencyDisplayStyle Style(CurrencyDisplayShape shape, float image, float font, Vec2 text) {
  return RewardIconStyle(shape, Vec2(image), font, text);
}
// Every amount is sized to read on the smallest window. A slice's amount sits outlined over the foot of its icon:
// beside it, it would reach into the next slice and under that slice's icon wherever the wheel has turned it.
CurrencyDisplayStyle SliceIconStyle() { return Style(CurrencyDisplayShape::Overlay, 124, 50, Vec2(150, 52)); }
CurrencyDisplayStyle TooltipContentStyle() { return Style(CurrencyDisplayShape::Overlay, 110, 38, Vec2(130, 44)); }
CurrencyDisplayStyle BoxContentStyle() { return Style(CurrencyDisplayShape::BelowGlow, 230, 65, Vec2(230, 50)); }
// A tier lists its rewards on the track's cream card, so each amount stands beside its icon in the card's own ink.
CurrencyDisplayStyle TierStyle() {
  CurrencyDisplayStyle style = Style(CurrencyDisplayShape::Tooltip, 52, 36, Vec2(0));
  style.fontColor.reset();
  style.fontRectSize.reset();
  return style;
}

void DestroyChildren(const Ref<SceneObject>& parent) {
  for (const auto& child : std::vector(parent->Children())) Destroy(child);
}

void SetText(const Ref<Text>& text, std::string_view value) { TrySetText(text, value); }

}  // namespace

void LotteryWheelWindow::OnCreated() {
  // Slices already placed in the scene start the pool, and SetWheelSpinSections clones more when a
  // layout needs them. The victory slice stays out, because it is drawn over the winning slice and
  // must not take an index of its own.
  for (const auto& slice : spinner->GetComponentsInChildren<WheelSlice>(true)) {
    if (slice == victorySlice) continue;
    slice->SetActive(false);
    slicePool.push_back(slice);
  }
  victorySlice->SetActive(false);
  closeButton->onClick.Add(this, &LotteryWheelWindow::OnCloseClicked);
  spinButton->onClick.Add(this, [this] { OnSpinClicked(LotteryWheelSpinState::Paid); });
  adSpinButton->onClick.Add(this, [this] { OnSpinClicked(LotteryWheelSpinState::Ad); });
  freeSpinButton->onClick.Add(this, [this] { OnSpinClicked(LotteryWheelSpinState::Free); });
  // The claim buttons only clear a flag; LotteryBox and GuaranteedBox wait on it and close the box
  // themselves.
  claimLotteryBox->onClick.Add(this, [this] { willOpenLotteryBox = false; });
  claimGuaranteedBox->onClick.Add(this, [this] { guaranteedBoxOpen = false; });
  lotteryBox->SetActive(false);
  guaranteedBox->SetActive(false);
}

Task<bool> LotteryWheelWindow::Show() {
  const bool shown = co_await UIPopup::Show();
  if (shown) G::tutorialAgentRegistry->Register(Ref<Object>(this));
  co_return shown;
}

Task<bool> LotteryWheelWindow::Hide() {
  const bool hidden = co_await UIPopup::Hide();
  if (!hidden) co_return false;
  co_await NextFrame();
  G::tutorialAgentRegistry->Unregister(Ref<Object>(this));
  co_return true;
}

bool LotteryWheelWindow::IsOpen(const std::string& address) const { return CanMatch(address) && Owner()->ActiveSelf(); }

void LotteryWheelWindow::Close() {
  Detach(Hide());
  F::LobbyDequeue();
}

void LotteryWheelWindow::OnCloseClicked() {
  if (spinState == LotteryWheelState::None) Close();
}

void LotteryWheelWindow::OnSpinClicked(LotteryWheelSpinState state) {
  // SpinWheel leaves None as its first step, so a second press cannot book another spin while the
  // first one plays.
  if (spinState == LotteryWheelState::None) G::lotteryWheelHandler->TrySpinLotteryWheel(state);
}

// The wheel is a popup itself, so the signal that hides the lobby's counters also comes for its own opening; its bar
// goes only under a window opened over it, as the gems it shows pay for the next spin.
void LotteryWheelWindow::OnHideUi(bool hide) {
  if (hud) hud->SetActive(!hide || !G::popupHandler->HasAnyOpenPopupsExcept(Ref<UIPopup>(this)));
}

// --- Set-up

Task<> LotteryWheelWindow::SetUp(LotteryWheelWindowData data) {
  // The copy outlives this call's data for SetGuaranteedRewards, which may wait for a spin to end
  // before it reads it.
  overrideData = data;
  if (closeButtonLabel) SetText(closeButtonLabel, Copy("Back"));
  if (claimGuaranteedBoxLabel) SetText(claimGuaranteedBoxLabel, Copy("Continue"));
  // These fields come before SetSpinButton, which reads NextFreeSpin, and before the sections,
  // which read victoryIndex.
  NextFreeSpin = data.NextFreeSpin;
  GuaranteedRewardResetTime = data.GuaranteedData.GuaranteedRewardResetTime;
  victoryIndex = data.VictoryIndex;
  SetSpinButton(data.SpinCost);

  nextFreeText = Copy("Popup_Wheel_Spin_Button_Next_Spin");
  SetText(resetTimerText, Copy("Popup_Wheel_Spin_Button_Reset"));
  SetText(freeSpinLabelText, Copy("Popup_Wheel_Spin_Button_Spin"));
  SetText(spinLabelText, Copy("Popup_Wheel_Spin_Button_Spin"));
  for (const auto& ribbon : {boxRibbonText, guaranteedRibbonText})
    SetText(ribbon, Copy("Popup_Wheel_Reward_Title_Ribbon"));
  for (const auto& title : {boxCongratulationsText, guaranteedCongratulationsText}) {
    SetText(title, Copy("Popup_Wheel_Reward_Title_Congratulations"));
  }
  for (const auto& line : {boxYourRewardText, guaranteedYourRewardText}) {
    SetText(line, Copy("Popup_Wheel_Reward_Desc_YourRewards"));
  }
  for (const auto& button : {claimLoterryBoxButtonText, claimGuaranteedButtonText}) {
    SetText(button, Copy("Popup_Wheel_Reward_Button_Continue"));
  }

  // The same spin shown again re-lays its slices. The track is rebuilt all the same: a cycle that ended while the
  // window was closed must not show its old count and tier box.
  if (data.SpinId == spinId) {
    if (coinVisualSetter) coinVisualSetter->UpdateCashVisuals(false);
    Detach(SetWheelSpinSections(data.Slices));
    Detach(SetGuaranteedRewards());
    co_return;
  }
  spinId = data.SpinId;
  // The winner is kept by value, because the save's entry is emptied when the spin is booked and
  // RewardFlow still needs the reward. An index outside the slices gives an empty slice.
  winSlice = victoryIndex >= 0 && victoryIndex < std::ssize(data.Slices) ? data.Slices[victoryIndex] : SliceData{};
  if (coinVisualSetter) coinVisualSetter->UpdateCashVisuals(false);
  if (G::gameSupport && G::gameSupport->trackingHandler) G::gameSupport->trackingHandler->TrackOpenSpinWheelMenu();
  co_await WhenAll({SetWheelSpinSections(data.Slices), SetGuaranteedRewards()});
}

void LotteryWheelWindow::SetSpinButton(int64_t costAmount) {
  const bool free = G::lotteryWheelService->HaveFreeSpin();
  freeSpinButtonGo->SetActive(free);
  spinButtonGo->SetActive(!free);
  SetAdButton();
  SetText(spinCost, PrettyString(costAmount));
  if (NextFreeSpin < Now()) SetText(nextSpinText, "");
}

void LotteryWheelWindow::SetAdButton() {
  adSpinButtonGo->SetActive(!G::lotteryWheelService->HaveFreeSpin());
  rvData = G::rewardedAdHandler->GetAdTypeData(RewardedAdType::LotteryWheel);
  // Despite its name this is the moment the cooldown ends, not a count of seconds: taking Now from
  // it gives the time left.
  rvCooldownInSec = G::rewardedAdHandler->GetCooldownTime(RewardedAdType::LotteryWheel);
  const bool blocked = G::rewardedAdHandler->LimitReached(*rvData) || G::rewardedAdHandler->DailyLimitReached(*rvData);
  const std::string key = blocked ? "Popup_Wheel_Spin_Button_Watch_Ad" : "Popup_Wheel_Spin_Button_Watch_Ad_NoTimer";
  SetText(adButtonText,
          Format(Copy(key), G::lotteryWheelService->GetAdsProgress(), G::lotteryWheelService->GetAdsRequired()));
  adActiveBg->SetActive(!blocked);
  adInactiveBg->SetActive(blocked);
  rootAdCooldownTimer->SetActive(blocked);
  if (blocked) SetText(textAdCooldownTimer, ToShortTimeString(ZeroOrMore(rvCooldownInSec - Now()), true));
}

void LotteryWheelWindow::SetSpinButtonState() {
  spinButtonActive->SetActive(spinState == LotteryWheelState::None);
  spinButtonInActive->SetActive(spinState != LotteryWheelState::None);
}

void LotteryWheelWindow::DisableAllSlices() {
  for (const auto& slice : slicePool) slice->SetActive(false);
}

Task<> LotteryWheelWindow::SetWheelSpinSections(std::vector<SliceData> data) {
  DisableAllSlices();
  std::vector<AnyTask> drawing;
  float start = 0;
  for (int i = 0; i < std::ssize(data); ++i) {
    if (i >= std::ssize(slicePool)) {
      const auto clone = Clone(slicePrefab, spinner)->GetComponent<WheelSlice>();
      clone->SetActive(false);
      slicePool.push_back(clone);
    }
    const auto& slice = slicePool[i];
    // Fill is a share of the whole: 0.1 becomes 36 degrees and 0.7 becomes 252. With fills 0.7,
    // 0.1, 0.1 and 0.1 the slices start at 0, 252, 288 and 324 degrees.
    const float size = data[i].Fill * 360;
    const SliceRaritySetting look = settings.GetRaritySettingOrFirst(data[i].Rarity);
    drawing.push_back(slice->SetSlice(data[i], look, start, size));
    slice->SetActive(true);
    // The victory slice takes the winner's look, start and size, so RewardFlow can fill it exactly
    // over the winning slice.
    if (i == victoryIndex) drawing.push_back(victorySlice->SetSlice(data[i], look, start, size));
    start += size;
  }
  // A new window starts the wheel at a random angle; later layouts keep it where it stopped.
  if (!randomPositionInitialize) {
    randomPositionInitialize = true;
    // The angle is stored as well as shown, since SpinWheel starts its turn from
    // CurrentWheelRotation.
    TurnWheel(CurrentWheelRotation = static_cast<float>(Random::Range(0, 360)));
  }
  co_await WhenAll(std::move(drawing));
  // Rewards go on last: their places are read from the slices, which have to be drawn and active
  // by then.
  co_await SetWheelRewards(std::move(data));
}

void LotteryWheelWindow::TurnWheel(float degrees) {
  spinner->SetLocalEuler(Vec3(0, 0, degrees));
  for (const auto& part : spinningComponents) part->SetLocalEuler(Vec3(0, 0, degrees));
}

// --- The per-second refresh

void LotteryWheelWindow::OnUpdate() {
  const auto second = static_cast<int64_t>(Frame::Time());
  if (second == lastSecond) return;
  lastSecond = second;
  RefreshEverySecond();
}

void LotteryWheelWindow::RefreshEverySecond() {
  const DateTime now = Now();
  // The countdown rests during a spin, so this refresh does not swap the buttons while the wheel
  // turns.
  if (NextFreeSpin != DateTime() && spinState == LotteryWheelState::None) {
    if (NextFreeSpin >= now) {
      SetText(nextSpinText, Format(nextFreeText, ToShortTimeString(NextFreeSpin - now, true)));
    } else {
      SetText(nextSpinText, "");
      // The zero price is not seen, because the free button now stands in for the paid one; the
      // set-up after the free spin writes the real price.
      SetSpinButton(0);
      // Unsetting the time keeps this branch from running again every second. The reset countdown
      // below ends the same way.
      NextFreeSpin = {};
    }
  }
  if (GuaranteedRewardResetTime != DateTime()) {
    if (GuaranteedRewardResetTime >= now) {
      SetText(resetTimer, ToShortTimeStringWithDays(GuaranteedRewardResetTime - now));
    } else {
      SetText(resetTimer, "");
      guaranteedResetArea->SetActive(false);
      GuaranteedRewardResetTime = {};
    }
  }
  if (rvData && (G::rewardedAdHandler->LimitReached(*rvData) || G::rewardedAdHandler->DailyLimitReached(*rvData))) {
    const TimeSpan left = rvCooldownInSec - now;
    if (left > TimeSpan()) {
      SetText(textAdCooldownTimer, ToShortTimeString(left, true));
    } else {
      G::rewardedAdHandler->CheckAdCooldown();
      SetAdButton();
    }
  }
}

// --- The spin

Task<> LotteryWheelWindow::StartWheelAnimation(bool haveSpinList, bool nearMiss,
                                               LotteryWheelGuaranteedData guaranteed) {
  co_await SpinWheel(haveSpinList, nearMiss);
  co_await Delay(settings.AfterSpinDelayTime);
  co_await RewardFlow();
  co_await GuaranteedFlow(std::move(guaranteed));
  spinState = LotteryWheelState::WheelDone;
  F::LotteryWheelStateChanged(LotteryWheelState::WheelDone);
  // None has to come before SetSpinButtonState, which reads it. It also releases the
  // SetGuaranteedRewards call that has been waiting since the next spin was laid out.
  spinState = LotteryWheelState::None;
  SetSpinButtonState();
  SetAdButton();
}

Task<> LotteryWheelWindow::SpinWheel(bool haveSpinList, bool nearMiss) {
  spinState = LotteryWheelState::Spinning;
  F::LotteryWheelStateChanged(LotteryWheelState::Spinning);
  // Open tooltips would be left hanging as the slices move. They are not switched on again here:
  // the next SetWheelRewards makes new ones.
  for (const auto& tooltip : tooltipPopups) {
    tooltip->SetDisabled(true);
    tooltip->DeleteTooltip();
  }
  SetSpinButtonState();

  const Ref<WheelSlice> winner = slicePool.at(victoryIndex);
  // The stop is picked at random inside the winner, a degree from either edge: 1 to 35 for a slice
  // of 36 degrees. The max keeps the range from turning over on a slice under two degrees.
  float offset = Random::Range(1.0f, std::max(1.0f, winner->SliceSize - 1));
  const int roll = Random::Range(1, 101);
  // A scripted spin follows its row's flag. Otherwise the roll from 1 to 100 makes NearMissChance
  // a percentage, so 25 gives a near miss on about a quarter of the spins.
  const bool nearMissNow = haveSpinList ? nearMiss : roll <= settings.NearMissChance;
  if (nearMissNow) offset = winner->SliceSize - kNearMissMargin;
  TrySetBool(wheelAnimator, "Spinning", true);
  TrySetBool(wheelAnimator, "NearMiss", nearMissNow);
  TrySetTrigger(wheelAnimator, "Spin");

  // The wheel always turns forwards from where it rests, however far earlier spins took it.
  const float from = std::fmod(CurrentWheelRotation, 360.0f);
  // With RotationDegrees 288, an offset of 10 and 5 full turns, the wheel runs to 2078 degrees.
  // The next spin takes that modulo 360 and starts from 278, the same position, so the angle does
  // not keep growing.
  const float to = winner->RotationDegrees - offset + 360.0f * static_cast<float>(settings.WheelSpinAmount);
  co_await Tweens::Value(spinner, from, to, settings.WheelSpinDuration, [this](float angle) {
    CurrentWheelRotation = angle;
    TurnWheel(angle);
    // The rewards hang under wheelRewardsArea and not under their slices, so they are placed again
    // at each step.
    SetWheelRewardPositions();
  }).SetEase(nearMissNow ? settings.NearMissEase : settings.WheelSpinEase);
  TrySetBool(wheelAnimator, "Spinning", false);
  TrySetBool(wheelAnimator, "NearMiss", false);
}

// --- Slice rewards

// The shared reward icons carry no animator of their own, so each stands in a holder that has one.
Ref<SceneObject> LotteryWheelWindow::LoadDisplay(Ref<SceneObject> parent, const CurrencyDisplayData& data, int index) {
  const Ref<SceneObject> holder = Clone(sliceRewardPrefab, parent);
  // A reward that fails to load takes its holder with it and leaves its index null, which the
  // users of wheelRewards have to allow for.
  if (!::LoadDisplay(holder, data)) {
    TryDestroy(holder);
    return nullptr;
  }
  // An index of -1 means the caller files the icon itself, as LoadDisplayRewardBox does.
  if (index >= 0 && index < std::ssize(wheelRewards)) {
    wheelRewards[index] = holder;
    wheelRewardAnimators[index] = holder->GetComponent<Animator>();
  }
  return holder;
}

void LotteryWheelWindow::LoadDisplayRewardBox(Ref<SceneObject> parent, const CurrencyDisplayData& data,
                                              const std::vector<PlayerCurrency>& rewards, int index) {
  const auto icon = LoadDisplay(parent, data, -1);
  if (!icon) return;
  // The reward icons are the game's shared ones, so the box's own tap-to-show list is laid over its picture here.
  const auto view = icon->GetComponentInChildren<CurrencyDisplayView>();
  // A box shows no amount; its empty text would still take room beside the picture and push it off its slice's middle.
  if (view && view->amount) view->amount->Owner()->SetActive(false);
  if (!icon->GetComponentInChildren<TooltipPopup>(true)) {
    Clone(boxTooltipPrefab, view && view->image ? view->image->Owner() : icon);
  }
  if (const auto tooltip = icon->GetComponentInChildren<TooltipPopup>(true)) {
    for (const CurrencyDisplayData& content : ConvertCurrencyToDisplay(rewards, TooltipContentStyle())) {
      ::LoadDisplay(tooltip->RewardHolder, content);
    }
    tooltip->SetDisabled(false);
    tooltip->ReParentPopupHolder(rewardTooltipHolder);
    tooltipPopups.push_back(tooltip);
  }
  if (index >= 0 && index < std::ssize(wheelRewards)) {
    wheelRewards[index] = icon;
    wheelRewardAnimators[index] = icon->GetComponent<Animator>();
  }
}

Task<> LotteryWheelWindow::SetWheelRewards(std::vector<SliceData> slices) {
  DestroyChildren(wheelRewardsArea);
  for (const auto& tooltip : tooltipPopups) tooltip->DeleteTooltip();
  // One place per slice, null until filled, so a slice without a displayable reward does not shift
  // the ones after it.
  wheelRewards.assign(slices.size(), nullptr);
  wheelRewardAnimators.assign(slices.size(), nullptr);
  tooltipPopups.clear();
  for (int i = 0; i < std::ssize(slices); ++i) {
    const SliceData& slice = slices[i];
    auto record = ConvertContainerToDisplay(slice.Reward, SliceIconStyle());
    if (!record) continue;
    if (record->ContainerType == PlayerCurrencyContainer::ContainerType::Box) {
      record->CurrencyVersion = 3;
      LoadDisplayRewardBox(wheelRewardsArea, *record, slice.Reward.Items, i);
      // The winning slice's box is packed here, ahead of the spin; the flag then makes RewardFlow
      // open it, and the claim button clears it.
      if (i == victoryIndex) {
        co_await SetClaimBoxRewards(lotteryBoxRewards, slice.Reward.Items);
        willOpenLotteryBox = true;
      }
    } else {
      LoadDisplay(wheelRewardsArea, *record, i);
    }
  }
  SetWheelRewardPositions();
}

Task<> LotteryWheelWindow::SetClaimBoxRewards(Ref<SceneObject> rewardArea, std::vector<PlayerCurrency> rewards) {
  DestroyChildren(rewardArea);
  for (const CurrencyDisplayData& record : ConvertCurrencyToDisplay(rewards, BoxContentStyle())) {
    ::LoadDisplay(rewardArea, record);
  }
  co_return;
}

void LotteryWheelWindow::SetWheelRewardPositions() {
  if (wheelRewards.empty() || slicePool.empty()) return;
  for (int i = 0; i < std::ssize(slicePool) && i < std::ssize(wheelRewards); ++i) {
    if (!slicePool[i]->IsActive()) continue;
    const Vec3 place = slicePool[i]->RewardPosition->Position();
    if (wheelRewards[i]) wheelRewards[i]->SetPosition(place);
    // The holder follows the winning slice, so it is already in place when RewardFlow moves the
    // reward into it.
    if (i == victoryIndex) victoryRewardHolder->SetPosition(place);
  }
  for (const auto& tooltip : tooltipPopups) tooltip->ResetTooltipPosition();
}

// --- The reward's hand-over

Task<> LotteryWheelWindow::RewardFlow() {
  spinState = LotteryWheelState::RewardFlow;
  F::LotteryWheelStateChanged(LotteryWheelState::RewardFlow);
  // Both lookups may give null: a slice whose reward could not be shown has no icon, and the flow
  // goes on without it.
  const Ref<SceneObject> won = victoryIndex < std::ssize(wheelRewards) ? wheelRewards[victoryIndex] : nullptr;
  const Ref<Animator> wonAnimator =
      victoryIndex < std::ssize(wheelRewards) ? wheelRewardAnimators[victoryIndex] : nullptr;
  if (won) won->SetParent(victoryRewardHolder);
  victorySlice->SetActive(true);
  victorySlice->RewardFlowInProgress = true;
  // A tween of no length empties the slice first, so that the fill below runs from nothing to
  // full.
  co_await victorySlice->TweenSlice(0, settings.SliceFillEase, 0);
  for (int i = 0; i < std::ssize(wheelRewardAnimators); ++i) {
    if (i != victoryIndex) TrySetTrigger(wheelRewardAnimators[i], "Disappear");
  }
  co_await victorySlice->TweenSlice(settings.SliceFillTweenDuration, settings.SliceFillEase, 1);
  TrySetTrigger(wheelAnimator, "RewardStart");

  std::vector<ItemPartData> parts;
  // Item parts are handed to the chapter service to show, so this branch skips the claim
  // animation, the lottery box and the card chest.
  if (G::itemPartService->CheckForItemParts(std::vector{winSlice.Reward}, parts, true)) {
    co_await WhenAll({Tweens::LocalMove(victoryRewardHolder, Vec3(0), kItemPartMoveSeconds),
                      G::chapterService->TryShowItemPartsCompleted(parts, "lottery_wheel")});
    TryDestroy(won);
  } else {
    std::vector<AnyTask> moving{Tweens::LocalMove(victoryRewardHolder, Vec3(0), settings.RewardMoveDuration)};
    if (wheelRewardAnimation && wheelRewardAnimation->GetClip("WheelRewardScale")) {
      moving.push_back(wheelRewardAnimation->PlayToEnd("WheelRewardScale"));
    }
    co_await WhenAll(std::move(moving));
    co_await Delay(settings.AfterRewardMoveDelay);
    TrySetTrigger(wonAnimator, "Claim");
    co_await Delay(settings.RewardDisappearDuration);
    if (willOpenLotteryBox) co_await LotteryBox();
    // A claimed chest plays its own flow; the wheel waits for that to end before the icon goes and
    // the counters are let go.
    if (G::cardCollectionService->TryClaimChest()) {
      co_await Until([] { return !G::cardCollectionService->ChestClaimInProgress; });
    }
    TryDestroy(won);
    victoryRewardHolder->SetLocalScale(Vec3(1));
  }
  // The counters move once the reward has landed; an item part's window has shown it by now, so it lets them go too.
  G::currencyTweens->UnFreezeDisplayValueSequence(LotteryWheelService::SpinTweenSequence);

  // The signal below makes the handler lay out the next spin, which replaces victoryIndex,
  // winSlice and the icons. What follows may therefore touch only the victory slice, and the box
  // and the won icon have to be finished with before this point.
  spinState = LotteryWheelState::RewardFlowFinishing;
  F::LotteryWheelStateChanged(LotteryWheelState::RewardFlowFinishing);
  co_await Delay(settings.AfterClaimDuration);
  TrySetTrigger(wheelAnimator, "RewardEnd");
  co_await victorySlice->TweenSlice(settings.SliceDisappearTweenDuration, settings.SliceDisappearEase, 0);
  victorySlice->SetActive(false);
  victorySlice->RewardFlowInProgress = false;
}

// A box's words stand where the spin's "Good luck!" does, which would read through its dim beside them. Only the
// words go: their place stays, so that the cards beside the wheel keep theirs.
void LotteryWheelWindow::ShowBox(const Ref<SceneObject>& box, bool shown) {
  box->SetActive(shown);
  for (const auto& words : spinButtonInActive->Children()) words->SetActive(!shown);
}

Task<> LotteryWheelWindow::LotteryBox() {
  ShowBox(lotteryBox, true);
  TrySetTrigger(lotteryBoxAnimator, "lottery_box_open");
  // The flag that decided to open the box also holds it open, so it has to be true on entry; the
  // claim button clears it.
  co_await Until([this] { return !willOpenLotteryBox; });
  ShowBox(lotteryBox, false);
  willOpenLotteryBox = false;
}

// --- The guaranteed track

Task<> LotteryWheelWindow::SetGuaranteedRewards() {
  // After a spin this is called while the reward is still being handed over. Waiting for None
  // keeps the old tier in the claim box until GuaranteedFlow has shown it, and the old count on
  // the bar until it has been animated.
  co_await Until([this] { return spinState == LotteryWheelState::None; });
  const LotteryWheelGuaranteedData& data = overrideData.GuaranteedData;
  maxGuaranteedReward = data.SpinTiers.empty() ? 0 : data.SpinTiers.back();
  SetText(progressText, Format("{0}/{1}", data.CurrentGuaranteedSpin, maxGuaranteedReward));
  const float fill = GetGuaranteedProgressFill(data.CurrentGuaranteedSpin, data.SpinTiers);
  progressFill->fillAmount = fill;
  if (progressSlider) progressSlider->SetValueWithoutNotify(fill);
  // A cycle with no spin yet has no end to count down to: its date lies in the past, and the countdown would be blank.
  guaranteedResetArea->SetActive(GuaranteedRewardResetTime != DateTime() && GuaranteedRewardResetTime >= Now());

  std::vector<std::vector<CurrencyDisplayData>> lists;
  for (const PlayerCurrencyContainer& reward : data.GuaranteedRewards) {
    auto list = ConvertCurrencyToDisplay(reward.Items, TierStyle());
    if (!list.empty()) lists.push_back(std::move(list));
  }
  std::vector<AnyTask> loads;
  for (int i = 0; i < std::ssize(guaranteedRewardViews); ++i) {
    const auto& view = guaranteedRewardViews[i];
    // With tiers 3, 6 and 10 and a count of 6, the first two views are hidden and the third stays.
    const bool reached = i < std::ssize(data.SpinTiers) && data.SpinTiers[i] <= data.CurrentGuaranteedSpin;
    if (i >= std::ssize(lists) || i >= std::ssize(data.SpinTiers) || reached) {
      view->Owner()->SetActive(false);
      continue;
    }
    Detach(view->PlayAnimation("GuaranteedBoxDefault"));
    view->Owner()->SetActive(true);
    loads.push_back(view->SetGuaranteedReward(lists[i]));
  }
  const int next = data.NextGuaranteedRewardIndex;
  if (next >= 0 && next < std::ssize(data.GuaranteedRewards)) {
    loads.push_back(SetClaimBoxRewards(guaranteedBoxRewardArea, data.GuaranteedRewards[next].Items));
  }
  co_await WhenAll(std::move(loads));
}

// The bar has a third for each of up to three tiers.
float LotteryWheelWindow::GetGuaranteedProgressFill(int current, const std::vector<int32_t>& tiers) {
  static constexpr float kStops[] = {0, 1.0f / 3, 2.0f / 3, 1};
  for (int i = 0; i < std::ssize(tiers) && i < 3; ++i) {
    // The first tier not below the count gives the third to fill. With tiers 3, 6 and 10 and a
    // count of 4, the bar stands one third of the way through its second third: 1/3 + 1/9, about
    // 0.44.
    if (tiers[i] < current) continue;
    const float previous = i == 0 ? 0.0f : static_cast<float>(tiers[i - 1]);
    const float span = static_cast<float>(tiers[i]) - previous;
    // This guards the division. A later tier that gets this far is above the one passed over, so
    // only a first tier of zero or less returns here.
    if (span <= 0) return kStops[i + 1];
    return kStops[i] + (kStops[i + 1] - kStops[i]) / span * (static_cast<float>(current) - previous);
  }
  // No tiers, or a count beyond the last one the bar shows, gives an empty bar.
  return 0;
}

// The tier itself was paid when the spin was booked; this shows it reached.
Task<> LotteryWheelWindow::GuaranteedFlow(LotteryWheelGuaranteedData data) {
  // The count is stepped here instead of read from the save, which a completed track has already
  // set back to zero.
  const int current = data.CurrentGuaranteedSpin, next = current + 1;
  const bool opens = std::ranges::find(data.SpinTiers, next) != data.SpinTiers.end();
  TrySetTrigger(progressAnimator, "Show");
  co_await Tweens::Value(progressFill, GetGuaranteedProgressFill(current, data.SpinTiers),
                         GetGuaranteedProgressFill(next, data.SpinTiers), settings.FillDuration,
                         [this](float value) {
                           progressFill->fillAmount = value;
                           if (progressSlider) progressSlider->SetValueWithoutNotify(value);
                         })
      .SetEase(settings.FillEase);
  TrySetTrigger(progressAnimator, "Hide");
  SetText(progressText, Format("{0}/{1}", next, maxGuaranteedReward));

  // The index was worked out from the count before the spin, so it names the tier this spin
  // reaches: with tiers 3, 6 and 10 and a count of 5 it is index 1, the tier of 6.
  const int tier = data.NextGuaranteedRewardIndex;
  if (opens && tier >= 0 && tier < std::ssize(guaranteedRewardViews)) {
    const auto& view = guaranteedRewardViews[tier];
    view->SetDisabledPopup(true);
    const float length = view->GetClipLenght("GuaranteedBoxClaim");
    // The icon sets off after the delay and takes the rest of the clip, so both end together: a
    // clip of 1.5 seconds with a delay of 0.5 leaves 1 second to move. A clip shorter than the
    // delay gives a move of no length.
    co_await WhenAll({view->PlayAnimation("GuaranteedBoxClaim"),
                      view->MoveIcon(settings.BoxMoveDelay, std::max(0.0f, length - settings.BoxMoveDelay),
                                     guaranteedRewardTarget, settings.BoxMoveEase)});
    view->Owner()->SetActive(false);
    // The view is put back while hidden, ready for the next cycle of the track.
    view->ResetTransform();
    co_await GuaranteedBox();
  }
  // This runs after each spin, box or no box, or a tier without a view would leave its counters
  // held.
  G::currencyTweens->UnFreezeDisplayValueSequence(LotteryWheelService::GuaranteedTweenSequence);
  // A completed track starts again from nothing, which the next set-up shows.
  if (next == (data.SpinTiers.empty() ? -1 : data.SpinTiers.back())) {
    // The save's count is used and not a plain zero, because the service clears it only when the
    // tier could be redeemed.
    overrideData.GuaranteedData.CurrentGuaranteedSpin = G::userData->LotteryWheelData.GuaranteedSpins;
  }
}

Task<> LotteryWheelWindow::GuaranteedBox() {
  ShowBox(guaranteedBox, true);
  TrySetTrigger(guaranteedBoxAnimator, "lottery_box_open");
  guaranteedBoxOpen = true;
  co_await Until([this] { return !guaranteedBoxOpen; });
  guaranteedBoxOpen = false;
  ShowBox(guaranteedBox, false);
}
