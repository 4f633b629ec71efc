// The bar that comes up over a level after a purchase or a reward: it shows the counters of what was received, flies
// the rewards into them, counts the boosters up, and goes away again, holding the game still meanwhile.
#pragma once

#include <map>

#include "commerce/currency/player_currency.h"
#include "engine/scene/component.h"

class Animator;
class BoosterSelectionItem;
class CurrencyVisualSetter;
class EnergyDisplayUI;
class Text;
class UIAnimationView;

class PurchaseInventoryUI : public Component {
 public:
  // The HUD's bar while a level is on screen. Null in the lobby, whose own counters take the flights.
  static Ref<PurchaseInventoryUI> OnScreen();

  void RefreshValue();
  void RenderCoins();
  void RenderGems();
  bool IsAnimating() const { return isAnimating; }

  Task<> OnAfterPurchase(std::vector<PlayerCurrency> rewardsData, std::vector<PlayerCurrency> extraRewardsData,
                         bool isRV, float overrideHideDelay, bool unfreezeDisplayAfterParticleSpawned);
  Task<> ShowPreLevelExtraParticle(bool isLevelWithTimer);

  void CheckShowFlags(const std::vector<PlayerCurrency>& rewardList);
  void UpdateEnergyDisplay();
  void SetUpBooster(const Ref<BoosterSelectionItem>& item);
  void SetAnimateAmountStartEndValue(const PlayerCurrency& reward);
  void SetAmountTextForAnimation(const PlayerCurrency& reward);
  void AnimateAmountText(const Ref<Text>& text, const PlayerCurrency& reward);
  void SpawnParticle(const PlayerCurrency& reward, bool isRV);

  OptionalRef<SceneObject> rootCurrency;
  OptionalRef<EnergyDisplayUI> energyDisplayUI;
  OptionalRef<SceneObject> rootCashCurrency, rootGemsCurrency;
  OptionalRef<Text> txtCoins, txtGems, txtBoosterDoubleCoins, txtBoosterAssistantSpeed, txtBoosterStationSpeed,
      txtRestorePatience, txtFreezeTimer, txtExtraCustomers, txtExtraTime;
  OptionalRef<SceneObject> rootBooster;
  OptionalRef<BoosterSelectionItem> boosterDoubleCoins, boosterAssistantSpeed, boosterStationSpeed;
  OptionalRef<SceneObject> targetEnergy, targetCash, targetGems, targetBoosterDoubleCoins, targetBoosterAssistantSpeed,
      targetBoosterStationSpeed, targetRestorePatience, targetFreezeTimer, targetMoreCustomers, targetMoreTime;
  OptionalRef<CurrencyVisualSetter> currencyVisualSetter;
  OptionalRef<Animator> anim;
  OptionalRef<UIAnimationView> uiAnimationView;
  bool showEnergy = false, showCash = false, showGems = false, showBoosterDoubleCoins = false,
       showBoosterAssistantSpeed = false, showBoosterStationSpeed = false;
  bool isAnimating = false;
  std::map<CurrencyType, int32_t> animateAmountStartValue, animateAmountEndValue;
  FIELDS(rootCurrency, energyDisplayUI, rootCashCurrency, rootGemsCurrency, txtCoins, txtGems, txtBoosterDoubleCoins,
         txtBoosterAssistantSpeed, txtBoosterStationSpeed, txtRestorePatience, txtFreezeTimer, txtExtraCustomers,
         txtExtraTime, rootBooster, boosterDoubleCoins, boosterAssistantSpeed, boosterStationSpeed, targetEnergy,
         targetCash, targetGems, targetBoosterDoubleCoins, targetBoosterAssistantSpeed, targetBoosterStationSpeed,
         targetRestorePatience, targetFreezeTimer, targetMoreCustomers, targetMoreTime, currencyVisualSetter, anim,
         uiAnimationView)

 protected:
  void OnCreated() override;
  void OnStart() override;

 private:
  // Where the rewards of a type fly, how fast, and which counter counts them up.
  struct Route {
    Ref<SceneObject> target;
    float speed = 500;
    Ref<Text> counter;
    bool countOnArrival = false;
  };
  Route RouteOf(CurrencyType type) const;
  void ShowParts();
  void RunWithReleaseDeferred(float seconds);
};
