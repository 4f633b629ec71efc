/*
 * Prepares the window before an endless level, plays back the points won since the last visit and
 * starts the level. SetUp waits briefly for pictures, fills the texts, booster slots, manager
 * offer, chests and tool cards, and launches the milestone animation as a separate task. While
 * that runs, isAnimatingMilestone turns Play away and holds tutorial targets back; during a level
 * load, isLoadingScene blocks Close. Booster taps change selectedBoosters, the list that Play
 * activates before loading. The longer coroutines hold a Ref to the window and check it after
 * their waits, because the window can be gone by then.
 */
#include "events/endless_level/endless_level_pre_level_popup.h"

#include "app/g.h"
#include "app/signals/f.h"
#include "assets/asset_manager.h"
#include "commerce/currency/currency_display_data.h"
#include "commerce/shop/shop_opening.h"
#include "data/config/game_config.h"
#include "data/db/db_service.h"
#include "data/save/user_data.h"
#include "engine/core/class_registry.h"
#include "engine/core/frame.h"
#include "engine/motion/animator.h"
#include "engine/motion/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/endless_level/endless_level_manager.h"
#include "framework/audio/audio_player.h"
#include "framework/audio/audio_type.h"
#include "framework/util/number_texts.h"
#include "framework/util/time_texts.h"
#include "framework/util/ui_extensions.h"
#include "meta/saga/saga_map_service.h"
#include "meta/saga/spa_rank_medal.h"
#include "meta/saga/spa_rank_open_source.h"
#include "meta/upgrades/upgrade_service.h"
#include "simulation/customers/customer_status_manager.h"
#include "simulation/tutorials/tutorial_service.h"
#include "ui/animation/currency_tweens.h"
#include "ui/animation/ui_animation_view.h"
#include "ui/hub/ui_root.h"
#include "ui/prelevel/booster_service.h"
#include "ui/prelevel/pre_level_screens.h"
#include "ui/prelevel/pre_level_upgrade_entry_view.h"
#include "ui/widgets/custom_button.h"
#include "ui/widgets/reward_tooltip_view.h"

REGISTER_CLASS(EndlessLevelRewardView, Component);
REGISTER_CLASS(EndlessLevelPreLevelPopup, UIPopup);

namespace {

constexpr const char* kAddress = "ui/pre_level_ui";
constexpr float kMilestoneStartPause = 1;
constexpr int kMostPointParticles = 5;
constexpr float kPointParticleSpeed = 1500;
// A flight takes about a second; a point that never lands (its particle gone with the screen) must not keep the bars
// and the chest waiting, nor Play, which waits for them.
constexpr float kMostPointFlightWait = 3;
constexpr float kChestOpenPause = 0.5f;
// Upper limit in seconds on the wait for pictures in SetUp; whichever comes first, the loads or
// this delay, lets the window go on.
constexpr float kMostLoadWaitSeconds = 3;

EndlessLevelManager& Endless() { return *G::EndlessLevelManager; }

// The index counts from zero and the sprite names from one: index 0 closed gives "chest_1", index
// 2 opened gives "chest_3_opened".
std::string ChestSprite(int visualIndex, bool opened) {
  return fmt::format("chest_{}{}", visualIndex + 1, opened ? "_opened" : "");
}

void OpenGemShop() {
  F::OpenShop(ShopTab::Gems, ShopSource::Gem, TrackingShopOpenSource::prelevel_top_bar, OpenShopReason::EndlessLevel,
              {}, {}, false, 0, ShopType::PreShop);
}

}  // namespace

