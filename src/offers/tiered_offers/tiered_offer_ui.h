// The body of a tiered offer's window, one template per theme: the ladder of tiers as a ring of entries, the
// player's coins and gems, the time left, and the animation that moves the ladder up after a purchase.
#pragma once

#include "engine/motion/ease.h"
#include "engine/scene/component.h"
#include "offers/offer_countdown.h"
#include "offers/offer_view_data.h"
#include "ui/widgets/reactive_value.h"

class AnimationAction;
class CurrencyVisualSetter;
class CustomButton;
class SequentialAnimationAction;
class TieredOfferEntry;
class Text;
enum class ShopTab : int32_t;

struct TieredOfferAnimationSettings {
  float CurrencyAppearDelay = 0.1f;
  float NextCurrencyDelay = 0.1f;
  float ClaimDisappearDelay = 0.3f;
  float StartMovementDelay = 0.2f;
  float MoveDelay = 0.1f;
  float MoveDuration = 0.35f;
  Ease MoveEase = Ease::OutQuad;
  float UnlockDelay = 0.3f;
  float SpawnMoveDuration = 0.4f;
  Ease SpawnMoveEase = Ease::OutBack;
  FIELDS(CurrencyAppearDelay, NextCurrencyDelay, ClaimDisappearDelay, StartMovementDelay, MoveDelay, MoveDuration,
         MoveEase, UnlockDelay, SpawnMoveDuration, SpawnMoveEase)
};

class TieredOfferUi : public Component {
 public:
  void SetUp(const TieredOfferViewData& viewData);
  void OnTierPurchased(int64_t offerId, int tierId);
  void OnShopClicked(ShopTab shopTab);
  const TieredOfferViewData& ViewData() const { return viewData; }
  int StartIndex() const { return startIndex; }
  const std::vector<Ref<TieredOfferEntry>>& Entries() const { return tieredOfferEntries; }
  bool InputBlocked() const { return inputBlocked; }

 private:
  void OnCreated() override;
  void OnUpdate() override { countdown.Update(timeLeft); }
  void RenderCoins();
  void RenderGems();
  Task<> SetClaimedAll(bool claimedAll);
  Task<> SetAnimationInProgress(bool inProgress);
  void OnClose();
  Ref<SequentialAnimationAction> AnimateTier(int index, int purchasedTier, int tierIndex);
  std::vector<Ref<AnimationAction>> SetFirstAsLast(int tierIndex);
  TieredOfferEntryData TierOrEmpty(int tierIndex) const;

  Ref<Text> gemsText, coinsText;
  OptionalRef<CurrencyVisualSetter> currencyVisualSetter;  // The balance's coin: that of the map being played.
  Ref<CustomButton> gemsButton;
  std::vector<Ref<SceneObject>> tierPositions;
  Ref<SceneObject> tierSpawnPosition;
  std::vector<Ref<TieredOfferEntry>> tieredOfferEntries;
  Ref<Text> timeLeft;
  Ref<SceneObject> timerPanel;
  Ref<CustomButton> closeBtn;
  std::vector<Ref<SceneObject>> activeViews, allPurchaseViews;
  TieredOfferAnimationSettings animationSettings;
  FIELDS(gemsText, coinsText, currencyVisualSetter, gemsButton, tierPositions, tierSpawnPosition, tieredOfferEntries,
         timeLeft, timerPanel, closeBtn, activeViews, allPurchaseViews, animationSettings)

  TieredOfferViewData viewData;
  OfferCountdown countdown;
  bool inputBlocked = false;
  int32_t startIndex = 0;
  ReactiveValue<int64_t>::Unsubscriber coinsWatch, gemsWatch;
};
