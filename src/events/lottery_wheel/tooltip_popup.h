// A tap-to-show popup that lists what a box slice or a tier of the wheel holds, and hides itself after a while.
#pragma once

#include <optional>

#include "engine/scene/component.h"

class AnimationPlayer;
class CustomButton;

class TooltipPopup : public Component {
 public:
  static constexpr const char* OPEN_ANIM = "ChapterProgressPanel_TooltipOpen";
  static constexpr const char* CLOSE_ANIM = "ChapterProgressPanel_TooltipClose";

  void SetDisabled(bool isDisabled);
  void TogglePopup();
  Task<> TryTogglePopup(CancellationToken token);
  void CancelToken();
  void ReParentPopupHolder(const Ref<SceneObject>& newParent);
  void ResetTooltipPosition();
  void DeleteTooltip();

  Ref<SceneObject> RewardHolder;

 private:
  void OnCreated() override;
  void OnDestroyed() override;

  OptionalRef<AnimationPlayer> tooltipAnim;
  Ref<CustomButton> popupButton;
  Ref<SceneObject> popup;
  Ref<SceneObject> popupPosition;
  bool disabledDefault = false;
  float popupHideAfter = 2;
  FIELDS(tooltipAnim, popupButton, popup, RewardHolder, popupPosition, disabledDefault, popupHideAfter)

  std::optional<CancellationSource> cancellationSource;
  std::optional<bool> disabled;
};
