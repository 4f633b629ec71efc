// One tier of a tiered offer's ladder: its price, buy button and rewards, locked, open or empty, with the animations
// of its claim, its move up a slot and its return at the bottom.
#pragma once

#include "engine/motion/ease.h"
#include "engine/scene/component.h"
#include "offers/offer_view_data.h"

class AnimationPlayer;
class CurrencyAnimationView;
class CustomButton;
class ParallelAnimationAction;
class TieredOfferPriceGroup;

class TieredOfferEntry : public Component {
 public:
  static constexpr const char* CLAIM_ANIM = "TieredOffer_Claim";
  static constexpr const char* CLAIM_DISAPPEAR = "TieredOffer_ClaimDisappear";
  static constexpr const char* SPAWN_ANIM = "TieredOffer_Spawn";
  static constexpr const char* UNLOCK_ANIM = "TieredOffer_Unlock";

  Task<> SetUp(TieredOfferEntryData data, bool locked);
  void SetLockedVisuals();
  void SetPosition(const Ref<SceneObject>& position);
  Task<> ClaimAnim();
  Task<> ClaimDisappearAnim();
  Task<> UnlockTier();
  Task<> MoveTierAnim(Ref<SceneObject> position, float moveDuration, Ease moveEase);
  Task<> SpawnAnim(Ref<SceneObject> spawnPosition, Ref<SceneObject> position, float moveDuration, Ease moveEase);
  Ref<ParallelAnimationAction> CurrencyAnim(float currencyAppearDelay, float nextCurrencyDelay);
  void SetWindowIsAnimating(bool animating) { windowIsAnimating = animating; }
  const TieredOfferEntryData& ViewData() const { return viewData; }

 private:
  void OnCreated() override;
  void OnClick();
  Task<> ShowLockedMessage();
  Task<> SetCurrencies(std::vector<CurrencyDisplayData> currencies);
  Task<> LoadDisplayAndAnimation(Ref<SceneObject> parent, CurrencyDisplayData data);
  Task<> Play(const char* clip);

  Ref<TieredOfferPriceGroup> priceGroup;
  Ref<CustomButton> button;
  Ref<SceneObject> rewardArea;
  std::vector<Ref<SceneObject>> lockedView, openView, emptyView, notEmptyViews;
  Ref<SceneObject> lockedMessage;
  float lockedMessageTime = 1;
  OptionalRef<AnimationPlayer> anim;
  FIELDS(priceGroup, button, rewardArea, lockedView, openView, emptyView, notEmptyViews, lockedMessage,
         lockedMessageTime, anim)

  std::vector<Ref<CurrencyAnimationView>> currencyAnimationViews;
  bool isLocked = false;
  bool hasData = false;
  TieredOfferEntryData viewData;
  bool windowIsAnimating = false;
};
