// The animated middle of the result window: goals, rewards popping in, and the total counting up with its bonuses.
#include "app/g.h"
#include "app/game_support.h"
#include "assets/asset_manager.h"
#include "commerce/currency/currency_type.h"
#include "commerce/currency/player_currency_service.h"
#include "data/config/game_config.h"
#include "data/save/user_data.h"
#include "engine/core/text.h"
#include "engine/motion/animator.h"
#include "engine/motion/ease.h"
#include "engine/motion/tweens.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_player.h"
#include "framework/audio/audio_type.h"
#include "framework/copy/copy_manager.h"
#include "framework/util/number_texts.h"
#include "framework/util/ui_extensions.h"
#include "framework/zoq.h"
#include "meta/home_decor/home_decor_manager.h"
#include "meta/saga/saga_map_service.h"
#include "offers/piggy_bank/piggy_post_game_view.h"
#include "offers/piggy_bank/piggy_service.h"
#include "offers/piggy_bank/piggy_ui_helper.h"
#include "services/tracking/tracking_handler.h"
#include "simulation/level/level_data_service.h"
#include "simulation/level/level_data_storage.h"
#include "simulation/level/level_progress.h"
#include "simulation/level/level_reward.h"
#include "simulation/level/win_condition.h"
#include "simulation/level/win_service.h"
#include "ui/animation/ui_animation_view.h"
#include "ui/hub/ui_root.h"
#include "ui/in_level/level_goal_items.h"
#include "ui/results/level_finished_chest_progress_bar.h"
#include "ui/results/level_finished_window.h"
#include "ui/results/result_layout.h"
#include "ui/results/result_widgets.h"

namespace {

// Fills the middle of the result window, then plays it as one sequence driven by CreateScoreUI.
// ListCoinRewards first sorts the reward lines into a total and the bonuses inside it;
// CountUpTotal later takes the bonuses out again and adds them back one by one. A defeat shows its
// total at once and stops there, while a victory goes on to the rewards, the count, the key bar
// and the piggy bank. The cancellation token is passed through the waits of the count, so that
// leaving the window breaks it off.
constexpr float kPauseSeconds = 0.5f;
constexpr float kBonusShownSeconds = 1;
constexpr float kCountSeconds = 0.7f;
constexpr float kPopInStaggerSeconds = 0.1f;
constexpr float kBoosterFlightSpeed = 2000;
constexpr const char* kBoostedTotalColor = "#ffda00";
constexpr int kFirstSpaId = 1;

std::string Plus(int64_t amount) { return "+" + PrettyString(amount, 1000, false); }

// An amount of zero or less hides the item; its text is written all the same.
void ShowPoints(const Ref<VictoryRewardItem>& item, int64_t points) {
  item->Show(points > 0);
  item->Setup(PrettyString(points, 1000, false));
}

// Expects the caller to have set the item's alpha to 0, since the fade runs from the present
// value. The scale overshoots from 0.5 to 1.25 and settles at 1 in 0.3 seconds, the length of the
// fade. Nothing waits for these tweens.
void PopIn(const Ref<CanvasGroup>& item, float delay) {
  const Ref<SceneObject> object = item->Owner();
  object->SetLocalScale(Vec3(0.5f));
  Detach(Tweens::Fade(item, 1, 0.3f).SetDelay(delay));
  Detach(Tweens::NewSequence(object)
             .Insert(delay, Tweens::Scale(object, 1.25f, 0.2f))
             .Append(Tweens::Scale(object, 1, 0.1f)));
}

}  // namespace

Task<> LevelFinishedWindow::CreateScoreUI(LevelOutcome outcome, CancellationToken cancellationToken) {
  // Set before the calls below, because ShowGoals and ShowTLSVictoryStar choose what they show by
  // it.
  victory = outcome.levelPassed;
  const auto winCondition = G::levelDataService->CurrentWinCondition();
  if (!winCondition) co_return;

  TrySetActive(otherRewardsRoot, false);
  // The template itself stays hidden; ShowUnlockedFurniture shows only its clones.
  TrySetSceneObjectActive(furnitureItemTemplate, false);
  ShowGoals(*winCondition);
  // Has to come before any use of the total: it sets rewardTotal and both bonuses, and starts the
  // tooltip again from its first line.
  const std::optional<int64_t> doubleIncome = ListCoinRewards(outcome.rewards);
  if (isTLS) {
    ShowTLSVictoryStar();
    // The event's coins stand only for a level that won some.
    CurrentLayout().totalCoinRoot->SetActive(WonEventCoins(outcome.rewards));
  }
  if (!victory) co_return ShowTotal(rewardTotal);

  const bool showsKeyBar = ShowKeyBar(ShowOtherRewards(outcome.otherRewards));
  ShowEventRewards(outcome);
  ShowUnlockedFurniture();
  // Comes after the calls that switch reward items on or off, because it animates only those that
  // are active.
  PopInRewardItems();

  co_await CountUpTotal(doubleIncome, cancellationToken);
  co_await NextFrame(cancellationToken);
  if (showsKeyBar) co_await chestProgressBar->AnimateGetKey();
  co_await AnimatePiggyBadge(cancellationToken);
}

