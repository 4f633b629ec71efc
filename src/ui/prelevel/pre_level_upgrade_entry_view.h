// A card of the pre-level upgrade list, and the small single-level tool card of the endless level's window.
#pragma once

#include "data/db/station_rows.h"
#include "meta/upgrades/upgrade_card.h"
#include "simulation/stations/station_upgrade.h"

// Declares two upgrade cards. The popup clones the first kind once per entry and awaits SetState
// before listing it. Later openings reuse the cards through Refresh, and a purchase redraws them
// through SetUp. The second is set up on its own with a price row and a buy callback.
class CanvasGroup;
class CurrencyVisualSetter;
class Image;
class MultiLoaderImage;
class Text;

class PreLevelUpgradeEntryView : public UpgradeCard {
 public:
  static constexpr const char* LOCKED_BACKGROUND_COLOR_NORMAL = "A44A4A";
  static constexpr const char* LOCKED_BACKGROUND_COLOR_HARD = "864DA0";

  // viewIndex is the card's position in the popup's sorted entry list. The click handler looks the
  // entry up by that index, so cards and entries must keep the same order.
  Task<> SetState(std::shared_ptr<UpgradeEntryViewData> data, Purchase click, int viewIndex, bool hidden,
                  bool isHardLevel);
  // Run on every listed card after a purchase, because the entries are sorted anew and a card may
  // receive another entry than before.
  Task<> SetUp(std::shared_ptr<UpgradeEntryViewData> data);
  Task<> Refresh(std::shared_ptr<UpgradeEntryViewData> data, bool isHardLevel);
  void OnPurchaseSuccess(bool max) override;
  void PlayAppearAnimation();
  void ShowRecommendedBadge(bool show);
  void ShowRecommendedAnimation();
  void SetDifficultyState(bool isHardLevel);
  // For a recently unlocked card the popup passes true, waits half a second, scrolls to it, then
  // passes false and calls PlayAppearAnimation.
  void SetLocked(bool flag);
  // Polled every frame to decide whether a pointer to an out-of-view card shows at the left or
  // right.
  bool IsRecommended() const { return isRecommended; }

  // The popup animates only the first listed card with this set, and skips it if it was the last
  // one animated.
  bool isRecentlyUnlocked = false;

 private:
  void ShowRoots(const UpgradeEntryViewData& data);
  void SetLocalizedText(const UpgradeEntryViewData& data, const CancellationToken& token);
  void SetPictures(const UpgradeEntryViewData& data, const CancellationToken& token);

  Ref<SceneObject> lockedRoot, unlockedRoot, recommendedPanel, maxLevelPanel, progressBarPanel, costPanel,
      addStationBadge, upgradeLevelTextBackground;
  OptionalRef<Animator> recommendedAnimator;
  std::vector<Ref<SceneObject>> statPanels;
  std::vector<Ref<Text>> titleLabels;
  Ref<Text> unlockLabel, nextUpgradeUnlockLabel, recommendedLabel, upgradeScoreLabel, maxLevelLabel, addStationLabel;
  Ref<MultiLoaderImage> picture;
  Ref<Image> background, lockedBackground;
  std::vector<Ref<Image>> levelBars;
  Ref<CanvasGroup> canvasGroup;
  FIELDS(lockedRoot, unlockedRoot, recommendedPanel, maxLevelPanel, progressBarPanel, costPanel, addStationBadge,
         upgradeLevelTextBackground, recommendedAnimator, statPanels, titleLabels, unlockLabel, nextUpgradeUnlockLabel,
         recommendedLabel, upgradeScoreLabel, maxLevelLabel, addStationLabel, picture, background, lockedBackground,
         levelBars, canvasGroup)

  bool isRecommendedBadgeShowing = false;
};

// One tool of the endless level: a single level to buy.
class PreLevelUpgradeView : public Component {
 public:
  void Setup(StationType stationType, int location, const StationUpgradePriceConfig* priceConfig,
             std::function<void()> onClickBuy, bool setHeightExtend);
  void Refresh();
  // Ignores max: with one level to buy, a purchase leaves nothing further to tell apart.
  void OnPurchaseSuccess(bool max) { Refresh(); }
  void OnButtonInfoClicked();

 private:
  void OnCreated() override;

  Ref<Image> backgroundImage, iconImage;
  Ref<SceneObject> buyButtonRoot, activeRoot;
  Ref<Text> nameLabel, priceLabel;
  Ref<CustomButton> buyButton;
  OptionalRef<CustomButton> infoButton;
  OptionalRef<CurrencyVisualSetter> coinsVisualSetter;  // The price's coin: that of the map being played, which pays.
  float heightExtend = 0;
  FIELDS(backgroundImage, iconImage, buyButtonRoot, activeRoot, nameLabel, priceLabel, buyButton, infoButton,
         coinsVisualSetter, heightExtend)

  StationType currentStationType{};
  int currentLocation = 0;
  GroupData currentGroupData;
  float heightDefault = 0;
};
