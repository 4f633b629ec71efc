// The full shop's free cash: a claim that comes back after a cooldown, and meanwhile cash for watching an advert.
#pragma once

#include "data/save/offer_records.h"
#include "engine/scene/component.h"

class CustomButton;
class Animator;
class Image;
class ShopWindow;
class Text;
struct PlayerCurrency;

class ShopButtonFree : public Component {
 public:
  void SetVisuals(Ref<ShopWindow> window);
  void RefreshUI();
  void AfterAdWatched(const PlayerCurrency& reward);
  void SetNotif(bool shown);
  bool CanClaimFree() const { return canClaimFree; }
  bool CanClaimAds() const { return canClaimAds; }

 private:
  void OnCreated() override;
  void OnUpdate() override;
  void OnClick();
  void AnimateReward();
  void TrackClaimFreebies(const PlayerCurrency& reward);
  void WriteRemainingTime();

  Ref<CustomButton> button;
  Ref<Image> icon;
  OptionalRef<Image> cooldownIcon;  // The same coins, greyed while the claim cools down.
  Ref<Text> amount, buttonText, timerText, timer2Text;
  Ref<SceneObject> buttonVisual, rootCooldown, rootFreebieAds;
  Ref<Text> adsAmountText;
  Ref<SceneObject> rootNotif;
  OptionalRef<Animator> buttonFreeAnim, buttonAdsAnim;
  FIELDS(button, icon, cooldownIcon, amount, buttonText, timerText, timer2Text, buttonVisual, rootCooldown,
         rootFreebieAds, adsAmountText, rootNotif, buttonFreeAnim, buttonAdsAnim)

  bool canClaimAds = false;
  bool canClaimFree = false;
  AdTypeData freeCashData;
  float dtBuffer = 0;
  std::string stringBuffer;
  OptionalRef<ShopWindow> shopWindow;
};
