/*
 * Shows one tier in a slot, or clears the slot when the chain has no tier for it. SetItem and
 * SetItemEmpty put every part into a definite state, since the same slot is refilled as the chain
 * moves on. Both set isEmpty, which the window's slide and AnimateUnlocked read, and save the
 * slot's position for ResetPosition.
 */
#include "offers/chained_offer/chained_offer_popup_item.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "commerce/currency/currency_display_view.h"
#include "commerce/shop/shop_price_group.h"
#include "engine/core/class_registry.h"
#include "engine/motion/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "framework/audio/audio_player.h"
#include "framework/audio/audio_type.h"
#include "framework/copy/copy_manager.h"
#include "framework/util/ui_extensions.h"
#include "framework/zoq.h"
#include "offers/offer_view_data.h"
#include "ui/widgets/custom_button.h"
#include "ui/widgets/simple_currency_item.h"

REGISTER_CLASS(ChainedOfferPopupItem, Component);

namespace {

constexpr float kUnlockingSeconds = 0.62f;
constexpr float kAfterUnlockSeconds = 0.5f;

Ref<Sprite> Background(const char* kind) {
  return G::asset->GetSprite(std::string("ui_chainedoffer_image_bg_item_") + kind);
}

}  // namespace

// Follows isIap, so SetItem has to set that field before it asks for the lock.
Ref<Animator> ChainedOfferPopupItem::LockAnimator() const { return isIap ? animLockItemIAP : animLockItemFree; }

void ChainedOfferPopupItem::SetItem(const TieredOfferEntryData& viewData, OnBtnBuy callback, bool locked) {
  startPosition = Owner()->LocalPosition();
  isEmpty = false;

  // Only the first two rewards have a place.
  const auto& rewards = viewData.Currencies;
  for (const auto& [index, display, floating] :
       {std::tuple(size_t{0}, display1, floatingItem1), std::tuple(size_t{1}, display2, floatingItem2)}) {
    // With a single reward, index 1 fails the test and the second display and its floating item
    // are hidden.
    const bool shown = index < rewards.size();
    display->SetActive(shown);
    floating->SetActive(shown);
    if (!shown) continue;
    display->SetupDataOnly(rewards[index], false, false);
    floating->SetUp(rewards[index].Currency, "+{0}", false);
  }

  isIap = !viewData.Price.Free;
  // An unlocked tier gets "selected" whether paid or free; a locked one gets "special" when paid
  // and "normal" when free.
  TrySetSprite(imgBlock, Background(!locked ? "selected" : isIap ? "special" : "normal"));
  imgBlock->SetActive(true);
  rootShine->SetActive(isIap);
  priceText->SetActive(true);
  priceText->SetVisuals(viewData.Price, locked, Zoq::Copy()->GetCopy("Popup_ChainedOffer_Button_Free"));
  TrySetTrigger(LockAnimator(), locked ? "Lock" : "Unlock");
  // The slot showed another tier before the chain moved on: a lock of the other kind that it showed then goes.
  TrySetTrigger(isIap ? animLockItemFree : animLockItemIAP, "Unlock");

  btnBuy->SetActive(true);
  // Without the clear, a refilled slot would also call the callback of the tier it showed before.
  btnBuy->onClick.Clear();
  // The position is read at the tap, so the locked alert appears where the slot is then.
  btnBuy->onClick.Add(this, [this, callback = std::move(callback)] { callback(Owner()->Position()); });
  Layout::Rebuild(rtRootReward);
}

void ChainedOfferPopupItem::SetItemEmpty() {
  startPosition = Owner()->LocalPosition();
  isEmpty = true;
  for (const auto& view : {display1, display2}) view->SetActive(false);
  for (const auto& view : {floatingItem1, floatingItem2}) view->SetActive(false);
  priceText->SetActive(false);
  btnBuy->SetActive(false);
  btnBuy->onClick.Clear();
  imgBlock->SetActive(false);
  rootShine->SetActive(false);
  // Past the chain's last tier nothing is locked.
  for (const auto& lock : {animLockItemIAP, animLockItemFree}) TrySetTrigger(lock, "Unlock");
  Layout::Rebuild(rtRootReward);
}

void ChainedOfferPopupItem::SetAnimTrigger(const std::string& trigger) { TrySetTrigger(anim, trigger); }

// Changes only the look: the button keeps the callback it was given as locked until SetItem fills
// the slot again.
Task<> ChainedOfferPopupItem::AnimateUnlocked() {
  if (isEmpty) co_return;
  TrySetTrigger(LockAnimator(), "Unlocking");
  co_await Delay(kUnlockingSeconds);
  // The slot may have been destroyed during the delay.
  if (!IsAlive()) co_return;
  TrySetSprite(imgBlock, Background("selected"));
  G::audioPlayer->PlayClip(AudioType::chainedoffer_unlock);
  G::audioPlayer->PlayClip(isIap ? AudioType::chainedoffer_newitem_special : AudioType::chainedoffer_newitem);
  co_await Delay(kAfterUnlockSeconds);
}

void ChainedOfferPopupItem::ResetPosition() { Owner()->SetLocalPosition(startPosition); }
