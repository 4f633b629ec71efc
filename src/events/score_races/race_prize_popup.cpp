/*
 * Runs a prize window from set-up to close. SetUpRewards has to come first: it rebuilds the reward
 * displays at zero alpha and writes the texts. Show then opens the popup and, beside it, starts a
 * task that waits for the reward container to become active and bounces the displays in one after
 * another. A window with a claim button plays that reveal again when the button is pressed.
 * Closing starts the flights of the timed boosters found in rewardsData, hides the popup and calls
 * the race's own hook.
 */
#include "events/score_races/race_prize_popup.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "commerce/currency/currency_display_data.h"
#include "commerce/currency/currency_display_view.h"
#include "commerce/currency/currency_extensions.h"
#include "data/liveevents/live_event_manager.h"
#include "data/liveevents/live_event_types.h"
#include "engine/core/class_registry.h"
#include "engine/motion/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_player.h"
#include "framework/audio/audio_type.h"
#include "framework/util/ui_extensions.h"
#include "meta/saga/saga_map_service.h"
#include "ui/animation/lobby_animation_view.h"
#include "ui/hub/ui_root.h"
#include "ui/popups/generic_reward_window.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(RacePrizePopup, UIPopup);

namespace {

// The length of one display's whole bounce. The next display starts after half of it, so three
// rewards shown with a delay of 0.25 start at about 0.25, 0.625 and 1 second, and the last one
// settles at about 1.75.
constexpr float kRevealSeconds = 0.75f;
constexpr float kShowRevealDelay = 0.25f;
constexpr float kClaimRevealDelay = 1;
constexpr float kStartScale = 0.5f;
// The peak of the bounce: a display grows from 0.5 to 1.5 and then settles at 1.
constexpr float kBounceScale = 1.5f;
constexpr const char* kFallbackTheme = "theme1";

// Picks the rewards that AnimateCurrency flies on closing; other types get no flight there.
bool IsTimedBooster(CurrencyType type) {
  using enum CurrencyType;
  return type == InfiniteAssistantSpeed || type == InfiniteStationSpeed || type == InfiniteCoins ||
         type == InfinitePatienceHelper;
}

// Finds the group before adding one, so set-up and reveal fade the same group however often they
// ask.
Ref<CanvasGroup> GroupOf(const Ref<SceneObject>& object) {
  if (auto group = object->GetComponent<CanvasGroup>()) return group;
  return object->AddComponent<CanvasGroup>();
}

// Also ends when the object is gone, so a caller must check what it still needs after the wait.
Task<> WaitUntilActive(Ref<SceneObject> object) {
  co_await Until([object] { return !object || object->ActiveInHierarchy(); });
  if (object) Layout::Rebuild(object);
}

}  // namespace

void RacePrizePopup::OnCreated() {
  skipAnim->onClick.Add(this, &RacePrizePopup::OnSkip);
  tapToContinueButton->onClick.Add(this, &RacePrizePopup::OnClose);
  if (claimButton) claimButton->onClick.Add([this] { Detach(OnClaim()); });
}

Task<> RacePrizePopup::SetUpRewards(std::vector<PlayerCurrencyContainer> rewardDatas) {
  rewardsData = std::move(rewardDatas);
  RewardsAnimating = false;
  // Arms the claim button again for a window that is set up more than once.
  claimed = false;
  if (claimButton) claimButton->Owner()->SetActive(true);
  // The loop walks a copy, because destroying a child may change the container's own list.
  for (const auto& view : std::vector(rewardContainer->Children())) DestroyNow(view.Get());
  rewardViews.clear();
  const std::vector<CurrencyDisplayData> displays =
      ConvertContainersToDisplay(rewardsData, GenericRewardWindow::RewardStyle());
  if (displays.empty()) co_return;
  for (const CurrencyDisplayData& display : displays) {
    const Ref<CurrencyDisplayView> view = LoadDisplay(rewardContainer, display);
    // A display that could not be loaded is skipped, so rewardViews can be shorter than displays.
    if (!view) continue;
    GroupOf(view->Owner())->alpha = 0;
    rewardViews.push_back(view);
  }
  const LiveEventManager& events = *G::liveEventManager;
  const auto schedule = events.GetLiveOpsConfig(texts.race);
  // The live theme counts only while the race is active and has a config; otherwise the title is
  // asked for with the fallback theme.
  const std::string theme = events.IsLiveOpsActive(texts.race) && schedule ? schedule->themeId : kFallbackTheme;
  const std::string title = events.GetLiveOpsTitle(texts.race, theme);
  openStateRibbonText->SetText(title);
  rewardStateRibbonText->SetText(title);
  openStateCongratulationsText->SetCopyKey(texts.completeDesc);
  rewardStateCongratulationsText->SetCopyKey(texts.rewardTitle);
  rewardStateYourRewardText->SetCopyKey(texts.yourReward);
  skipButtonText->SetCopyKey(texts.skip);
  continueButtonText->SetCopyKey(texts.claim);
}

