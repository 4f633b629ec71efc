/*
 * Draws a spa's pin from the state that the saga service works out, and sends taps where that
 * state leads. SetUp fetches the state, stores it and redraws the whole pin; it runs at the start
 * and again on each map update. A tap reads the stored state, so the pin must be set up again
 * after a claim before it leads to the upgrades. The unlock animation holds isAnimating meanwhile,
 * which keeps a SetUp from disturbing the animator.
 */
#include "meta/saga/saga_map_spa_view.h"

#include "app/g.h"
#include "app/game_support.h"
#include "assets/asset_manager.h"
#include "data/config/game_config.h"
#include "data/save/user_data.h"
#include "engine/core/class_registry.h"
#include "engine/motion/animation_clip.h"
#include "engine/motion/animation_player.h"
#include "engine/motion/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_player.h"
#include "framework/audio/audio_type.h"
#include "framework/util/ui_extensions.h"
#include "meta/saga/saga_map_handler.h"
#include "meta/saga/saga_map_service.h"
#include "meta/upgrades/upgrade_service.h"
#include "services/tracking/tracking_handler.h"
#include "ui/hub/common_async_tasks.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(SagaMapSpaView, UIView);

void SagaMapSpaView::OnCreated() {
  UIView::OnCreated();
  if (button->txt) button->txt->SetCopyKey("World_Button_Upgrade");
  button->onClick.Add(this, &SagaMapSpaView::OnSpaClicked);
}

void SagaMapSpaView::SetUp() {
  viewData = G::sagaMapService->GetSagaSpaVisuals(spaId);
  const auto& ab = G::gameConfig->abTestConfig;

  // The heroine stands by the furthest spot that the player's progress has reached.
  TrySetActive(talvenia, false);
  if (talvenia && talveniaSpots.size() > 1 && viewData.IsCurrent) {
    // The walk doesn't stop at the first match, so the last break reached wins and the breaks must
    // rise. With breaks 0, 10 and 20 and progress 12, the second spot is used. The shorter of the
    // two lists sets the bound.
    for (size_t i = 0; i < talveniaSpots.size() && i < talveniaLevelBreaks.size(); ++i) {
      if (talveniaLevelBreaks[i] <= viewData.currentLevelProgress) talvenia->SetLocalPosition(talveniaSpots[i]);
    }
  }

  const SpaDisplayType type = viewData.DisplayType;
  const bool lastClaimed = spaId == G::userData->Progress.SageLocationClaimedId;
  // With removeSubLevels on, an open spa keeps its panel only while it is the last one claimed.
  panel->SetActive(type != SpaDisplayType::Hidden &&
                   !(ab.removeSubLevels && !lastClaimed && type == SpaDisplayType::Unlocked));
  unlockedPanel->SetActive(type == SpaDisplayType::Unlocked);
  // Hidden doesn't count as closed, so a claimed spa whose upgrades are still locked shows its
  // open art, though its panel is off.
  const bool closed = type == SpaDisplayType::Locked || type == SpaDisplayType::Claimable;
  lockedPanel->SetActive(closed);
  TrySetActive(amountPanel, !ab.removeKeys);
  TrySetActive(levelRequirementPanel, ab.removeKeys);
  // The first spa keeps the art it was built with.
  if (spaId > 1) {
    TrySetActive(lockedSpaView, closed);
    TrySetActive(unlockedSpaView, !closed);
  }
  // A trigger fired here during AnimateSpaUnlocked would cut into its transition, and the wait
  // there looks for the "Unlock" state.
  if (!isAnimating) SetTriggerUIAnim(type == SpaDisplayType::Unlocked ? "Unlock" : "Locked");

  TrySetText(sapLocationAmount, fmt::format("{}/{}", viewData.TotalKeys, viewData.TargetKeys));
  TrySetText(levelRequirementText, fmt::format("Lv.{}", viewData.RequiredLevel));
  DressUpgradeButton(lastClaimed);
  SetLocalizedText();
  RefreshIconUpgradeAnimation();
}

