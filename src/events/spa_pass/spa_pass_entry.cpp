/*
 * Draws one level of the pass as a row with a free cell and a premium cell, and a bubble that
 * explains locked cells. SetState caches the data and starts SetUp, which fills the cells one
 * after the other; Refresh later replays the claimed or claimable look from the same cache. A
 * press on a collect button goes to the row's owner together with a callback that plays the claim
 * animation. The bubble hides itself after a while, and its one cancellation source is replaced
 * each time it opens.
 */
#include "events/spa_pass/spa_pass_entry.h"

#include "app/g.h"
#include "commerce/currency/currency_display_view.h"
#include "engine/core/class_registry.h"
#include "engine/motion/animator.h"
#include "engine/motion/particle_system.h"
#include "engine/ui/text.h"
#include "framework/copy/copy_manager.h"
#include "framework/util/ui_extensions.h"
#include "framework/zoq.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(SpaPassInfoBubbleView, Component);
REGISTER_CLASS(SpaPassSimpleEntry, Component);
REGISTER_CLASS(SpaPassEntry, Component);

namespace {

using Cell = SpaPassSimpleEntryViewData::DisplayType;

constexpr Vec2 kRewardImageSize{200, 180};
constexpr float kRewardFontSize = 50;
constexpr Vec2 kRewardTextBox{200, 50};

// Goes from last to first over its own copy of the list, so removals cannot disturb the loop.
void DestroyChildren(const Ref<SceneObject>& parent) {
  const auto children = parent->Children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) Destroy(*it);
}

}  // namespace

void SpaPassInfoBubbleView::SetUp(const SpaPassInfoBubbleViewData& viewData) {
  premiumBubble->SetActive(viewData.Premium);
  freeBubble->SetActive(!viewData.Premium);
  const std::string text = GetInfoText(viewData.Type);
  // Both bubbles get the text, though only the one matching the pass type is active.
  freeText->SetText(text);
  premiumText->SetText(text);
}

std::string SpaPassInfoBubbleView::GetInfoText(SpaPassInfoBubbleViewData::InfoType type) {
  using enum SpaPassInfoBubbleViewData::InfoType;
  if (type == NoPremium) return Zoq::Copy()->GetCopy("Popup_SpaPass_NoPremium_Tooltip");
  if (type == NotEnough) return Zoq::Copy()->GetCopy("Popup_SpaPass_Tooltip");
  // Any other type gives an empty text instead of failing.
  return {};
}

Task<> SpaPassSimpleEntry::SetUp(SpaPassSimpleEntryViewData viewData) {
  // Cells are reused, so the displays of the previous level go first, even when the new data has
  // no reward.
  ResetReward();
  // The cover greys out the premium cells while the pass is not bought.
  backgroundObject->SetActive(!viewData.Background);
  claimablePanel->SetActive(viewData.Display == Cell::Claimable);
  claimedPanel->SetActive(viewData.Display == Cell::Claimed);
  // Two states share the locked panel: a reward that is claimable but locked, and one that is
  // simply locked.
  lockedPanel->SetActive(viewData.Display == Cell::ClaimableLocked || viewData.Display == Cell::Locked);
  if (!viewData.Reward) co_return;
  const CurrencyDisplayStyle style{.SagaMapId = viewData.SagaMapId,
                                   .displayShape = CurrencyDisplayShape::Overlay,
                                   .imageSize = kRewardImageSize,
                                   .fontSize = kRewardFontSize,
                                   .fontColor = Color{1, 1, 1, 1},
                                   .fontOffset = Vec2{0, 0},
                                   .fontRectSize = kRewardTextBox};
  const auto data = ConvertContainerToDisplay(*viewData.Reward, style);
  if (!data) co_return;
  // The reward is built twice, once in each container. The member display keeps the last one that
  // loaded, normally that of rewardClaimContainer.
  for (const Ref<SceneObject>& parent : {rewardContainer, rewardClaimContainer}) {
    const auto view = LoadDisplay(parent, *data);
    if (!view) continue;
    // A claimed cell keeps its picture but hides the amount.
    view->amount->Owner()->SetActive(viewData.Display != Cell::Claimed);
    display = view;
  }
}

void SpaPassSimpleEntry::ShowParticles() {
  for (const Ref<ParticleSystem>& effect : particles) {
    // Stopped before playing, so an effect still running from an earlier claim starts over.
    effect->Stop(true);
    effect->Play();
  }
}

void SpaPassSimpleEntry::ResetReward() {
  DestroyChildren(rewardContainer);
  DestroyChildren(rewardClaimContainer);
}

void SpaPassEntry::OnCreated() {
  // Each handler fixes its pass type here, as the two cells share the same class and do not tell
  // the row which of them was pressed.
  freeEntry->CollectButton->onClick.Add(this, [this] { OnCollectClicked(PassType::Free); });
  premiumEntry->CollectButton->onClick.Add(this, [this] { OnCollectClicked(PassType::Premium); });
  freeEntry->LockedButton->onClick.Add(this, [this] { OnLockedButtonClicked(false); });
  premiumEntry->LockedButton->onClick.Add(this, [this] { OnLockedButtonClicked(true); });
  infoCloseButton->onClick.Add(this, &SpaPassEntry::ForceHideInfoBubble);
}

void SpaPassEntry::SetState(const SpaPassEntryViewData& viewData, CollectAction click, int viewIndex) {
  // Kept for Refresh, which runs later and is given no data of its own.
  cachedViewData = viewData;
  index = viewIndex;
  OnCollect = std::move(click);
  isPremiumActive = viewData.IsPremium;
  Detach(SetUp(viewData, false));
}