void EndlessLevelRewardView::Setup(const LOMilestone& data, int milestoneIndex,
                                   std::function<void(Ref<BaseTooltipView>)> onClick) {
  currentData = data;
  txtRequiredPoints->SetText(std::to_string(data.requiredPoint));
  // Milestones below the current index count as reached and show an open chest. With a current
  // index of 2, chests 0 and 1 are open and chest 2 is closed.
  imgChest->sprite =
      G::asset->GetSprite(ChestSprite(data.visualIndex, milestoneIndex < Endless().GetCurrentMilestoneIndex()));
  tooltipView->Setup(Endless().GetCurrentMilestoneRewards(milestoneIndex), true, false, CurrencyDisplayShape::Overlay);
  // Setup runs again whenever the window is set up anew, so the former handler must go or one tap
  // would open the tooltip twice.
  btn->onClick.Clear();
  btn->onClick.Add(this, [this, onClick = std::move(onClick)] { onClick(tooltipView); });
  rootClaimParticle->SetActive(false);
}

void EndlessLevelRewardView::SetBar(float value) { imgBar->fillAmount = value; }

Task<> EndlessLevelRewardView::AnimateBar(float startValue, float endValue, float duration) {
  const Ref<EndlessLevelRewardView> self(this);
  SetBar(startValue);
  co_await Tweens::Fill(imgBar, endValue, duration);
  // A bar that ends below full only moves. At 1 or more the chest opens too, and the pause after
  // it lets that be seen before the caller turns to the next bar.
  if (!self->IsAlive() || endValue < 1) co_return;
  TrySetTrigger(anim, "Claim");
  imgChest->sprite = G::asset->GetSprite(ChestSprite(currentData.visualIndex, true));
  rootClaimParticle->SetActive(true);
  co_await Delay(kChestOpenPause);
}

void EndlessLevelRewardView::HideTooltip(bool forceHide) { tooltipView->HideTooltip(forceHide); }

void EndlessLevelPreLevelPopup::OnCreated() {
  // These handlers are added once at creation, not in SetUp, so setting the window up again does
  // not double them. The play callback is looked up at the moment of the press and does not wait
  // for the level to load.
  btnPlay->onClick.Add(this, [this] {
    Detach(OnPlayClicked());
    if (OnPlayCallback) OnPlayCallback();
  });
  btnClose->onClick.Add(this, &EndlessLevelPreLevelPopup::OnCloseClicked);
  btnManagerPurchase->onClick.Add(this, &EndlessLevelPreLevelPopup::OnBuyManagerClicked);
  btnInfo->onClick.Add(this, [] { G::uiRoot->ShowEndlessLevelInfoPopup(); });
  btnGemsShop->onClick.Add(this, [] { OpenGemShop(); });
}

void EndlessLevelPreLevelPopup::OnStart() {
  gemsWatch = G::currencyTweens->Watch(CurrencyType::Gems, this, [this](int64_t gems) { RenderGems(gems); });
}

void EndlessLevelPreLevelPopup::RenderGems(int64_t gems) { txtGems->SetText(PrettyString(gems)); }

void EndlessLevelPreLevelPopup::OnUpdate() {
  dtBuffer += Frame::DeltaTime();
  if (dtBuffer < 1) return;
  dtBuffer -= 1;
  SetTimerText();
}

Task<> EndlessLevelPreLevelPopup::OnShow() {
  SetTimerText();
  co_await UIPopup::OnShow();
}

void EndlessLevelPreLevelPopup::SetTimerText() {
  txtTimer->SetText(ToPrettySimpleTime(std::max(Endless().GetTimeRemaining(), TimeSpan{})));
}