void SagaMapSpaView::DressUpgradeButton(bool lastClaimed) {
  TrySetSprite(upgradeButtonBg, G::asset->GetSprite(lastClaimed ? "btn_upgrade_lobby" : "btn_upgrade_lobby_yellow"));
  TrySetSprite(upgradeButtonArrow,
               G::asset->GetSprite(lastClaimed ? "btn_upgrade_lobby_arrow" : "btn_upgrade_lobby_arrow_yellow"));
}

// Hidden, it shows nothing of the dress; the set-up that shows it dresses it so again.
Ref<SceneObject> SagaMapSpaView::UpgradesPanelAsClaimed() {
  if (!unlockedPanel || unlockedPanel->ActiveSelf()) return nullptr;
  DressUpgradeButton(/*lastClaimed=*/true);
  return unlockedPanel;
}

void SagaMapSpaView::SetLocalizedText() {
  if (spaLocationTitle) spaLocationTitle->SetCopyKey(fmt::format("name_chapter_{}", spaId - 1));
}

void SagaMapSpaView::RefreshIconUpgradeAnimation() {
  TrySetTrigger(Ref<Animator>(upgradeIconAnim),
                G::upgradeService->CanAffordCurrentRecommendedUpgrade(spaId - 1) ? "Bounce" : "Idle");
}

void SagaMapSpaView::OnSpaClicked() {
  // Hidden falls to the default together with Unlocked, but its panel is switched off in SetUp.
  switch (viewData.DisplayType) {
    case SpaDisplayType::Claimable: Detach(G::sagaMapHandler->TrySpaLocationClaimFlow(spaId)); break;
    case SpaDisplayType::Locked: Detach(G::sagaMapHandler->OpenSpaLockedPopup(spaId)); break;
    default:
      G::sagaMapService->UpdateLastLocationUpgradeIndex(spaId - 1);
      Detach(G::sagaMapHandler->OpenSpaLocationUpgrades(spaId, OpenedFrom::Building));
      G::gameSupport->trackingHandler->TrackOpenUpgradePopup("button_building_upgrade", "saga_map");
      break;
  }
}

Task<> SagaMapSpaView::AnimateSpaUnlocked() {
  isAnimating = true;
  SetTriggerUIAnim("TransitionToUnlock");
  G::audioPlayer->PlayClip(AudioType::unlock_spa);
  // The wait can outlast the pin, so the condition tests this reference before it touches the pin.
  const Ref<SagaMapSpaView> self(this);
  // The map puts away pins that scroll out of sight, and a put-away pin's animation stands still: it then unlocks
  // at once rather than hold the lobby's input for ever.
  co_await Until(
      [self] { return !self || !self->Owner()->ActiveInHierarchy() || self->IsUIAnimStateCorrect("Unlock"); });
  // No member may be touched after the wait if the pin was destroyed meanwhile.
  if (!IsAlive()) co_return;
  lockedPanel->SetActive(false);
  TrySetActive(lockedSpaView, false);
  if (spaUnlockAnim) {
    spaUnlockAnim->Owner()->SetActive(true);
    G::audioPlayer->PlayClip(AudioType::open_location);
    const Ref<SceneObject> burst = spaUnlockAnim->Owner();
    const auto clip = spaUnlockAnim->GetClip(UnlockAnimClip);
    // The burst is put away after its clip's length, or without delay when the clip isn't found.
    // The wait is detached and holds the burst object itself, so it needs neither this function
    // nor the pin.
    Detach(CommonAsyncTasks::DelayAction(clip ? clip->length : 0, [burst] { TrySetActive(burst, false); }));
  }
  isAnimating = false;
}

void SagaMapSpaView::ShowUnlockSpaCharacter(bool flag) {
  if (unlockSpaCharacter) unlockSpaCharacter->ShowCharacter(flag);
}

void SagaMapSpaView::ShowUnlockedSpaView() { TrySetActive(unlockedSpaView, true); }
