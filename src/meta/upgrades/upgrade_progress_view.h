// One statistic of an upgrade entry: a duration before and after, or an amount with the bars of now and next.
#pragma once

#include "engine/scene/component.h"
#include "meta/upgrades/upgrade_entry_view_data.h"

class Image;
class Text;

class UpgradeProgressView : public Component {
 public:
  Task<> SetUp(StatsViewData data, UpgradeType upgradeType, bool maxLevel, StationUpgradeAddress address, int id,
               int sagaMapId, CancellationToken token, bool showDescText, bool isTLS);
  void SetRootBarBgColor(bool isTLS);
  // The text under a bar in the classic layout: what its statistic gains by the next level.
  static std::string DescriptionOf(const StatsViewData& data);

 private:
  Ref<Image> statIcon;
  Ref<Text> descriptionText;
  Ref<SceneObject> durationPanel, durationInfoRoot, durationMaxRoot;
  Ref<Text> durationBeforeText, durationAfterText, durationMaxText;
  Ref<Image> durationBar;
  Ref<SceneObject> amountPanel, amountInfoRoot, amountMaxRoot;
  Ref<Image> currentLevelFill, nextLevelFill;
  OptionalRef<Text> fullUpgradeText;
  Ref<Text> amountBeforeText, amountAfterText, amountMaxText;
  FIELDS(statIcon, descriptionText, durationPanel, durationInfoRoot, durationMaxRoot, durationBeforeText,
         durationAfterText, durationMaxText, durationBar, amountPanel, amountInfoRoot, amountMaxRoot, currentLevelFill,
         nextLevelFill, fullUpgradeText, amountBeforeText, amountAfterText, amountMaxText)
};
