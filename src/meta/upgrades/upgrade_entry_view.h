// The cards of the upgrade window's list: the classic card, with its level caption and the index points it adds, and
// the simplified card of the improved layout, with a level bar. Both draw one entry and buy its next level.
#pragma once

#include "meta/upgrades/upgrade_entry_view_data.h"
#include "ui/lists/cell.h"

class Animator;
class CanvasGroup;
class CustomButton;
class Image;
class LoaderImage;
class MultiLoaderImage;
class SimpleCurrencyItem;
class Sprite;
class Text;
class UpgradeProgressView;

class UpgradeEntryCard : public ListCell {
 public:
  using Purchase = std::function<void(int, bool, std::function<void(bool)>)>;

  void SetState(std::shared_ptr<UpgradeEntryViewData> viewData, Purchase click, int viewIndex, bool hidden, bool isTLS);
  Task<> SetUp(std::shared_ptr<UpgradeEntryViewData> data);
  void PlayAppearAnimation();
  void OnPurchaseSuccess(bool max);
  // Whether a tutorial's address names this entry.
  bool IsTarget(UpgradeType upgradeType, int level, int entityType) const;
  const std::shared_ptr<UpgradeEntryViewData>& ViewData() const { return viewData; }
  Ref<SceneObject> TutorialHighlight() const { return tutorialHighlight ? tutorialHighlight.Get() : Owner(); }
  Ref<CustomButton> BuyButton() const { return buyButton; }

  // The picture and the title of an entry, which the bulk confirmation's previews share.
  static std::string PictureName(const StationUpgradeAddress& address, int level, bool locked);
  static std::string BadgeName(const StationUpgradeAddress& address, int level, bool locked);
  static std::string TitleOf(const StationUpgradeAddress& address, bool isTLS);

 protected:
  virtual bool IsSimplified() const = 0;
  virtual void ShowLevelDetails(const UpgradeEntryViewData& data, bool maxed) = 0;
  virtual void ShowLevelBar(const UpgradeEntryViewData& data, const CancellationToken& token) {}
  virtual void OnPurchased(bool max) {}
  void SetTrigger(const char* trigger);

  Ref<Animator> animator;

 private:
  void OnCreated() override;
  void OnEnabled() override { holdSetup = false; }
  void OnBuy();
  Task<> SetStats(std::shared_ptr<UpgradeEntryViewData> data, bool maxed, CancellationToken token);

  Ref<SceneObject> unlockedRoot, toolRoot, lockedLook, recommendedPanel, maxLevelPanel;
  Ref<Text> recommendedText, unlockLevelText, nextUpgradeUnlockText;
  std::vector<Ref<Text>> titleTexts;
  Ref<MultiLoaderImage> picture;
  Ref<LoaderImage> badge;
  Ref<SceneObject> progressBarPanel, costPanel, addStationBadge;
  std::vector<Ref<SceneObject>> statPanels;
  std::vector<Ref<SimpleCurrencyItem>> costItems;
  std::vector<Ref<UpgradeProgressView>> progressViews;
  OptionalRef<SceneObject> tutorialHighlight;
  Ref<CustomButton> buyButton;
  Ref<CanvasGroup> fadeGroup;
  Ref<Image> normalBackground, toolBackground;
  Ref<Text> toolDescriptionText;
  Ref<SceneObject> toolPurchasedPanel;
  Ref<CustomButton> toolInfoButton;
  FIELDS(animator, unlockedRoot, toolRoot, lockedLook, recommendedPanel, maxLevelPanel, recommendedText,
         unlockLevelText, nextUpgradeUnlockText, titleTexts, picture, badge, progressBarPanel, costPanel,
         addStationBadge, statPanels, costItems, progressViews, tutorialHighlight, buyButton, fadeGroup,
         normalBackground, toolBackground, toolDescriptionText, toolPurchasedPanel, toolInfoButton)

  Purchase OnPurchase;
  std::shared_ptr<UpgradeEntryViewData> viewData;
  CancellationSource cancellationTokenSource;
  bool isRecomended = false;
  bool holdSetup = false;
  bool isTLS = false;
  OptionalRef<Sprite> spriteDefaultNormalBg, spriteDefaultToolBg;
};

class UpgradeEntryView : public UpgradeEntryCard {
 private:
  bool IsSimplified() const override { return false; }
  void ShowLevelDetails(const UpgradeEntryViewData& data, bool maxed) override;
  void OnPurchased(bool max) override;

  std::vector<Ref<SceneObject>> maxLevelStars, currentLevelStars;
  Ref<Text> levelCaption;
  Ref<SceneObject> levelCaptionBackground;
  Ref<Text> pointsText, toolPointsText, maxLevelText;
  Ref<SceneObject> pointsRoot, toolPointsRoot;
  FIELDS(maxLevelStars, currentLevelStars, levelCaption, levelCaptionBackground, pointsText, toolPointsText,
         maxLevelText, pointsRoot, toolPointsRoot)
};

class UpgradeEntrySimplifiedView : public UpgradeEntryCard {
 private:
  bool IsSimplified() const override { return true; }
  void ShowLevelDetails(const UpgradeEntryViewData& data, bool maxed) override;
  void ShowLevelBar(const UpgradeEntryViewData& data, const CancellationToken& token) override;

  Ref<Image> levelBarFill;
  std::vector<Ref<SceneObject>> levelBarDividers;
  Ref<Text> maxUpgradeText, toolBoughtText;
  FIELDS(levelBarFill, levelBarDividers, maxUpgradeText, toolBoughtText)
};
