#include "offers/tiered_offers/tiered_offer_ui.h"

#include "app/g.h"
#include "app/signals/f.h"
#include "commerce/currency/currency_type.h"
#include "commerce/shop/shop_opening.h"
#include "engine/core/class_registry.h"
#include "engine/ui/text.h"
#include "framework/util/number_texts.h"
#include "offers/tiered_offers/tiered_offer_entry.h"
#include "ui/animation/animation_actions.h"
#include "ui/animation/animation_node.h"
#include "ui/animation/animation_queue_service.h"
#include "ui/animation/currency_tweens.h"
#include "ui/hub/common_async_tasks.h"
#include "ui/hub/ui_popup.h"
#include "ui/widgets/currency_visual_setter.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(TieredOfferUi, Component);

namespace {

// A step that runs a task of the window's own and waits for it.
Ref<AnimationAction> Step(std::function<Task<>()> task) { return New<UnCancellableAnimationAction>(std::move(task)); }

int Wrap(int value, int count) { return count > 0 ? ((value % count) + count) % count : 0; }

}  // namespace

void TieredOfferUi::OnCreated() {
  closeBtn->onClick.Add(this, &TieredOfferUi::OnClose);
  // The labels follow the lagging values, so a claimed reward counts up as it lands.
  coinsWatch = G::currencyTweens->Watch(CurrencyType::Coins, this, [this](int64_t) { RenderCoins(); });
  gemsWatch = G::currencyTweens->Watch(CurrencyType::Gems, this, [this](int64_t) { RenderGems(); });
  RenderCoins();
  RenderGems();
  gemsButton->onClick.Add(this, [] {
    F::OpenShop(ShopTab::Gems, ShopSource::Gem, TrackingShopOpenSource::others, OpenShopReason::None, {}, {}, false, 0,
                ShopType::PreShop, false);
  });
}

void TieredOfferUi::RenderCoins() {
  coinsText->SetText(PrettyString(G::currencyTweens->GetOrCreateDisplayValue(CurrencyType::Coins).Value.Value()));
}

void TieredOfferUi::RenderGems() {
  gemsText->SetText(PrettyString(G::currencyTweens->GetOrCreateDisplayValue(CurrencyType::Gems).Value.Value()));
}

void TieredOfferUi::OnShopClicked(ShopTab shopTab) {
  F::OpenShop(shopTab, ShopSource::Gem, TrackingShopOpenSource::others, OpenShopReason::None, {}, {}, false, 0,
              ShopType::PreShop, false);
}

TieredOfferEntryData TieredOfferUi::TierOrEmpty(int tierIndex) const {
  if (tierIndex >= 0 && tierIndex < std::ssize(viewData.Tiers)) return viewData.Tiers[tierIndex];
  return TieredOfferEntryData::EmptyView();
}

void TieredOfferUi::SetUp(const TieredOfferViewData& data) {
  viewData = data;
  countdown.expireTime = data.ExpireTime;
  timerPanel->SetActive(!data.HideTimer);
  if (currencyVisualSetter) currencyVisualSetter->UpdateCashVisuals(false);
  startIndex = 0;
  bool claimedAll = true;
  for (int i = 0; i < std::ssize(tieredOfferEntries); ++i) {
    const int tier = data.CurrentTierIndex + i;
    if (tier < std::ssize(data.Tiers)) claimedAll = false;
    const Ref<TieredOfferEntry>& entry = tieredOfferEntries[i];
    if (i < std::ssize(tierPositions)) entry->SetPosition(tierPositions[i]);
    Detach(entry->SetUp(TierOrEmpty(tier), tier != data.CurrentTierIndex));
  }
  Detach(SetClaimedAll(claimedAll));
  countdown.Update(timeLeft);
}

Task<> TieredOfferUi::SetClaimedAll(bool claimedAll) {
  for (const Ref<SceneObject>& view : activeViews) view->SetActive(!claimedAll);
  for (const Ref<SceneObject>& view : allPurchaseViews) view->SetActive(claimedAll);
  co_return;
}

Task<> TieredOfferUi::SetAnimationInProgress(bool inProgress) {
  inputBlocked = inProgress;
  for (const Ref<TieredOfferEntry>& entry : tieredOfferEntries) entry->SetWindowIsAnimating(inProgress);
  co_return;
}

