/*
 * Runs the offer of a stage and the showing of its reward. The offer's buttons either start
 * loading the stage or move the saved progress past it, and all three end in the same closing
 * path. The reward window has to be filled by SetUp before its reveal starts: SetUp builds one
 * transparent view per displayed reward, and Show uncovers them one by one once their container is
 * active. On closing it starts some flights itself and leaves the others to the lobby queue by
 * setting flags.
 */
#include "events/mini_game/mini_game_popups.h"

#include "app/g.h"
#include "app/game_support.h"
#include "app/scenes/scene_loader.h"
#include "app/signals/f.h"
#include "assets/asset_manager.h"
#include "commerce/currency/currency_display_view.h"
#include "data/save/user_data.h"
#include "engine/core/class_registry.h"
#include "engine/motion/animator.h"
#include "engine/motion/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "events/mini_game/mini_game_manager.h"
#include "events/win_streak/lo_win_streak_manager.h"
#include "events/win_streak/lo_win_streak_popup.h"
#include "framework/audio/audio_player.h"
#include "framework/audio/audio_type.h"
#include "framework/util/ui_extensions.h"
#include "meta/saga/saga_map_service.h"
#include "services/tracking/tracking_handler.h"
#include "ui/animation/lobby_animation_view.h"
#include "ui/hub/ui_root.h"
#include "ui/lobby/lobby_queue.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(MiniGameEntryPopup, UIPopup);
REGISTER_CLASS(MiniGameRewardPopup, UIPopup);

namespace {

// Timing of the reveal, after the first pause: a view fades in over 0.25 s, grows from half size
// to 1.5 in 0.375 s and settles at 1 in another 0.375 s. The next view starts as the one before
// begins to settle, so three views start at about 0.25, 0.625 and 1 s.
constexpr float kRevealPause = 0.25f;
constexpr float kRevealSeconds = 0.75f;
constexpr float kRevealOvershoot = 1.5f;
constexpr float kRevealStartScale = 0.5f;

bool IsInfiniteBooster(CurrencyType type) {
  using enum CurrencyType;
  return type == InfiniteAssistantSpeed || type == InfiniteStationSpeed || type == InfiniteCoins ||
         type == InfinitePatienceHelper;
}

CurrencyDisplayStyle Style(CurrencyDisplayShape shape, Vec2 image, float font, Vec2 offset, Vec2 box) {
  return {.SagaMapId = G::sagaMapService->GetCurrentMapId(),
          .displayShape = shape,
          .imageSize = image,
          .fontSize = font,
          .fontColor = Color{1, 1, 1, 1},
          .fontOffset = offset,
          .fontRectSize = box};
}

}  // namespace

void MiniGameEntryPopup::Setup(const MiniGameStageConfig& stageConfig, int inStageIndex) {
  pressedPlay = false;
  stageIndex = inStageIndex;
  const CurrencyDisplayStyle style = Style(CurrencyDisplayShape::Tooltip, Vec2{75, 70}, 30, Vec2{0, -35}, Vec2{75, 50});
  // Stops at the shorter list: rewards beyond the last view are not shown, and views beyond the
  // last reward keep their earlier content.
  for (int i = 0; i < std::ssize(stageConfig.rewards) && i < std::ssize(rewardViews); ++i) {
    const PlayerCurrencyContainer container{PlayerCurrencyContainer::ContainerType::None, 0, {stageConfig.rewards[i]}};
    if (const auto data = ConvertContainerToDisplay(container, style)) rewardViews[i]->SetupDataOnly(*data);
  }
  textTitle->SetCopyKey("Popup_MiniGame_Teaser_Title");
  textDesc->SetCopyKey("Popup_MiniGame_Teaser_Desc");
  textSkip->SetCopyKey("Popup_MiniGame_Teaser_Button_Skip");
  textPlay->SetCopyKey("Popup_MiniGame_Teaser_Button_Play");
  textRewardTitle->SetCopyKey("Popup_MiniGame_Teaser_Tag_Reward");
  // Setup can run again on the same window. Without clearing, one press would then call its
  // handler once for each Setup.
  buttonSkip->onClick.Clear();
  buttonPlay->onClick.Clear();
  buttonClose->onClick.Clear();
  buttonSkip->onClick.Add(this, &MiniGameEntryPopup::OnButtonSkipPressed);
  buttonPlay->onClick.Add(this, &MiniGameEntryPopup::OnButtonPlayPressed);
  buttonClose->onClick.Add(this, &MiniGameEntryPopup::OnButtonClosePressed);
}

