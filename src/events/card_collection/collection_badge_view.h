// One collection in the collections window: its colours and icon, its name, how many of its cards are held, its lock
// and its reward.
#pragma once

#include "engine/scene/component.h"
#include "events/card_collection/collection_badge_data.h"

class CustomButton;
class Image;
class Text;

class CollectionBadgeView : public Component {
 public:
  Task<> SetUp(CollectionBadgeData data);
  Task<> SetReward(std::vector<CurrencyDisplayData> rewards);
  void SetTitle(const std::string& key);
  void SetUnlockText(bool isLocked, int unlockLevel);
  void HideUi(bool hide);
  void AddButtonClick(std::function<void()> action);

 private:
  std::vector<Ref<Text>> titles;
  Ref<Text> unlockText, progressText;
  Ref<Image> progressFill;
  Ref<SceneObject> rewardArea, notification, progressPanel, completedPanel, unlocked, locked;
  Ref<CustomButton> button;
  std::vector<Ref<SceneObject>> hideUiObjects;
  Ref<Image> background, icon, ribbonCenter, ribbonLeft, ribbonRight;
  FIELDS(titles, unlockText, progressText, progressFill, rewardArea, notification, progressPanel, completedPanel,
         unlocked, locked, button, hideUiObjects, background, icon, ribbonCenter, ribbonLeft, ribbonRight)

  bool initialized = false;
};
