/*
 * Draws the chain from the player's saved tier index and turns taps into a free claim or a store
 * purchase. RefreshItems reads that index afresh each time, so the index has to move on before
 * AnimateRefreshItems reaches its redraw. A free claim starts the animation itself, while a paid
 * step starts it from OnPurchaseHandled. UIRoot::ShowChainedOfferPopup gathers the data and runs
 * Setup before Show.
 */
#include "offers/chained_offer/chained_offer_popup.h"

#include "app/g.h"
#include "commerce/store/iap_source_reason.h"
#include "data/save/user_data.h"
#include "engine/core/class_registry.h"
#include "engine/motion/tweens.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_player.h"
#include "framework/audio/audio_type.h"
#include "framework/copy/copy_manager.h"
#include "framework/util/time_texts.h"
#include "framework/util/ui_extensions.h"
#include "framework/zoq.h"
#include "offers/chained_offer/chained_offer_manager.h"
#include "offers/chained_offer/chained_offer_popup_item.h"
#include "offers/offer_handler.h"
#include "ui/hub/ui_root.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(ChainedOfferPopup, UIPopup);

namespace {

constexpr float kAlertSeconds = 3;
constexpr float kCheckSeconds = 0.6f;
constexpr float kFloatingRewardSeconds = 0.2f;
constexpr float kFirstSlideSeconds = 0.4f;
constexpr float kSlideSeconds = 0.6f;
constexpr float kSlideDelaySeconds = 0.2f;

std::string Copy(std::string_view key) { return Zoq::Copy()->GetCopy(key); }

}  // namespace

void ChainedOfferPopup::Setup(const TieredOfferViewData& offerViewData) {
  this->offerViewData = offerViewData;
  tierViewDataList = offerViewData.Tiers;
  txtTitle->SetText(Copy("Popup_ChainedOffer_Title"));
  txtAlert->SetText(Copy("Floatingtxt_ChainedOffer_Locked"));
  txtAllClaimed->SetText(Copy("Popup_ChainedOffer_ClaimReward_AllClaimed_Title"));
  txtAllClaimedTitle->SetText(Copy("Popup_ChainedOffer_ClaimReward_AllClaimed_Desc"));
  txtAllClaimedTap->SetText(Copy("Popup_ChainedOffer_ClaimReward_AllClaimed_Tap"));
  RefreshItems();
  for (const auto& button : {btnClose, btnAllClaimedClose}) {
    // Cleared first, so that setting the window up again leaves one close handler on each button.
    button->onClick.Clear();
    button->onClick.Add(this, &ChainedOfferPopup::OnClickClose);
  }
  G::audioPlayer->PlayClip(AudioType::chainedoffer_popup);
}

// The entries are found by their tiers' own numbers: a tier without rewards has no entry, so an entry's place in the
// list is not its tier.
void ChainedOfferPopup::RefreshItems() {
  // With the saved index at 2 and entries for tiers 0, 1 and 3, the search stops at tier 3, so
  // start is 2 and the first slot shows tier 3.
  const int current = G::userData->chainedOfferUserData.currTierIdx;
  const auto first = std::ranges::find_if(
      tierViewDataList, [current](const TieredOfferEntryData& entry) { return entry.TierIndex >= current; });
  const auto start = static_cast<int>(first - tierViewDataList.begin());
  const int count = static_cast<int>(tierViewDataList.size());
  // When no entry is left, start equals count and the ending shows. A negative index would match
  // the first entry, so it is ruled out on its own.
  const bool ongoing = current >= 0 && start < count;
  for (int i = 0; i < std::ssize(items); ++i) {
    const Ref<ChainedOfferPopupItem>& slot = items[i];
    if (ongoing && start + i < count) {
      const TieredOfferEntryData& entry = tierViewDataList[start + i];
      // Only the first slot can be taken; the slots after it preview the coming tiers.
      const bool locked = i != 0;
      const bool isIAP = !entry.Price.Free;
      slot->SetItem(entry, [this, isIAP, locked](Vec3 at) { OnClickBuy(isIAP, locked, at); }, locked);
    } else {
      slot->SetItemEmpty();
    }
    slot->SetAnimTrigger("Idle");
  }
  rootOngoing->SetActive(ongoing);
  rootEnding->SetActive(!ongoing);
  if (!ongoing) {
    SetTriggerPopupAnim("ShowEnding");
    G::audioPlayer->PlayClip(AudioType::chainedoffer_allclaimed);
  }
}

void ChainedOfferPopup::OnClickBuy(bool isIAP, bool locked, Vec3 alertStartPos) {
  // While the chain slides, the slots still carry the callbacks of the tiers they showed before.
  if (isAnimatingRefreshItems) return;
  if (locked) return ShowLockedAlert(alertStartPos);
  // A chain whose time ran out while the window stayed open sells and gives nothing more.
  if (!G::ChainedOfferManager->IsChainedOfferActive()) return;
  if (!isIAP) return ClaimFreeReward();
  auto& saved = G::userData->chainedOfferUserData;
  // The tier is noted before the purchase starts. Nothing moves on screen here: the slide waits
  // for OnPurchaseHandled.
  saved.lastPurchasedTierIdx = saved.currTierIdx;
  G::ChainedOfferManager->TryPurchase();
}