void LevelFinishedWindow::ShowGoals(const WinCondition& winCondition) {
  if (goalItems.empty()) return;
  // The goal the level was played for: a coin goal of its own is a share of what its customers could pay, fixed
  // when the level began, so the design figure alone would state a percentage as coins.
  const int64_t goal = G::levelProgress->GetObjectiveResultAndGoal(winCondition).goalAmount;
  const WinType winType = winCondition.winType;
  goalItems[0]->SetupGoalItem(WinService::GetIconKey(winType, G::sagaMapService->sagaMapId), "",
                              victory ? WinService::GoalDescription(winType, static_cast<int>(goal))
                                      : WinService::FailMessage(winType, std::nullopt));
  goalItems[0]->SetActive(true);

  const auto constraints = G::levelDataService->CurrentWinConstraints();
  // Empty if no limit was broken. A limit is recognised by type and value together, so two limits
  // of one type with different values are told apart.
  const auto& failed = G::levelProgress->FailedConstraint;
  for (size_t item = 1; item < goalItems.size(); ++item) {
    // Slot 0 holds the main goal, so slot n shows limit n - 1. With three slots and one limit,
    // slot 1 is shown and slot 2 hidden; limits beyond the last slot are not listed.
    goalItems[item]->SetActive(item <= constraints.size());
    if (item > constraints.size()) continue;
    const WinConstraints& constraint = constraints[item - 1];
    // A timed level ends when its clock runs out, goal reached or not, so a won level has its time limit "broken"
    // too: a victory states each limit the level set, and only a lost level reads what broke.
    const bool broken =
        !victory && failed && failed->winType == constraint.winType && failed->value == constraint.value;
    goalItems[item]->SetupGoalItem(
        WinService::GetIconKey(constraint.winType), "",
        broken ? WinService::FailMessage(constraint.winType, constraint) : WinService::GoalDescription(constraint));
  }
}

// Returns the doubled part of the income, but only if there was a total line too. CountUpTotal
// subtracts that part from the total, so a double income of 50 without a total would start the
// count at -50.
std::optional<int64_t> LevelFinishedWindow::ListCoinRewards(const std::vector<LevelReward>& rewards) {
  TrySetSceneObjectActive(CurrentLayout().doubleIncomeAnimator, false);
  rewardTotal = rewardComboBonus = rewardVipRichBonus = rewardIdx = 0;

  std::optional<int64_t> doubleIncome;
  bool hasTotal = false;
  for (const LevelReward& line : rewards) {
    // The double and total lines are recognised by source, before the currency is looked at. They
    // are kept out of the tooltip lines, as they do not name a separate part of the income.
    if (line.Source == LevelRewardSource::DoubleRewards) {
      doubleIncome = line.Currency.count;
    } else if (line.Source == LevelRewardSource::TotalRewards) {
      rewardTotal = line.Currency.count;
      hasTotal = true;
    } else if (line.Currency.type == (isTLS ? CurrencyType::CoinsTLS : CurrencyType::Coins)) {
      ListCoinLine(line);
    }
  }
  return hasTotal ? doubleIncome : std::nullopt;
}

void LevelFinishedWindow::ListCoinLine(const LevelReward& line) {
  const ResultLayout& layout = CurrentLayout();
  const int64_t coins = line.Currency.count;
  bool visible = true;
  // The combo and VIP bonuses are summed as well as listed, so that CountUpTotal can hold them
  // back and count them in afterwards. A combo worth nothing takes a tooltip line but leaves it
  // hidden.
  if (line.Source == LevelRewardSource::ComboBonus) {
    rewardComboBonus += coins;
    visible = rewardComboBonus > 0;
    TrySetText(layout.comboBonusText, Plus(coins));
  } else if (line.Source == LevelRewardSource::VipRichBonus) {
    rewardVipRichBonus += coins;
    TrySetCopyKey(layout.vipBonusHeader, "Floatingtxt_Tip_Txt");
    TrySetText(layout.vipBonusText, Plus(coins));
  }
  TrySetSceneObjectActive(layout.comboBonusText, visible);
  AddTooltipLine(line, visible);
}