// A skipped stage is given up for good and never pays.
void MiniGameEntryPopup::OnButtonSkipPressed() {
  G::gameSupport->trackingHandler->TrackMiniGameSkip();
  // Moves the saved progress past the offered stage: 2 becomes 3, and a later run of stage 2 then
  // fails the index test in OnMiniGameCompleted.
  ++G::userData->miniGameData.currentStage;
  OnButtonClosePressed();
}

void MiniGameEntryPopup::OnButtonClosePressed() {
  // Hide is detached, so the map signal does not wait for the closing animation.
  Detach(Hide());
  F::SagaMapUpdated(0, 0);
}

void MiniGameEntryPopup::OnButtonPlayPressed() {
  // Further presses while the window is still closing would load the stage again. Setup arms the
  // button anew.
  if (std::exchange(pressedPlay, true)) return;
  Detach(G::sceneLoader->LoadMiniGame(stageIndex));
  OnButtonClosePressed();
}

// The listeners are added here and not in SetUp, which can fill the same window repeatedly and
// would add them each time.
void MiniGameRewardPopup::OnCreated() {
  skipAnim->onClick.Add(this, &MiniGameRewardPopup::OnSkip);
  tapToContinueButton->onClick.Add(this, &MiniGameRewardPopup::OnClose);
}

void MiniGameRewardPopup::SetUp(std::vector<PlayerCurrencyContainer> rewardDatas) {
  rewardsData = std::move(rewardDatas);
  // Walks a copy of the child list, because destroying children can change the list itself.
  for (const Ref<SceneObject>& child : std::vector(rewardContainer->Children())) Destroy(child);
  rewardViews.clear();
  const auto displays = ConvertContainersToDisplay(
      rewardsData, Style(CurrencyDisplayShape::BelowGlow, imageRectSize, 65, Vec2{0, 0}, textRectSize));
  // With nothing to display, the texts, the chest and the sound are left alone.
  if (displays.empty()) return;
  for (const CurrencyDisplayData& display : displays) {
    const auto view = LoadDisplay(rewardContainer, display);
    if (!view) continue;
    // Transparent but present, so the view takes its place in the layout before ShowRewards fades
    // it in.
    if (view->canvasGroup) view->canvasGroup->alpha = 0;
    rewardViews.push_back(view);
  }
  // The index counts from 0 and the picture names from 1: index 0 gives
  // "ui_winstreak_image_reward_1_1" for the lid and "ui_winstreak_image_reward_1_0" for the body.
  // Both must be found, or neither is replaced, so that lid and body match.
  const int milestone = G::loWinStreakManager->CurrentMilestoneIndex() + 1;
  // The win streak's chests come with its own content; without it the window keeps a chest of its own.
  const auto lid = G::asset->GetSprite(fmt::format("ui_winstreak_image_reward_{}_1", milestone), true);
  const auto body = G::asset->GetSprite(fmt::format("ui_winstreak_image_reward_{}_0", milestone), true);
  if (lid && body) {
    imageChestTop->sprite = lid;
    imageChestBot->sprite = body;
  }
  ribbonText->SetCopyKey("Popup_Minigame_Win_Reward_Title");
  congratulationsText->SetCopyKey("Popup_WinStreakNew_RewardSummary_Desc_Congratulations");
  yourRewardText->SetCopyKey("Popup_WinStreakNew_RewardSummary_Desc_YourRewrads");
  continueButtonText->SetCopyKey("Popup_Minigame_Win_Reward_Button Claim");
  G::audioPlayer->PlayClip(AudioType::lo_winstreak_grandprize);
}

