/*
 * Builds a view for each displayable reward, reveals the views one by one, and on the closing tap
 * sends the timed boosters flying. SetUp has to run before the reveal, since it creates the views
 * and leaves them transparent. The skipped flag links the skip button to the running reveal, and
 * RewardsAnimating tells whether the flights are still under way. Derived popups supply the
 * wording through SetTexts and choose when to call RevealRewards.
 */
#include "events/win_streak/win_streak_prize_popup.h"

#include "app/g.h"
#include "commerce/currency/currency_display_view.h"
#include "data/liveevents/live_event_manager.h"
#include "engine/core/class_registry.h"
#include "engine/motion/animator.h"
#include "engine/motion/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "events/win_streak/lo_win_streak_popup.h"
#include "framework/audio/audio_player.h"
#include "framework/util/ui_extensions.h"
#include "ui/animation/lobby_animation_view.h"
#include "ui/hub/ui_root.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(WinStreakPrizePopup, UIPopup);

namespace {

constexpr float kPopSeconds = 0.75f;
constexpr float kFontSize = 65;

bool IsTimedBooster(CurrencyType type) {
  using enum CurrencyType;
  return type == InfiniteAssistantSpeed || type == InfiniteStationSpeed || type == InfiniteCoins ||
         type == InfinitePatienceHelper;
}

// The prizes open after the claim has closed the event, so the schedule is no longer there to theme them.
std::string Title() {
  const auto schedule = G::liveEventManager->IsLiveOpsActive(LiveOpsType::WinStreak)
                            ? G::liveEventManager->GetLiveOpsConfig(LiveOpsType::WinStreak)
                            : nullptr;
  return G::liveEventManager->GetLiveOpsTitle(LiveOpsType::WinStreak, schedule ? schedule->themeId : "");
}

}  // namespace

void WinStreakPrizePopup::OnCreated() {
  // Bound here and not in SetUp, which can run again on the same popup and would add the handlers
  // a second time.
  skipAnim->onClick.Add(this, &WinStreakPrizePopup::OnSkipPressed);
  tapToContinueButton->onClick.Add(this, &WinStreakPrizePopup::OnTapToContinuePressed);
}

void WinStreakPrizePopup::SetUp(const std::vector<PlayerCurrencyContainer>& rewardDatas) {
  rewardsData = rewardDatas;
  RewardsAnimating = false;
  skipped = false;
  // Loops over a copy of the list, because destroying a child may change the container's own list
  // during the loop.
  for (const Ref<SceneObject>& child : std::vector(rewardContainer->Children())) Destroy(child);
  rewardViews.clear();

  const CurrencyDisplayStyle style{.displayShape = CurrencyDisplayShape::BelowGlow,
                                   .imageSize = imageRectSize,
                                   .fontSize = kFontSize,
                                   .fontColor = Color{},
                                   .fontOffset = Vec2{0, 0},
                                   .fontRectSize = textRectSize};
  const std::vector<CurrencyDisplayData> displays = ConvertContainersToDisplay(rewardsData, style);
  if (displays.empty() && !rewardsData.empty()) return;
  for (const CurrencyDisplayData& display : displays) {
    const Ref<CurrencyDisplayView> view = LoadDisplay(rewardContainer, display);
    if (!view) continue;
    // Hidden until its turn in RevealRewards, or until a skip shows all the views together.
    if (view->canvasGroup) view->canvasGroup->alpha = 0;
    rewardViews.push_back(view);
  }
  SetTexts(Title());
}

Task<> WinStreakPrizePopup::RevealRewards(float fadeSeconds) {
  const float half = kPopSeconds * 0.5f;
  skipped = false;
  // Works on a copy, since SetUp may clear and refill the member list during one of the waits.
  for (const Ref<CurrencyDisplayView>& view : std::vector(rewardViews)) {
    // Tested before each view: a skip has already put the remaining ones in place, so animating
    // them would shrink them again.
    if (!IsAlive() || skipped) co_return;
    if (!view) continue;
    const Ref<SceneObject> icon = view->Owner();
    view->SetScale(0.5f);
    if (view->canvasGroup) Tweens::Fade(view->canvasGroup, 1, fadeSeconds);
    // Each icon grows from 0.5 to 1.5 in 0.375 seconds and settles to 1 in another 0.375. The next
    // starts as this one turns back, so three rewards take 1.125 seconds here, and the last is
    // still settling when the task ends. The callback holds its own copies of the icon and the
    // duration, as it outlives this pass of the loop.
    Tweens::Scale(icon, 1.5f, half).OnComplete([icon, half] {
      Tweens::Scale(icon, 1, half);
      G::audioPlayer->PlayClip(AudioType::chainedoffer_newitem);
    });
    co_await Delay(half);
  }
}

// The rewards stand in their places at once.
void WinStreakPrizePopup::OnSkipPressed() {
  TrySetTrigger(popupAnim, Skip);
  // Stops RevealRewards at its next check; the loop below then finishes the views it has not come
  // to.
  skipped = true;
  for (const Ref<CurrencyDisplayView>& view : rewardViews) {
    if (!view) continue;
    if (view->canvasGroup) view->canvasGroup->alpha = 1;
    view->SetScale(1);
  }
}

void WinStreakPrizePopup::PlaySfx() { G::audioPlayer->PlayClip(AudioType::bubble_thinking); }

void WinStreakPrizePopup::OnTapToContinuePressed() {
  isAnimating = false;
  // The flights, this popup's closing and that of the main popup run side by side; none waits for
  // another.
  Detach(AnimateCurrencies());
  Detach(Hide());
  if (const auto main = G::uiRoot->loWinStreakPopup.IfOpen()) Detach(main->Hide());
}

// Only the timed boosters fly: the rest is already on its counters.
Task<> WinStreakPrizePopup::AnimateCurrencies() {
  RewardsAnimating = true;
  const auto flights = G::uiRoot->LobbyAnimationView.GetWindow();
  // One token is shared by all the flights of this claim.
  const CancellationToken token = flights->SetCancellationToken();
  std::vector<AnyTask> landing;
  for (const PlayerCurrencyContainer& container : rewardsData) {
    for (const PlayerCurrency& currency : container.Items) {
      if (IsTimedBooster(currency.type)) landing.push_back(flights->TryAnimateCurrency(currency, token));
    }
  }
  // Waits for the slowest flight, so RewardsAnimating stays set until the last booster has landed.
  co_await WhenAll(std::move(landing));
  RewardsAnimating = false;
}
