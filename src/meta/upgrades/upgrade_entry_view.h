// The cards of the upgrade window's list: the classic card, with its level caption and the index points it adds, and
// the simplified card of the improved layout, with a level bar. Both draw one entry and buy its next level.
#pragma once

#include "meta/upgrades/upgrade_card.h"

class CanvasGroup;
class Image;
class MultiLoaderImage;
class Sprite;
class Text;

// SetUp fixes the order of drawing, and the two card kinds only fill in the virtual steps. They
// run inside a drawing that has already passed the hold.
class UpgradeEntryCard : public UpgradeCard {
 public:
  // A hidden card gets an alpha of 0 and stays so until PlayAppearAnimation fades it in or another
  // SetState shows it.
  void SetState(std::shared_ptr<UpgradeEntryViewData> viewData, Purchase click, int viewIndex, bool hidden, bool isTLS);
  // Each call cancels the drawing before it, and the look follows the isTLS of the latest
  // SetState.
  Task<> SetUp(std::shared_ptr<UpgradeEntryViewData> data);
  void PlayAppearAnimation();
  void OnPurchaseSuccess(bool max) override;

  // The picture and the title of an entry, which the bulk confirmation's previews share.
  static std::string PictureName(const StationUpgradeAddress& address, int level, bool locked);
  // Can differ from PictureName only for the Ice item of a task, whose badge carries the drink's
  // name.
  static std::string BadgeName(const StationUpgradeAddress& address, int level, bool locked);
  static std::string TitleOf(const StationUpgradeAddress& address, bool isTLS);

 protected:
  // Decides whether SetUp plays "Maxed" and "Appeared"; the classic card gets neither.
  virtual bool IsSimplified() const = 0;
  // Called at every drawing, maxed or not, so an override must also undo what the previous entry
  // showed.
  virtual void ShowLevelDetails(const UpgradeEntryViewData& data, bool maxed) = 0;
  // Comes after the statistics are drawn, and is skipped if the drawing was overtaken by then.
  virtual void ShowLevelBar(const UpgradeEntryViewData& data, const CancellationToken& token) {}
  // Called after the click animation is triggered and before the hold after the last level begins.
  virtual void OnPurchased(bool max) {}

 private:
  void OnCreated() override;

  Ref<SceneObject> unlockedRoot, toolRoot, lockedLook, recommendedPanel, maxLevelPanel;
  Ref<Text> recommendedText, unlockLevelText, nextUpgradeUnlockText;
  std::vector<Ref<Text>> titleTexts;
  Ref<MultiLoaderImage> picture;
  Ref<SceneObject> progressBarPanel, costPanel, addStationBadge;
  std::vector<Ref<SceneObject>> statPanels;
  Ref<CanvasGroup> fadeGroup;
  Ref<Image> normalBackground, toolBackground;
  Ref<Text> toolDescriptionText;
  Ref<SceneObject> toolPurchasedPanel;
  Ref<CustomButton> toolInfoButton;
  FIELDS(unlockedRoot, toolRoot, lockedLook, recommendedPanel, maxLevelPanel, recommendedText, unlockLevelText,
         nextUpgradeUnlockText, titleTexts, picture, progressBarPanel, costPanel, addStationBadge, statPanels,
         fadeGroup, normalBackground, toolBackground, toolDescriptionText, toolPurchasedPanel, toolInfoButton)

  bool isTLS = false;
  // Taken when the card is created, before an event look can replace them.
  OptionalRef<Sprite> spriteDefaultNormalBg, spriteDefaultToolBg;
};

// The classic card, which reports to the window when a bought level adds points.
class UpgradeEntryView : public UpgradeEntryCard {
 private:
  bool IsSimplified() const override { return false; }
  void ShowLevelDetails(const UpgradeEntryViewData& data, bool maxed) override;
  void OnPurchased(bool max) override;

  // Both sets are kept switched off by ShowLevelDetails.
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
  // Shown from the first up to the entry's MaxLevel; the rest stay hidden.
  std::vector<Ref<SceneObject>> levelBarDividers;
  Ref<Text> maxUpgradeText, toolBoughtText;
  FIELDS(levelBarFill, levelBarDividers, maxUpgradeText, toolBoughtText)
};
