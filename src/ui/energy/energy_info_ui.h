// Explains the player's lives and offers two ways to more at once: gems for a full set, or a video for one life.
// Exactly one of its four views stands for the energy of the moment.
#pragma once

#include "data/save/offer_records.h"
#include "ui/hub/ui_popup.h"

struct CurrencyOperation;
enum class TrackingShopOpenSource : int32_t;
class CustomButton;
class EnergyDisplayUI;
class Image;
class Text;

class EnergyInfoUI : public UIPopup {
 public:
  // What the lives lacking get: a gem price and, within the advert limits, a video.
  struct BuyView {
    Ref<SceneObject> container;
    Ref<Text> title, desc1, desc2, amountText, gemPriceText, gemButtonText, adButtonText1, adButtonText2, adCounterText,
        countdownText, adTimerText;
    Ref<SceneObject> adPanel;
    Ref<CustomButton> adButton, gemButton, closeButton;
    OptionalRef<Image> fillBar;
    FIELDS(container, title, desc1, desc2, amountText, gemPriceText, gemButtonText, adButtonText1, adButtonText2,
           adCounterText, countdownText, adTimerText, adPanel, adButton, gemButton, closeButton, fillBar)
  };
  // Nothing to buy: the lives are full, or unlimited for a while.
  struct RestView {
    Ref<SceneObject> container;
    Ref<Text> title, subtitle;
    OptionalRef<Text> countdownText;
    Ref<CustomButton> okButton;
    FIELDS(container, title, subtitle, countdownText, okButton)
  };

  void SetUp();
  void CurrencyChanged(const CurrencyOperation& operation);

  // Which view stands, for the tests.
  bool IsNoEnergyShown() const;
  bool IsMissingEnergyShown() const;
  bool IsFullEnergyShown() const;
  bool IsInfiniteEnergyShown() const;

 private:
  void OnCreated() override;
  void OnStart() override;
  void OnUpdate() override;

  void UpdateEnergy();
  void UpdateAdsButtonVisual();
  bool AdsLimited() const;
  void Close();
  void OnGemButton();
  void OnAdButton();
  void OpenShop(TrackingShopOpenSource source);
  Task<> RunCountdown(Ref<Text> label, DateTime target, bool withCopy, CancellationToken token);

  BuyView NoEnergy, MissingEnergy;
  RestView FullEnergy, InfiniteEnergy;
  Ref<CustomButton> addGemsButton;
  Ref<EnergyDisplayUI> energyDisplay;
  Ref<SceneObject> ownedGems;
  Ref<Text> gemsText;
  FIELDS(NoEnergy, MissingEnergy, FullEnergy, InfiniteEnergy, addGemsButton, energyDisplay, ownedGems, gemsText)

  CancellationSource countdowns;
  std::optional<AdTypeData> rvData;
  DateTime rvCooldownInSec;  // When the video's cooldown ends.
  float refreshBuffer = 0;
};
