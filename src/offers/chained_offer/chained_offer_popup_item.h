// One slot of the chained offer's window: a tier's first two rewards, its price or "free", and its lock.
#pragma once

#include "engine/scene/component.h"

class Animator;
class CurrencyDisplayView;
class CustomButton;
class Image;
class SimpleCurrencyItem;
class TieredOfferPriceGroup;
struct TieredOfferEntryData;

class ChainedOfferPopupItem : public Component {
 public:
  using OnBtnBuy = std::function<void(Vec3)>;

  void SetItem(const TieredOfferEntryData& viewData, OnBtnBuy callback, bool locked);
  void SetItemEmpty();
  void SetAnimTrigger(const std::string& trigger);
  Task<> AnimateUnlocked();
  void ResetPosition();
  // Where the slot stands now, to go back to after it slid.
  void RememberPosition() { startPosition = Owner()->LocalPosition(); }

  bool isIap = false;
  bool isEmpty = false;

 private:
  Ref<Animator> LockAnimator() const;

  Ref<CurrencyDisplayView> display1;
  Ref<CurrencyDisplayView> display2;
  Ref<SimpleCurrencyItem> floatingItem1;
  Ref<SimpleCurrencyItem> floatingItem2;
  Ref<TieredOfferPriceGroup> priceText;
  Ref<Image> imgBlock;
  Ref<SceneObject> rootShine;
  Ref<CustomButton> btnBuy;
  Ref<Animator> anim;
  Ref<Animator> animLockItemIAP;
  Ref<Animator> animLockItemFree;
  Ref<SceneObject> rtRootReward;
  FIELDS(display1, display2, floatingItem1, floatingItem2, priceText, imgBlock, rootShine, btnBuy, anim,
         animLockItemIAP, animLockItemFree, rtRootReward)

  Vec3 startPosition{};
};