// Order matters here: the location is known before its icon bundle is requested, and the sprites
// are fetched after the wait for loads. The callbacks are stored only once the window is known to
// be alive.
Task<> EndlessLevelPreLevelPopup::SetUp(Action onPlayCallback, Action onCloseCallback) {
  const Ref<EndlessLevelPreLevelPopup> self(this);
  G::tutorialAgentRegistry->Register(Ref<Object>(this));
  isLoadingScene = false;
  endlessSpaId = G::userData->endlessLevelData.currentSpaId;
  levelInfo = Endless().GetLevelInfoData();
  // Kept as a field because the manager offer opened from this window needs the same location
  // later.
  endlessLevelLocation = G::sagaMapService->GetLocationIndexFromSpaId(endlessSpaId + 1) + 1;
  co_await G::asset->LoadSpaIconBundleOfMapId(endlessLevelLocation);
  // The spa's pictures have a moment to arrive, but a slow load does not keep the window shut.
  co_await WhenAny({G::asset->WaitForLoads(), Delay(kMostLoadWaitSeconds)});
  if (!self->IsAlive()) co_return;
  OnPlayCallback = std::move(onPlayCallback);
  OnCloseCallback = std::move(onCloseCallback);

  txtTitle->SetCopyKey("prelevel_endless_title");
  txtSpaName->SetCopyKey(fmt::format("name_chapter_{}", endlessSpaId));
  imgSpa->sprite = G::asset->GetSprite(fmt::format("spa_location_{}", endlessSpaId));
  if (btnPlay->txt) btnPlay->txt->SetCopyKey("Start_Screen_Button_Play");
  txtCurrentPoint->SetText(std::to_string(Endless().GetCurrentMilestonePoint()));

  // The choice is emptied before the slots are built, since each slot's data is worked out from
  // this list; the other way round, slots would still show the last visit's picks.
  selectedBoosters.clear();
  for (const Ref<BoosterSelectionItem>& slot : boosterSlots) SetUpBooster(*slot);
  SetupManagerOffer();

  const auto& milestones = G::gameConfig->endlessLevelConfig.milestoneConfig.milestones;
  // Views and configured milestones are paired by index up to the shorter list, so a difference in
  // their numbers reads past the end of neither.
  for (int i = 0; i < std::ssize(endlessLevelRewardViews) && i < std::ssize(milestones); ++i) {
    endlessLevelRewardViews[i]->Setup(milestones[i], i, [this](Ref<BaseTooltipView> tip) { ShowTooltip(tip); });
    // With true the bar gets the progress from before the new points, the same value
    // AnimateMilestonesBar starts from. Drawing the new progress here would make the bar jump back
    // when the animation begins.
    endlessLevelRewardViews[i]->SetBar(Endless().GetMilestoneProgress(i, true));
  }
  // Detached on purpose: the animation takes seconds, while the opener awaits SetUp before it
  // shows the window.
  Detach(AnimateMilestonesBar());
  SetUpToolUpgrades();

  SetUpSpaRankMedal();
  Detach(G::tutorialService->TryStartSpecificTutorial(TutorialType::UpgradeReminder));
  G::audioPlayer->PlayClip(AudioType::endless_level_prelevel);
}

// Chooses the card layout by the number of tools: none hides both roots, one or two use the large
// cards, three or more the simplified ones.
void EndlessLevelPreLevelPopup::SetUpToolUpgrades() {
  constexpr size_t kMostLargeCards = 2;
  const DBRows<StationUpgradePriceConfig> tools = G::dbService->GetToolStationUpgradePriceDBList(endlessSpaId);
  const size_t count = tools.size();
  rootToolUpgrade->SetActive(count >= 1 && count <= kMostLargeCards);
  rootToolUpgradeSimplified->SetActive(count > kMostLargeCards);
  const auto& views = count <= kMostLargeCards ? toolUpgradeViews : toolUpgradeSimplifiedViews;
  // Cards may still be on from an earlier SetUp with more tools, so they are switched off before
  // the needed ones are turned on.
  for (const Ref<PreLevelUpgradeView>& view : views) view->Owner()->SetActive(false);
  // Rows beyond the available views are left out: five tools with four views show the first four.
  for (size_t i = 0; i < count && i < views.size(); ++i) {
    const Ref<PreLevelUpgradeView> view = views[i];
    const StationType station = tools[i]->stationType;
    view->Owner()->SetActive(true);
    view->Setup(
        station, endlessSpaId, tools[i].get(), [this, view, station] { OnBuyUpgradeClicked(view, station); },
        count == 1);
  }
}