Task<bool> MiniGameRewardPopup::Show() {
  const Ref<MiniGameRewardPopup> self(this);
  // The reveal waits beside UIPopup::Show and not after it, so it can begin as soon as the
  // container is active. The wait also ends when the popup is gone, or it would run on forever.
  // The layout is rebuilt before the first view is scaled.
  Detach([](Ref<MiniGameRewardPopup> popup) -> Task<> {
    co_await Until([popup] { return !popup || popup->rewardContainer->ActiveInHierarchy(); });
    if (!popup) co_return;
    Layout::Rebuild(popup->rewardContainer);
    Detach(popup->ShowRewards());
  }(self));
  co_return co_await UIPopup::Show();
}

Task<> MiniGameRewardPopup::ShowRewards() {
  const Ref<MiniGameRewardPopup> self(this);
  co_await Delay(kRevealPause);
  // A copy again: SetUp may clear and refill the member during one of the waits below. For the
  // same reason a view can be gone by its turn.
  for (const Ref<CurrencyDisplayView>& view : std::vector(rewardViews)) {
    if (!self->IsAlive()) co_return;
    if (!view) continue;
    const Ref<SceneObject> object = view->Owner();
    object->SetLocalScale(Vec3{kRevealStartScale, kRevealStartScale, 1});
    if (view->canvasGroup) Detach(Tweens::Fade(view->canvasGroup, 1, kRevealSeconds / 3));
    Detach(Tweens::Scale(object, kRevealOvershoot, kRevealSeconds / 2).OnComplete([object] {
      Detach(Tweens::Scale(object, 1, kRevealSeconds / 2));
      G::audioPlayer->PlayClip(AudioType::chainedoffer_newitem);
    }));
    co_await Delay(kRevealSeconds / 2);
  }
}

void MiniGameRewardPopup::OnSkip() {
  // This only triggers the animator; the loop in ShowRewards keeps its own pace.
  if (animator) TrySetTrigger(animator, "Skip");
}

void MiniGameRewardPopup::PlaySfx() { G::audioPlayer->PlayClip(AudioType::bubble_thinking); }

void MiniGameRewardPopup::OnClose() {
  if (G::userData->loWinStreakData.milestoneIndexCheck > 0) G::miniGameManager->minigameCompletedFlow = true;
  Detach(Hide());
  Detach(AnimateCurrency());
  if (const auto winStreak = G::uiRoot->loWinStreakPopup.IfOpen()) Detach(winStreak->Hide());
}

// Coins and gems fly in the lobby's queue once the stage has given way to it; the timed boosters fly now.
Task<> MiniGameRewardPopup::AnimateCurrency() {
  const Ref<LobbyAnimationView> lobby = G::uiRoot->LobbyAnimationView.GetWindow();
  if (!lobby) co_return;
  const CancellationToken token = lobby->SetCancellationToken();
  std::vector<AnyTask> flights;
  for (const PlayerCurrencyContainer& container : rewardsData) {
    for (const PlayerCurrency& currency : container.Items) {
      if (IsInfiniteBooster(currency.type)) {
        flights.push_back(lobby->TryAnimateCurrency(currency, token));
      } else if (currency.type == CurrencyType::Gems) {
        // A flag carries no amount, so several gem rewards set it just as one does. The same holds
        // for coins, and other types that are not timed boosters start nothing here.
        G::lobbyQueue->spawnGemParticle = true;
      } else if (currency.type == CurrencyType::Coins) {
        G::lobbyQueue->spawnCoinParticle = true;
      }
    }
  }
  co_await WhenAll(std::move(flights));
}
