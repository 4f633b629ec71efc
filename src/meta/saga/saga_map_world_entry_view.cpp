/*
 * Shows one map's progress on a recycled card and answers the taps on it. Binding comes first:
 * index and mapId are set, then SetUp stores the view data and fills the texts and pictures from
 * it. The stored DisplayType later names the animator trigger, rules out count animations on a
 * coming-soon card and decides whether a tap is refused. Triggers reach the animator through Fire,
 * which remembers the last one so that it can be withdrawn.
 */
#include "meta/saga/saga_map_world_entry_view.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "data/config/game_config.h"
#include "data/save/user_data.h"
#include "engine/core/class_registry.h"
#include "engine/motion/animator.h"
#include "engine/motion/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/copy/copy_manager.h"
#include "framework/util/ui_extensions.h"
#include "framework/zoq.h"
#include "meta/saga/saga_map_world_entry_setter.h"
#include "ui/alerts/alert_service.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(SagaMapWorldEntryView, ListCell);

namespace {

std::string Counter(int done, int total) { return fmt::format("{}/{}", done, total); }
std::string MapName(int mapId) { return Zoq::Copy()->GetCopy(fmt::format("Popup_MapLocation_Name_{}", mapId)); }

}  // namespace

void SagaMapWorldEntryView::OnCreated() { mapButton->onClick.Add(this, &SagaMapWorldEntryView::OnMapClicked); }

void SagaMapWorldEntryView::SetState(SagaMapWorldEntryViewData data, std::function<void(int)> onClick, int viewIndex) {
  onSelect = std::move(onClick);
  // The index must be in place before SetUp runs, since SetUp compares it with the player's
  // furthest map. SetUp does not set mapId, so whoever binds the card has to.
  index = viewIndex;
  mapId = data.MapId;
  Detach(SetUp(data));
}

Task<> SagaMapWorldEntryView::SetUp(SagaMapWorldEntryViewData inViewData) {
  viewData = inViewData;
  const auto& ab = G::gameConfig->abTestConfig;
  rootShowSubLevel->SetActive(!ab.removeSubLevels);
  rootHideSubLevel->SetActive(ab.removeSubLevels);
  rootShowKey->SetActive(!ab.removeKeys);
  rootHideKey->SetActive(ab.removeKeys);
  // Set on every bind: a recycled card must not keep the enlargement of the card it showed before.
  const bool furthest = index == G::userData->Progress.SageUnlockedMapId - 1;
  // With SageUnlockedMapId at 3, the card at index 2 gets currentMapScaleMultiplier, 1.06 by
  // default, and a card at another index goes back to 1.
  elementsHolder->SetLocalScale(Vec3(furthest ? currentMapScaleMultiplier : 1.0f));

  txtStarTarget->SetText(Counter(viewData.CurrentSubLevels, viewData.MaxSubLevels));
  txtTargetKey->SetText(Counter(viewData.CurrentKeys, viewData.MaxKeys));
  txtLevelTarget->SetText(Counter(viewData.CurrentLevels, viewData.MaxLevels));
  txtStarCaption->SetCopyKey("Popup_MapLocation_Star_Earned");
  txtLevelCaption->SetCopyKey("Test_Popup_MapLocation_Star_Earned");
  txtLockedTitle->SetCopyKey("Popup_MapLocation_Key_Req");
  txtLockedCaption->SetCopyKey("Popup_MapLocation_Locked_Previous");
  // The closing coming-soon card has no map before it to name.
  const std::string previous = viewData.MapId > 0 ? MapName(viewData.MapId - 1) : "";
  // The card of map 4 names map 3 here. RefuseTap later reads this finished text back for its
  // alert.
  txtHideKeyLockedCaption->SetText(
      CopyUtil::Format(Zoq::Copy()->GetCopy("Popup_MapLocation_Locked_Next"), "0", previous));
  txtComingSoonCaption->SetCopyKey("Popup_MapLocation_Locked");

  if (viewData.DisplayType == WorldDisplayType::ComingSoon) {
    // No pictures for a map that does not exist; the card shows the plain coming-soon face.
    visualSetter->ResetCancellationToken();
    // A recycled card may still carry another map's name, so the titles are emptied before the
    // early return skips SetVisual.
    for (const auto& title : txtTitles) TrySetText(title, "");
    co_return;
  }
  co_await WhenAll({visualSetter->SetVisuals(viewData.MapId), SetVisual(viewData.MapId)});
}