void EndlessLevelPreLevelPopup::OnBuyUpgradeClicked(Ref<PreLevelUpgradeView> upgradeView, StationType stationType) {
  G::upgradeService->TryUpgradeStation(
      endlessSpaId, false, stationType, StationTaskType::None, 0,
      [upgradeView](bool max) {
        // The purchase reports back through a callback, by which time the card may be gone, hence
        // the test.
        if (upgradeView) upgradeView->OnPurchaseSuccess(max);
      },
      OpenedFrom::EndlessLevel, false, false);
}

void EndlessLevelPreLevelPopup::SetUpBooster(BoosterSelectionItem& slot) {
  BoosterSelectionItem::Data data = BoosterChoice::SlotData(slot.BoosterType, selectedBoosters, levelInfo);
  // The slot sends its own boost and status back with the tap, so one handler serves all slots.
  data.OnClick = [this](Boost boost, BoosterStatus status) { OnBoosterClicked(boost, status); };
  slot.SetUp(std::move(data));
}

void EndlessLevelPreLevelPopup::OnBoosterClicked(Boost boost, BoosterStatus status) {
  // ApplyClick edits selectedBoosters in place. A true result means the tap calls for the offer of
  // more instead, and a purchase there comes back through OnBoosterPurchased.
  if (BoosterChoice::ApplyClick(selectedBoosters, boost, status)) Detach(BoosterChoice::OfferMore(boost));
}

// A booster bought from the offer of more is chosen a moment later, as if tapped.
void EndlessLevelPreLevelPopup::OnBoosterPurchased(Boost boost) {
  // The loop goes on after a match, so several slots with the same booster are all refreshed. This
  // comes before the delayed tap, which then works on slots with up-to-date data.
  for (const Ref<BoosterSelectionItem>& slot : boosterSlots) {
    if (slot->BoosterType == boost) SetUpBooster(*slot);
  }
  Detach(
      Tweens::DelayedCall(this, kSelectionDelay, [this, boost] { BoosterChoice::ClickSlotsOf(boosterSlots, boost); }));
}

void EndlessLevelPreLevelPopup::SetupManagerOffer() {
  // The returned index says which manager is on offer; OnBuyManagerClicked passes it on, so it has
  // to be refreshed together with the views.
  managerOfferTargetIndex =
      PreLevelScreens::ShowManagerOffer(levelInfo, {rootManager, imgManager, imgManagerStation, txtManagerTitle,
                                                    txtManagerDesc, txtManagerActive, btnManagerPurchase});
}