Task<> SpaPassEntry::SetUp(SpaPassEntryViewData viewData, bool refresh) {
  using Row = SpaPassEntryViewData::DisplayType;
  // A recycled row may still have the bubble of its former level open, with its hiding timer
  // pending.
  ForceHideInfoBubble();
  for (const Ref<Text>& text : levelTexts) text->SetText(std::to_string(viewData.Level));
  currentPanel->SetActive(viewData.IsCurrent);
  // Any type but None counts as reached: a Special row shows the completed bar with the special
  // level panel, a Completed row the same bar with the completed level panel.
  completedBarPanel->SetActive(viewData.Type != Row::None);
  inCompletedBarPanel->SetActive(viewData.Type == Row::None);
  incompleteLevelPanel->SetActive(viewData.Type == Row::None);
  specialLevelPanel->SetActive(viewData.Type == Row::Special);
  completedLevelPanel->SetActive(viewData.Type == Row::Completed);
  claimLabelTextFree->SetCopyKey("Popup_SpaPass_Reward_Button_Claim");
  claimLabelTextPaid->SetCopyKey("Popup_SpaPass_Reward_Button_Claim");
  // The bools hold the claimed look as a lasting state, unlike the triggers that Refresh and
  // PlayClaimAnimation fire.
  animator->SetBool("FreeClaimed", viewData.FreeData.Display == Cell::Claimed);
  animator->SetBool("PremiumClaimed", viewData.PremiumData.Display == Cell::Claimed);
  const Ref<SpaPassEntry> self(this);
  co_await freeEntry->SetUp(viewData.FreeData);
  // The row can be destroyed while the free cell is being set up, so it is checked before the
  // premium cell is touched.
  if (!self->IsAlive()) co_return;
  co_await premiumEntry->SetUp(viewData.PremiumData);
}

// A recycled row replays the look of its cells, which its animator lost while it was hidden.
Task<> SpaPassEntry::Refresh() {
  const Ref<SpaPassEntry> self(this);
  // Off for one frame and on for another before the triggers are set, so the animator is active
  // again when they reach it.
  Owner()->SetActive(false);
  co_await EndOfFrame();
  if (!self->IsAlive()) co_return;
  Owner()->SetActive(true);
  co_await EndOfFrame();
  if (!self->IsAlive()) co_return;
  // Read after both waits, so a SetState made in the meantime is already taken into account.
  TrySetTrigger(animator, cachedViewData.FreeData.Display == Cell::Claimed ? "FreeClaimed" : "FreeClaimable");
  TrySetTrigger(animator, cachedViewData.PremiumData.Display == Cell::Claimed ? "PremiumClaimed" : "PremiumClaimable");
}

void SpaPassEntry::OnCollectClicked(PassType passType) {
  HideInfoPopup();
  // The claim animation does not start with the press: the owner decides by calling the callback
  // with the pass type. Without an owner's action, the press only hides the bubble.
  if (OnCollect) OnCollect(index, passType, [this](PassType type) { PlayClaimAnimation(type); });
}

void SpaPassEntry::PlayClaimAnimation(PassType passType) {
  const bool premium = passType == PassType::Premium;
  // Sent ahead of the claim trigger, while the bool below is set last so that the claimed state
  // remains after the animation.
  TrySetTrigger(animator, "Reset");
  TrySetTrigger(animator, premium ? "PremiumClaim" : "FreeClaim");
  animator->SetBool(premium ? "PremiumClaimed" : "FreeClaimed", true);
  (premium ? premiumEntry : freeEntry)->ShowParticles();
}

void SpaPassEntry::OnLockedButtonClicked(bool premiumClicked) {
  using enum SpaPassInfoBubbleViewData::InfoType;
  // A premium cell without the pass gives NoPremium. A free cell, or a premium one when the pass
  // is owned, gives NotEnough.
  TogglePopup({.Premium = premiumClicked, .Type = premiumClicked && !isPremiumActive ? NoPremium : NotEnough});
}

void SpaPassEntry::TogglePopup(const SpaPassInfoBubbleViewData& viewData) {
  // The pending timer is cancelled whether the bubble is about to close or open, so an old timer
  // does not cut a newer bubble short.
  ResetInfoAnimation();
  // A press while the bubble is open closes it, whichever cell it came from; the other cell's text
  // needs a second press.
  if (spaPassInfoBubbleView->Owner()->ActiveSelf()) {
    HideInfoPopup();
    return;
  }
  Detach(TryTogglePopup(viewData, cancellationSource.emplace().Token()));
}

Task<> SpaPassEntry::TryTogglePopup(SpaPassInfoBubbleViewData viewData, CancellationToken token) {
  const Ref<SpaPassEntry> self(this);
  spaPassInfoBubbleView->SetUp(viewData);
  spaPassInfoBubbleView->Owner()->SetActive(true);
  // The bubble stays for popupHideAfter, unless a toggle or a forced hide cancels the token first.
  co_await Delay(popupHideAfter, token);
  if (self->IsAlive()) HideInfoPopup();
}

void SpaPassEntry::ForceHideInfoBubble() {
  ResetInfoAnimation();
  HideInfoPopup();
}

// Hides the object alone and leaves any timer running; ForceHideInfoBubble stops the timer as
// well.
void SpaPassEntry::HideInfoPopup() { spaPassInfoBubbleView->Owner()->SetActive(false); }

void SpaPassEntry::ResetInfoAnimation() {
  // Cancelling comes before the reset, as the waiting task holds a token of this source. An empty
  // source means that no timer is pending, so repeated calls do no harm.
  if (cancellationSource) cancellationSource->Cancel();
  cancellationSource.reset();
}