// Returns whether a key was won, which decides if ShowKeyBar looks up a chest. Keys are passed
// over while the configuration removes them. If a currency appears in several lines, the last
// one's count is shown, not their sum.
bool LevelFinishedWindow::ShowOtherRewards(const std::vector<LevelReward>& otherRewards) {
  bool wonKey = false;
  bool wonGems = false;
  for (const LevelReward& line : otherRewards) {
    if (line.Currency.type == CurrencyType::SagaKey && !G::gameConfig->abTestConfig.removeKeys) {
      wonKey = true;
      keyText->SetText(std::to_string(line.Currency.count));
    } else if (line.Currency.type == CurrencyType::Gems) {
      wonGems = true;
      gemsText->SetText(std::to_string(line.Currency.count));
    }
  }
  keyRoot->SetActive(wonKey);
  gemsRoot->SetActive(wonGems);
  starRoot->SetActive(!G::levelDataStorage->isEndlessLevel && G::homeDecorManager->ShouldShowVictoryStar());
  starText->SetText("1");
  return wonKey;
}

bool LevelFinishedWindow::ShowKeyBar(bool wonKey) {
  // The bar is for the chest after the last one claimed: with chest 4 claimed it shows chest 5.
  const int nextChest = G::userData->Progress.SagaChestClaimedId + 1;
  const auto chest =
      wonKey ? G::sagaMapService->GetSagaMapChestVisuals(nextChest, kFirstSpaId) : SagaMapChestViewData();
  // The result also guards the caller: CreateScoreUI animates the bar only if this is true, and so
  // never without a progress bar.
  const bool shown = chest.MaxKey > 0 && chestProgressBar;
  keyBarRoot->SetActive(shown);
  if (shown) chestProgressBar->Setup(chest);
  return shown;
}

void LevelFinishedWindow::ShowEventRewards(const LevelOutcome& outcome) {
  ShowPoints(spaPassItem, outcome.spaPoints);
  ShowPoints(spaRushItem, outcome.spaRushPoints);

  const int served = G::levelProgress->ServedCustomers();
  // Customers served are shown for endless levels only, and not when there were none.
  servedCustomersRoot->SetActive(G::levelDataStorage->isEndlessLevel && served > 0);
  servedCustomersText->SetText(std::to_string(served));
}

void LevelFinishedWindow::ShowUnlockedFurniture() {
  const auto unlocked = G::homeDecorManager->unlockedFurnitureOnThisLevel;
  TrySetCopyKey(furnitureTagText, "Result_Screen_Meta_Item_Unlocked");
  TrySetActive(otherRewardsRoot, !unlocked.empty());
  if (!furnitureItemTemplate) return;

  for (const HomeDecorFurnitureDB& furniture : unlocked) {
    const std::string furnitureId = furniture.furnitureId;
    const Ref<VictoryRewardItem> item = Clone(Ref<VictoryRewardItem>(furnitureItemTemplate), furnitureRoot);
    // Captures copies, because it may run long after this loop, when the item may be gone. Its
    // result says whether the icon could be had.
    const auto showIcon = [item, furnitureId] {
      const auto icon = G::asset->GetSpriteHomeDecorFurnitureIcon(furnitureId, /*isSaga=*/true);
      if (item) item->SetupHomeDecorFurnitureUnlocked(icon);
      return bool(icon);
    };
    // If the icon is not loaded yet, the same function is handed on to run when the assets are
    // ready. The item is shown meanwhile, so the row does not wait for its picture.
    if (!showIcon()) G::homeDecorManager->WaitingHomeDecorAssetsReady(showIcon);
    item->Show(true);
  }
}

void LevelFinishedWindow::PopInRewardItems() {
  float delay = 0;
  for (const auto& item : animatedRewardItems) {
    // Hidden items add no delay: if three of five are active, they start at 0, 0.1 and 0.2 seconds
    // without gaps.
    if (!item->Owner()->ActiveSelf()) continue;
    // Done at once rather than in the tween, so that an item is not seen while it waits for its
    // turn.
    item->alpha = 0;
    PopIn(item, delay);
    delay += kPopInStaggerSeconds;
  }
}

// Counts up in stages that end at rewardTotal. With a total of 200, a combo of 30, a VIP bonus of
// 20 and a double income of 75, it runs from 75 to 150, then to 180, then to 200. Without a double
// income it starts by simply showing 150.
Task<> LevelFinishedWindow::CountUpTotal(std::optional<int64_t> doubleIncome, CancellationToken cancellationToken) {
  int64_t shown = rewardTotal - rewardComboBonus - rewardVipRichBonus;
  if (doubleIncome) co_await AnimateDoubleIncome(shown - *doubleIncome, shown, cancellationToken);
  ShowTotal(shown);
  co_await Delay(kPauseSeconds, cancellationToken);

  const std::array bonuses{std::pair(rewardComboBonus, "Combo"), std::pair(rewardVipRichBonus, "VIPTips")};
  for (const auto& [bonus, trigger] : bonuses) {
    // A bonus that was not won costs neither a pause nor an animation.
    if (bonus <= 0) continue;
    co_await AnimateTotalRewardBonus(shown, shown + bonus, trigger, cancellationToken);
    shown += bonus;
  }
}

