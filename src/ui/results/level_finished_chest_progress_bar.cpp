/*
 * Shows the chest's key count as it stood before the win, then moves it up by the one key just
 * won. Setup must come first, as it fixes both counts and the maximum that the other methods read.
 * AnimateGetKey then starts the "Increase" animation, and the text and bar change when the
 * OnRefreshKeyAmount event arrives.
 */
#include "ui/results/level_finished_chest_progress_bar.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "data/save/user_data.h"
#include "engine/core/class_registry.h"
#include "engine/core/text.h"
#include "engine/motion/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "framework/util/ui_extensions.h"
#include "meta/saga/saga_map_service.h"
#include "simulation/level/location_sequence_data.h"

REGISTER_CLASS(LevelFinishedChestProgressBar, UIView);

namespace {

constexpr float kFillSeconds = 0.5f;

bool HasKeysForSpa(int spaId) {
  // A spa past the last location has no keys to ask about, so the service is not called for it.
  if (G::locationSequenceData->GetLocationMax() < spaId) return false;
  const SagaMapSpaViewData spa = G::sagaMapService->GetSagaSpaVisuals(spaId);
  return spa.TotalKeys == spa.TargetKeys;
}

}  // namespace

void LevelFinishedChestProgressBar::Setup(const SagaMapChestViewData& viewData) {
  chestProgress = viewData.CurrentKey;
  increasedChestProgress = chestProgress + 1;
  // At least 1, as FractionOf divides by it.
  maxChestProgress = std::max(viewData.MaxKey, 1);
  ShowKeyCount(chestProgress);
  chestProgressBar->SetValue(FractionOf(chestProgress));

  const int claimedSpa = G::userData->Progress.SageLocationClaimedId;
  spaUnlock = HasKeysForSpa(claimedSpa + 1);
  const std::string icon = spaUnlock ? Format("ui_spa_thumbnail_icon_{0}", claimedSpa) : "saga-chest-closed";
  TrySetSprite(chestIcon, G::asset->GetSprite(icon));
}

Task<> LevelFinishedChestProgressBar::AnimateGetKey() {
  const CancellationToken token = DestroyToken();
  SetTriggerUIAnim("Increase");
  co_await Until([this] { return IsUIAnimStateCorrect("Idle"); }, token);
  // With 4 of 5 keys before the win, 5 >= 5 plays a finish.
  if (increasedChestProgress >= maxChestProgress) SetTriggerUIAnim(spaUnlock ? "FinishSpa" : "FinishChest");
}

void LevelFinishedChestProgressBar::OnAnimationEvent(const AnimationEvent& event) {
  if (event.name == "OnRefreshKeyAmount") OnRefreshKeyAmount();
}

void LevelFinishedChestProgressBar::OnRefreshKeyAmount() {
  ShowKeyCount(increasedChestProgress);
  // The text jumps at once while the bar glides: from 3 to 4 keys of 10, it runs from 0.3 to 0.4.
  Detach(Tweens::Value(this, chestProgressBar->Value(), FractionOf(increasedChestProgress), kFillSeconds,
                       [this](float value) { chestProgressBar->SetValue(value); }));
}

void LevelFinishedChestProgressBar::ShowKeyCount(int keys) {
  chestProgressText->SetText(Format("{0}/{1}", keys, maxChestProgress));
}

float LevelFinishedChestProgressBar::FractionOf(int keys) const { return static_cast<float>(keys) / maxChestProgress; }