Task<> SagaMapWorldEntryView::SetVisual(int id) {
  for (const auto& title : txtTitles) TrySetText(title, MapName(id));
  const auto ribbonEnd = G::asset->GetSprite(fmt::format("card_ribbon_end_{}", id));
  for (const auto& ribbon : imgRibbons) TrySetSprite(ribbon, ribbonEnd);
  co_return;
}

void SagaMapWorldEntryView::Fire(const std::string& trigger) {
  // Withdraws the trigger sent before, in case the animator has not used it yet; a stale Next
  // could otherwise still play after a newer Unlocked.
  if (!lastAnimTrigger.empty()) TryResetTrigger(animator, lastAnimTrigger);
  lastAnimTrigger = trigger;
  TrySetTrigger(animator, trigger);
}

// An animator that is off screen takes no triggers, so the card waits until it shows.
void SagaMapWorldEntryView::RefreshAnimation() {
  const Ref<SagaMapWorldEntryView> self(this);
  Detach([](Ref<SagaMapWorldEntryView> card) -> Task<> {
    co_await Until([card] { return !card || card->animator->Owner()->ActiveInHierarchy(); });
    // The state is read after the wait, so a card bound anew in the meantime fires for its latest
    // data. The trigger is the enumerator's own name, so renaming a WorldDisplayType value means
    // renaming the animator's trigger too.
    if (card) card->Fire(std::string(EnumName(card->viewData.DisplayType)));
  }(self));
}

void SagaMapWorldEntryView::PlayCountAnimation(const SagaMapWorldEntryAnimationViewData& data,
                                               const std::string& trigger) {
  // The counts go into the texts only. viewData stays as SetUp bound it, and OnMapClicked goes on
  // judging by those values.
  txtTargetKey->SetText(Counter(data.CurrentKeys, data.MaxKeys));
  txtStarTarget->SetText(Counter(data.SubLevels, data.TotalSubLevels));
  txtLevelTarget->SetText(Counter(data.Levels, data.TotalLevels));
  Fire(trigger);
}

Task<> SagaMapWorldEntryView::PlayUnlockAnimation(int id, SagaMapWorldEntryAnimationViewData data) {
  // The window offers this call to each card it finds, and the id picks the one that reacts. A
  // coming-soon card keeps its face even if its id matches.
  if (mapId == id && viewData.DisplayType != WorldDisplayType::ComingSoon) PlayCountAnimation(data, "NextToUnlock");
  co_return;
}

Task<> SagaMapWorldEntryView::PlayShowTargetAnimation(int id, SagaMapWorldEntryAnimationViewData data) {
  if (mapId == id && viewData.DisplayType != WorldDisplayType::ComingSoon) PlayCountAnimation(data, "Next");
  co_return;
}

void SagaMapWorldEntryView::RefuseTap() {
  constexpr float kShakeSeconds = 0.4f;
  constexpr float kShakeUnits = 18;
  // Ends a shake still running from an earlier tap, so quick taps do not run several shakes on the
  // same object.
  Tweens::Kill(elementsHolder);
  Detach(Tweens::ShakePosition(elementsHolder, kShakeSeconds, Vec3(kShakeUnits, 0, 0)));
  const bool comingSoon = viewData.DisplayType == WorldDisplayType::ComingSoon;
  // The alert repeats a caption that SetUp has already filled. Coming soon is tested first, then
  // the variant without keys, which names the map before; the general locked caption is what
  // remains.
  const auto& reason = comingSoon                               ? txtComingSoonCaption
                       : G::gameConfig->abTestConfig.removeKeys ? txtHideKeyLockedCaption
                                                                : txtLockedCaption;
  Detach(G::alertService->ShowGameAlert(reason->GetText(), AlertType::Normal));
}

void SagaMapWorldEntryView::OnMapClicked() {
  // The owner hears of the tap first, even on a locked map, and gets the card's index rather than
  // its map id.
  if (onSelect) onSelect(index);
  // A map still locked opens nothing: the card says why, rather than leave the tap unanswered. The next map is as shut
  // while keys of the map before it are still to earn.
  const bool keysShort = viewData.DisplayType == WorldDisplayType::Next && viewData.CurrentKeys < viewData.MaxKeys;
  // A Next card at 3/5 keys is refused; at 5/5 it is not, and the callback alone answers the tap.
  if (keysShort || viewData.DisplayType == WorldDisplayType::Locked ||
      viewData.DisplayType == WorldDisplayType::ComingSoon) {
    RefuseTap();
  }
}
