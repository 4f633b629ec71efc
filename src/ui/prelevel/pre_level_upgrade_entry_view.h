// A card of the pre-level upgrade list, and the small single-level tool card of the endless level's window.
#pragma once

#include "data/db/station_rows.h"
#include "meta/upgrades/upgrade_entry_view_data.h"
#include "simulation/stations/station_upgrade.h"

class Animator;
class CanvasGroup;
class CustomButton;
class Image;
class LoaderImage;
class MultiLoaderImage;
class SimpleCurrencyItem;
class Text;
class UpgradeProgressView;

class PreLevelUpgradeEntryView : public Component {
 public:
  using Purchase = std::function<void(int, bool, std::function<void(bool)>)>;

  static constexpr const char* LOCKED_BACKGROUND_COLOR_NORMAL = "A44A4A";
  static constexpr const char* LOCKED_BACKGROUND_COLOR_HARD = "864DA0";

  Task<> SetState(std::shared_ptr<UpgradeEntryViewData> data, Purchase click, int viewIndex, bool hidden,
                  bool isHardLevel);
  Task<> SetUp(std::shared_ptr<UpgradeEntryViewData> data);
  Task<> Refresh(std::shared_ptr<UpgradeEntryViewData> data, bool isHardLevel);
  void OnPurchaseClicked();
  void OnPurchaseSuccess(bool max);
  void PlayAppearAnimation();
  void ShowRecommendedBadge(bool show);
  void ShowRecommendedAnimation();
  void SetDifficultyState(bool isHardLevel);
  void SetLocked(bool flag);
  void SetActive(bool active) { Owner()->SetActive(active); }
  bool IsActive() const { return Owner()->ActiveSelf(); }
  int GetIndex() const { return index; }
  bool IsTarget(UpgradeType upgradeType, int level, int entityType) const;
  Ref<SceneObject> TutorialHighlight() const { return tutorialHighlight ? tutorialHighlight.Get() : Owner(); }
  const std::shared_ptr<UpgradeEntryViewData>& ViewData() const { return viewData; }

  bool isRecommended = false;
  bool isRecentlyUnlocked = false;

 private:
  void OnCreated() override;
  void OnEnabled() override { holdSetup = false; }
  // The purchase callback holds the window that made this card.
  void OnDestroyed() override { OnPurchase = {}; }
  void ShowRoots(const UpgradeEntryViewData& data);
  Task<> SetLocalizedText(std::shared_ptr<UpgradeEntryViewData> data, CancellationToken token);
  Task<> SetProgressBars(std::shared_ptr<UpgradeEntryViewData> data, bool maxLevel, CancellationToken token);
  void SetPictures(const UpgradeEntryViewData& data, const CancellationToken& token, bool badgeOnly);

  Ref<SceneObject> lockedRoot, unlockedRoot, recommendedPanel, maxLevelPanel, progressBarPanel, costPanel,
      addStationBadge, upgradeLevelTextBackground;
  OptionalRef<Animator> recommendedAnimator;
  std::vector<Ref<SceneObject>> statPanels;
  std::vector<Ref<Text>> titleLabels;
  Ref<Text> unlockLabel, nextUpgradeUnlockLabel, recommendedLabel, upgradeScoreLabel, maxLevelLabel, addStationLabel;
  Ref<MultiLoaderImage> picture;
  Ref<LoaderImage> badgeImage;
  std::vector<Ref<SimpleCurrencyItem>> costSlots;
  std::vector<Ref<UpgradeProgressView>> progressViews;
  Ref<Image> background, lockedBackground;
  std::vector<Ref<Image>> levelBars;
  Ref<CustomButton> buyButton;
  Ref<Animator> animator;
  Ref<CanvasGroup> canvasGroup;
  OptionalRef<SceneObject> tutorialHighlight;
  FIELDS(lockedRoot, unlockedRoot, recommendedPanel, maxLevelPanel, progressBarPanel, costPanel, addStationBadge,
         upgradeLevelTextBackground, recommendedAnimator, statPanels, titleLabels, unlockLabel, nextUpgradeUnlockLabel,
         recommendedLabel, upgradeScoreLabel, maxLevelLabel, addStationLabel, picture, badgeImage, costSlots,
         progressViews, background, lockedBackground, levelBars, buyButton, animator, canvasGroup, tutorialHighlight)

  int index = 0;
  std::shared_ptr<UpgradeEntryViewData> viewData;
  Purchase OnPurchase;
  CancellationSource cancellation;
  bool holdSetup = false;
  bool isRecommendedBadgeShowing = false;
};

// One tool of the endless level: a single level to buy.
class PreLevelUpgradeView : public Component {
 public:
  void Setup(StationType stationType, int location, const StationUpgradePriceConfig* priceConfig,
             std::function<void()> onClickBuy, bool setHeightExtend);
  void Refresh();
  void OnPurchaseSuccess(bool max) { Refresh(); }
  void OnButtonInfoClicked();

 private:
  void OnCreated() override;

  Ref<Image> backgroundImage, iconImage;
  Ref<SceneObject> buyButtonRoot, activeRoot;
  Ref<Text> nameLabel, priceLabel;
  Ref<CustomButton> buyButton;
  OptionalRef<CustomButton> infoButton;
  float heightExtend = 0;
  FIELDS(backgroundImage, iconImage, buyButtonRoot, activeRoot, nameLabel, priceLabel, buyButton, infoButton,
         heightExtend)

  StationType currentStationType{};
  int currentLocation = 0;
  GroupData currentGroupData;
  float heightDefault = 0;
};