void ChainedOfferPopup::ShowLockedAlert(Vec3 at) {
  // A second tap starts the alert's three seconds again.
  if (tweenAlert) tweenAlert.Complete();
  rtAlert->SetPosition(at);
  rtAlert->SetActive(true);
  tweenAlert = Tweens::DelayedCall(Ref<Object>(this), kAlertSeconds, [this] {
                 rtAlert->SetActive(false);
                 tweenAlert = {};
               }).SetRealTime();
}

void ChainedOfferPopup::ClaimFreeReward() {
  if (isAnimatingRefreshItems) return;
  std::vector<PlayerCurrency> rewards;
  if (G::ChainedOfferManager->TryClaimFreeTier(rewards)) Detach(AnimateRefreshItems());
}

Task<> ChainedOfferPopup::AnimateRefreshItems() {
  // The check-off waits until the purchase popup has closed, and this window may be gone by then.
  co_await Until([] { return !G::uiRoot->chainedOfferPurchasePopup.IsOpen(); });
  if (!IsAlive()) co_return;
  isAnimatingRefreshItems = true;
  items.at(0)->SetAnimTrigger("Checklist");
  G::audioPlayer->PlayClip(AudioType::chainedoffer_check);
  // Runs beside the check-off: the unlocked look comes after 0.62 s, before the slide begins at
  // about 0.8 s.
  if (items.size() > 1) Detach(items[1]->AnimateUnlocked());
  co_await Delay(kCheckSeconds);
  G::audioPlayer->PlayClip(AudioType::chainedoffer_floatingreward);
  co_await Delay(kFloatingRewardSeconds);

  // The slots were set up before the window's first layout placed them.
  for (const auto& item : items) item->RememberPosition();
  Sequence slide = Tweens::NewSequence(Ref<Object>(this));
  for (size_t i = 1; i < items.size(); ++i) {
    // Empty slots are always at the tail, so slot 1 has a move whenever a later slot has one.
    if (items[i]->isEmpty) continue;
    Tween move =
        Tweens::Move(items[i]->Owner(), items[i - 1]->Owner()->Position(), i == 1 ? kFirstSlideSeconds : kSlideSeconds);
    if (i + 1 < items.size()) move = move.SetDelay(kSlideDelaySeconds);
    // The first move is appended and the others joined to it, so that the slots travel as one
    // group instead of in turn.
    slide = i == 1 ? slide.Append(move) : slide.Join(move);
  }
  G::audioPlayer->PlayClip(AudioType::chainedoffer_slide);
  // A hidden window ends the wait too; Complete then settles whatever is left of the slide.
  co_await Until([this, slide] { return !slide.IsActive() || !Owner()->ActiveInHierarchy(); });
  slide.Complete();
  // The slots go home before they are refilled, because SetItem and SetItemEmpty save the current
  // position as home. The other way round, each slid slot would keep its neighbour's place.
  for (const auto& item : items) item->ResetPosition();
  RefreshItems();
  isAnimatingRefreshItems = false;
}

Task<> ChainedOfferPopup::OnShow() {
  co_await EndOfFrame();
  txtTitle->SetActive(false);
  co_await EndOfFrame();
  txtTitle->SetActive(true);
}

void ChainedOfferPopup::OnUpdate() { UpdateTimers(); }

void ChainedOfferPopup::UpdateTimers() {
  const ChainedOfferManager& chain = *G::ChainedOfferManager;
  // Once expired, the timer reads zero whatever GetTimeRemaining would give.
  txtTimer->SetText(ToPrettySimpleTime(chain.IsExpired() ? TimeSpan() : chain.GetTimeRemaining(), 0, false, false));
}

void ChainedOfferPopup::OnClickClose() {
  Detach(Hide());
  G::audioPlayer->PlayClip(AudioType::chainedoffer_popup);
}

void ChainedOfferPopup::OnPurchaseHandled(const std::string& reasonSource) {
  // Orders made for another reason leave the chain as it stands.
  if (reasonSource == IapSourceReason::CHAINED_OFFER) Detach(AnimateRefreshItems());
}

void UIRoot::ShowChainedOfferPopup() {
  ChainedOfferData chain;
  TieredOfferViewData view;
  // The chain's data is needed to build the view, so it is fetched first; if either fails, no
  // window is asked for.
  if (!G::ChainedOfferManager->GetChainedOfferData(chain) || !G::offerHandler->GetTieredOfferViewData(chain, view)) {
    return;
  }
  const auto popup = chainedOfferPopup.GetWindow();
  popup->Setup(view);
  Detach(popup->Show());
}