Task<bool> RacePrizePopup::Show() {
  // The popup goes in as a parameter, not a capture: the parameter lives in the coroutine's frame,
  // while the lambda object itself dies at the end of this statement.
  Detach([](Ref<RacePrizePopup> self) -> Task<> {
    co_await WaitUntilActive(self->rewardContainer);
    if (self) co_await self->RevealRewards(kShowRevealDelay, kRevealSeconds / 3);
  }(Ref<RacePrizePopup>(this)));
  co_return co_await UIPopup::Show();
}

Task<> RacePrizePopup::RevealRewards(float delaySeconds, float fadeSeconds) {
  co_await Delay(delaySeconds);
  // Walks a copy, since SetUpRewards may clear rewardViews while this coroutine is suspended.
  for (const Ref<CurrencyDisplayView>& view : std::vector(rewardViews)) {
    if (!IsAlive()) co_return;
    if (!view) continue;
    const Ref<SceneObject> object = view->Owner();
    object->SetLocalScale(Vec3(kStartScale));
    Detach(Tweens::Fade(GroupOf(object), 1, fadeSeconds));
    // The callback holds the object itself and needs nothing from the popup; the sound plays at
    // the peak, as the display starts to shrink.
    Detach(Tweens::Scale(object, kBounceScale, kRevealSeconds / 2).OnComplete([object] {
      Detach(Tweens::Scale(object, 1, kRevealSeconds / 2));
      G::audioPlayer->PlayClip(AudioType::chainedoffer_newitem);
    }));
    co_await Delay(kRevealSeconds / 2);
  }
}

void RacePrizePopup::OnSkip() { SetTriggerPopupAnim("Skip"); }

// Hiding does not wait for the flights, as both tasks are detached.
void RacePrizePopup::OnClose() {
  Detach(AnimateCurrency());
  Detach(Hide());
  HideRaceWindow();
}

// RewardsAnimating stays true until the last flight has ended. A prize of one InfiniteCoins and
// one untimed reward makes a single flight.
Task<> RacePrizePopup::AnimateCurrency() {
  RewardsAnimating = true;
  const auto flights = G::uiRoot->LobbyAnimationView.window;
  const CancellationToken token = flights->SetCancellationToken();
  std::vector<AnyTask> boosters;
  for (const PlayerCurrencyContainer& container : rewardsData) {
    for (const PlayerCurrency& reward : container.Items) {
      if (IsTimedBooster(reward.type)) boosters.push_back(flights->TryAnimateCurrency(reward, token));
    }
  }
  co_await WhenAll(std::move(boosters));
  RewardsAnimating = false;
}

void RacePrizePopup::PlaySfx() { G::audioPlayer->PlayClip(AudioType::bubble_thinking); }

// The reveal that Show armed runs as well, so the rewards bounce twice.
Task<> RacePrizePopup::OnClaim() {
  // The flag is read and set in one step before the first suspension, so a second press finds it
  // true at once.
  if (!claimButton || std::exchange(claimed, true)) co_return;
  // Opened once, the prize leaves only the ways on: the button would open nothing more.
  claimButton->Owner()->SetActive(false);
  SetTriggerPopupAnim("ShowRewards");
  co_await WaitUntilActive(rewardContainer);
  if (IsAlive()) co_await RevealRewards(kClaimRevealDelay, kRevealSeconds / 2);
}
