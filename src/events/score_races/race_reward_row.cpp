/*
 * Shows one row of the ladder from a ViewData and switches its look between three states. Setup
 * fills in the picture, bar, number and amount, and wires the button only for a prize of several
 * rewards that has a tooltip. RefreshState is the one place that records currentState, which the
 * overload without arguments uses to draw the look again. The tooltip can be moved out to another
 * layer, after which the row has to destroy it separately.
 */
#include "events/score_races/race_reward_row.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "commerce/currency/currency_display_data.h"
#include "commerce/currency/currency_extensions.h"
#include "engine/core/class_registry.h"
#include "engine/graphics/sprite.h"
#include "engine/motion/animator.h"
#include "engine/motion/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_player.h"
#include "framework/audio/audio_type.h"
#include "framework/util/formatted_amount.h"
#include "framework/util/ui_extensions.h"
#include "meta/saga/saga_map_service.h"
#include "ui/widgets/custom_button.h"
#include "ui/widgets/reward_tooltip_view.h"

REGISTER_CLASS(RaceRewardRow, Component);

namespace {

constexpr float kFillSeconds = 0.5f;
constexpr const char* kGiftSprite = "ui_common_lo_image_reward_1";

}  // namespace

// Two or more rewards give the gift picture, none gives null, and a single one gives its
// currency's sprite for the current saga map.
Ref<Sprite> RaceRewardRow::PrizeSprite(const std::vector<PlayerCurrency>& rewards) {
  if (rewards.size() >= 2) return G::asset->GetSprite(kGiftSprite);
  if (rewards.empty()) return nullptr;
  const PlayerCurrency& reward = rewards.front();
  return G::asset->GetCurrencySprite(reward.type, G::sagaMapService->sagaMapId, reward.id, DefaultCurrencyVersion);
}

void RaceRewardRow::Setup(ViewData data) {
  // Reads the state before data is moved away below. A claimable row records Locked in
  // currentState, while viewData keeps Claimable, so the claimable look needs a later RefreshState
  // call.
  RefreshState(data.state == State::Claimable ? State::Locked : data.state);
  viewData = std::move(data);
  TrySetSprite(imgReward, PrizeSprite(viewData.rewards));
  imgBarFill->fillAmount = viewData.progressFillAmount;
  // The index counts from zero and the label from one: index 0 shows "1".
  txtMilestoneTargetPoints->SetText(fmt::format("{}", viewData.index + 1));
  const bool single = viewData.rewards.size() == 1;
  txtRewardAmount->Owner()->SetActive(single);
  if (single) txtRewardAmount->SetText(FormattedAmount(viewData.rewards.front()));
  // Cleared before the early return, so a row set up again neither keeps an old handler nor calls
  // a new one twice.
  btnClaim->onClick.Clear();
  if (viewData.rewards.size() < 2 || !tooltipView) return;
  tooltipView->Setup(viewData.rewards, false, false, CurrencyDisplayShape::Tooltip);
  btnClaim->onClick.Add([this] {
    // Reads OnClick from the member at the moment of the press, so it follows the latest Setup.
    if (viewData.OnClick && tooltipView) viewData.OnClick(Ref<BaseTooltipView>(tooltipView.Get()));
  });
}

// Each state has a pair of roots, one for the row and one for its goal, and exactly one pair is on
// afterwards. The optional parts may be absent.
void RaceRewardRow::RefreshState(State newState) {
  const bool claimed = newState == State::Claimed;
  rootClaimed->SetActive(claimed);
  rootGoalClaimed->SetActive(claimed);
  if (rootCheckMark) rootCheckMark->SetActive(claimed);
  rootClaimable->SetActive(newState == State::Claimable);
  rootGoalClaimable->SetActive(newState == State::Claimable);
  rootLocked->SetActive(newState == State::Locked);
  rootGoalLocked->SetActive(newState == State::Locked);
  if (rootReward) rootReward->SetActive(!claimed);
  if (rootRewardGlow) rootRewardGlow->SetActive(!claimed);
  if (animReward) animReward->SetTrigger(claimed ? "Hide" : "Active");
  currentState = newState;
}

// Changes the look alone: currentState stays, so RefreshState() can bring the real look back.
void RaceRewardRow::SetStateBeforeClaiming() {
  rootClaimable->SetActive(false);
  rootGoalClaimable->SetActive(false);
  rootLocked->SetActive(true);
  rootGoalLocked->SetActive(true);
}

Task<> RaceRewardRow::AnimateProgressBar(float prevAmount, float currentAmount) {
  SetStateBeforeClaiming();
  imgBarFill->fillAmount = prevAmount;
  RefreshState();
  // The tween writes through its own handle to the bar and does not reach through the row while it
  // runs.
  const Ref<Image> bar = imgBarFill;
  co_await Tweens::Value(bar, prevAmount, currentAmount, kFillSeconds, [bar](float value) { bar->fillAmount = value; });
  if (IsAlive()) G::audioPlayer->PlayClip(AudioType::affirmative_btn);
}

void RaceRewardRow::SetProgressBar(float amount) { imgBarFill->fillAmount = amount; }

void RaceRewardRow::HideTooltip(bool forceHide) {
  if (tooltipView) tooltipView->HideTooltip(forceHide);
}

void RaceRewardRow::LiftTooltipOnto(const Ref<BaseTooltipView>& tooltip, const Ref<SceneObject>& layer) {
  if (!tooltipView || tooltip.Get() != tooltipView.Get()) return;
  const Ref<SceneObject> bubble = tooltipView->Owner();
  const Ref<SceneObject> prize = btnClaim->Owner();
  // Measured on the first lift only, while the tooltip still stands where the template put it.
  // Later lifts reuse it: with a place 80 above an unscaled prize, a prize now at height 300 puts
  // the bubble at 380.
  if (!tooltipPlace) tooltipPlace = prize->InverseTransformPoint(bubble->Position());
  bubble->SetParent(layer, true);
  bubble->SetPosition(prize->TransformPoint(*tooltipPlace));
}

void RaceRewardRow::DestroyLiftedTooltip() {
  // A tooltip still under the row is left alone, as it belongs to the row's own hierarchy.
  if (tooltipView && !tooltipView->Owner()->IsChildOf(Owner())) DestroyNow(tooltipView->Owner().Get());
}

Ref<Sprite> RaceRewardRow::GetCurrentRewardIcon() const { return imgReward->sprite; }
