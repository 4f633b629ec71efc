// Asks the player to confirm the bulk upgrade: its coin total, and a card for each group that it raises.
#pragma once

#include "meta/upgrades/upgrade_entry_view_data.h"
#include "ui/hub/ui_popup.h"

class CurrencyVisualSetter;
class CustomButton;
class Image;
class LoaderImage;
class MultiLoaderImage;
class Text;
class UpgradeProgressView;

class SmartUpgradeItemPreview : public Component {
 public:
  void Setup(std::shared_ptr<UpgradeEntryViewData> data, bool isTLS);

 private:
  Ref<Text> titleText;
  Ref<Image> background, beforeLevelBar, afterLevelBar;
  Ref<LoaderImage> picture;
  std::vector<Ref<SceneObject>> levelBarDividers;
  Ref<SceneObject> addStationBadge;
  std::vector<Ref<UpgradeProgressView>> progressViews;
  FIELDS(titleText, background, picture, beforeLevelBar, afterLevelBar, levelBarDividers, addStationBadge,
         progressViews)
};

class SmartUpgradeConfirmPopup : public UIPopup {
 public:
  void Setup(std::vector<StationUpgradeAddress> upgradeList, std::function<void()> onConfirm);
  // One entry per group, at the place of its first step, with the highest level and the best of each statistic.
  static UpgradeEntries Merge(const UpgradeEntries& entries);
  static std::vector<StatsViewData> CombineStats(const std::vector<StatsViewData>& existing,
                                                 const std::vector<StatsViewData>& added);

 private:
  void Back();

  Ref<Text> titleText;
  Ref<CustomButton> backButton, confirmButton;
  OptionalRef<CurrencyVisualSetter> confirmCoinImage;
  Ref<SmartUpgradeItemPreview> previewTemplate;
  Ref<SceneObject> container;
  FIELDS(titleText, backButton, confirmButton, confirmCoinImage, previewTemplate, container)

  std::vector<Ref<SmartUpgradeItemPreview>> previews;
  std::function<void()> confirm;
};