// Sends points to the current chest, fills the bars in turn, then claims the rewards. Without new
// points, or with all milestones reached, it goes straight to recording the points as seen. If the
// window dies midway, the early returns skip both the claim and that record.
Task<> EndlessLevelPreLevelPopup::AnimateMilestonesBar() {
  const Ref<EndlessLevelPreLevelPopup> self(this);
  int difference = 0;
  if (!G::userData->endlessLevelData.hasReachedAllMilestones && Endless().MilestonePointHasUpdated(difference)) {
    // Set before the first wait, so that Play and tutorial targets are held back during the
    // opening pause as well.
    isAnimatingMilestone = true;
    co_await Delay(kMilestoneStartPause);
    if (!self->IsAlive()) co_return;
    // Read before the claim, so it names the first milestone that the new points can fill.
    const int current = Endless().GetCurrentMilestoneIndex();
    if (current < std::ssize(endlessLevelRewardViews)) {
      // One particle per new point up to the cap: 3 points send 3 particles, 12 points send 5.
      const int count = std::min(difference, kMostPointParticles);
      // The count is shared with the flights, which may land after this wait has given up on them.
      const auto landed = std::make_shared<int>(0);
      const bool flies = G::uiRoot->UIAnimationView.GetWindow()->SpawnSpecialParticles(
          SpecialParticleType::EndlessLevelCustomer, btnPlay->Owner(), endlessLevelRewardViews[current]->Owner(),
          kPointParticleSpeed, false, count, true, [landed] { ++*landed; });
      // Goes on when the particles have landed or the time limit is up. If nothing was spawned
      // there is nothing to wait for.
      if (flies) co_await WhenAny({Until([landed, count] { return *landed >= count; }), Delay(kMostPointFlightWait)});
      if (!self->IsAlive()) co_return;
    }
    // The fill time is split among the milestones reached: one reached gives 1 second per bar,
    // four give 0.25. The lower limit of 1 avoids a division by zero when the points reach no
    // milestone.
    const float duration = 1.0f / static_cast<float>(std::max(1, Endless().GetMilestoneReachedCount()));
    for (int i = current; i < std::ssize(endlessLevelRewardViews); ++i) {
      const float start = Endless().GetMilestoneProgress(i, true), end = Endless().GetMilestoneProgress(i, false);
      // Awaited one by one, so a chest opens before the next bar moves. Bars whose new progress is
      // zero are skipped and cost no time.
      if (end > 0) co_await endlessLevelRewardViews[i]->AnimateBar(start, end, duration);
      if (!self->IsAlive()) co_return;
    }
    // The claim starts after the last bar, so that rewards don't cover chests still opening. It
    // runs detached, and the steps below do not wait for it to end.
    Detach(Endless().ClaimMilestoneRewardFlow());
    if (Endless().IsEventEnded()) Close();
    for (const Ref<BoosterSelectionItem>& slot : boosterSlots) SetUpBooster(*slot);
    // Cleared last; from here Play works again and GetTarget can answer.
    isAnimatingMilestone = false;
  }
  // Marks the points as shown, so the next opening does not fly them again. It must follow the
  // animation, which works from the difference to the old record.
  Endless().UpdateLastMilestonePoint();
}

Task<> EndlessLevelPreLevelPopup::OnPlayClicked() {
  const Ref<EndlessLevelPreLevelPopup> self(this);
  // Disabled across the whole attempt so a second tap can't start another. It is enabled again
  // even when OnPlay returns early, or the button would stay dead.
  btnPlay->interactable = false;
  co_await OnPlay();
  if (self->IsAlive()) btnPlay->interactable = true;
}

Task<> EndlessLevelPreLevelPopup::OnPlay() {
  // A press during the milestone animation is dropped, not queued; the player has to press again
  // afterwards.
  if (isLoadingScene || isAnimatingMilestone) co_return;
  // Once the event has left the schedule nothing would load, so the boosters stay unspent.
  if (!Endless().endlessLevelExists) co_return;
  const Ref<EndlessLevelPreLevelPopup> self(this);
  // Raised before the boosters are activated, and lowered once LoadLevel returns, so the window
  // can't be closed in between.
  isLoadingScene = true;
  G::boosterService->TryActivateBoosters(selectedBoosters);
  co_await Endless().LoadLevel(false);
  if (self->IsAlive()) isLoadingScene = false;
}

void EndlessLevelPreLevelPopup::OnCloseClicked() {
  Close();
  if (OnCloseCallback) OnCloseCallback();
}

void EndlessLevelPreLevelPopup::Close() {
  // While a level loads the window stays up and registered; OnPlay lowers the flag when the load
  // returns.
  if (isLoadingScene) return;
  // Undoes the registration made in SetUp, so tutorials stop finding their targets in a window
  // that is on its way out.
  G::tutorialAgentRegistry->Unregister(Ref<Object>(this));
  Detach(Hide());
}

void EndlessLevelPreLevelPopup::OnBuyManagerClicked() {
  G::uiRoot->ShowPremiumManagerOfferAllPackPopup(managerOfferTargetIndex, false, endlessLevelLocation, false);
}

