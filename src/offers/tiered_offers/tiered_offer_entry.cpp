#include "offers/tiered_offers/tiered_offer_entry.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "commerce/currency/currency_display_view.h"
#include "commerce/shop/shop_price_group.h"
#include "engine/core/class_registry.h"
#include "engine/motion/animation_player.h"
#include "engine/motion/tweens.h"
#include "framework/util/generic_animations.h"
#include "offers/offer_handler.h"
#include "ui/animation/animation_actions.h"
#include "ui/animation/currency_animation_view.h"
#include "ui/hub/common_async_tasks.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(TieredOfferEntry, Component);

namespace {

// A free tier's price panel says so in the same English word in every language.
constexpr const char* kFreePrice = "FREE";

void ShowAll(const std::vector<Ref<SceneObject>>& objects, bool shown) {
  for (const Ref<SceneObject>& object : objects) object->SetActive(shown);
}

}  // namespace

void TieredOfferEntry::OnCreated() {
  lockedMessage->SetActive(false);
  button->onClick.Add(this, &TieredOfferEntry::OnClick);
}

Task<> TieredOfferEntry::SetUp(TieredOfferEntryData data, bool locked) {
  viewData = std::move(data);
  hasData = true;
  isLocked = locked;
  priceGroup->SetVisuals(viewData.Price, locked, kFreePrice);
  SetLockedVisuals();
  ShowAll(emptyView, viewData.Empty);
  ShowAll(notEmptyViews, !viewData.Empty);
  if (!viewData.Empty) co_await SetCurrencies(viewData.Currencies);
}

void TieredOfferEntry::SetLockedVisuals() {
  ShowAll(lockedView, !viewData.Empty && isLocked);
  ShowAll(openView, !viewData.Empty && !isLocked);
}

void TieredOfferEntry::SetPosition(const Ref<SceneObject>& position) {
  if (position) Owner()->SetAnchoredPosition(position->AnchoredPosition());
}

Task<> TieredOfferEntry::SetCurrencies(std::vector<CurrencyDisplayData> currencies) {
  for (const Ref<SceneObject>& child : std::vector(rewardArea->Children())) Destroy(child);
  currencyAnimationViews.clear();
  std::vector<AnyTask> loads;
  for (const CurrencyDisplayData& icon : currencies) loads.push_back(LoadDisplayAndAnimation(rewardArea, icon));
  co_await WhenAll(std::move(loads));
}

Task<> TieredOfferEntry::LoadDisplayAndAnimation(Ref<SceneObject> parent, CurrencyDisplayData data) {
  const Ref<SceneObject> clone = G::asset->GetClonePrefab(
      AssetPrefabType::PopupItem, "currency_display_" + std::string(EnumName(data.displayShape)), parent, "prefab");
  if (!clone) co_return;
  const Ref<CurrencyAnimationView> animation = clone->GetComponent<CurrencyAnimationView>();
  if (animation) currencyAnimationViews.push_back(animation);
  if (const Ref<CurrencyDisplayView> display = clone->GetComponent<CurrencyDisplayView>()) {
    display->SetUp(data, false, false, false);
  }
  if (animation) co_await animation->SetUp(data);
}

void TieredOfferEntry::OnClick() {
  if (!hasData || viewData.Empty || windowIsAnimating) return;
  if (isLocked) return Detach(ShowLockedMessage());
  G::offerHandler->TryPurchaseSpecialOffer(viewData.OfferId, viewData.TierIndex, false);
}

// Hidden and shown again, so that its appearance starts over at every tap.
Task<> TieredOfferEntry::ShowLockedMessage() {
  lockedMessage->SetActive(false);
  lockedMessage->SetActive(true);
  co_await Delay(lockedMessageTime, CancellationToken::OnDestroy(this));
  lockedMessage->SetActive(false);
}

Task<> TieredOfferEntry::Play(const char* clip) {
  if (anim) co_await GenericAnimations::PlayAnimation(anim, clip);
}

Task<> TieredOfferEntry::ClaimAnim() { co_await Play(CLAIM_ANIM); }

Task<> TieredOfferEntry::ClaimDisappearAnim() {
  Detach(Play(CLAIM_DISAPPEAR));
  co_return;
}

// The price's button drops its locked grey too: it buys from now on, and should look it.
Task<> TieredOfferEntry::UnlockTier() {
  isLocked = false;
  co_await Play(UNLOCK_ANIM);
  SetLockedVisuals();
  priceGroup->SetVisuals(viewData.Price, false, kFreePrice);
}

Task<> TieredOfferEntry::MoveTierAnim(Ref<SceneObject> position, float moveDuration, Ease moveEase) {
  co_await Tweens::AnchorMove(Owner(), position->AnchoredPosition(), moveDuration).SetEase(moveEase);
}

Task<> TieredOfferEntry::SpawnAnim(Ref<SceneObject> spawnPosition, Ref<SceneObject> position, float moveDuration,
                                   Ease moveEase) {
  SetPosition(spawnPosition);
  co_await WhenAll({MoveTierAnim(position, moveDuration, moveEase), Play(SPAWN_ANIM)});
}

Ref<ParallelAnimationAction> TieredOfferEntry::CurrencyAnim(float currencyAppearDelay, float nextCurrencyDelay) {
  AnimationActions icons;
  for (size_t i = 0; i < currencyAnimationViews.size(); ++i) {
    const Ref<CurrencyAnimationView> view = currencyAnimationViews[i];
    const float wait = currencyAppearDelay + static_cast<float>(i) * nextCurrencyDelay;
    icons.push_back(New<SequentialAnimationAction>(AnimationActions{
        New<UnCancellableAnimationAction>([wait] { return CommonAsyncTasks::Delay(wait); }),
        New<UnCancellableAnimationAction>([view] { return view->PlayClaimAnim(); }),
    }));
  }
  return New<ParallelAnimationAction>(std::move(icons));
}