void TieredOfferUi::OnClose() {
  if (inputBlocked) return;
  const Ref<SceneObject> parent = Owner()->Parent();
  const Ref<UIPopup> window = parent ? parent->GetComponentInParent<UIPopup>() : nullptr;
  if (window) Detach(window->Hide());
}

// The animation is built now, against the ring as it stands, and plays when the queue reaches it.
void TieredOfferUi::OnTierPurchased(int64_t offerId, int tierId) {
  if (offerId != viewData.OfferId) return;
  const bool haveNextTier = tierId + 1 < std::ssize(viewData.Tiers);
  const int s = startIndex;
  const int n = static_cast<int>(tieredOfferEntries.size());
  if (n == 0) return;

  AnimationActions steps{Step([this] { return SetAnimationInProgress(true); })};
  if (haveNextTier) {
    for (int c = 0; c < n - s; ++c) steps.push_back(AnimateTier(s + c, tierId, tierId + c));
    for (int j = 0; j < s; ++j) steps.push_back(AnimateTier(j, tierId, tierId + (n - s) + j));
    for (Ref<AnimationAction> step : SetFirstAsLast(tierId + n)) steps.push_back(std::move(step));
  } else {
    steps.push_back(AnimateTier(s, tierId, tierId));
  }
  steps.push_back(Step([this, haveNextTier] { return SetClaimedAll(!haveNextTier); }));
  steps.push_back(Step([this] { return SetAnimationInProgress(false); }));

  const auto node = New<AnimationNode>();
  node->Node = New<SequentialAnimationAction>(std::move(steps));
  G::animationQueueService->AddNodeToRoot(node);
}

Ref<SequentialAnimationAction> TieredOfferUi::AnimateTier(int index, int purchasedTier, int tierIndex) {
  const Ref<TieredOfferEntry> entry = tieredOfferEntries.at(index);
  const TieredOfferAnimationSettings& timing = animationSettings;
  AnimationActions sequence;
  AnimationActions together;
  if (tierIndex == purchasedTier) {
    sequence.push_back(New<SequentialAnimationAction>(AnimationActions{
        New<ParallelAnimationAction>(AnimationActions{
            Step([entry] { return entry->ClaimAnim(); }),
            entry->CurrencyAnim(timing.CurrencyAppearDelay, timing.NextCurrencyDelay),
        }),
        Step([wait = timing.ClaimDisappearDelay] { return CommonAsyncTasks::Delay(wait); }),
        Step([entry] { return entry->ClaimDisappearAnim(); }),
    }));
  } else {
    const int slots = static_cast<int>(tierPositions.size());
    const Ref<SceneObject> target = tierPositions.at(Wrap(index - startIndex - 1, slots));
    const float delay = tierIndex == purchasedTier + 1 ? timing.StartMovementDelay : timing.MoveDelay;
    together.push_back(Step([entry, target, delay, timing] {
      return CommonAsyncTasks::DelayTaskAndForget(
          delay, [entry, target, timing] { return entry->MoveTierAnim(target, timing.MoveDuration, timing.MoveEase); });
    }));
  }
  if (tierIndex == purchasedTier + 1) {
    together.push_back(Step([entry, wait = timing.UnlockDelay] {
      return CommonAsyncTasks::DelayTaskAndForget(wait, [entry] { return entry->UnlockTier(); });
    }));
  }
  sequence.push_back(New<ParallelAnimationAction>(std::move(together)));
  return New<SequentialAnimationAction>(std::move(sequence));
}

// The entry that showed the bought tier goes round to the bottom with the next tier not yet on display.
std::vector<Ref<AnimationAction>> TieredOfferUi::SetFirstAsLast(int tierIndex) {
  const Ref<TieredOfferEntry> entry = tieredOfferEntries.at(startIndex);
  const TieredOfferEntryData record = TierOrEmpty(tierIndex);
  const Ref<SceneObject> target = tierPositions.back();
  const Ref<SceneObject> spawn = tierSpawnPosition;
  const TieredOfferAnimationSettings timing = animationSettings;
  startIndex = Wrap(startIndex + 1, static_cast<int>(tieredOfferEntries.size()));
  return {
      Step([entry, record] { return entry->SetUp(record, true); }),
      Step([entry, spawn, target, timing] {
        return entry->SpawnAnim(spawn, target, timing.SpawnMoveDuration, timing.SpawnMoveEase);
      }),
  };
}