Task<> LevelFinishedWindow::AnimateDoubleIncome(int64_t startValue, int64_t endValue,
                                                CancellationToken cancellationToken) {
  // Kept for the whole animation, so that each step after a wait works on the layout it began
  // with.
  const Ref<ResultLayout> layout = &CurrentLayout();
  layout->doubleIncomeAnimator->SetActive(true);
  layout->doubleIncomeText->SetText(Plus(endValue - startValue));
  ShowTotal(startValue);
  // The starting value stands still until the popup has finished its entrance; otherwise the
  // booster would appear while the window is still moving.
  co_await Until([this] { return IsPopupAnimStateCorrect("Active"); }, cancellationToken);

  layout->doubleCashBoosterRoot->SetActive(true);
  G::audioPlayer->PlayClip(AudioType::chainedoffer_floatingreward);
  co_await Delay(kBonusShownSeconds, cancellationToken);

  // Shared with the landing callback, which may still run after a cancellation has ended this
  // coroutine and its locals.
  const auto landed = std::make_shared<bool>(false);
  const bool flies = co_await G::uiRoot->UIAnimationView.GetWindow()->SpawnParticles(
      CurrencyType::BoostCoins, layout->doubleCashBoosterRoot, layout->totalCoinRoot, kBoosterFlightSpeed,
      /*isFlipped=*/false, /*amount=*/1, /*bounceOnFinish=*/false, [landed] { *landed = true; });
  // If nothing was sent flying, no landing will be reported, and waiting for one would hold up the
  // count for good.
  co_await Until([=] { return *landed || !flies; }, cancellationToken);
  Detach(Tweens::PunchScale(layout->totalCoinRoot, Vec3(0.3f), 0.25f, /*vibrato=*/1));

  co_await Until([layout] { return layout->doubleIncomeAnimator->IsInState("Appeared"); }, cancellationToken);
  TrySetColor(layout->totalText, *Color::Parse(kBoostedTotalColor));
  G::audioPlayer->PlayClip(AudioType::gem_counting);
  co_await CountTotal(startValue, endValue, cancellationToken);
}

Task<> LevelFinishedWindow::AnimateTotalRewardBonus(int64_t startValue, int64_t endValue, std::string animTrigger,
                                                    CancellationToken cancellationToken) {
  // Without a rise there is nothing to announce, so the pause and the trigger are left out.
  if (startValue < endValue) {
    ShowTotal(startValue);
    co_await Delay(kPauseSeconds, cancellationToken);
    TrySetTrigger(CurrentLayout().bonusAnimator, animTrigger);
    co_await Delay(kBonusShownSeconds, cancellationToken);
  }
  co_await CountTotal(startValue, endValue, cancellationToken);
}

// Tweens a fraction from 0 to 1 and works out the coins from it, rounded to whole ones: from 150
// to 180, a fraction of 0.5 shows 165. At 1 it shows endValue exactly.
Task<> LevelFinishedWindow::CountTotal(int64_t startValue, int64_t endValue, CancellationToken cancellationToken) {
  const auto show = [=, this](double fraction) {
    ShowTotal(startValue + std::llround((endValue - startValue) * fraction));
  };
  co_await Tweens::Value(this, 0, 1, kCountSeconds, show).SetEase(Ease::OutQuad).SetCancellation(cancellationToken);
  // Turns a cancelled tween into an exception, so that the callers do not go on to the next bonus
  // as if this count had finished.
  cancellationToken.ThrowIfCancelled();
}

// The video can be watched in the middle of the count, which must not take its coins off the screen again.
void LevelFinishedWindow::ShowTotal(int64_t value) {
  CurrentLayout().totalText->SetText(PrettyString(value + rewardFromVideo, 1000, false));
}

Task<> LevelFinishedWindow::AnimatePiggyBadge(CancellationToken cancellationToken) {
  cancellationToken.ThrowIfCancelled();
  // Puts the badge in its state before the animation, which then moves it on to the new data. This
  // has to be awaited first, or the two would work on the badge at the same time.
  co_await SetUpPiggyBadge(cancellationToken);
  if (!piggyBadge) co_return;

  if (G::piggyService->IsPiggyActive(false) && G::levelDataStorage->piggyActive) {
    G::gameSupport->trackingHandler->TrackFTUEPiggyBankStart();
  }
  // The data is asked for again after the wait and may be absent, in which case the badge stays as
  // it was set up. The animation is detached, so CreateScoreUI finishes without it.
  if (const auto data = G::piggyUiHelper->PiggyPostGameData()) {
    Detach(piggyBadge->AnimateToNewSetup(*data, cancellationToken));
  }
}
