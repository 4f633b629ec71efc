// A chest on a chapter's progress bar. A tap shows what it holds.
#pragma once

#include "commerce/currency/currency_display_data.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"

class AnimationPlayer;
class Button;
class Image;

class ChapterRewardEntryView : public Component {
 public:
  struct ViewData {
    bool Completed = false;
    int Id = 0;
    bool LastReward = false;
    // A fraction from 0 to 1, despite the name: SetUp uses it as the weight of a lerp.
    float PositionPercentage = 0;
    std::vector<CurrencyDisplayData> Rewards;
  };

  Task<> SetUp(ViewData viewData, float maxWidth, float offset);
  void AnimateChest();

  // Copied from ViewData by SetUp; the panel finds the chest to animate by it.
  int Id = 0;

 private:
  // Has to match the name of a clip in the player, or AnimateChest does nothing.
  static constexpr std::string_view CHEST_ANIMATION = "ChapterReward_Reached";

  void OnCreated() override;
  void LoadChestIcon(bool last);
  void TogglePopup();
  Task<> TryTogglePopup(CancellationToken token);

  Ref<SceneObject> prizePosition, prizeSize, popupObject, completedObject, rewardContainer;
  Ref<Image> prizeImage;
  Ref<Button> infoButton;
  Ref<AnimationPlayer> animation;
  Vec3 lastPrizeScale{1};
  Vec3 normalPrizeOffset{0};
  // How long an opened popup stays up unless a second tap closes it sooner.
  float popupHideAfter = 2;
  FIELDS(prizePosition, prizeSize, popupObject, completedObject, rewardContainer, prizeImage, infoButton, animation,
         lastPrizeScale, normalPrizeOffset, popupHideAfter)

  CancellationSource cancellationSource;
  // While set, taps on the chest are ignored.
  bool completed = false;
};
