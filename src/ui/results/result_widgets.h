// The small parts of the result window: the hint after a defeat, a reward's icon, and a line of the coin tooltip.
#pragma once

#include "engine/scene/component.h"
#include "simulation/level/win_condition.h"

class Image;
class Sprite;
class Text;

class LevelFinishedTipTooltip : public Component {
 public:
  struct IconViewWrapper {
    WinType winType{};
    Ref<SceneObject> rootIcon;
    // A coin goal's tip draws the goal's own coins, which differ from map to map.
    OptionalRef<Image> coin;
    FIELDS(winType, rootIcon, coin)
  };

  static bool HasTip(WinType winType);
  // The goal's icon is the one that the missed goal shows beside it.
  void Setup(WinType winType, const Ref<Sprite>& goalIcon);
  void Show(bool flag) const { SetActive(flag); }

 private:
  std::vector<IconViewWrapper> iconViews;
  Ref<Text> tooltipHeader, tooltipDesc;
  FIELDS(iconViews, tooltipHeader, tooltipDesc)
};

class VictoryRewardItem : public Component {
 public:
  void Setup(std::string_view textValue);
  void Setup(std::string_view textValue, Ref<Sprite> sprite);
  // Without a sprite it shows that one is on its way.
  void SetupHomeDecorFurnitureUnlocked(Ref<Sprite> sprite);
  void Show(bool flag) const { SetActive(flag); }

 private:
  Ref<Image> imgIcon;
  OptionalRef<Text> txtValue;
  OptionalRef<SceneObject> loadingIndicator;
  FIELDS(imgIcon, txtValue, loadingIndicator)
};

class VictoryTooltipReward : public Component {
 public:
  void Setup(std::string_view textReward, std::string_view textValue);
  void Show(bool flag) const { SetActive(flag); }

 private:
  Ref<Text> txtReward, txtValue;
  FIELDS(txtReward, txtValue)
};

// Whether combos count as one long streak, which changes what the result says about them.
bool UsesComboStreak();