void EndlessLevelPreLevelPopup::SetUpSpaRankMedal() {
  // The medal is optional in the layout. Where it exists it is shown only once the VIP win streak
  // is unlocked.
  if (!spaRankMedal) return;
  const bool shown = G::customerStatusManager->IsVipWinStreakUnlocked();
  spaRankMedal->Owner()->SetActive(shown);
  if (!shown) return;
  spaRankMedal->Setup([weak = Ref<EndlessLevelPreLevelPopup>(this)] {
    if (weak) weak->OnSpaRankMedalPressed();
  });
  Detach(AnimateSpaRankMedal());
}

// The medal greets a milestone of the spa rating once, in whichever window before a level comes first.
Task<> EndlessLevelPreLevelPopup::AnimateSpaRankMedal() {
  CustomerStatusManager& status = *G::customerStatusManager;
  // The flag lives in the shared status manager, not in this window, so that other windows can see
  // the greeting has been given.
  if (status.hasShownMedalAnimationInPreLevelWindow || !status.justReachedWinStreakMilestone) co_return;
  co_await NextFrame();
  if (!IsAlive() || !spaRankMedal) co_return;
  spaRankMedal->SetAnimation("Show");
  // Set after the animation was triggered: if the window vanishes during the one-frame wait, the
  // greeting is still due elsewhere.
  status.hasShownMedalAnimationInPreLevelWindow = true;
}

void EndlessLevelPreLevelPopup::OnSpaRankMedalPressed() {
  Close();
  G::uiRoot->ShowSpaRankPopup(SpaRankOpenSource::EndlessLevel);
}

// One reward tooltip at a time; it goes with the next tap, or by itself a little later.
void EndlessLevelPreLevelPopup::ShowTooltip(Ref<BaseTooltipView> item) {
  // Stops the earlier waiter first. Without this, showing the same tooltip again could see the old
  // task hide it right after it appeared.
  if (tooltipHide) tooltipHide->Cancel();
  for (const Ref<EndlessLevelRewardView>& view : endlessLevelRewardViews) view->HideTooltip(true);
  item->ShowTooltip();
  currentShowTooltip = item;
  // A fresh source per tooltip; the earlier task keeps its own cancelled token and so leaves the
  // new tooltip alone.
  const CancellationToken token = tooltipHide.emplace().Token();
  // The tooltip and token are passed as parameters because a coroutine copies those into its
  // frame. Captures would live in the temporary lambda, which is gone after this statement while
  // the task still waits.
  Detach([](Ref<BaseTooltipView> tip, CancellationToken until) -> Task<> {
    co_await BaseTooltipView::UntilTouchedAnywhere(until);
    if (tip && !until.IsCancelled()) tip->HideTooltip(true);
  }(item, token));
}

// Exact match only, whereas CanMatch takes a prefix: "ui/pre_level_ui/play" passes CanMatch but is
// not an address that IsOpen confirms.
bool EndlessLevelPreLevelPopup::IsOpen(const std::string& address) const {
  return address == kAddress && Owner()->ActiveInHierarchy();
}

bool EndlessLevelPreLevelPopup::CanMatch(const std::string& address) const { return address.starts_with(kAddress); }

Task<Ref<SceneObject>> EndlessLevelPreLevelPopup::GetTarget(std::string address) {
  const Ref<EndlessLevelPreLevelPopup> self(this);
  // A tutorial should not point at Play while presses on it are dropped. The wait also ends when
  // the window is gone, and the result is then null.
  co_await Until([self] { return !self || !self->isAnimatingMilestone; });
  if (!self) co_return nullptr;
  if (address == "ui/pre_level_ui/play") co_return btnPlay->Owner()->Parent();
  if (address == "ui/pre_level_ui/spa_rank" && spaRankMedal) co_return spaRankMedal->Owner();
  co_return nullptr;
}
